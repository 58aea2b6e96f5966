#include "data/ProductKey.h"

#include "data/Tables.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace data {

namespace {

// The three key parts of one 产品 record as stored, read without making
// QStrings: a scan of every product for each saved row has to stay cheap.
struct StoredKey {
    QByteArrayView colour;
    QByteArrayView name;
    QByteArrayView sizeSpec;

    bool equals(QByteArrayView key) const {
        return colour.size() + name.size() + sizeSpec.size() == key.size() &&
               key.startsWith(colour) && key.sliced(colour.size()).startsWith(name) &&
               key.endsWith(sizeSpec);
    }
    // The whole key in buffer, which is reused from record to record.
    std::string_view joinedInto(std::string& buffer) const {
        buffer.assign(colour.data(), size_t(colour.size()));
        buffer.append(name.data(), size_t(name.size()));
        buffer.append(sizeSpec.data(), size_t(sizeSpec.size()));
        return buffer;
    }
};

// The keys a scan looks for, by their UTF-8: one lookup per product whatever
// the number of keys, as every product is tested against all the rows of a slip.
class WantedKeys {
public:
    // Not copyable: the map's keys view the texts of this object.
    WantedKeys(const WantedKeys&) = delete;
    WantedKeys& operator=(const WantedKeys&) = delete;
    explicit WantedKeys(const std::vector<QString>& keys) {
        texts_.reserve(keys.size());
        for (const QString& key : keys) {
            texts_.push_back(key.toStdString());
        }
        for (size_t i = 0; i < texts_.size(); ++i) {
            positions_[texts_[i]].push_back(i);
        }
    }
    // Positions of the keys equal to the stored one; nullptr when there are none.
    const std::vector<size_t>* find(const StoredKey& stored, std::string& buffer) const {
        const auto found = positions_.find(stored.joinedInto(buffer));
        return found == positions_.end() ? nullptr : &found->second;
    }

private:
    std::vector<std::string> texts_; // reserved up front: the map keys view them
    std::unordered_map<std::string_view, std::vector<size_t>> positions_;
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
    return findProductsByKeys({key}).front();
}

std::vector<std::vector<int>> findProductsByKeys(const std::vector<QString>& keys) {
    const WantedKeys wanted(keys);
    const ProductKeyFields fields = selectProducts();
    std::string joined;
    const std::vector<size_t>* keysOfRecord = nullptr;
    const auto carriesAKey = [&](const platform::RecordView& product) {
        keysOfRecord = wanted.find(fields.of(product), joined);
        return keysOfRecord != nullptr;
    };
    std::vector<std::vector<int>> found(keys.size());
    platform::gotoFirstRecord();
    while (platform::findRecord(carriesAKey)) {
        const int recordNo = platform::currentRecordNo();
        for (const size_t i : *keysOfRecord) {
            found[i].push_back(recordNo);
        }
        if (recordNo == platform::recordCount()) {
            break;
        }
        platform::gotoRecord(recordNo + 1);
    }
    return found;
}

} // namespace data
