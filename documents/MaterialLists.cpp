#include "documents/MaterialLists.h"

#include "data/Tables.h"
#include "documents/TableLists.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"

namespace documents {

namespace {

const QString nameField = QStringLiteral("原料名称");
const QString specField = QStringLiteral("规格型号");
const QString colourField = QStringLiteral("颜色");

QString currentText(const QString& field) {
    return platform::readField(field).toString();
}

void fillColumn(platform::ItemGridControl& grid, int column, const QString& field,
                const std::function<bool()>& passes, ListRule rule) {
    addToColumnList(grid, column, collectTableValues(data::alias::materials, field, passes, rule));
}

} // namespace

void fillMaterialNameList(platform::ItemGridControl& grid, int /*row*/, ListRule rule) {
    fillColumn(
        grid, 0, nameField, [] { return true; }, rule);
}

void fillMaterialSpecList(platform::ItemGridControl& grid, int row, ListRule rule) {
    const QString name = grid.gridGetCell(row, 0);
    fillColumn(
        grid, 1, specField, [&] { return currentText(nameField) == name; }, rule);
}

void fillMaterialColourList(platform::ItemGridControl& grid, int row) {
    const QString nameAndSpec = grid.gridGetCell(row, 0) + grid.gridGetCell(row, 1);
    fillColumn(
        grid, 2, colourField,
        [&] { return currentText(nameField) + currentText(specField) == nameAndSpec; },
        ListRule::containment);
}

} // namespace documents
