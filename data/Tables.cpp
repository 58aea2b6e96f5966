/*
 * Answers what tables an edition has, what their files are called and how one is opened, all from
 * the edition profiles. Except for edition22Tables, the lists come from currentProfile() and so
 * follow the edition in force. The layout lists are references into the profile, not copies.
 */
#include "data/Tables.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "platform/Files.h"
#include "platform/InstallationSettings.h"

namespace data {

const std::vector<TableLayout>& edition22Tables() {
    return edition22Profile().tables;
}

const std::vector<TableLayout>& openedTables() {
    return currentProfile().tables;
}

const std::vector<TableLayout>& unopenedTableLayouts() {
    return currentProfile().unopenedTables;
}

const TableLayout* findTableLayout(const QString& alias) {
    for (const TableLayout& table : openedTables()) {
        if (table.alias == alias) {
            // Points into the profile's own vector, so the caller must not delete it.
            return &table;
        }
    }
    return nullptr;
}

QStringList backupFileNames() {
    QStringList names;
    for (const QString& file : currentProfile().backupFiles) {
        // The profile holds bare names: "wruku" becomes "wruku.edb" here, while unopenedTableFiles
        // leaves the extension off.
        names << file + QStringLiteral(".edb");
    }
    return names;
}

QStringList unopenedTableFiles() {
    QStringList files;
    for (const TableLayout& table : unopenedTableLayouts()) {
        files << table.file;
    }
    return files;
}

QString tablePath(const QString& file) {
    // A run directory set in the program state wins; the platform's is asked for only when that
    // one is empty.
    const QString runDirectory =
        program().runDirectory.isEmpty() ? platform::getRunDirectory() : program().runDirectory;
    return runDirectory + QStringLiteral("/sover/") + file + QStringLiteral(".edb");
}

bool openTableOf(const TableLayout& layout) {
    const QString password = layout.withPassword ? platform::userTablePassword() : QString();
    return platform::openTable(tablePath(layout.file), layout.alias, password, layout.fields,
                               layout.optionalFields);
}

QStringList fieldNames(const TableLayout& layout) {
    QStringList names;
    for (const platform::FieldDef& field : layout.fields) {
        names << field.name;
    }
    return names;
}

} // namespace data
