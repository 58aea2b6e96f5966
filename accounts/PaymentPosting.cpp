/*
 * Posts a payment to a supplier. The slip is checked first; then the supplier's entry, a payable
 * row and an entry in the paying account are written within one posting, and the slip number is
 * recorded after the commit. A step that fails ends the work with a PaymentFailure, which
 * paymentFailureMessage turns into text for the user.
 */
#include "accounts/PaymentPosting.h"

#include "data/AccountBalance.h"
#include "data/EditionProfile.h"
#include "data/SupplierRecord.h"
#include "platform/Dialogs.h"
#include "platform/RecordDatabase.h"
#include "postings/EntryChecks.h"
#include "postings/JournalLines.h"
#include "postings/PayableRow.h"
#include "postings/SlipNumbers.h"
#include "postings/SupplierLeg.h"

namespace accounts {

namespace {

const data::SlipCounter& counter() {
    return data::currentProfile().accounts.paymentCounter;
}

// The first fault found is the one reported, so a slip without a number says so even when its
// amount is bad too. *number is written only when every check passes.
PaymentFailure checkPayment(const PaymentSlip& slip, qint64* number) {
    const std::optional<qint64> parsed = postings::parseSlipNumber(slip.numberText);
    if (!parsed) {
        return PaymentFailure::noNumber;
    }
    const postings::EntryFault fault =
        postings::EntryCheck().numbers({slip.amount}).date(slip.date).fault();
    if (fault != postings::EntryFault::none) {
        return postings::failureOf<PaymentFailure>(fault);
    }
    if (!postings::isSlipNumberUnused(counter(), *parsed)) {
        return PaymentFailure::numberUsed;
    }
    if (data::findSupplierByName(slip.supplierName) == 0) {
        return PaymentFailure::supplierMissing;
    }
    if (!data::findOwnAccount(slip.accountName)) {
        return PaymentFailure::accountMissing;
    }
    *number = *parsed;
    return PaymentFailure::none;
}

// The supplier entry goes first because its resulting balance is stored in the payable row. A
// false return can come after earlier parts were written, so the caller must not commit then.
bool writePayment(const PaymentSlip& slip, qint64 number) {
    data::SupplierRecord supplier;
    supplier.name = slip.supplierName;
    const postings::SupplierLegResult leg =
        postings::postSupplierEntry(supplier, slip.amount, postings::MissingSupplier::skip);
    if (!leg.posted()) {
        return false;
    }
    data::PayableRow row;
    row.documentNumber = number;
    row.documentDate = slip.date;
    row.supplierName = slip.supplierName;
    row.supplierAddress = slip.address;
    row.supplierPhone = slip.phone;
    row.operatorName = slip.operatorName;
    row.paymentAccount = slip.accountName;
    row.paidAmount = slip.amount;
    row.balance = leg.balance;
    row.summary = slip.summary;
    if (!postings::appendPayableRow(row)) {
        return false;
    }
    const postings::AccountEntry entry{slip.accountName, slip.amount, postings::MoneyDirection::out,
                                       slip.date,        number,      slip.summary};
    return postings::postAccountEntry(entry, postings::MissingAccount::refuse).has_value();
}

} // namespace

PaymentFailure postPayment(const PaymentSlip& slip) {
    qint64 number = 0;
    if (const PaymentFailure failure = checkPayment(slip, &number);
        failure != PaymentFailure::none) {
        return failure;
    }
    {
        platform::Posting posting;
        // When writePayment fails, the || skips commit().
        if (!writePayment(slip, number) || !posting.commit()) {
            return PaymentFailure::writeFailed;
        }
    }
    // Reached only after a successful commit, so a payment that failed to write does not have its
    // number recorded here.
    postings::recordSlipNumber(counter(), number);
    return PaymentFailure::none;
}

// PaymentFailure::none has no entry in the table, so call this only for a real failure. The bad
// number and bad date texts come from the shared entry check.
platform::Message paymentFailureMessage(PaymentFailure failure) {
    const QString caption = QStringLiteral("Quarn自动化系统");
    const auto box = [&](const char* text) {
        return platform::Message{QString::fromUtf8(text), platform::boxWarning, caption};
    };
    return platform::messageFor<PaymentFailure>(
        {{PaymentFailure::badNumber, postings::entryFaultMessage(postings::EntryFault::badNumber)},
         {PaymentFailure::badDate, postings::entryFaultMessage(postings::EntryFault::badDate)},
         {PaymentFailure::noNumber, box("没有付款单编号，请先新建付款单")},
         {PaymentFailure::numberUsed, box("这个付款单编号已经保存过，请新建付款单")},
         {PaymentFailure::supplierMissing, box("供应商名称错误，请重新录入")},
         {PaymentFailure::accountMissing, box("付款账号错误，请重新录入")},
         {PaymentFailure::writeFailed, box("付款单存储错误，请重新录入")}},
        failure);
}

} // namespace accounts
