#pragma once
// New installations: sover/ with every table file of the edition, the settings
// record, the first administrator, the report templates and manager.ini.

#include <QString>

namespace data {

struct InstallationRequest {
    QString edition = QStringLiteral("2.2");
    QString directory;
    QString adminName;
    QString adminPassword;
    QString templateSourceDirectory; // where the *.grd files are taken from
};

// Makes the installation; false with a reason in error when the folder already holds
// table files or a file cannot be written.
bool createInstallation(const InstallationRequest& request, QString* error);

// Opens the tables of edition 2.2 as start-up does, without messages (fixtures).
void openAllTables(const QString& runDirectory);

} // namespace data
