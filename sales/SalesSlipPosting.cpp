/*
 * Checks a slip's figures and date, then writes the sale inside one posting: the customer leg for
 * an unsettled sale, the stock leg, and last the order record. The first step that fails ends the
 * run, and its result is carried up as a SaleFailure. Because the commit comes after every step,
 * an early return undoes the writes already made. The caller turns the failure into a message with
 * saleFailureMessage.
 */
#include "sales/SalesSlipPosting.h"

#include "data/CustomerRecord.h"
#include "data/EditionProfile.h"
#include "data/OrderRecord.h"
#include "documents/ItemGridLayout.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "postings/CustomerLeg.h"
#include "postings/EntryChecks.h"
#include "postings/ReceivableRows.h"
#include "postings/StockLeg.h"

#include <utility>

namespace sales {

namespace {

// Looks the customer up by name and phone together, and also hands over the slip's details as a
// new customer, since the entry may have to add one.
SaleFailure postSaleCustomerLeg(const SalesSlip& slip) {
    const postings::DocumentParty party{static_cast<qint64>(platform::toNumber(slip.numberText)),
                                        slip.date,
                                        slip.customerName,
                                        slip.phone,
                                        slip.address,
                                        slip.operatorName};
    postings::CustomerLeg leg;
    leg.customerRecordNo = data::findCustomerByNameAndPhone(slip.customerName, slip.phone);
    leg.newCustomer.name = slip.customerName;
    leg.newCustomer.phone = slip.phone;
    leg.newCustomer.address = slip.address;
    // The customer's change and the receivable carry opposite signs: a slip of 250 enters the
    // change as -250 and the receivable's order amount as 250.
    leg.change = {-slip.total, 1, slip.date};
    leg.receivable = postings::receivableRowFor(party, QStringLiteral("销售") + slip.customerName);
    leg.receivable.orderAmount = slip.total;
    // A result without a case here would reach the last return and count as success, so a new
    // CustomerLegResult value needs its own case.
    switch (postings::postCustomerEntry(leg)) {
    case postings::CustomerLegResult::posted:
        return SaleFailure::none;
    case postings::CustomerLegResult::customerWriteFailed:
        return SaleFailure::customerWrite;
    case postings::CustomerLegResult::customerAddFailed:
        return SaleFailure::customerAdd;
    case postings::CustomerLegResult::receivableAddFailed:
        return SaleFailure::receivableAdd;
    }
    return SaleFailure::none;
}

// Turns each item row into one stock line, in slip order and without leaving any out, and books
// them all in a single call.
SaleFailure postSaleStockLeg(const SalesSlip& slip, const QString& user) {
    std::vector<postings::StockLine> lines;
    lines.reserve(slip.itemRows.size());
    for (const QStringList& cells : slip.itemRows) {
        lines.push_back(postings::stockLineOf(cells));
    }
    switch (postings::bookProductMovement(lines, postings::saleStockOut, slip.date, user)) {
    case postings::StockPostResult::posted:
        return SaleFailure::none;
    // Both product failures are the same failed step to the user, so they share one value.
    case postings::StockPostResult::productWriteFailed:
    case postings::StockPostResult::productAddFailed:
        return SaleFailure::stockWrite;
    case postings::StockPostResult::movementWriteFailed:
        return SaleFailure::movementAdd;
    }
    return SaleFailure::none;
}

// Takes the items from storedItems, the text form; the cells in itemRows serve the stock leg only.
// The total is already net of the discount, which is stored beside it as typed and must not be
// subtracted again.
data::OrderRecord orderOf(const SalesSlip& slip) {
    data::OrderRecord order;
    order.number = platform::toNumber(slip.numberText);
    order.customerName = slip.customerName;
    order.phone = slip.phone;
    order.address = slip.address;
    order.total = slip.total;
    order.date = slip.date;
    order.operatorName = slip.operatorName;
    order.items = slip.storedItems;
    order.discount = slip.discountText;
    order.documentType = QStringLiteral("销售单");
    order.paperLayout = slip.paperLayout;
    order.vatInvoice = data::vatNotIssued;
    order.settlement = slip.settlement;
    return order;
}

// Needs an open posting around it, because it returns at the first failure without undoing earlier
// steps.
SaleFailure writeSale(const SalesSlip& slip, const QString& user) {
    if (slip.settlement == settlementUnsettled) {
        if (const SaleFailure failure = postSaleCustomerLeg(slip); failure != SaleFailure::none) {
            return failure;
        }
    }
    if (const SaleFailure failure = postSaleStockLeg(slip, user); failure != SaleFailure::none) {
        return failure;
    }
    return data::addOrderRecord(orderOf(slip)) ? SaleFailure::none : SaleFailure::orderAdd;
}

} // namespace

SaleFailure postSalesSlip(const SalesSlip& slip, const QString& user) {
    // The checks run before the posting is opened, so a refused slip starts no writes.
    const postings::EntryFault fault = postings::EntryCheck()
                                           .numbers({slip.total})
                                           .numberTexts({slip.discountText})
                                           .numberCells(slip.itemRows, documents::figureColumns)
                                           .date(slip.date)
                                           .fault();
    if (fault != postings::EntryFault::none) {
        return postings::failureOf<SaleFailure>(fault);
    }
    // Must be declared before the first write and live until the commit, as its scope decides what
    // is rolled back.
    platform::Posting posting;
    if (const SaleFailure failure = writeSale(slip, user); failure != SaleFailure::none) {
        return failure; // the posting rolls back as it goes out of scope
    }
    // A failed commit has no value of its own and is reported like a failed order record.
    return posting.commit() ? SaleFailure::none : SaleFailure::orderAdd;
}

platform::Message saleFailureMessage(SaleFailure failure) {
    const auto message = [](const char* key) {
        return data::editionMessage(QString::fromUtf8(key));
    };
    using postings::EntryFault;
    // Both stock failures show the same text. SaleFailure::none has no entry, so callers ask only
    // after a real failure.
    const std::vector<std::pair<SaleFailure, platform::Message>> messages{
        {SaleFailure::badNumber, postings::entryFaultMessage(EntryFault::badNumber)},
        {SaleFailure::badDate, postings::entryFaultMessage(EntryFault::badDate)},
        {SaleFailure::customerWrite, message("customerWrite")},
        {SaleFailure::customerAdd, message("customerAdd")},
        {SaleFailure::receivableAdd, message("receivableAdd")},
        {SaleFailure::stockWrite, message("stockOut")},
        {SaleFailure::movementAdd, message("stockOut")},
        {SaleFailure::orderAdd, message("orderAdd")},
    };
    return platform::messageFor(messages, failure);
}

} // namespace sales
