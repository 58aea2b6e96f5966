#pragma once
// Posting one payment: the supplier's balance, an 应付 row, the account's
// balance and a journal line, stored whole or not at all; a supplier or an
// account not held refuses the payment. The counter file follows the stored
// posting.

#include "platform/Message.h"

#include <QString>

namespace accounts {

// What the payment window holds at the save.
struct PaymentSlip {
    QString numberText; // 付款单编号 as shown
    QString date;
    QString supplierName;
    QString phone;
    QString address;
    QString operatorName;
    QString accountName; // 付款方式
    double amount = 0;   // 付款金额
    QString summary;
};

enum class PaymentFailure {
    none,
    badNumber, // 付款金额 is no number within the bound
    badDate,   // 单据日期 names no day
    noNumber,
    numberUsed,
    supplierMissing,
    accountMissing,
    writeFailed, // the supplier, the 应付 row, the account or its journal line
};

// Checks the number, the figure, the date, that no stored payment carries the
// number, the supplier and the account, then posts; nothing is written on any failure.
PaymentFailure postPayment(const PaymentSlip& slip);
platform::Message paymentFailureMessage(PaymentFailure failure);

} // namespace accounts
