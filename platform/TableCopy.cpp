#include "platform/RecordDatabaseInternal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Copies of table files while they are open and written.

namespace platform {

using namespace detail;

bool backupTableFile(const QString& sourcePath, const QString& targetPath) {
    clearError();
    if (!QFileInfo(sourcePath).isFile())
        return fail(QStringLiteral("no table file %1").arg(sourcePath));
    const QFileInfo targetInfo(targetPath);
    const QDir folder = targetInfo.absoluteDir();
    if (!folder.exists())
        return fail(QStringLiteral("no folder %1").arg(folder.path()));
    QString temporaryPath;
    {
        QTemporaryFile temporary(
            folder.filePath(QStringLiteral(".%1.XXXXXX").arg(targetInfo.fileName())));
        temporary.setAutoRemove(false);
        if (!temporary.open())
            return fail(QStringLiteral("cannot write in %1").arg(folder.path()));
        temporaryPath = temporary.fileName();
    }
    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    const QByteArray sourceName = sourcePath.toUtf8();
    const QByteArray copyName = temporaryPath.toUtf8();
    bool ok = sqlite3_open_v2(sourceName.constData(), &source, openFlags, nullptr) == SQLITE_OK &&
              sqlite3_open_v2(copyName.constData(), &copy, openFlags, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_busy_timeout(source, busyTimeoutMs);
        exec(copy, "PRAGMA synchronous=FULL");
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        ok = backup != nullptr;
        if (ok) {
            const int rc = sqlite3_backup_step(backup, -1);
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
        }
        if (!ok)
            setError(QStringLiteral("backup of %1 failed: %2").arg(sourcePath, sqliteError(copy)));
    } else {
        setError(QStringLiteral("backup of %1: cannot open the files").arg(sourcePath));
    }
    ok = sqlite3_close(copy) == SQLITE_OK && ok;
    sqlite3_close_v2(source);
    const QByteArray targetName = targetPath.toUtf8();
    if (ok && std::rename(copyName.constData(), targetName.constData()) != 0) {
        setError(QStringLiteral("cannot replace %1").arg(targetPath));
        ok = false;
    }
    if (!ok) {
        QFile::remove(temporaryPath);
        QFile::remove(temporaryPath + QStringLiteral("-journal"));
        return false;
    }
    // Make the rename itself durable.
    const int folderHandle = ::open(QFile::encodeName(folder.absolutePath()).constData(), O_RDONLY);
    if (folderHandle >= 0) {
        ::fsync(folderHandle);
        ::close(folderHandle);
    }
    return true;
}

} // namespace platform
