#include "edition14/ReturnGridLayout.h"

#include "data/ReturnProfile.h"
#include "platform/ItemGridControl.h"

namespace edition14 {

namespace {

void layoutEntryColumns(platform::ItemGridControl& grid, const data::ReturnGridGeometry& geometry) {
    const int lastItemRow = geometry.paper.itemRows;
    for (int column = geometry.firstNumberColumn; column <= geometry.lastNumberColumn; ++column) {
        grid.gridSetColumnKind(column, platform::columnKindNumber);
    }
    for (const int column : geometry.twoDecimalColumns) {
        grid.gridSetColumnDecimals(column, 2);
    }
    for (const data::GridFormula& formula : geometry.formulas) {
        grid.gridSetColumnFormula(formula.target, formula.left, formula.right, 1, lastItemRow);
    }
    grid.gridSetColumnSum(geometry.amountColumn, 1, lastItemRow, geometry.paper.totalRow());
}

} // namespace

void applyReturnGridGeometry(platform::ItemGridControl& grid,
                             const data::ReturnGridGeometry& geometry, ReturnGridUse use) {
    const int total = geometry.paper.totalRow();
    const int lastColumn = geometry.columns - 1;
    grid.gridSetRowCount(geometry.paper.gridRowCount());
    grid.gridSetColumnCount(geometry.columns);
    for (std::size_t column = 0; column < geometry.columnWidths.size(); ++column) {
        grid.gridSetColumnWidth(static_cast<int>(column), geometry.columnWidths[column]);
    }
    grid.gridMergeCells(total, 0, total, geometry.amountColumn - 1);
    grid.gridMergeCells(total, geometry.amountColumn, total, lastColumn);
    for (int column = 0; column < geometry.headers.size(); ++column) {
        grid.gridSetCell(0, column, geometry.headers.at(column));
    }
    grid.gridSetAlignment(0, 0, geometry.paper.itemRows, geometry.lastCentredColumn,
                          platform::alignCentre);
    grid.gridSetCell(total, 0, geometry.totalCaption);
    // The total row shows what the grid computes; nobody types over it.
    grid.gridSetReadOnly(total, 0, total, lastColumn);
    if (use == ReturnGridUse::entry) {
        layoutEntryColumns(grid, geometry);
    }
}

} // namespace edition14
