/*
 * Rewrites a stored purchase by reversing its old effect and applying the new one inside a single
 * posting. The stored record supplies the old total, supplier, date and item texts; the revision
 * supplies the new rows and total. Supplier balance and payable rows come first, then stock, then
 * the purchase record, and the first failure ends the run before the commit.
 */
#include "purchasing/PurchaseRevision.h"

#include "data/EditionProfile.h"
#include "data/PurchaseRecord.h"
#include "data/Records.h"
#include "platform/Amounts.h"
#include "platform/Dialogs.h"
#include "platform/RecordDatabase.h"
#include "postings/EntryChecks.h"
#include "postings/PayableRow.h"
#include "postings/SupplierLeg.h"
#include "purchasing/PurchaseGrid.h"
#include "purchasing/PurchaseStock.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace purchasing {

namespace {

// One supplier step of the modification: the balance change, the amount the
// payable row shows (as 付款金额 when credit, else as 采购金额) and its 摘要 word.
struct SupplierStep {
    // Signed: the old total is given back as a positive change, the new one charged as a negative
    // change.
    double change;
    double amount;
    bool credit;
    QString summaryWord; // "修改前退款" or "修改后收款"
};

// Works on the supplier as stored with the purchase. A supplier that is not found is no failure:
// the step returns none and writes no payable row, because there is no balance to record.
RevisionFailure postSupplierStep(const data::PurchaseRecord& stored, const SupplierStep& step) {
    const data::SupplierRecord supplier{stored.supplierName, stored.supplierAddress,
                                        stored.supplierPhone, stored.supplierFax, 0};
    const postings::SupplierLegResult leg =
        postings::postSupplierEntry(supplier, step.change, postings::MissingSupplier::skip);
    if (leg.status == postings::SupplierLegStatus::notFound) {
        return RevisionFailure::none;
    }
    if (!leg.posted()) {
        return RevisionFailure::supplierWrite;
    }
    data::PayableRow row;
    row.documentNumber = stored.number;
    row.documentDate = stored.date;
    // The current profile names, by pointer to member, which text of the stored purchase goes into
    // the arrival date.
    row.arrivalDate = stored.*data::currentProfile().purchase.payableDateBox.field;
    row.supplierName = stored.supplierName;
    row.supplierAddress = stored.supplierAddress;
    row.supplierPhone = stored.supplierPhone;
    row.supplierFax = stored.supplierFax;
    // The stored operator is kept here; user goes to the movement rows and the rewritten purchase.
    row.operatorName = stored.operatorName;
    (step.credit ? row.paidAmount : row.purchaseAmount) = step.amount;
    row.balance = leg.balance;
    row.summary = step.summaryWord + stored.supplierName;
    return postings::appendPayableRow(row) ? RevisionFailure::none : RevisionFailure::payableAdd;
}

// A revision has one value for stock trouble, so a failed item add is reported as stockWrite.
RevisionFailure toRevisionFailure(StockBooking booking) {
    switch (booking) {
    case StockBooking::posted:
        return RevisionFailure::none;
    case StockBooking::stockWrite:
    case StockBooking::itemAdd:
        return RevisionFailure::stockWrite;
    case StockBooking::movementAdd:
        return RevisionFailure::movementAdd;
    }
    return RevisionFailure::none;
}

// The stock corrections of all rows: what goes out (old rows, or the fall of an
// unchanged key) and what comes in (new rows, or the rise of an unchanged key).
RevisionFailure correctStock(const data::PurchaseRecord& stored, const PurchaseRevision& revision,
                             const QString& user) {
    StockRows out{stored.goodsKind, {}, {}};
    StockRows in{stored.goodsKind, {}, {}};
    for (size_t m = 0; m < revision.itemRows.size(); ++m) {
        // Old and new rows are paired by position. A row past the end of the stored items reads an
        // empty text, as value() does not fail on a missing index.
        const QStringList old = data::parseItemText(stored.items.value(static_cast<int>(m)));
        const QStringList& now = revision.itemRows[m];
        const double oldQuantity = rowQuantity(old);
        const double newQuantity = rowQuantity(now);
        // With the key unchanged only the difference moves: 10 to 7 books 3 out, 10 to 12 books 2
        // in, and 10 to 10 books nothing. With a changed key, 10 of A becoming 7 of B books 10 of
        // A out and 7 of B in.
        const bool sameKey =
            purchaseKeyParts(stored.goodsKind, old) == purchaseKeyParts(stored.goodsKind, now);
        if (sameKey) {
            const double difference = newQuantity - oldQuantity;
            StockRows& side = platform::isAmountNegative(difference) ? out : in;
            if (!platform::isAmountZero(difference)) {
                side.rows.push_back(now);
                // The magnitude is stored because the list it goes to already gives the direction.
                side.quantities.push_back(std::abs(difference));
            }
            continue;
        }
        out.rows.push_back(old);
        out.quantities.push_back(oldQuantity);
        in.rows.push_back(now);
        in.quantities.push_back(newQuantity);
    }
    // Both bookings use the purchase's own date, not the day of the change.
    if (const RevisionFailure failure =
            toRevisionFailure(bookPurchaseStock(out, false, true, stored.date, user));
        failure != RevisionFailure::none) {
        return failure;
    }
    return toRevisionFailure(bookPurchaseStock(in, true, true, stored.date, user));
}

RevisionFailure writeRevision(const data::PurchaseRecord& stored, const PurchaseRevision& revision,
                              const QString& user) {
    // Changing a total from 100 to 80 posts +100 and then -80, so the balance ends 20 higher. The
    // order matters to the payable rows, as the second row's balance builds on the first.
    const SupplierStep before{stored.total, stored.total, true, QStringLiteral("修改前退款")};
    const SupplierStep after{-revision.newTotal, revision.newTotal, false,
                             QStringLiteral("修改后收款")};
    for (const SupplierStep& step : {before, after}) {
        if (const RevisionFailure failure = postSupplierStep(stored, step);
            failure != RevisionFailure::none) {
            return failure;
        }
    }
    if (const RevisionFailure failure = correctStock(stored, revision, user);
        failure != RevisionFailure::none) {
        return failure;
    }
    QStringList items;
    for (const QStringList& cells : revision.itemRows) {
        items << data::buildItemText(cells);
    }
    return data::writePurchaseRevision(revision.recordNo, user, items, revision.newTotal)
               ? RevisionFailure::none
               : RevisionFailure::purchaseWrite;
}

} // namespace

RevisionFailure postPurchaseRevision(const PurchaseRevision& revision, const QString& user) {
    if (!postings::EntryCheck()
             .numbers({revision.newTotal})
             .numberCells(revision.itemRows, purchaseFigureColumns)
             .passed()) {
        return RevisionFailure::badNumber;
    }
    // The copy is taken before the posting writes anything, so the old total and items stay at
    // hand for the reversal.
    const std::optional<data::PurchaseRecord> stored = data::readPurchase(revision.recordNo);
    if (!stored) {
        return RevisionFailure::noPurchase;
    }
    platform::Posting posting;
    if (const RevisionFailure failure = writeRevision(*stored, revision, user);
        failure != RevisionFailure::none) {
        return failure;
    }
    return posting.commit() ? RevisionFailure::none : RevisionFailure::purchaseWrite;
}

platform::Message revisionFailureMessage(RevisionFailure failure) {
    const data::PurchaseMessages& m = data::currentProfile().purchase.messages;
    const std::vector<std::pair<RevisionFailure, platform::Message>> messages{
        {RevisionFailure::badNumber, postings::entryFaultMessage(postings::EntryFault::badNumber)},
        {RevisionFailure::noPurchase, m.storeFailed},
        {RevisionFailure::supplierWrite, m.storeFailed},
        {RevisionFailure::payableAdd, m.payableFailed},
        {RevisionFailure::stockWrite, m.storeFailed},
        {RevisionFailure::movementAdd, m.storeFailed},
        {RevisionFailure::purchaseWrite, m.purchaseFailed},
    };
    return platform::messageFor(messages, failure);
}

} // namespace purchasing
