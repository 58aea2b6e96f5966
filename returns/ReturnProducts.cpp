/*
 * Finds a product by its key and reduces the record to the two values the return grid needs. Both
 * look-ups return nullopt on a miss.
 */
#include "returns/ReturnProducts.h"

#include "data/ProductKey.h"
#include "data/ProductRecord.h"
#include "documents/ItemGridHelpers.h"

namespace returns {

namespace {

// The product as the return grid needs it.
ReturnProduct returnProductOf(const data::ProductRecord& product) {
    return {product.unitsPerPiece, product.salePrice};
}

} // namespace

std::optional<ReturnProduct> findReturnProduct(const QString& key) {
    const std::optional<data::ProductRecord> product = data::findProductRecordByKey(key);
    if (!product) {
        return std::nullopt;
    }
    return returnProductOf(*product);
}

// Reads the record itself instead of calling findReturnProduct, because the hint and the warning
// need the stock, which ReturnProduct does not carry. On a miss the hint label is left as it was.
std::optional<ReturnProduct> chooseReturnProduct(const QString& key, QLabel& hint,
                                                 const QString& lowStockThreshold) {
    const std::optional<data::ProductRecord> product = data::findProductRecordByKey(key);
    if (!product) {
        return std::nullopt;
    }
    documents::showStockHint(hint, product->stock);
    documents::warnLowStock(*product, lowStockThreshold);
    return returnProductOf(*product);
}

} // namespace returns
