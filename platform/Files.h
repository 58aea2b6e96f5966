#pragma once
// Files and paths of the installation.

#include <QString>
#include <memory>

namespace platform {

// Every function taking a path accepts the Windows-style paths of the tables and
// backups ("d:\sover\ddan.edb", run dir + "\sover\…") and maps them by localPath.

// Folder of the running program, without a trailing separator.
QString getRunDirectory();
// Points getRunDirectory() at another folder (tests and the setup tool).
void setRunDirectory(const QString& directory);
// True for an existing file or folder.
bool fileExists(const QString& path);
// Creates the folder and missing parents; true when it exists afterwards. Every
// level it makes is the owner's only (0700); levels that were there already (the
// user's home, /tmp, a mounted disk) are left as they are, the folder itself too
// unless ownerOnly asks to make it the owner's only.
bool createDirectory(const QString& path, bool ownerOnly = false);
// From now on every file and folder this program makes is the owner's only (umask
// 077), also those made for it by SQLite (super-journals, which it would make
// readable by all) and by Qt.
void makeNewFilesOwnerOnly();
// Copies through a temporary file renamed into place, overwriting the target;
// a failed copy keeps the older target. The copy is readable by its owner only.
bool copyFile(const QString& source, const QString& target);
// Makes a folder the owner's only (0700), and every file below it (0600); links
// are left alone. True when every change was made.
bool restrictToOwner(const QString& folder);
// Sets a file to owner read and write only (0600).
bool makeFileOwnerOnly(const QString& path);
// Windows-style path to a local one: backslashes become '/', and a drive path
// such as "d:\sover" becomes <drive root>/sover, where the drive root is
// <run dir>/drives/d unless manager.ini names another folder for that drive.
QString localPath(const QString& path);
// Small text files (counter files): the whole content, empty when missing.
QString readTextFile(const QString& path);
// Replaces the file whole (owner-only); false when it cannot be written.
bool writeTextFile(const QString& path, const QString& text);

// The lock a running program holds on its installation: an exclusive lock on
// <folder>/manager.lock, held while this object lives and released by the system
// when the program dies. Each object is its own open file, so a second one on the
// same folder fails also within one program.
class InstallationLock {
public:
    explicit InstallationLock(const QString& folder);
    ~InstallationLock();
    InstallationLock(const InstallationLock&) = delete;
    InstallationLock& operator=(const InstallationLock&) = delete;
    // False when another program holds the installation (or the lock file cannot
    // be made).
    bool isHeld() const { return handle_ >= 0; }

private:
    int handle_ = -1;
};

} // namespace platform
