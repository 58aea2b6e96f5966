#pragma once
// The suppliers as the payment window's list offers them.

#include "data/SupplierRecord.h"

#include <optional>

namespace accounts {

// The supplier of a list item: record recordNo when it still carries name (the
// list may be older than the table), else the first supplier of that name;
// nullopt when none.
std::optional<data::SupplierRecord> readListedSupplier(int recordNo, const QString& name);

} // namespace accounts
