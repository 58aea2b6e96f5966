#include "returns/ReturnProducts.h"

#include "data/ProductKey.h"
#include "documents/ItemGridHelpers.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace returns {

namespace {

// The current 产品 record as the return grid needs it.
ReturnProduct currentProduct() {
    return {platform::toNumber(platform::readField(QStringLiteral("单件数量"))),
            platform::readField(QStringLiteral("销售价格")).toString()};
}

} // namespace

std::optional<ReturnProduct> findReturnProduct(const QString& key) {
    if (data::findProductByKey(key) == 0) {
        return std::nullopt;
    }
    return currentProduct();
}

std::optional<ReturnProduct> chooseReturnProduct(const QString& key, QLabel& hint,
                                                 const QString& lowStockThreshold) {
    if (data::findProductByKey(key) == 0) {
        return std::nullopt;
    }
    const ReturnProduct product = currentProduct();
    documents::showStockHint(hint);
    documents::warnLowStock(lowStockThreshold);
    return product;
}

} // namespace returns
