#pragma once
// Look-ups the purchase windows make while the user types.

#include "data/SupplierRecord.h"

#include <QString>
#include <optional>

namespace purchasing {

// 单位 of the first stock record of the goods kind whose key equals key; nullopt
// when none, or for another goods kind.
std::optional<QString> unitOfItem(const QString& goodsKind, const QString& key);
// The supplier whose texts fill the boxes for a picked name: the last record
// with that 供方名称; nullopt when none.
std::optional<data::SupplierRecord> supplierForName(const QString& name);

} // namespace purchasing
