/*
 * Posts a new purchase as one unit: the figures and dates are checked first, then a posting is
 * opened and the supplier balance, payable row, stock and purchase record are written in that
 * order. The steps report through PurchaseFailure, and the first value other than none stops the
 * rest before the commit. The entry is read but not changed, so the payable row and the purchase
 * record take their number, dates and supplier texts from the same source.
 */
#include "purchasing/PurchasePosting.h"

#include "data/EditionProfile.h"
#include "data/PurchaseRecord.h"
#include "data/Records.h"
#include "platform/Dialogs.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "postings/EntryChecks.h"
#include "postings/PayableRow.h"
#include "postings/SupplierLeg.h"
#include "purchasing/PurchaseGrid.h"
#include "purchasing/PurchaseStock.h"

#include <array>
#include <utility>

namespace purchasing {

namespace {

// Goes through a double and drops the fraction, so 12.7 becomes 12. The payable row and the
// purchase record both use it and so carry the same number.
qint64 documentNumber(const QString& text) {
    return static_cast<qint64>(platform::toNumber(text));
}

// A purchase of 100 changes the supplier's balance by -100, while the payable row shows 100 as the
// purchase amount. The balance must be posted first because the row records the balance that
// results.
PurchaseFailure postSupplierLeg(const PurchaseEntry& entry, const QString& user) {
    const postings::SupplierLegResult leg = postings::postSupplierEntry(
        entry.supplier, -entry.total, postings::MissingSupplier::create);
    if (!leg.posted()) {
        return PurchaseFailure::supplierWrite;
    }
    data::PayableRow row;
    row.documentNumber = documentNumber(entry.numberText);
    row.documentDate = entry.date;
    row.arrivalDate = entry.arrivalDate;
    row.supplierName = entry.supplier.name;
    row.supplierAddress = entry.supplier.address;
    row.supplierPhone = entry.supplier.phone;
    row.supplierFax = entry.supplier.fax;
    row.operatorName = user;
    row.purchaseAmount = entry.total;
    row.balance = leg.balance;
    row.summary = purchaseSummary(entry.itemRows);
    return postings::appendPayableRow(row) ? PurchaseFailure::none : PurchaseFailure::payableAdd;
}

PurchaseFailure postStockLeg(const PurchaseEntry& entry, const QString& user) {
    // Quantities are filled in row order, since the booking pairs them with the rows by index.
    StockRows booking{entry.goodsKind, entry.itemRows, {}};
    for (const QStringList& cells : entry.itemRows) {
        booking.quantities.push_back(rowQuantity(cells));
    }
    switch (bookPurchaseStock(booking, true, false, entry.date, user)) {
    case StockBooking::posted:
        return PurchaseFailure::none;
    case StockBooking::stockWrite:
        // The booking reports one write failure for both goods kinds, so the kind decides which
        // failure is passed on.
        return entry.goodsKind == data::goodsProduct ? PurchaseFailure::productWrite
                                                     : PurchaseFailure::materialWrite;
    case StockBooking::itemAdd:
        return PurchaseFailure::itemAdd;
    case StockBooking::movementAdd:
        return PurchaseFailure::movementAdd;
    }
    return PurchaseFailure::none;
}

bool addPurchase(const PurchaseEntry& entry, const QString& user) {
    data::PurchaseRecord purchase;
    purchase.number = documentNumber(entry.numberText);
    purchase.date = entry.date;
    purchase.arrivalDate = entry.arrivalDate;
    purchase.buyerName = entry.buyerName;
    purchase.supplierName = entry.supplier.name;
    purchase.supplierAddress = entry.supplier.address;
    purchase.supplierPhone = entry.supplier.phone;
    purchase.supplierFax = entry.supplier.fax;
    purchase.operatorName = user;
    // Rows that the stock leg skips for an empty key are stored here too, in the order of the
    // entry.
    for (const QStringList& cells : entry.itemRows) {
        purchase.items << data::buildItemText(cells);
    }
    purchase.total = entry.total;
    purchase.goodsKind = entry.goodsKind;
    purchase.paperLayout = entry.paperLayout;
    purchase.settlement = entry.settlement;
    return data::addPurchaseRecord(purchase);
}

PurchaseFailure writePurchase(const PurchaseEntry& entry, const QString& user) {
    if (const PurchaseFailure failure = postSupplierLeg(entry, user);
        failure != PurchaseFailure::none) {
        return failure;
    }
    if (const PurchaseFailure failure = postStockLeg(entry, user);
        failure != PurchaseFailure::none) {
        return failure;
    }
    return addPurchase(entry, user) ? PurchaseFailure::none : PurchaseFailure::purchaseAdd;
}

} // namespace

QString purchaseSummary(const std::vector<QStringList>& itemRows) {
    QString taken;
    for (const QStringList& cells : itemRows) {
        const QString text = cells.value(0);
        // A result below 1 means absent. The search runs over the joined text and can match across
        // two names: after A1 and B, the text 1B is found in A1B and left out.
        if (platform::findText(taken, text) < 1) {
            taken += text;
        }
    }
    return QStringLiteral("购") + taken;
}

PurchaseFailure postPurchase(const PurchaseEntry& entry, const QString& user) {
    // The checks run before the posting opens, so a rejected entry starts no writes. The arrival
    // date may be left empty, the document date may not.
    const postings::EntryFault fault = postings::EntryCheck()
                                           .numbers({entry.total})
                                           .numberCells(entry.itemRows, purchaseFigureColumns)
                                           .date(entry.date)
                                           .optionalDate(entry.arrivalDate)
                                           .fault();
    if (fault != postings::EntryFault::none) {
        return postings::failureOf<PurchaseFailure>(fault);
    }
    platform::Posting posting;
    if (const PurchaseFailure failure = writePurchase(entry, user);
        failure != PurchaseFailure::none) {
        return failure; // the posting rolls back as it goes out of scope
    }
    return posting.commit() ? PurchaseFailure::none : PurchaseFailure::purchaseAdd;
}

platform::Message purchaseFailureMessage(PurchaseFailure failure) {
    const data::PurchaseMessages& m = data::currentProfile().purchase.messages;
    using postings::EntryFault;
    // supplierWrite, materialWrite and movementAdd share one text, so the message alone does not
    // tell which step failed. The table is built per call from the current profile.
    const std::vector<std::pair<PurchaseFailure, platform::Message>> messages{
        {PurchaseFailure::badNumber, postings::entryFaultMessage(EntryFault::badNumber)},
        {PurchaseFailure::badDate, postings::entryFaultMessage(EntryFault::badDate)},
        {PurchaseFailure::supplierWrite, m.storeFailed},
        {PurchaseFailure::payableAdd, m.payableFailed},
        {PurchaseFailure::productWrite, m.productWriteFailed},
        {PurchaseFailure::materialWrite, m.storeFailed},
        {PurchaseFailure::itemAdd, m.productAddFailed},
        {PurchaseFailure::movementAdd, m.storeFailed},
        {PurchaseFailure::purchaseAdd, m.purchaseFailed},
    };
    return platform::messageFor(messages, failure);
}

} // namespace purchasing
