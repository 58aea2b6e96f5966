#pragma once
// Small routines every item grid shares: the stock hint, the low-stock warning
// and the total in words. Each takes the control or value it works on.

#include "data/ProductRecord.h"

#include <QString>

class QLabel;

namespace platform {
class ItemGridControl;
}

namespace documents {

// "当前库存为：" + the stock as text + the unit, no blank between the parts.
QString stockHintText(double stock, const QString& unit = {});

// Label text "当前库存为：" + the stock; unit (raw materials) is appended directly
// after the number.
void showStockHint(QLabel& label, double stock, const QString& unit = {});

// When the product's 数量 is more than 1e-7 below the threshold (toNumber of t;
// empty = 0), shows the plain low-stock message built from the product's key parts
// and t. Returns whether it warned.
bool warnLowStock(const data::ProductRecord& product, const QString& threshold);

// Cell (totalRow, 0) := "合计（大写）：" + the money words of the number in cell
// (totalRow, amountColumn).
void refreshTotalWords(platform::ItemGridControl& grid, int totalRow, int amountColumn);

} // namespace documents
