/*
 * Posts one document to a customer's account and appends the matching receivable row. The customer
 * is written first because the row carries the balance that results.
 */
#include "postings/CustomerLeg.h"

#include "postings/ReceivableRows.h"

namespace postings {

std::optional<double> postCustomerChange(int customerRecordNo, const CustomerChange& change) {
    const std::optional<data::CustomerRecord> customer = data::readCustomer(customerRecordNo);
    if (!customer) {
        return std::nullopt;
    }
    // The stored balance is read and rewritten as a whole: 500 with a change of -120 is written,
    // and returned, as 380.
    const double balance = customer->balance + change.balanceChange;
    const std::optional<int> count =
        change.countChange ? std::optional<int>(customer->orderCount + *change.countChange)
                           : std::nullopt;
    if (!data::writeCustomerAccount(customerRecordNo, balance, count, change.lastDate)) {
        return std::nullopt;
    }
    return balance;
}

CustomerLegResult postCustomerEntry(const CustomerLeg& leg) {
    data::ReceivableRow row = leg.receivable;
    if (leg.customerRecordNo > 0) {
        const std::optional<double> balance = postCustomerChange(leg.customerRecordNo, leg.change);
        if (!balance) {
            return CustomerLegResult::customerWriteFailed;
        }
        row.balance = *balance;
    } else {
        // A new customer starts from nothing, so the change itself becomes the balance, a missing
        // count 0 and a missing date empty.
        data::CustomerRecord customer = leg.newCustomer;
        customer.balance = leg.change.balanceChange;
        customer.orderCount = leg.change.countChange.value_or(0);
        customer.lastDate = leg.change.lastDate.value_or(QString());
        if (!data::addCustomer(customer)) {
            return CustomerLegResult::customerAddFailed;
        }
        row.balance = customer.balance;
    }
    // When this append fails, the customer write has already happened; nothing here takes it back,
    // so the caller must act on the result.
    return postReceivableRow(row) ? CustomerLegResult::posted
                                  : CustomerLegResult::receivableAddFailed;
}

} // namespace postings
