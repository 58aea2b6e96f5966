/*
 * Maps the program's paths to local ones and does its file work on them, keeping what it creates
 * for the owner alone. Paths pass through localPath, which leaves an already mapped path as it is,
 * so functions here can hand their argument on to each other. Whole-file writes go through
 * QSaveFile and set the mode after the commit. InstallationLock stands apart and ties a lock to an
 * open file handle.
 */
#include "platform/Files.h"

#include "platform/InstallationSettings.h"
#include "platform/RecordDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr auto ownerReadWrite = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto ownerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Empty means no override, and getRunDirectory then uses the application's own folder.
QString& runDirectoryOverride() {
    static QString directory;
    return directory;
}

// The length test keeps the root "/" from being cut to an empty path.
QString withoutTrailingSeparator(QString directory) {
    while (directory.size() > 1 && directory.endsWith(QLatin1Char('/')))
        directory.chop(1);
    return directory;
}

// The folders of the path that do not exist yet, outermost first.
QStringList missingLevels(const QString& folder) {
    QStringList missing;
    // Climbs until a level exists: with only /data present, /data/a/b gives /data/a, then
    // /data/a/b. A dangling link counts as not existing, so links are tested separately to stop
    // the climb there too.
    for (QString level = folder; !QFileInfo::exists(level) && !QFileInfo(level).isSymLink();) {
        missing.prepend(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level)
            break;
        level = parent;
    }
    return missing;
}

// Makes one folder, the owner's only whatever the umask; a folder someone else made
// meanwhile is left as it is.
bool makeOwnerOnlyFolder(const QString& folder) {
    // EEXIST covers another process making the folder first; it passes only if a folder, not a
    // file, has that name.
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0)
        return errno == EEXIST && QFileInfo(folder).isDir();
    // mkdir's mode is cut down by the umask, so the exact mode is set again here.
    return QFile::setPermissions(folder, ownerFolder);
}

} // namespace

QString getRunDirectory() {
    const QString& directory = runDirectoryOverride();
    return directory.isEmpty() ? QCoreApplication::applicationDirPath() : directory;
}

void setRunDirectory(const QString& directory) {
    runDirectoryOverride() = withoutTrailingSeparator(QDir::fromNativeSeparators(directory));
}

QString localPath(const QString& path) {
    static const QRegularExpression drivePath(QStringLiteral("^([A-Za-z]):(.*)$"));
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // For "D:\sover\x" the captures are "D" and "/sover/x". The letter is lowered and the leading
    // slashes dropped, giving the root of drive d plus "/sover/x".
    const auto match = drivePath.match(local);
    if (!match.hasMatch())
        return local;
    QString rest = match.captured(2);
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    const QString root = withoutTrailingSeparator(driveRoot(match.captured(1).toLower()));
    return rest.isEmpty() ? root : QDir::cleanPath(root + QLatin1Char('/') + rest);
}

bool fileExists(const QString& path) {
    return QFileInfo::exists(localPath(path));
}

bool createDirectory(const QString& path, bool ownerOnly) {
    // Made absolute and clean first, because missingLevels climbs from parent to parent by the
    // text of the path.
    const QString local = QDir::cleanPath(QFileInfo(localPath(path)).absoluteFilePath());
    for (const QString& level : missingLevels(local))
        if (!makeOwnerOnlyFolder(level))
            return false;
    if (ownerOnly && !QFile::setPermissions(local, ownerFolder))
        return false;
    return QFileInfo(local).isDir();
}

void makeNewFilesOwnerOnly() {
    ::umask(S_IRWXG | S_IRWXO);
}

bool copyFile(const QString& source, const QString& target) {
    QFile input(localPath(source));
    if (!input.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes beside the target and renames on commit, so the older copy
    // survives any failure on the way.
    QSaveFile output(localPath(target));
    if (!output.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 chunkSize = 1 << 16;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(chunkSize);
        // A failed read can look like a short or empty chunk, so the input's error state is asked
        // as well as the written length.
        if (input.error() != QFileDevice::NoError || output.write(chunk) != chunk.size()) {
            output.cancelWriting();
            return false;
        }
    }
    // The mode is set last because the commit puts a different file in the target's place. False
    // can therefore also mean that the copy is in place but its mode was not set.
    return output.commit() && makeFileOwnerOnly(target);
}

bool makeFileOwnerOnly(const QString& path) {
    return QFile::setPermissions(localPath(path), ownerReadWrite);
}

bool restrictToOwner(const QString& folder) {
    const QString local = localPath(folder);
    bool ok = QFileInfo(local).isDir() && QFile::setPermissions(local, ownerFolder);
    QDirIterator entries(local,
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // Setting permissions follows a link, which would change a file possibly outside the
        // folder.
        if (entry.isSymLink())
            continue;
        // The call stands before "&& ok" so that it still runs for the remaining entries after one
        // has failed.
        ok =
            QFile::setPermissions(entry.filePath(), entry.isDir() ? ownerFolder : ownerReadWrite) &&
            ok;
    }
    return ok;
}

QString readTextFile(const QString& path) {
    QFile file(localPath(path));
    // A file that cannot be opened reads the same as an empty one, so callers cannot tell them
    // apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool writeTextFile(const QString& path, const QString& text) {
    // Tested before the file is opened, so this failure leaves the older content untouched.
    if (isInjectedWriteFailure())
        return false;
    QSaveFile file(localPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    // Compared in bytes, not characters: "年" is one character but three bytes in UTF-8.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit() && makeFileOwnerOnly(path);
}

InstallationLock::InstallationLock(const QString& folder) {
    const QByteArray path = QFile::encodeName(localPath(folder) + QStringLiteral("/manager.lock"));
    // O_CLOEXEC keeps programs started from this one from inheriting the handle, which would hold
    // the lock after this object is gone. Only the file is created, so the folder must exist.
    handle_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB makes a taken lock fail at once instead of waiting for its holder.
    if (handle_ >= 0 && ::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle_);
        handle_ = -1;
    }
}

// Closing the handle releases the lock; the lock file itself stays in the folder for the next
// start.
InstallationLock::~InstallationLock() {
    if (handle_ >= 0)
        ::close(handle_);
}

} // namespace platform
