/*
 * Reads and writes single values in one INI file, building the settings object anew in each call,
 * so no value is held here between calls. Both writers go through one helper that restricts the
 * file, stores the value and restricts it again. A missing file or key reads as an empty string,
 * which the drive lookup replaces with a default folder. Generating a password does not store it;
 * that takes a separate write call.
 */
#include "platform/InstallationSettings.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <sodium.h>

namespace platform {

namespace {

const QString passwordKey = QStringLiteral("tables/userPassword");
const QString editionKey = QStringLiteral("installation/edition");
constexpr auto ownerReadWrite = QFile::ReadOwner | QFile::WriteOwner;

// sodium_init gives 0 the first time and 1 when already initialised, so both count as ready; the
// static keeps the first outcome, a failure included.
bool initSodium() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The file exists with owner-only rights before any secret is written into it.
bool prepareOwnerOnlyFile(const QString& path) {
    QFile file(path);
    // Opened only when missing, because WriteOnly would truncate an existing file and lose its
    // other settings.
    if (!file.exists() && !file.open(QIODevice::WriteOnly, ownerReadWrite))
        return false;
    file.close();
    return QFile::setPermissions(path, ownerReadWrite);
}

QString randomCharacters(char first, std::uint32_t range, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(static_cast<char>(first + randombytes_uniform(range)));
    return text;
}

// manager.ini holds a secret: it is the owner's only before and after the write
// (a rewrite may make the file anew).
bool writeOwnerOnlySetting(const QString& key, const QString& value) {
    const QString path = installationSettingsPath();
    if (!prepareOwnerOnlyFile(path))
        return false;
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(key, value);
        // Forces the write now, so that status() reports its failure.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    return QFile::setPermissions(path, ownerReadWrite);
}

} // namespace

QString installationSettingsPath() {
    return getRunDirectory() + QStringLiteral("/manager.ini");
}

QString userTablePassword() {
    const QSettings settings(installationSettingsPath(), QSettings::IniFormat);
    return settings.value(passwordKey).toString();
}

QString driveRoot(const QString& letter) {
    // Lower-casing makes "D" and "d" share the key drives/d.
    const QString key = QStringLiteral("drives/") + letter.toLower();
    const QSettings settings(installationSettingsPath(), QSettings::IniFormat);
    const QString configured = settings.value(key).toString();
    if (configured.isEmpty())
        return getRunDirectory() + QStringLiteral("/drives/") + letter.toLower();
    // A relative folder counts from the run directory.
    return QDir(getRunDirectory()).absoluteFilePath(configured);
}

bool writeInstallationSettings(const QString& userTablePassword) {
    return writeOwnerOnlySetting(passwordKey, userTablePassword);
}

QString installationEdition() {
    const QSettings settings(installationSettingsPath(), QSettings::IniFormat);
    return settings.value(editionKey).toString();
}

bool writeInstallationEdition(const QString& edition) {
    return writeOwnerOnlySetting(editionKey, edition);
}

QString generateTablePassword() {
    if (!initSodium())
        return {};
    return randomCharacters('a', 26, 6) + randomCharacters('0', 10, 4);
}

} // namespace platform
