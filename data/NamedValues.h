#pragma once
// Positional values built by field name from the running edition's layout of a
// table, so a writer names the fields it sets and the edition decides where
// they sit (the older editions lay out 原料, 原料记录 and 采购 differently).

#include "platform/RecordDatabase.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace data {

using NamedValue = std::pair<QString, platform::PositionalValue>;

// Values in field order for the table of the alias: each named field at its
// position, every other position before the last named one omitted (empty on an
// add, kept on a write). A name the layout lacks is left out, and logged unless
// the layout lists it as optional.
platform::PositionalValues valuesByName(const QString& alias, const std::vector<NamedValue>& named);

// Appends a record of the named values to the table of the alias, which is current
// afterwards. The new record's number; 0 when the add failed (the reason logged).
int addRecordByName(const QString& alias, const std::vector<NamedValue>& named);

// Makes the table of the alias current, positioned on record recordNo; false
// (no record current) outside 1..count.
bool selectRecord(const QString& alias, int recordNo);

// A number, or an empty field for nullopt.
platform::PositionalValue optionalNumber(const std::optional<double>& value);

} // namespace data
