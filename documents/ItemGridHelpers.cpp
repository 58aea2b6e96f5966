#include "documents/ItemGridHelpers.h"

#include "platform/Amounts.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <QLabel>

namespace documents {

namespace {

QString textField(const char* name) {
    return platform::readField(QString::fromUtf8(name)).toString();
}

} // namespace

QString stockHintText(double stock, const QString& unit) {
    return QStringLiteral("当前库存为：") + platform::toText(stock) + unit;
}

void showStockHint(QLabel& label, const QString& unit) {
    label.setText(
        stockHintText(platform::toNumber(platform::readField(QStringLiteral("数量"))), unit));
}

bool warnLowStock(const QString& threshold) {
    const double stock = platform::toNumber(platform::readField(QStringLiteral("数量")));
    if (!platform::isAmountNegative(stock - platform::toNumber(threshold))) {
        return false;
    }
    platform::messageBox(textField("产品颜色") + textField("产品名称") + textField("规格型号") +
                             QStringLiteral("   产品库存不足") + threshold +
                             QStringLiteral("件，请及时补充"),
                         platform::boxPlain, QString());
    return true;
}

void refreshTotalWords(platform::ItemGridControl& grid, int totalRow, int amountColumn) {
    const double amount = platform::toNumber(grid.gridGetCell(totalRow, amountColumn));
    grid.gridSetCell(totalRow, 0,
                     QStringLiteral("合计（大写）：") + platform::moneyToChineseUpper(amount));
}

} // namespace documents
