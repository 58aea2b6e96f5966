#include "data/TableBackup.h"

#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"

namespace data {

namespace {

// A first failure may be a drive that was still waking up; a second one means no
// backup this time.
void ensureBackupFolder(const QString& folder) {
    if (platform::fileExists(folder)) {
        return;
    }
    if (!platform::createDirectory(folder, true)) {
        platform::createDirectory(folder, true);
    }
}

} // namespace

QString backupFolder() {
    return platform::localPath(QStringLiteral("d:\\sover"));
}

void backupTables() {
    const QString folder = backupFolder();
    ensureBackupFolder(folder);
    // The run directory as it is now, as every copy of the run reads it.
    const QString sourceFolder = platform::getRunDirectory() + QStringLiteral("/sover/");
    for (const QString& file : data::backupFileNames()) {
        const QString source = sourceFolder + file;
        if (!platform::fileExists(source)) {
            continue;
        }
        platform::backupTableFile(source, folder + QLatin1Char('/') + file);
    }
}

} // namespace data
