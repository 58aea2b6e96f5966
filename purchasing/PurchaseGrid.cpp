#include "purchasing/PurchaseGrid.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/PurchaseRecord.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"

namespace purchasing {

QStringList purchaseKeyCaptions(const QString& goodsKind) {
    const data::Settings& s = data::program().currentSettings;
    if (goodsKind == data::goodsMaterial) {
        return {s.materialNameCaption, s.materialSpecCaption, s.materialModelCaption};
    }
    if (goodsKind == data::goodsProduct) {
        return {s.productNameCaption, s.modelCaption, s.specCaption};
    }
    return {};
}

void layoutPurchaseGridFrame(platform::ItemGridControl& grid,
                             const data::PurchasePaperLayout& layout, const QStringList& captions) {
    const int columns = data::currentProfile().purchase.gridColumns;
    grid.gridSetColumnCount(columns);
    grid.gridSetRowCount(layout.gridRowCount());
    for (int column = 0; column < 3; ++column) {
        grid.gridSetColumnWidth(column, 80);
    }
    grid.gridSetColumnWidth(unitColumn, 60);
    const QStringList headers = QStringList(captions)
                                << QStringLiteral("单位") << QStringLiteral("数量")
                                << QStringLiteral("单价") << QStringLiteral("合计金额")
                                << QStringLiteral("备注");
    for (int column = 0; column < columns; ++column) {
        grid.gridSetCell(0, column, headers.value(column));
    }
    const int total = layout.totalRow();
    grid.gridSetCell(total, 0, QStringLiteral("合计："));
    grid.gridMergeCells(total, 0, total, amountColumn - 1);
    grid.gridMergeCells(total, amountColumn, total, columns - 1);
}

void setPurchaseGridFormulas(platform::ItemGridControl& grid,
                             const data::PurchasePaperLayout& layout) {
    const data::Settings& s = data::program().currentSettings;
    const int decimals[] = {s.purchaseQuantityDecimals, s.purchasePriceDecimals,
                            s.purchaseAmountDecimals};
    for (int column = quantityColumn; column <= amountColumn; ++column) {
        grid.gridSetColumnKind(column, platform::columnKindNumber);
        grid.gridSetColumnDecimals(column, decimals[column - quantityColumn]);
    }
    grid.gridSetColumnFormula(amountColumn, quantityColumn, priceColumn, 1, layout.itemRows);
    grid.gridSetColumnSum(amountColumn, 1, layout.itemRows, layout.totalRow());
}

std::vector<QStringList> purchaseItemRows(const platform::ItemGridControl& grid,
                                          const data::PurchasePaperLayout& layout) {
    const int columns = data::currentProfile().purchase.gridColumns;
    std::vector<QStringList> rows;
    for (int row = 1; row <= layout.itemRows; ++row) {
        QStringList cells;
        for (int column = 0; column < columns; ++column) {
            cells << grid.gridGetCell(row, column);
        }
        rows.push_back(cells);
    }
    return rows;
}

double purchaseTotal(const platform::ItemGridControl& grid,
                     const data::PurchasePaperLayout& layout) {
    return platform::toNumber(grid.gridGetCell(layout.totalRow(), amountColumn));
}

} // namespace purchasing
