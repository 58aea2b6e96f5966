/*
 * Describes the product key once, for ItemKeyScan to use in both the single and the many-key
 * look-up.
 */
#include "data/NamedProductKey.h"

#include "data/ItemKeyScan.h"
#include "data/Tables.h"

namespace data {

namespace {

// Two parts: the colour takes no part.
const KeyFields& namedProductKeyFields() {
    static const KeyFields fields{
        alias::products, {QStringLiteral("产品名称"), QStringLiteral("规格型号"), QString()}};
    return fields;
}

} // namespace

// Must join in the field order above: "AB" and "10" give "AB10".
QString namedProductKey(const QString& name, const QString& sizeSpec) {
    return name + sizeSpec;
}

int findProductByNameAndSpec(const QString& key) {
    return findFirstRecordByKey(namedProductKeyFields(), key);
}

std::vector<std::vector<int>> findProductsByNameAndSpec(const std::vector<QString>& keys) {
    return findRecordsByKeys(namedProductKeyFields(), keys);
}

} // namespace data
