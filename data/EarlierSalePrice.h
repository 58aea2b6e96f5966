#pragma once
// The price a product was last sold at, from the stored sales orders: the sales
// slip's and the return slip's earlier-price look-up.

#include <QString>
#include <optional>

namespace data {

// The search key of an item row: each of the three key cells followed by "\",
// which is how a stored item text of that product begins.
QString earlierSaleKey(const QString& colour, const QString& name, const QString& sizeSpec);

// What a look-up searches for: the key, as given; only orders whose 姓名 equals
// customerName when it is set; items 项目1 … 项目itemFields of each order.
struct EarlierSaleSearch {
    QString key;
    std::optional<QString> customerName;
    int itemFields = 0;
};

// The newest order of 订单 (voided ones too) that counts and has a hit: in each
// order the lowest item that contains the key anywhere (case-sensitive) and holds
// a price; its 单价 (part 7 of the item split at "\") is returned. An item too
// short to hold a price is passed over. nullopt when no order has a hit. 订单 is
// current afterwards.
//
// Answered from the index of the item texts, which narrows the orders read to
// those that may hold the key; the answer is the one of the full scan below.
std::optional<QString> findEarlierSalePrice(const EarlierSaleSearch& search);
// The same by reading every order from the newest back.
std::optional<QString> scanEarlierSalePrice(const EarlierSaleSearch& search);

} // namespace data
