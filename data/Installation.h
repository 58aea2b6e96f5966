#pragma once
// New installations: sover/ with every table file of the edition, the settings
// record (an edition with 设置), the first administrator, the report templates
// and manager.ini.

#include <QString>

namespace data {

struct InstallationRequest {
    QString edition = QStringLiteral("2.2");
    QString directory;
    QString adminName;
    QString adminPassword;
    QString templateSourceDirectory; // where the *.grd files are taken from
};

// Makes the installation of the current edition profile, owner-only (folders 0700,
// files 0600): its tables, and the shared templates with templates/<edition>/
// copied over them. False with a reason in error when the request names another
// edition, a running program holds the folder, the folder already holds table
// files or a file cannot be written.
bool createInstallation(const InstallationRequest& request, QString* error);

// Makes the data of the installation in the run directory the owner's only: sover/,
// the drive folders under drives/, the backup folder and 打印/ with every file in
// them, and manager.ini. The installation folder itself is left as it is (it may
// be a folder the user made). True when every change was made.
bool restrictInstallationToOwner();

// The edition whose tables an edition word uses: 1.2b runs on 1.2's.
QString editionFamily(const QString& edition);
// The edition the installation in the run directory was made for, as manager.ini
// records it; one made before editions were recorded is 2.2's.
QString installedEdition();
// True when that edition's tables are the current profile's.
bool installationFitsProfile();

// Opens the tables of the current edition as start-up does, without messages
// (fixtures).
void openAllTables(const QString& runDirectory);

} // namespace data
