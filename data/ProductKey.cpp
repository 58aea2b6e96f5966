/*
 * Joins colour, name and size into one product key and finds products by it. The field order in
 * productKeyFields has to match the joining order in itemKey, or stored records would no longer
 * compare equal to keys built from a grid row.
 */
#include "data/ProductKey.h"

#include "data/ItemKeyScan.h"
#include "data/Tables.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"

namespace data {

namespace {

const KeyFields& productKeyFields() {
    static const KeyFields fields{
        alias::products,
        {QStringLiteral("产品颜色"), QStringLiteral("产品名称"), QStringLiteral("规格型号")}};
    return fields;
}

} // namespace

QString itemKey(const QString& colour, const QString& name, const QString& sizeSpec) {
    return colour + name + sizeSpec;
}

QString rowItemKey(const platform::ItemGridControl& grid, int row) {
    return itemKey(grid.gridGetCell(row, 0), grid.gridGetCell(row, 1), grid.gridGetCell(row, 2));
}

int findProductByKey(const QString& key) {
    return findFirstRecordByKey(productKeyFields(), key);
}

std::vector<int> findProductsByKey(const QString& key) {
    // One key in gives one element out, so front() exists even when no product matches; the inner
    // list is then empty.
    return findProductsByKeys({key}).front();
}

std::vector<std::vector<int>> findProductsByKeys(const std::vector<QString>& keys) {
    return findRecordsByKeys(productKeyFields(), keys);
}

} // namespace data
