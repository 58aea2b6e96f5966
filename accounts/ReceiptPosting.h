#pragma once
// Posting one receipt: the customer's balance (a customer not held is added), an
// 应收 row, the account's balance (an account not held is added) and a journal
// line, stored whole or not at all; the counter file follows the stored posting.

#include "platform/Message.h"

#include <QString>

namespace accounts {

// What the receipt window holds at the save.
struct ReceiptSlip {
    QString numberText; // 收款单编号 as shown
    QString date;       // 单据日期
    QString customerName;
    QString phone;
    QString address; // 单位名称（地址）
    QString operatorName;
    QString accountName; // 收款方式
    double amount = 0;   // 收款金额
    double discount = 0; // 优惠金额
    QString summary;     // 摘要
};

enum class ReceiptFailure {
    none,
    badNumber,  // 收款金额 or 优惠金额 is no number within the bound
    badDate,    // 单据日期 names no day
    noNumber,   // saved without 新建
    numberUsed, // a receipt is stored under the number already
    customerWrite,
    receivableAdd,
    accountWrite, // the account or its journal line
};

// Checks the number, the figures, the date and that no stored receipt carries
// the number, then posts; nothing is written on any failure.
ReceiptFailure postReceipt(const ReceiptSlip& slip);
platform::Message receiptFailureMessage(ReceiptFailure failure);

} // namespace accounts
