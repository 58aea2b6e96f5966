#pragma once
// manager.ini in the run directory: what the installation keeps out of the code.

#include <QString>

namespace platform {

QString installationSettingsPath(); // <run dir>/manager.ini
// The password with which the user table is opened; empty when not set.
QString userTablePassword();
// Root folder of a drive letter ("d"); <run dir>/drives/<letter> unless set.
QString driveRoot(const QString& letter);
// Writes manager.ini with owner-only permissions. True on success.
bool writeInstallationSettings(const QString& userTablePassword);
// The edition the installation was made for ("2.2", "1.4" …); empty when not recorded.
QString installationEdition();
// Records the edition in manager.ini, which stays the owner's only. True on success.
bool writeInstallationEdition(const QString& edition);
// A new random password of 10 characters: six lower-case letters, four digits.
QString generateTablePassword();

} // namespace platform
