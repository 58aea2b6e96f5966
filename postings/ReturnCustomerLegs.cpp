/*
 * Books a return on the customer's account or takes it back. Both functions fill a receivable row
 * and pass it with a customer change to one helper, which bundles them into a single leg.
 */
#include "postings/ReturnCustomerLegs.h"

#include <optional>

namespace postings {

namespace {

CustomerLegResult postLeg(int customerRecordNo, const CustomerChange& change,
                          const data::ReceivableRow& row) {
    CustomerLeg leg;
    leg.customerRecordNo = customerRecordNo;
    leg.change = change;
    leg.receivable = row;
    return postCustomerEntry(leg);
}

} // namespace

CustomerLegResult postReturnCredit(int customerRecordNo, const DocumentParty& ret, double total) {
    data::ReceivableRow row = receivableRowFor(ret, QStringLiteral("退货") + ret.customerName);
    row.orderAmount = total;
    // A return of 200 adds 200 and one document; its reversal subtracts exactly the same.
    return postLeg(customerRecordNo, {total, 1, ret.date}, row);
}

CustomerLegResult postReturnReversal(int customerRecordNo, const DocumentParty& ret, double total) {
    data::ReceivableRow row = receivableRowFor(ret, QStringLiteral("作废退单") + ret.customerName);
    row.receivedAmount = total;
    return postLeg(customerRecordNo, {-total, -1, std::nullopt}, row);
}

} // namespace postings
