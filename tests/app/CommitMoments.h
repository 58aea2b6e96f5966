#pragma once
// The table folder as a crash would leave it at the moments of a posting's commit
// over several files. While a CommitMoments lives, SQLite's default file system is
// a stand-in that forwards everything to the real one, and copies the folder just
// before SQLite opens the super-journal (the journals written, their headers still
// zeroed), just before it deletes the super-journal (the files written, every
// journal hot: the commit's last moment before it counts) and just before it
// deletes the first journal (the super-journal gone: committed).

#include "platform/RecordDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace app_tests {

class CommitMoments {
public:
    enum Moment { superJournalOpening, superJournalGoing, firstJournalGoing, momentCount };

    // Watches the files of folder. Connections opened before it do not go through
    // the stand-in: open the tables again once it is in place.
    explicit CommitMoments(const QString& folder) : folder_(folder) {
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        realOpen() = real->xOpen;
        realDelete() = real->xDelete;
        standIn_ = *real;
        standIn_.zName = "commit-moments";
        standIn_.xOpen = &open;
        standIn_.xDelete = &remove;
        active() = this;
        sqlite3_vfs_register(&standIn_, 1);
    }
    ~CommitMoments() {
        platform::closeAllTables(); // no connection may outlive the stand-in
        sqlite3_vfs_unregister(&standIn_);
        active() = nullptr;
    }
    CommitMoments(const CommitMoments&) = delete;
    CommitMoments& operator=(const CommitMoments&) = delete;

    // The copy taken at that moment; empty when the commit never got there.
    QString copyAt(Moment moment) const { return copies_[moment]; }
    // Mode bits of each file of the folder at that moment, by name.
    QHash<QString, std::filesystem::perms> modesAt(Moment moment) const { return modes_[moment]; }
    QString superJournalName() const { return superJournal_; }

    // Puts the folder back as it was at that moment (the tables closed first).
    void restore(Moment moment) const {
        platform::closeAllTables();
        const QDir folder(folder_);
        for (const QString& name : folder.entryList(QDir::Files))
            if (name.endsWith(QLatin1String("-journal")) || name.contains(QLatin1String("-mj")))
                QFile::remove(folder.filePath(name));
        const QDir copy(copies_[moment]);
        for (const QString& name : copy.entryList(QDir::Files)) {
            QFile::remove(folder.filePath(name));
            QFile::copy(copy.filePath(name), folder.filePath(name));
        }
    }

private:
    static CommitMoments*& active() {
        static CommitMoments* instance = nullptr;
        return instance;
    }
    static decltype(sqlite3_vfs::xOpen)& realOpen() {
        static decltype(sqlite3_vfs::xOpen) function = nullptr;
        return function;
    }
    static decltype(sqlite3_vfs::xDelete)& realDelete() {
        static decltype(sqlite3_vfs::xDelete) function = nullptr;
        return function;
    }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        if ((flags & SQLITE_OPEN_SUPER_JOURNAL) != 0 && active() != nullptr)
            active()->take(superJournalOpening);
        return realOpen()(vfs, name, file, flags, outFlags);
    }
    static int remove(sqlite3_vfs* vfs, const char* name, int syncFolder) {
        CommitMoments* moments = active();
        const QString path = QString::fromUtf8(name);
        if (moments != nullptr && path.contains(QLatin1String("-mj"))) {
            moments->superJournal_ = QFileInfo(path).fileName();
            moments->take(superJournalGoing);
        } else if (moments != nullptr && path.endsWith(QLatin1String("-journal")) &&
                   !moments->superJournal_.isEmpty())
            moments->take(firstJournalGoing);
        return realDelete()(vfs, name, syncFolder);
    }

    // Copies every file of the folder, once per moment.
    void take(Moment moment) {
        if (!copies_[moment].isEmpty())
            return;
        copies_[moment] = storage_.filePath(QString::number(moment));
        QDir().mkpath(copies_[moment]);
        const QDir folder(folder_);
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
            QFile::copy(file.filePath(), QDir(copies_[moment]).filePath(file.fileName()));
            modes_[moment].insert(
                file.fileName(),
                std::filesystem::status(file.filePath().toStdString()).permissions() &
                    std::filesystem::perms::all);
        }
    }

    QString folder_;
    sqlite3_vfs standIn_{};
    QTemporaryDir storage_;
    std::array<QString, momentCount> copies_;
    std::array<QHash<QString, std::filesystem::perms>, momentCount> modes_;
    QString superJournal_;
};

} // namespace app_tests
