#include "accounts/ReceiptPosting.h"

#include "accounts/CustomerAccounts.h"
#include "data/EditionProfile.h"
#include "platform/Dialogs.h"
#include "platform/RecordDatabase.h"
#include "postings/JournalLines.h"
#include "postings/SalesPostings.h"
#include "postings/SlipNumbers.h"

namespace accounts {

namespace {

QString counterFile() {
    return data::currentProfile().accounts.receiptCounterFile;
}

// The customer's balance after the receipt, stored; nullopt when not stored.
std::optional<double> postCustomerLeg(const ReceiptSlip& slip) {
    const double credit = slip.amount + slip.discount;
    if (const int found = findCustomerByName(slip.customerName); found > 0) {
        return postings::postCustomerEntry(found, {credit, std::nullopt, std::nullopt});
    }
    // A receipt from a customer not held yet sets the customer up.
    if (!postings::addCustomerRecord(
            {slip.customerName, slip.phone, slip.address, credit, 0, {}})) {
        return std::nullopt;
    }
    return credit;
}

ReceiptFailure writeReceipt(const ReceiptSlip& slip, qint64 number) {
    const std::optional<double> balance = postCustomerLeg(slip);
    if (!balance) {
        return ReceiptFailure::customerWrite;
    }
    postings::ReceivableRow row;
    row.documentNumber = number;
    row.documentDate = slip.date;
    row.customerName = slip.customerName;
    row.phone = slip.phone;
    row.address = slip.address;
    row.operatorName = slip.operatorName;
    row.accountName = slip.accountName;
    row.receivedAmount = slip.amount;
    row.discountAmount = slip.discount;
    row.balance = *balance;
    row.summary = slip.summary;
    if (!postings::appendReceivableRow(row)) {
        return ReceiptFailure::receivableAdd;
    }
    // The discount is granted to the customer; only the amount reaches the account.
    const postings::AccountEntry entry{slip.accountName, slip.amount, postings::MoneyDirection::in,
                                       slip.date,        number,      slip.summary};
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
    if (!postings::isSlipNumberUnused(counterFile(), *number)) {
        return ReceiptFailure::numberUsed;
    }
    {
        platform::Posting posting;
        if (const ReceiptFailure failure = writeReceipt(slip, *number);
            failure != ReceiptFailure::none) {
            return failure;
        }
        if (!posting.commit()) {
            return ReceiptFailure::accountWrite;
        }
    }
    postings::recordSlipNumber(counterFile(), *number);
    return ReceiptFailure::none;
}

MoneyMessage receiptFailureMessage(ReceiptFailure failure) {
    const QString caption = QStringLiteral("Quarn企业自动化系统");
    const MoneyMessage writeFailed{QStringLiteral("收款单录入错误，请重新录入"),
                                   platform::boxWarning, caption};
    return messageFor<ReceiptFailure>(
        {{ReceiptFailure::noNumber,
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
