#include "platform/ResultGrid.h"

#include "platform/ItemGridControl.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int greyedLastColumn = 8;
const QString totalCaption = QStringLiteral("合计");

void growToHold(ItemGridControl& grid, int lastDataRow) {
    grid.gridSetRowCount(std::max(grid.gridRowCount(), lastDataRow + 2));
}

void writeCells(ItemGridControl& grid, int row, const ResultRow& cells) {
    for (std::size_t column = 0; column < cells.cells.size(); ++column)
        grid.gridSetCell(row, static_cast<int>(column), cells.cells[column]);
    if (cells.greyed)
        grid.gridSetBackColour(row, 0, row, greyedLastColumn, colourGrey);
}

void writeTotalRow(ItemGridControl& grid, int lastDataRow, int sumColumn) {
    grid.gridSetColumnSum(sumColumn, 1, lastDataRow, lastDataRow + 1);
    grid.gridSetCell(lastDataRow + 1, 0, totalCaption);
}

} // namespace

void addResultRow(ItemGridControl& grid, int row, const ResultRow& cells, int sumColumn) {
    growToHold(grid, row);
    writeCells(grid, row, cells);
    writeTotalRow(grid, row, sumColumn);
}

int fillResultRows(ItemGridControl& grid, const std::vector<ResultRow>& rows,
                   std::optional<int> sumColumn) {
    if (rows.empty())
        return 0;
    const int lastRow = static_cast<int>(rows.size());
    const ItemGridControl::BulkUpdate bulk(grid);
    if (sumColumn)
        growToHold(grid, lastRow);
    else
        grid.gridSetRowCount(std::max(grid.gridRowCount(), lastRow + 1));
    for (int row = 1; row <= lastRow; ++row)
        writeCells(grid, row, rows[static_cast<std::size_t>(row - 1)]);
    if (sumColumn)
        writeTotalRow(grid, lastRow, *sumColumn);
    return lastRow + 1;
}

bool removeResultRow(ItemGridControl& grid, int row, int totalRow, int sumColumn) {
    if (row < 1 || row >= totalRow)
        return false;
    grid.gridDeleteRow(row);
    const int newTotalRow = totalRow - 1;
    grid.gridSetColumnSum(sumColumn, 1, newTotalRow - 1, newTotalRow);
    // The sum still aimed at the old total row while the row went away.
    grid.gridSetCell(totalRow, sumColumn, QString());
    return true;
}

} // namespace platform
