#include "platform/RecordDatabaseInternal.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Copies of table files while they are open and written. Nothing here touches the
// open tables or the record database's error text: a copy may run on a worker
// thread while the program posts on its own connections.

namespace platform {

using namespace detail;

namespace {

// Pages copied under one read lock: a posting that wants to commit meanwhile
// waits no longer than one such step.
constexpr int pagesPerStep = 256;
// How often a step may find the file locked by a commit before the copy gives up.
constexpr int busyRetries = 2000;
constexpr int busyPauseMs = 2;
// A source committed to without pause makes each pass start over; give up after
// this many steps and leave the file to the next backup.
constexpr int maxSteps = 20000;
constexpr qint64 changeCounterOffset = 24;

bool failCopy(const QString& sourcePath, const QString& reason) {
    qWarning().noquote() << "table backup:" << sourcePath << reason;
    return false;
}

// A connection of this copy only.
sqlite3* openForCopy(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, openFlags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return db;
}

// Copies the source's pages in steps; a commit to the source between two steps
// makes SQLite start over, so the copy is always one committed state of the file.
QString copyPages(sqlite3* source, sqlite3* copy) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    if (backup == nullptr)
        return sqliteError(copy);
    int rc = SQLITE_OK;
    for (int steps = 0, busy = 0; busy < busyRetries && steps < maxSteps; ++steps) {
        rc = sqlite3_backup_step(backup, pagesPerStep);
        if (rc == SQLITE_DONE)
            break;
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            ++busy;
            sqlite3_sleep(busyPauseMs);
        } else if (rc != SQLITE_OK) {
            break;
        }
    }
    const int finished = sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE && finished == SQLITE_OK)
        return {};
    return rc == SQLITE_DONE ? sqliteError(copy) : QString::fromUtf8(sqlite3_errstr(rc));
}

// Copies into the file at copyPath (made beforehand); empty on success, else the reason.
QString copyInto(const QString& sourcePath, const QString& copyPath) {
    sqlite3* source = openForCopy(sourcePath);
    sqlite3* copy = openForCopy(copyPath);
    QString reason;
    if (source == nullptr || copy == nullptr)
        reason = QStringLiteral("cannot open the files");
    else if (!exec(copy, "PRAGMA synchronous=FULL"))
        reason = sqliteError(copy);
    else
        reason = copyPages(source, copy);
    if (copy != nullptr && sqlite3_close(copy) != SQLITE_OK && reason.isEmpty())
        reason = QStringLiteral("cannot close the copy");
    sqlite3_close_v2(source);
    return reason;
}

// Makes the rename itself durable.
void syncFolder(const QDir& folder) {
    const int handle = ::open(QFile::encodeName(folder.absolutePath()).constData(), O_RDONLY);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

std::optional<quint32> tableFileChangeCounter(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(changeCounterOffset))
        return std::nullopt;
    const QByteArray bytes = file.read(4);
    if (bytes.size() != 4)
        return std::nullopt;
    return qFromBigEndian<quint32>(bytes.constData());
}

bool backupTableFile(const QString& sourcePath, const QString& targetPath) {
    if (!QFileInfo(sourcePath).isFile())
        return failCopy(sourcePath, QStringLiteral("is no file"));
    const QFileInfo targetInfo(targetPath);
    const QDir folder = targetInfo.absoluteDir();
    if (!folder.exists())
        return failCopy(sourcePath, QStringLiteral("no folder %1").arg(folder.path()));
    QString copyPath;
    {
        // Owner-only from the start; renamed into place once complete.
        QTemporaryFile temporary(
            folder.filePath(QStringLiteral(".%1.XXXXXX").arg(targetInfo.fileName())));
        temporary.setAutoRemove(false);
        if (!temporary.open())
            return failCopy(sourcePath, QStringLiteral("cannot write in %1").arg(folder.path()));
        copyPath = temporary.fileName();
    }
    QString reason = copyInto(sourcePath, copyPath);
    if (reason.isEmpty() && std::rename(QFile::encodeName(copyPath).constData(),
                                        QFile::encodeName(targetPath).constData()) != 0)
        reason = QStringLiteral("cannot replace %1").arg(targetPath);
    if (!reason.isEmpty()) {
        QFile::remove(copyPath);
        QFile::remove(copyPath + QStringLiteral("-journal"));
        return failCopy(sourcePath, QStringLiteral("to %1: %2").arg(targetPath, reason));
    }
    syncFolder(folder);
    return true;
}

} // namespace platform
