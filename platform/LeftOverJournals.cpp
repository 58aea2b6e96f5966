#include "platform/RecordDatabaseInternal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

// What interrupted commits leave beside the table files. SQLite rolls a hot journal
// back by itself, on the first read of its file. It never touches a journal whose
// header is still zeroed (a journal is written with a zeroed header, which the
// commit fills in only once the journal is safely on disk, before the file is
// changed) nor an empty one, and it removes a super-journal only while rolling back
// a journal that names it; such files would stay for good.

namespace platform {

using namespace detail;

namespace {

const QString journalSuffix = QStringLiteral("-journal");

// SQLite names a super-journal after the posting's main file: "-mj" and nine
// hexadecimal digits.
bool isSuperJournalName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^.+-mj[0-9A-F]{9}$"));
    return pattern.match(name).hasMatch();
}

// SQLite's own test of a journal that may have to be rolled back: not empty and its
// header filled in (the first byte not zero). One that cannot be read counts as
// hot, as SQLite counts it.
bool mayBeHot(const QString& journal) {
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    char first = 0;
    return file.getChar(&first) && first != 0;
}

// The write lock on a table file, taken as a write takes it (BEGIN IMMEDIATE). On its
// way SQLite rolls the file's hot journal back; while it is held no other
// connection writes the file, so a journal still beside it is nobody's live one.
class WriteLock {
public:
    explicit WriteLock(const QString& tableFile) {
        const QByteArray path = tableFile.toUtf8();
        held_ = sqlite3_open_v2(path.constData(), &db_, openFlags, nullptr) == SQLITE_OK &&
                sqlite3_busy_timeout(db_, busyTimeoutMs) == SQLITE_OK &&
                exec(db_, "BEGIN IMMEDIATE");
        if (!held_)
            logFailure(QStringLiteral("left-over journal of %1 kept: %2")
                           .arg(tableFile, sqliteError(db_)));
    }
    ~WriteLock() {
        if (held_)
            exec(db_, "ROLLBACK");
        sqlite3_close_v2(db_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    bool held() const { return held_; }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// Removes the journal when SQLite will never roll it back; a hot one is rolled back
// first. True when it is gone.
bool removeUnlessHot(const QString& journal) {
    const QString tableFile = journal.chopped(journalSuffix.size());
    if (!QFileInfo::exists(tableFile)) {
        // Nobody writes a missing file. A hot journal waits for its file to come
        // back (it may only have been moved aside).
        return !mayBeHot(journal) && QFile::remove(journal);
    }
    const WriteLock lock(tableFile);
    if (!lock.held())
        return false;
    return !QFileInfo::exists(journal) || (!mayBeHot(journal) && QFile::remove(journal));
}

// A super-journal lists the journals of its posting, each a full path ended by a
// zero byte. It is needed while one of them is left: only such a journal (one
// SQLite could not roll back, or another connection's live one) may still name it.
bool listsAJournalLeft(const QString& superJournal) {
    QFile file(superJournal);
    if (!file.open(QIODevice::ReadOnly))
        return true; // cannot tell
    const QList<QByteArray> listed = file.readAll().split('\0');
    return std::any_of(listed.begin(), listed.end(), [](const QByteArray& journal) {
        return !journal.isEmpty() && QFileInfo::exists(QFile::decodeName(journal));
    });
}

} // namespace

int removeLeftOverJournals(const QString& folder) {
    const QDir directory(folder);
    const QDir::Filters files = QDir::Files | QDir::Hidden;
    int removed = 0;
    for (const QString& name :
         directory.entryList({QStringLiteral("*") + journalSuffix}, files, QDir::Name))
        removed += removeUnlessHot(directory.filePath(name)) ? 1 : 0;
    for (const QString& name : directory.entryList({QStringLiteral("*-mj*")}, files)) {
        const QString path = directory.filePath(name);
        if (isSuperJournalName(name) && !listsAJournalLeft(path) && QFile::remove(path))
            ++removed;
    }
    return removed;
}

} // namespace platform
