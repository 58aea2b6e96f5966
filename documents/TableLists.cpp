/*
 * Scans a table once, keeps the passing values the list rule accepts, each with its record number,
 * and leaves adding them to a grid column as a separate step.
 */
#include "documents/TableLists.h"

#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"

namespace documents {

std::vector<ListEntry> collectTableValues(const QString& alias, const QString& field,
                                          const std::function<bool()>& passes, ListRule rule) {
    std::vector<ListEntry> entries;
    ListDeduplicator dedup(rule);
    platform::selectTable(alias);
    const int valueAt = platform::fieldIndex(field);
    const int count = platform::recordCount();
    for (int i = 1; i <= count; ++i) {
        platform::gotoRecord(i);
        if (!passes()) {
            continue;
        }
        // The value is read from the current record after the filter has run, so passes must not
        // select another table or move to another record.
        const QString value = platform::readField(valueAt).toString();
        if (dedup.offer(value)) {
            entries.push_back({value, i});
        }
    }
    return entries;
}

void addToColumnList(platform::ItemGridControl& grid, int column,
                     const std::vector<ListEntry>& entries) {
    for (const ListEntry& entry : entries) {
        grid.gridAddListItem(column, entry.text);
    }
}

} // namespace documents
