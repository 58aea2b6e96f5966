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

// Bytes copied under one read lock: a posting that wants to commit meanwhile
// waits no longer than one such step.
constexpr qint64 bytesPerStep = qint64(4) << 20;
// A source committed to between two steps, or held by a writer past the busy
// timeout, makes the copy start over; after this many starts the file is left to
// the next backup.
constexpr int maxStarts = 20;
constexpr qint64 changeCounterOffset = 24;

bool failCopy(const QString& sourcePath, const QString& reason) {
    qWarning().noquote() << "table backup:" << sourcePath << reason;
    return false;
}

// A read transaction on the source: while it lasts SQLite lets no commit write the
// file, so its bytes are one committed state.
class ReadLock {
public:
    explicit ReadLock(sqlite3* db) : db_(db) {
        held_ = exec(db_, "BEGIN") && exec(db_, "SELECT count(*) FROM sqlite_schema");
    }
    ~ReadLock() { exec(db_, "COMMIT"); }
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;
    bool held() const { return held_; }

private:
    sqlite3* db_;
    bool held_ = false;
};

enum class Step { Copied, Done, Changed, Busy, Failed };

// Copies the next bytes of the source under a read lock; Changed when a commit
// came since the copy began (the change counter moved), Busy when a writer kept
// the lock off past the busy timeout (lockError then holds SQLite's reason).
Step copyStep(sqlite3* db, QFile& source, QFile& copy, std::optional<quint32>& counter,
              QString& lockError) {
    const ReadLock lock(db);
    if (!lock.held()) {
        // Read now: ending the failed transaction resets SQLite's error text.
        lockError = sqliteError(db);
        return Step::Busy;
    }
    const std::optional<quint32> now = tableFileChangeCounter(source.fileName());
    if (copy.pos() > 0 && now != counter)
        return Step::Changed;
    counter = now;
    if (copy.pos() >= source.size())
        return Step::Done;
    if (!source.seek(copy.pos()))
        return Step::Failed;
    const QByteArray bytes = source.read(bytesPerStep);
    return !bytes.isEmpty() && copy.write(bytes) == bytes.size() ? Step::Copied : Step::Failed;
}

// Copies the source's bytes into copy, step by step; empty on success, else the reason.
QString copyBytes(const QString& sourcePath, QFile& copy) {
    sqlite3* db = nullptr;
    QFile source(sourcePath);
    if (sqlite3_open_v2(sourcePath.toUtf8().constData(), &db, openFlags, nullptr) != SQLITE_OK ||
        !source.open(QIODevice::ReadOnly)) {
        sqlite3_close_v2(db);
        return QStringLiteral("cannot open the source");
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    QString reason = QStringLiteral("changed on every try");
    for (int start = 0; start < maxStarts; ++start) {
        std::optional<quint32> counter;
        if (!copy.resize(0) || !copy.seek(0)) {
            reason = copy.errorString();
            break;
        }
        Step step = Step::Copied;
        QString lockError;
        while (step == Step::Copied)
            step = copyStep(db, source, copy, counter, lockError);
        // A posting that holds the file a while only delays the copy: start again.
        if (step == Step::Busy)
            reason = QStringLiteral("read lock refused: %1").arg(lockError);
        if (step == Step::Changed || step == Step::Busy)
            continue;
        reason =
            step == Step::Done ? QString() : QStringLiteral("read failed: %1").arg(sqliteError(db));
        break;
    }
    sqlite3_close_v2(db);
    if (reason.isEmpty() && (!copy.flush() || ::fsync(copy.handle()) != 0))
        reason = QStringLiteral("cannot write the copy");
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
    // Owner-only from the start; renamed into place once complete.
    QTemporaryFile copy(folder.filePath(QStringLiteral(".%1.XXXXXX").arg(targetInfo.fileName())));
    if (!copy.open())
        return failCopy(sourcePath, QStringLiteral("cannot write in %1").arg(folder.path()));
    const QString copyPath = copy.fileName();
    QString reason = copyBytes(sourcePath, copy);
    if (reason.isEmpty() && std::rename(QFile::encodeName(copyPath).constData(),
                                        QFile::encodeName(targetPath).constData()) != 0)
        reason = QStringLiteral("cannot replace %1").arg(targetPath);
    if (reason.isEmpty())
        copy.setAutoRemove(false);
    if (!reason.isEmpty())
        return failCopy(sourcePath, QStringLiteral("to %1: %2").arg(targetPath, reason));
    syncFolder(folder);
    return true;
}

} // namespace platform
