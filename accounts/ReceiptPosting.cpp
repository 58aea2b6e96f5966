/*
 * Checks a receipt and posts it as one unit. postReceipt refuses bad input before any write, opens
 * a platform::Posting, lets writeReceipt do the customer side and then the account side, and
 * commits; a failure on either side returns before the commit. The number goes to the counter only
 * after the commit. Every refusal is a ReceiptFailure, which receiptFailureMessage turns into the
 * box the window shows.
 */
#include "accounts/ReceiptPosting.h"

#include "data/CustomerRecord.h"
#include "data/EditionProfile.h"
#include "platform/Dialogs.h"
#include "platform/RecordDatabase.h"
#include "postings/CustomerLeg.h"
#include "postings/EntryChecks.h"
#include "postings/JournalLines.h"
#include "postings/ReceivableRows.h"
#include "postings/SlipNumbers.h"

namespace accounts {

namespace {

// The unused check and the recording both go through here, so they work on the same counter.
const data::SlipCounter& counter() {
    return data::currentProfile().accounts.receiptCounter;
}

// The customer credited (or set up, when not held yet) and the receivable row.
ReceiptFailure postReceiptCustomerLeg(const ReceiptSlip& slip, qint64 number) {
    const postings::DocumentParty party{number,     slip.date,    slip.customerName,
                                        slip.phone, slip.address, slip.operatorName};
    postings::CustomerLeg leg;
    leg.customerRecordNo = data::findCustomerByName(slip.customerName);
    // Name, phone and address are filled in whether or not the lookup found a record; they serve a
    // customer that has to be set up.
    leg.newCustomer.name = slip.customerName;
    leg.newCustomer.phone = slip.phone;
    leg.newCustomer.address = slip.address;
    // The discount settles the customer's debt just as money does, so both count: 950 received
    // with 50 discount gives a change of 1000, while the row below keeps 950 and 50 apart.
    leg.change = {slip.amount + slip.discount, std::nullopt, std::nullopt};
    leg.receivable = postings::receivableRowFor(party, slip.summary);
    leg.receivable.accountName = slip.accountName;
    leg.receivable.receivedAmount = slip.amount;
    leg.receivable.discountAmount = slip.discount;
    // Both customer failures become one value. The receivable failure leaves the switch for the
    // return below, which also covers a value outside the enum.
    switch (postings::postCustomerEntry(leg)) {
    case postings::CustomerLegResult::posted:
        return ReceiptFailure::none;
    case postings::CustomerLegResult::customerWriteFailed:
    case postings::CustomerLegResult::customerAddFailed:
        return ReceiptFailure::customerWrite;
    case postings::CustomerLegResult::receivableAddFailed:
        break;
    }
    return ReceiptFailure::receivableAdd;
}

// Must run inside an open Posting: when the account side fails, nothing here takes back the
// customer side already written.
ReceiptFailure writeReceipt(const ReceiptSlip& slip, qint64 number) {
    if (const ReceiptFailure failure = postReceiptCustomerLeg(slip, number);
        failure != ReceiptFailure::none) {
        return failure;
    }
    // The discount is granted to the customer; only the amount reaches the account.
    const postings::AccountEntry entry{slip.accountName, slip.amount, postings::MoneyDirection::in,
                                       slip.date,        number,      slip.summary};
    // An account not held is added, where a payment would be refused, so false is reported as a
    // failed write.
    return postings::postAccountEntry(entry, postings::MissingAccount::add)
               ? ReceiptFailure::none
               : ReceiptFailure::accountWrite;
}

} // namespace

ReceiptFailure postReceipt(const ReceiptSlip& slip) {
    const std::optional<qint64> number = postings::parseSlipNumber(slip.numberText);
    if (!number) {
        return ReceiptFailure::noNumber;
    }
    // Both figures and the date go through one check, and its fault is translated into this file's
    // own failure type.
    const postings::EntryFault fault =
        postings::EntryCheck().numbers({slip.amount, slip.discount}).date(slip.date).fault();
    if (fault != postings::EntryFault::none) {
        return postings::failureOf<ReceiptFailure>(fault);
    }
    if (!postings::isSlipNumberUnused(counter(), *number)) {
        return ReceiptFailure::numberUsed;
    }
    {
        // The block bounds the posting's life: leaving it before commit stores nothing, and it has
        // ended by the time the counter is touched.
        platform::Posting posting;
        if (const ReceiptFailure failure = writeReceipt(slip, *number);
            failure != ReceiptFailure::none) {
            return failure;
        }
        // A failed commit has no value of its own; it is reported as accountWrite, whose message
        // is the general one for writes.
        if (!posting.commit()) {
            return ReceiptFailure::accountWrite;
        }
    }
    // Done last, so that a refused or failed receipt does not use up its number.
    postings::recordSlipNumber(counter(), *number);
    return ReceiptFailure::none;
}

platform::Message receiptFailureMessage(ReceiptFailure failure) {
    const QString caption = QStringLiteral("Quarn企业自动化系统");
    // Shared by the three write failures: the user can only enter the receipt again, whichever
    // write it was.
    const platform::Message writeFailed{QStringLiteral("收款单录入错误，请重新录入"),
                                        platform::boxWarning, caption};
    return platform::messageFor<ReceiptFailure>(
        {{ReceiptFailure::badNumber, postings::entryFaultMessage(postings::EntryFault::badNumber)},
         {ReceiptFailure::badDate, postings::entryFaultMessage(postings::EntryFault::badDate)},
         {ReceiptFailure::noNumber,
          {QStringLiteral("没有收款单编号，请先新建收款单"), platform::boxWarning, caption}},
         {ReceiptFailure::numberUsed,
          {QStringLiteral("这个收款单编号已经保存过，请新建收款单"), platform::boxWarning,
           caption}},
         {ReceiptFailure::customerWrite, writeFailed},
         {ReceiptFailure::receivableAdd, writeFailed},
         {ReceiptFailure::accountWrite, writeFailed}},
        failure);
}

} // namespace accounts
