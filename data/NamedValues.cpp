/*
 * Turns named values into positional ones through the table's layout, and adds or selects records
 * with them.
 */
#include "data/NamedValues.h"

#include "data/RecordAccess.h"
#include "data/Tables.h"

namespace data {

platform::PositionalValues valuesByName(const QString& alias,
                                        const std::vector<NamedValue>& named) {
    platform::PositionalValues values;
    const TableLayout* layout = findTableLayout(alias);
    // An unknown alias gives an empty list, with nothing reported here.
    if (!layout) {
        return values;
    }
    for (const auto& [name, value] : named) {
        bool placed = false;
        for (size_t i = 0; i < layout->fields.size(); ++i) {
            if (layout->fields[i].name != name) {
                continue;
            }
            // Grows only as far as needed: naming just the field at index 3 gives four values, the
            // first three omitted. A later name at a lower index fills its gap.
            if (values.size() <= i) {
                values.resize(i + 1, platform::PositionalValue(platform::omitted));
            }
            values[i] = value;
            placed = true;
        }
        if (!placed) {
            platform::reportUnknownField(alias, name);
        }
    }
    return values;
}

int addRecordByName(const QString& alias, const std::vector<NamedValue>& named) {
    platform::selectTable(alias);
    if (platform::addRecordPositional(valuesByName(alias, named)) != 1) {
        logRecordFailure(alias + QStringLiteral(" add"));
        return 0;
    }
    // Read straight after the add, while the new record is still current.
    return platform::currentRecordNo();
}

bool selectRecord(const QString& alias, int recordNo) {
    platform::selectTable(alias);
    platform::gotoRecord(recordNo);
    // Reading the number back shows whether the move succeeded; the second test rejects 0.
    return platform::currentRecordNo() == recordNo && recordNo > 0;
}

platform::PositionalValue optionalNumber(const std::optional<double>& value) {
    return value ? platform::PositionalValue(*value) : platform::PositionalValue(QVariant());
}

} // namespace data
