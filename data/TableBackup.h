#pragma once
// One backup generation of the table files, on the backup drive.

#include <QString>

namespace data {

// The backup folder "d:\sover" as a local path (through the installation's drive map).
QString backupFolder();
// Brings the backup folder up to date with every table file of <run dir>/sover, in
// the fixed order, and returns when it is done (exit backup, tests). Waits for a
// running backup first. Only files whose copy is missing or differs in SQLite's
// change counter are copied, each through the record database's online copy (one
// committed state of the file, byte for byte; a failed copy keeps the older backup
// and is written to standard error). Creates the folder
// owner-only when missing. Missing source files are skipped; nothing is shown and
// no open table is touched.
void backupTables();
// The same on a worker thread, returning at once: the backup after a saved sales
// slip. A request while one runs is taken up when it ends (the running one may have
// copied a file before the save).
void startBackupAfterSave();
// Returns once no backup is running (closing routine, program end).
void waitForBackup();

} // namespace data
