#pragma once
// The product look-ups of the return grid, answered as values.

#include <QString>
#include <optional>

class QLabel;

namespace returns {

struct ReturnProduct {
    double unitsPerPiece = 0; // 单件数量
    QString salePrice;        // 销售价格, the fixed return price
};

// The first product (record order) whose ItemKey equals key; nullopt when none.
std::optional<ReturnProduct> findReturnProduct(const QString& key);

// findReturnProduct for a chosen product: on a hit the hint label shows its stock
// and a stock below the threshold text is warned about.
std::optional<ReturnProduct> chooseReturnProduct(const QString& key, QLabel& hint,
                                                 const QString& lowStockThreshold);

} // namespace returns
