/*
 * Turns stock and total figures into the Chinese texts a user reads on a label, in a message box
 * and in a grid's total row, keeping nothing between calls.
 */
#include "documents/ItemGridHelpers.h"

#include "platform/Amounts.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"

#include <QLabel>

namespace documents {

QString stockHintText(double stock, const QString& unit) {
    return QStringLiteral("当前库存为：") + platform::toText(stock) + unit;
}

void showStockHint(QLabel& label, double stock, const QString& unit) {
    label.setText(stockHintText(stock, unit));
}

bool warnLowStock(const data::ProductRecord& product, const QString& threshold) {
    // A stock of 3 against a threshold of "5" gives -2 and warns; a stock equal to the threshold
    // gives 0 and stays quiet.
    if (!platform::isAmountNegative(product.stock - platform::toNumber(threshold))) {
        return false;
    }
    platform::messageBox(product.colour + product.name + product.sizeSpec +
                             QStringLiteral("   产品库存不足") + threshold +
                             QStringLiteral("件，请及时补充"),
                         platform::boxPlain, QString());
    return true;
}

void refreshTotalWords(platform::ItemGridControl& grid, int totalRow, int amountColumn) {
    const double amount = platform::toNumber(grid.gridGetCell(totalRow, amountColumn));
    // The words are a snapshot: once the amount cell changes, they are stale until this runs
    // again.
    grid.gridSetCell(totalRow, 0,
                     QStringLiteral("合计（大写）：") + platform::moneyToChineseUpper(amount));
}

} // namespace documents
