#pragma once
// The scan behind every cascading list: one field of a table over the records
// that pass a filter, in record order, de-duplicated by a list rule.

#include "documents/ProductLists.h"

#include <QString>
#include <functional>
#include <vector>

namespace platform {
class ItemGridControl;
}

namespace documents {

// Values of field over the records of the alias for which passes() holds (it
// reads the current record), in record order, skipped by the rule. The table
// stays current.
std::vector<ListEntry> collectTableValues(const QString& alias, const QString& field,
                                          const std::function<bool()>& passes, ListRule rule);
// Appends the entries' texts to the drop-down list of the grid column.
void addToColumnList(platform::ItemGridControl& grid, int column,
                     const std::vector<ListEntry>& entries);

} // namespace documents
