#pragma once
// The customer leg of a document: the customer's account changed (or a new
// customer added) and the 应收 row that records it. Works on the open tables
// inside the caller's platform::Posting; the caller shows its own message.

#include "data/CustomerRecord.h"
#include "data/ReceivableRow.h"

#include <QString>
#include <optional>

namespace postings {

// What one document does to a customer's account.
struct CustomerChange {
    double balanceChange = 0;        // added to 账款数额 (a sale gives −total)
    std::optional<int> countChange;  // added to 订单数量; nullopt leaves it as is
    std::optional<QString> lastDate; // written to 最近日期; nullopt leaves it as is
};

struct CustomerLeg {
    // The customer's record; 0 adds newCustomer, its balance, count and date
    // taken from the change.
    int customerRecordNo = 0;
    data::CustomerRecord newCustomer;
    CustomerChange change;
    // The row appended after the change; its balance is filled by the leg.
    data::ReceivableRow receivable;
};

enum class CustomerLegResult {
    posted,
    customerWriteFailed, // rewriting the found customer
    customerAddFailed,   // adding the new customer
    receivableAddFailed, // appending the 应收 row
};

// Changes (or adds) the customer, then appends the receivable row with the
// customer's new balance. Stops at the first failed write.
CustomerLegResult postCustomerEntry(const CustomerLeg& leg);

// The customer's account changed; the new balance, or nullopt when the record does
// not exist or the write failed.
std::optional<double> postCustomerChange(int customerRecordNo, const CustomerChange& change);

} // namespace postings
