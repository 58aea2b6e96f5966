#include "sales/EarlierSalePrice.h"

#include "data/EditionProfile.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <functional>
#include <vector>

namespace sales {

namespace {

constexpr int pricePart = 7;
const QString cellEnd = QStringLiteral("\\");

// The price held by a stored item text; nullopt when it is too short to hold one.
std::optional<QString> priceOfItem(const QString& item) {
    const QStringList parts = platform::splitText(item, cellEnd, 9);
    if (parts.size() < pricePart) {
        return std::nullopt;
    }
    return parts.at(pricePart - 1);
}

// Matches an order whose lowest item holding the key has a price, and keeps that
// price. Texts are compared as stored: the search may read every order, and only
// a matching item is converted.
class PricedItemSearch {
public:
    PricedItemSearch(const QString& key, const std::optional<QString>& customerName)
        : key_(key.toUtf8()), customerName_(customerName ? customerName->toUtf8() : QByteArray()),
          byCustomer_(customerName.has_value()),
          nameField_(platform::fieldIndex(QStringLiteral("姓名"))) {
        const int itemFieldCount = data::currentProfile().orderLayout.itemFieldCount;
        for (int k = 0; k < itemFieldCount; ++k) {
            itemFields_.push_back(
                platform::fieldIndex(QStringLiteral("项目") + QString::number(k + 1)));
        }
    }
    bool operator()(const platform::RecordView& order) {
        if (byCustomer_ && !order.fieldEquals(nameField_, QUtf8StringView(customerName_))) {
            return false;
        }
        for (const int field : itemFields_) {
            if (order.fieldContains(field, key_)) {
                price_ = priceOfItem(order.field(field).toString());
                if (price_) {
                    return true;
                }
            }
        }
        return false;
    }
    const std::optional<QString>& price() const { return price_; }

private:
    QByteArray key_;
    QByteArray customerName_;
    bool byCustomer_;
    int nameField_;
    std::vector<int> itemFields_;
    std::optional<QString> price_;
};

} // namespace

QString earlierSaleKey(const QString& colour, const QString& name, const QString& sizeSpec) {
    return colour + cellEnd + name + cellEnd + sizeSpec + cellEnd;
}

std::optional<QString> findEarlierSalePrice(const QString& key,
                                            const std::optional<QString>& customerName) {
    platform::selectTable(data::alias::orders);
    PricedItemSearch search(key, customerName);
    platform::gotoLastRecord();
    if (!platform::findRecordBackward(std::ref(search))) {
        return std::nullopt;
    }
    return search.price();
}

} // namespace sales
