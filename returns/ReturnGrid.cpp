/*
 * Gives the item grid of a return its shape and reads its rows back as text. Both uses share the
 * rows, merges, headers and alignment; only an entry grid also gets formulas and a running sum.
 * Row positions come from the paper layout and column positions from the constants in the header.
 */
#include "returns/ReturnGrid.h"

#include "data/Program.h"
#include "data/ReturnProfile.h"
#include "platform/ItemGridControl.h"

#include <array>
#include <utility>

namespace returns {

namespace {

// The formulas chain: 12 units by 5 pieces gives quantity 60, and 60 at price 2.5 gives amount
// 150, which then enters the sum.
void setNumberColumns(platform::ItemGridControl& grid, int lastItemRow) {
    const data::Settings& settings = data::program().currentSettings;
    // The loop relies on the columns from units to amount being numbered without gaps.
    for (int column = unitsColumn; column <= amountColumn; ++column) {
        grid.gridSetColumnKind(column, platform::columnKindNumber);
    }
    grid.gridSetColumnDecimals(quantityColumn, settings.salesQuantityDecimals);
    grid.gridSetColumnDecimals(priceColumn, settings.salesPriceDecimals);
    grid.gridSetColumnDecimals(amountColumn, settings.salesAmountDecimals);
    grid.gridSetColumnFormula(quantityColumn, unitsColumn, piecesColumn, 1, lastItemRow);
    grid.gridSetColumnFormula(amountColumn, quantityColumn, priceColumn, 1, lastItemRow);
    // The sum goes to the row right below the last item row, so the layout's total row has to lie
    // there.
    grid.gridSetColumnSum(amountColumn, 1, lastItemRow, lastItemRow + 1);
}

} // namespace

void layoutReturnItemGrid(platform::ItemGridControl& grid, const data::ReturnPaperLayout& layout,
                          GridUse use) {
    const int total = layout.totalRow();
    const int last = layout.itemRows;
    grid.gridSetColumnCount(returnGridColumns);
    grid.gridSetRowCount(layout.gridRowCount());
    // Columns 7 and 8 are not listed and keep the width they have.
    static const std::array<std::pair<int, int>, 7> widths{
        {{0, 100}, {1, 100}, {2, 100}, {3, 60}, {4, 60}, {5, 100}, {6, 60}}};
    for (const auto& [column, pixels] : widths) {
        grid.gridSetColumnWidth(column, pixels);
    }
    grid.gridMergeCells(total, 0, total, 6);
    // The amount column is the first cell of this merge, so the total written there has the joined
    // cell to itself.
    grid.gridMergeCells(total, 7, total, 8);
    const data::Settings& s = data::program().currentSettings;
    const QStringList headers{s.productNameCaption,   s.modelCaption,
                              s.specCaption,          s.unitCaption,
                              s.stockUnitCaption,     QStringLiteral("总数量"),
                              QStringLiteral("单价"), QStringLiteral("金额（元）"),
                              QStringLiteral("备注")};
    for (int column = 0; column < returnGridColumns; ++column) {
        // at() needs an entry for each column: adding a column means adding a header too.
        grid.gridSetCell(0, column, headers.at(column));
    }
    grid.gridSetAlignment(0, 0, 0, 8, platform::alignCentre);
    grid.gridSetAlignment(1, 0, last, 4, platform::alignCentre);
    grid.gridSetAlignment(1, 5, last, 7, platform::alignRight);
    grid.gridSetCell(total, 0, QStringLiteral("合计金额（大写）"));
    // A display grid gets no formulas, so stored figures are shown as they were written.
    if (use == GridUse::entry) {
        setNumberColumns(grid, last);
    }
}

QStringList returnRowCells(const platform::ItemGridControl& grid, int row) {
    QStringList cells;
    for (int column = 0; column < returnGridColumns; ++column) {
        cells << grid.gridGetCell(row, column);
    }
    return cells;
}

} // namespace returns
