/*
 * Keeps a total row directly under the last data row: each function moves the sum and then puts
 * right the cells it leaves behind. Writing rows upward from 1 lets the cells of each new row
 * replace the caption left by the row before.
 */
#include "sales/ResultGrid.h"

#include "platform/ItemGridControl.h"

namespace sales {

namespace {

constexpr int greyedLastColumn = 8;
const QString totalCaption = QStringLiteral("合计");

} // namespace

void writeResultRow(platform::ItemGridControl& grid, int row, const std::vector<QVariant>& cells,
                    int sumColumn, bool greyed) {
    // Row 3 needs five grid rows: header 0, data rows 1 to 3 and the total in 4.
    while (grid.gridRowCount() < row + 2) {
        grid.gridAppendRow();
    }
    grid.gridSetColumnSum(sumColumn, 1, row, row + 1);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        grid.gridSetCell(row, static_cast<int>(column), cells[column]);
    }
    grid.gridSetCell(row + 1, 0, totalCaption);
    grid.gridRecalculate();
    if (greyed) {
        grid.gridSetBackColour(row, 0, row, greyedLastColumn, platform::colourGrey);
    }
}

bool removeResultRow(platform::ItemGridControl& grid, int row, int totalRow, int sumColumn) {
    if (row < 1 || row >= totalRow) {
        return false;
    }
    grid.gridDeleteRow(row);
    // Everything below the deleted row moves up by one: with the total in row 4, it is now in row
    // 3 and sums rows 1 to 2.
    const int newTotalRow = totalRow - 1;
    grid.gridSetColumnSum(sumColumn, 1, newTotalRow - 1, newTotalRow);
    // The sum still aimed at the old total row while the row went away.
    grid.gridSetCell(totalRow, sumColumn, QString());
    return true;
}

} // namespace sales
