/*
 * Turns record searches into optionals: the material and supplier searches return a record number
 * that counts as a hit when above 0 and then needs a read, while the product search already
 * returns the record.
 */
#include "purchasing/PurchaseLookups.h"

#include "data/ProductKey.h"
#include "data/ProductRecord.h"
#include "data/PurchaseRecord.h"
#include "data/RawMaterialRecord.h"

namespace purchasing {

std::optional<QString> unitOfItem(const QString& goodsKind, const QString& key) {
    if (goodsKind == data::goodsMaterial) {
        // found is tested before the read because the result is dereferenced at once for its unit.
        const int found = data::findMaterialByKey(key);
        return found > 0 ? std::optional<QString>(data::readRawMaterial(found)->unit)
                         : std::nullopt;
    }
    if (goodsKind == data::goodsProduct) {
        const std::optional<data::ProductRecord> product = data::findProductRecordByKey(key);
        return product ? std::optional<QString>(product->unit) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<data::SupplierRecord> supplierForName(const QString& name) {
    const int found = data::findLastSupplierByName(name);
    return found > 0 ? data::readSupplier(found) : std::nullopt;
}

} // namespace purchasing
