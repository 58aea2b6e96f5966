#include "purchasing/PurchaseLookups.h"

#include "data/ProductKey.h"
#include "data/PurchaseRecord.h"
#include "data/RawMaterialRecord.h"
#include "platform/RecordDatabase.h"

namespace purchasing {

std::optional<QString> unitOfItem(const QString& goodsKind, const QString& key) {
    if (goodsKind == data::goodsMaterial) {
        const int found = data::findMaterialByKey(key);
        return found > 0 ? std::optional<QString>(data::readRawMaterial(found)->unit)
                         : std::nullopt;
    }
    if (goodsKind == data::goodsProduct && data::findProductByKey(key) > 0) {
        return platform::readField(QStringLiteral("单位")).toString();
    }
    return std::nullopt;
}

std::optional<data::SupplierRecord> supplierForName(const QString& name) {
    const int found = data::findLastSupplierByName(name);
    return found > 0 ? data::readSupplier(found) : std::nullopt;
}

} // namespace purchasing
