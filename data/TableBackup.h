#pragma once
// One backup generation of the table files, on the backup drive.

#include <QString>

namespace data {

// The backup folder "d:\sover" as a local path (through the installation's drive map).
QString backupFolder();
// Copies every table file of <run dir>/sover to the backup folder, in the fixed order,
// each through the record database's online copy (a failed copy keeps the older
// backup). Creates the folder owner-only when missing. Missing source files are
// skipped; nothing is reported and no open table is touched.
void backupTables();

} // namespace data
