#pragma once
// The purchase side of a busy shop's ten years, added to an installation's tables
// with plain SQLite: 300 suppliers, 15,000 purchases of 3–12 item lines, 2,000 raw
// materials and 60,000 raw-material movements, drawn from one seeded sequence.

#include <QString>

namespace bench {

inline constexpr int supplierCount = 300;
inline constexpr int purchaseCount = 15000;
inline constexpr int materialCount = 2000;
inline constexpr int materialMoveCount = 60000;

// Appends the records to 供应商, 采购, 原料 and 原料记录 of the sover folder.
void fillPurchaseTables(const QString& sover);

} // namespace bench
