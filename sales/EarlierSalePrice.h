#pragma once
// The price a product was last sold at, from the stored sales orders.

#include <QString>
#include <optional>

namespace sales {

// The search key of an item row: each of the three key cells followed by "\",
// which is how a stored item text of that product begins.
QString earlierSaleKey(const QString& colour, const QString& name, const QString& sizeSpec);

// Searches 订单 from the newest record back (voided orders too); in each record
// the lowest 项目1 … 项目12 that contains key anywhere is the hit, and its 单价
// (part 7) is returned. With customerName set, only records whose 姓名 equals it
// count. nullopt when no record has a hit. An item too short to hold a price is
// passed over. 订单 is current afterwards.
std::optional<QString> findEarlierSalePrice(const QString& key,
                                            const std::optional<QString>& customerName);

} // namespace sales
