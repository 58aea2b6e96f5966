#pragma once
// The suppliers as the payment window sees them.

#include "accounts/CustomerAccounts.h"

#include <optional>
#include <vector>

namespace accounts {

struct SupplierBoxes {
    QString phone;      // 供方电话
    QString address;    // 供方地址
    double balance = 0; // 账款数量
};

// 供方名称 of every 供应商 record with its number, in record order.
std::vector<NamedRecord> supplierList();
// The supplier of a list item: record recordNo when it still carries name, else
// the first supplier of that name; nullopt when none.
std::optional<SupplierBoxes> readSupplierBoxes(int recordNo, const QString& name);

} // namespace accounts
