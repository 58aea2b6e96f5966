/*
 * Finds product records by a key joined from colour, name and size. A search selects the product
 * table, looks up the field positions once, then scans from the first record and compares stored
 * bytes with the key in UTF-8. The searches move the current table and record, so a caller that
 * relies on either must set it again.
 */
#include "sales/ProductKey.h"

#include "data/Tables.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"

namespace sales {

namespace {

// The three key parts of one 产品 record as stored, compared without making
// QStrings: a scan of every product for each saved row has to stay cheap.
struct StoredKey {
    // The views own no bytes; use them while the record they came from is at hand and do not store
    // them.
    QByteArrayView colour;
    QByteArrayView name;
    QByteArrayView sizeSpec;

    bool equals(QByteArrayView key) const {
        // Equal total length is tested first: it keeps the slice within the key and leaves exactly
        // the last part for the final test.
        return colour.size() + name.size() + sizeSpec.size() == key.size() &&
               key.startsWith(colour) && key.sliced(colour.size()).startsWith(name) &&
               key.endsWith(sizeSpec);
    }
};

// Positions of the key fields in 产品.
struct ProductKeyFields {
    int colour;
    int name;
    int sizeSpec;

    StoredKey of(const platform::RecordView& product) const {
        return {product.fieldUtf8(colour), product.fieldUtf8(name), product.fieldUtf8(sizeSpec)};
    }
};

// Selects 产品 and finds its key fields.
ProductKeyFields selectProducts() {
    platform::selectTable(data::alias::products);
    return {platform::fieldIndex(QStringLiteral("产品颜色")),
            platform::fieldIndex(QStringLiteral("产品名称")),
            platform::fieldIndex(QStringLiteral("规格型号"))};
}

} // namespace

QString itemKey(const QString& colour, const QString& name, const QString& sizeSpec) {
    // No separator is added, so "AB" + "C" and "A" + "BC" give the same key.
    return colour + name + sizeSpec;
}

QString rowItemKey(const platform::ItemGridControl& grid, int row) {
    return itemKey(grid.gridGetCell(row, 0), grid.gridGetCell(row, 1), grid.gridGetCell(row, 2));
}

int findProductByKey(const QString& key) {
    const ProductKeyFields fields = selectProducts();
    const QByteArray wanted = key.toUtf8();
    platform::gotoFirstRecord();
    const bool found = platform::findRecord(
        [&](const platform::RecordView& product) { return fields.of(product).equals(wanted); });
    return found ? platform::currentRecordNo() : 0;
}

std::vector<int> findProductsByKey(const QString& key) {
    // One key in gives one list out, possibly empty, so front() is valid.
    return findProductsByKeys({key}).front();
}

std::vector<std::vector<int>> findProductsByKeys(const std::vector<QString>& keys) {
    std::vector<QByteArray> wanted;
    wanted.reserve(keys.size());
    for (const QString& key : keys) {
        wanted.push_back(key.toUtf8());
    }
    const ProductKeyFields fields = selectProducts();
    std::vector<size_t> keysOfRecord;
    const auto carriesAKey = [&](const platform::RecordView& product) {
        const StoredKey stored = fields.of(product);
        // Refilled for each record tested, so when the search stops it holds the keys of the
        // record found. A key given twice gets the record in both lists.
        keysOfRecord.clear();
        for (size_t i = 0; i < wanted.size(); ++i) {
            if (stored.equals(wanted[i])) {
                keysOfRecord.push_back(i);
            }
        }
        return !keysOfRecord.empty();
    };
    std::vector<std::vector<int>> found(keys.size());
    platform::gotoFirstRecord();
    while (platform::findRecord(carriesAKey)) {
        const int recordNo = platform::currentRecordNo();
        for (const size_t i : keysOfRecord) {
            found[i].push_back(recordNo);
        }
        // Stops at the last record, as there is no next one to step to.
        if (recordNo == platform::recordCount()) {
            break;
        }
        // Without this step the search would start on the same record and find it again.
        platform::gotoRecord(recordNo + 1);
    }
    return found;
}

} // namespace sales
