#pragma once
// The account set-up's changes of 客户, each all or nothing in one posting: an
// opening balance or a correction writes no ledger row.

#include "data/CustomerRecord.h"

namespace accounts {

// A new customer with 订单数量 left empty and 最近日期 = the set-up day (in
// customer.lastDate); its record number, 0 when nothing was stored.
int setUpCustomerAccount(const data::CustomerRecord& customer);
// Rewrites 姓名 to 账款数额 of the record, which must still carry pickedName.
bool changeCustomerAccount(int recordNo, const QString& pickedName,
                           const data::CustomerRecord& customer);
// Removes the record, which must still carry pickedName.
bool removeCustomerAccount(int recordNo, const QString& pickedName);

} // namespace accounts
