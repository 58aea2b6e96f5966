/*
 * One shared scan fills the drop-down lists of the three material key columns. Each public
 * function hands fillColumn a target column, the record field to list and a filter; fillColumn
 * collects the values first and then appends them to the grid in one go. The later filters compare
 * records with key cells already in the row, so those cells need their values before the next list
 * is built.
 */
#include "documents/MaterialLists.h"

#include "data/RawMaterialRecord.h"
#include "documents/TableLists.h"
#include "platform/ItemGridControl.h"

namespace documents {

namespace {

using Material = data::RawMaterialRecord;

// The field of the column, over the raw materials that pass, in record order.
void fillColumn(platform::ItemGridControl& grid, int column, QString Material::*field,
                const std::function<bool(const Material&)>& passes, ListRule rule) {
    std::vector<ListEntry> entries;
    ListDeduplicator dedup(rule);
    data::forEachRawMaterial([&](int recordNo, Material&& material) {
        // The filter has to run first: offer records a value as offered, so a record that fails
        // must never reach it.
        if (passes(material) && dedup.offer(material.*field)) {
            entries.push_back({material.*field, recordNo});
        }
    });
    addToColumnList(grid, column, entries);
}

} // namespace

void fillMaterialNameList(platform::ItemGridControl& grid, int /*row*/, ListRule rule,
                          int firstKeyColumn) {
    fillColumn(
        grid, firstKeyColumn, &Material::name, [](const Material&) { return true; }, rule);
}

void fillMaterialSpecList(platform::ItemGridControl& grid, int row, ListRule rule,
                          int firstKeyColumn) {
    const QString name = grid.gridGetCell(row, firstKeyColumn);
    fillColumn(
        grid, firstKeyColumn + 1, &Material::sizeSpec,
        [&](const Material& m) { return m.name == name; }, rule);
}

void fillMaterialColourList(platform::ItemGridControl& grid, int row) {
    const QString nameAndSpec = grid.gridGetCell(row, 0) + grid.gridGetCell(row, 1);
    fillColumn(
        grid, 2, &Material::colour,
        [&](const Material& m) { return m.name + m.sizeSpec == nameAndSpec; },
        ListRule::containment);
}

} // namespace documents
