#pragma once
// The account set-up's changes of 客户, each all or nothing in one posting: an
// opening balance or a correction writes no ledger row. Each checks what it is
// given first: a name, a balance within the amount bound, and for a change or a
// removal a record that still carries the name it was picked under.

#include "data/CustomerRecord.h"
#include "platform/Message.h"

namespace accounts {

enum class AccountSetupFailure {
    none,
    emptyName,     // the name box is empty (or blanks only)
    badNumber,     // 账款数额 is no number within the bound
    pickedChanged, // the record no longer carries the picked name (or none was picked)
    writeFailed,
};

// A new customer with 订单数量 left empty and 最近日期 = the set-up day (in
// customer.lastDate).
struct AddedCustomer {
    int recordNo = 0; // 0 when nothing was stored
    AccountSetupFailure failure = AccountSetupFailure::none;
};
AddedCustomer setUpCustomerAccount(const data::CustomerRecord& customer);
// Rewrites 姓名 to 账款数额 of the record, which must still carry pickedName.
AccountSetupFailure changeCustomerAccount(int recordNo, const QString& pickedName,
                                          const data::CustomerRecord& customer);
// Removes the record, which must still carry pickedName (not empty).
AccountSetupFailure removeCustomerAccount(int recordNo, const QString& pickedName);

// What a refusal says; an empty message for none and for a failed write, which
// shows nothing.
platform::Message accountSetupMessage(AccountSetupFailure failure);

} // namespace accounts
