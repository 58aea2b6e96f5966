#include "data/EarlierSalePrice.h"

#include "data/OrderItemIndex.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <functional>
#include <vector>

namespace data {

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
    explicit PricedItemSearch(const EarlierSaleSearch& search)
        : key_(search.key.toUtf8()),
          customerName_(search.customerName ? search.customerName->toUtf8() : QByteArray()),
          byCustomer_(search.customerName.has_value()),
          nameField_(platform::fieldIndex(QStringLiteral("姓名"))) {
        for (int k = 1; k <= search.itemFields; ++k) {
            itemFields_.push_back(
                platform::fieldIndex(QStringLiteral("项目") + QString::number(k)));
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

// Tests the one order recordNo.
bool orderMatches(int recordNo, PricedItemSearch& search) {
    if (recordNo > platform::recordCount()) {
        return false;
    }
    platform::gotoRecord(recordNo);
    bool matched = false;
    platform::findRecord([&](const platform::RecordView& order) {
        matched = search(order);
        return true; // this order only
    });
    return matched;
}

} // namespace

QString earlierSaleKey(const QString& colour, const QString& name, const QString& sizeSpec) {
    return colour + cellEnd + name + cellEnd + sizeSpec + cellEnd;
}

std::optional<QString> findEarlierSalePrice(const EarlierSaleSearch& search) {
    platform::selectTable(alias::orders);
    PricedItemSearch order(search);
    bool found = false;
    const bool narrowed = visitOrdersThatMayHold(search.key, [&](int recordNo) {
        found = orderMatches(recordNo, order);
        return found;
    });
    if (!narrowed) {
        return scanEarlierSalePrice(search);
    }
    return found ? order.price() : std::nullopt;
}

std::optional<QString> scanEarlierSalePrice(const EarlierSaleSearch& search) {
    platform::selectTable(alias::orders);
    PricedItemSearch order(search);
    platform::gotoLastRecord();
    if (!platform::findRecordBackward(std::ref(order))) {
        return std::nullopt;
    }
    return order.price();
}

} // namespace data
