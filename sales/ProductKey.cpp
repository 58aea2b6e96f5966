#include "sales/ProductKey.h"

#include "data/Tables.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"

namespace sales {

namespace {

QString currentProductKey() {
    return itemKey(platform::readField(QStringLiteral("产品颜色")).toString(),
                   platform::readField(QStringLiteral("产品名称")).toString(),
                   platform::readField(QStringLiteral("规格型号")).toString());
}

// Visits the 产品 records in order until visit returns false.
template <typename Visit> void scanProducts(Visit visit) {
    platform::selectTable(data::alias::products);
    const int count = platform::recordCount();
    for (int i = 1; i <= count; ++i) {
        platform::gotoRecord(i);
        if (!visit(i)) {
            return;
        }
    }
}

} // namespace

QString itemKey(const QString& colour, const QString& name, const QString& sizeSpec) {
    return colour + name + sizeSpec;
}

QString rowItemKey(const platform::ItemGridControl& grid, int row) {
    return itemKey(grid.gridGetCell(row, 0), grid.gridGetCell(row, 1), grid.gridGetCell(row, 2));
}

int findProductByKey(const QString& key) {
    int found = 0;
    scanProducts([&](int recordNo) {
        if (currentProductKey() == key) {
            found = recordNo;
        }
        return found == 0;
    });
    return found;
}

std::vector<int> findProductsByKey(const QString& key) {
    std::vector<int> found;
    scanProducts([&](int recordNo) {
        if (currentProductKey() == key) {
            found.push_back(recordNo);
        }
        return true;
    });
    return found;
}

} // namespace sales
