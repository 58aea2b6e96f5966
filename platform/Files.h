#pragma once
// Files and paths of the installation.

#include <QString>

namespace platform {

// Every function taking a path accepts the Windows-style paths of the tables and
// backups ("d:\sover\ddan.edb", run dir + "\sover\…") and maps them by localPath.

// Folder of the running program, without a trailing separator.
QString getRunDirectory();
// Points getRunDirectory() at another folder (tests and the setup tool).
void setRunDirectory(const QString& directory);
// True for an existing file or folder.
bool fileExists(const QString& path);
// Creates the folder and missing parents; true when it exists afterwards.
bool createDirectory(const QString& path, bool ownerOnly = false);
// Copies through a temporary file renamed into place, overwriting the target;
// a failed copy keeps the older target.
bool copyFile(const QString& source, const QString& target);
// Windows-style path to a local one: backslashes become '/', and a drive path
// such as "d:\sover" becomes <drive root>/sover, where the drive root is
// <run dir>/drives/d unless manager.ini names another folder for that drive.
QString localPath(const QString& path);
// Small text files (counter files): the whole content, empty when missing.
QString readTextFile(const QString& path);
bool writeTextFile(const QString& path, const QString& text);

} // namespace platform
