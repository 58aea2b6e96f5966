/*
 * The product key columns get their drop-down texts from a filtered scan of the product table. A
 * fill function reads the key cells it needs, turns them into a filter on the current record and
 * passes it through collectProductValues to the shared scan, which positions each record before
 * calling the filter. ListDeduplicator then decides whether a passing value is listed; its memory
 * lasts for one scan.
 */
#include "documents/ProductLists.h"

#include "data/Tables.h"
#include "documents/TableLists.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"

namespace documents {

namespace {

// Reads whichever record is current, so it only makes sense inside a filter, while the scan stands
// on the record being tested.
QString currentText(const QString& field) {
    return platform::readField(field).toString();
}

const QString colourField = QStringLiteral("产品颜色");
const QString nameField = QStringLiteral("产品名称");
const QString specField = QStringLiteral("规格型号");

} // namespace

bool ListDeduplicator::offer(const QString& value) {
    switch (rule_) {
    case ListRule::exact:
        // An empty value is never offered: it equals a free slot of the table.
        if (value.isEmpty() || offered_.contains(value)) {
            return false;
        }
        offered_.insert(value);
        return true;
    case ListRule::containment:
    case ListRule::markedContainment:
        // After "AB" and "CD" the plain rule holds "ABCD", so "B" and also "BC" are skipped; the
        // marked rule holds "AB*CD*", so "BC" is offered while "B" is still skipped. Order
        // matters: "A" before "AB" lists both, "AB" before "A" lists only "AB".
        if (seen_.contains(value)) {
            return false;
        }
        seen_ += value;
        if (rule_ == ListRule::markedContainment) {
            seen_ += QLatin1Char('*');
        }
        return true;
    case ListRule::none:
        return true;
    }
    return true;
}

std::vector<ListEntry> collectProductValues(const QString& field,
                                            const std::function<bool()>& passes, ListRule rule) {
    return collectTableValues(data::alias::products, field, passes, rule);
}

std::vector<ListEntry> collectProductColours(ListRule rule) {
    return collectProductValues(
        colourField, [] { return true; }, rule);
}

std::vector<ListEntry> collectProductNames(const QString& colour) {
    return collectProductValues(
        nameField, [&] { return currentText(colourField) == colour; }, ListRule::containment);
}

void fillProductColourList(platform::ItemGridControl& grid, int /*row*/, ListRule rule,
                           int firstKeyColumn) {
    addToColumnList(grid, firstKeyColumn, collectProductColours(rule));
}

void fillProductNameList(platform::ItemGridControl& grid, int row, int firstKeyColumn) {
    addToColumnList(grid, firstKeyColumn + 1,
                    collectProductNames(grid.gridGetCell(row, firstKeyColumn)));
}

void fillProductNameList(platform::ItemGridControl& grid, int row) {
    fillProductNameList(grid, row, 0);
}

void fillProductSpecList(platform::ItemGridControl& grid, int row, int firstKeyColumn) {
    // The key cells are read once, before the scan, and compared as one joined text with the same
    // two fields of each record.
    const QString colourAndName =
        grid.gridGetCell(row, firstKeyColumn) + grid.gridGetCell(row, firstKeyColumn + 1);
    addToColumnList(
        grid, firstKeyColumn + 2,
        collectProductValues(
            specField,
            [&] { return currentText(colourField) + currentText(nameField) == colourAndName; },
            ListRule::containment));
}

void fillProductSpecList(platform::ItemGridControl& grid, int row) {
    fillProductSpecList(grid, row, 0);
}

void fillAllProductNameList(platform::ItemGridControl& grid, int column) {
    addToColumnList(grid, column,
                    collectProductValues(
                        nameField, [] { return true; }, ListRule::containment));
}

void fillProductSpecByNameList(platform::ItemGridControl& grid, int column,
                               const QString& productName, ListRule rule) {
    addToColumnList(grid, column,
                    collectProductValues(
                        specField, [&] { return currentText(nameField) == productName; }, rule));
}

} // namespace documents
