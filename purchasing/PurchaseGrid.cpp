/*
 * Defines how the purchase grid is set up and read back, so that entry, printing and posting agree
 * on its rows and columns. Row 0 holds the captions, rows 1 to itemRows the items, and the total
 * row follows the layout. No state is kept here: the edition profile and the settings are
 * consulted on each call. Apply the layout before the formulas, which refer to its rows.
 */
#include "purchasing/PurchaseGrid.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/PurchaseRecord.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"

namespace purchasing {

QStringList purchaseKeyCaptions(const QString& goodsKind) {
    const QStringList& fixed = data::currentProfile().purchase.keyCaptions;
    // Fixed captions win whatever the goods kind, even an empty one.
    if (!fixed.isEmpty()) {
        return fixed;
    }
    const data::Settings& s = data::program().currentSettings;
    if (goodsKind == data::goodsMaterial) {
        return {s.materialNameCaption, s.materialSpecCaption, s.materialModelCaption};
    }
    if (goodsKind == data::goodsProduct) {
        return {s.productNameCaption, s.modelCaption, s.specCaption};
    }
    return {};
}

QStringList purchaseKeyParts(const QString& goodsKind, const QStringList& cells) {
    QStringList parts(3);
    const std::vector<int>& columns = data::purchaseKeyColumns(goodsKind);
    for (size_t i = 0; i < columns.size() && i < 3; ++i) {
        // value() yields an empty text when the row has fewer cells. Key columns 1 and 2 would
        // give the parts cell 1, cell 2 and an empty third.
        parts[static_cast<int>(i)] = cells.value(columns[i]);
    }
    return parts;
}

QString purchaseRowKey(const platform::ItemGridControl& grid, int row, const QString& goodsKind) {
    QString key;
    for (const int column : data::purchaseKeyColumns(goodsKind)) {
        // Cells "A", "B" and "C" give "ABC"; a blank part adds nothing.
        key += grid.gridGetCell(row, column);
    }
    return key;
}

documents::ItemGridLayout purchaseItemGridLayout(const data::PaperLayout& layout,
                                                 const QStringList& captions) {
    const data::PurchaseProfile& purchase = data::currentProfile().purchase;
    documents::ItemGridLayout grid;
    grid.columns = purchase.gridColumns;
    grid.columnWidths = purchase.columnWidths;
    // The captions must supply one text per key column, or the fixed headers slide under the wrong
    // columns.
    grid.headers = captions + purchase.fixedHeaders;
    grid.itemRows = layout.itemRows;
    grid.totalCaption = purchase.totalCaption;
    grid.amountColumn = amountColumn;
    grid.aligned = false;
    return grid;
}

void setPurchaseGridFormulas(platform::ItemGridControl& grid, const data::PaperLayout& layout) {
    const data::Settings& s = data::program().currentSettings;
    const int decimals[] = {s.purchaseQuantityDecimals, s.purchasePriceDecimals,
                            s.purchaseAmountDecimals};
    for (int column = quantityColumn; column <= amountColumn; ++column) {
        grid.gridSetColumnKind(column, platform::columnKindNumber);
        // The array starts at the quantity column: column 5 minus 4 is index 1, the price
        // decimals.
        grid.gridSetColumnDecimals(column, decimals[column - quantityColumn]);
    }
    grid.gridSetColumnFormula(amountColumn, quantityColumn, priceColumn, 1, layout.itemRows);
    // The summed range stops at the last item row, so the total row never adds itself.
    grid.gridSetColumnSum(amountColumn, 1, layout.itemRows, layout.totalRow());
}

std::vector<QStringList> purchaseItemRows(const platform::ItemGridControl& grid,
                                          const data::PaperLayout& layout) {
    const int columns = data::currentProfile().purchase.gridColumns;
    std::vector<QStringList> rows;
    // Grid row 1 becomes element 0, and blank rows are kept.
    for (int row = 1; row <= layout.itemRows; ++row) {
        rows.push_back(documents::itemRowCells(grid, row, columns));
    }
    return rows;
}

double purchaseTotal(const platform::ItemGridControl& grid, const data::PaperLayout& layout) {
    return documents::itemRowsTotal(grid, {layout.itemRows, amountColumn,
                                           data::program().currentSettings.purchaseAmountDecimals});
}

} // namespace purchasing
