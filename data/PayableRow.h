#pragma once
// 应付: one posting against a supplier (a purchase, a purchase modification, a
// payment), carrying the supplier's balance after it and its side word. Rows
// are only ever appended; 状态 is never written here. The listings read them back.

#include "data/DocumentDates.h"

#include <QString>
#include <optional>
#include <vector>

namespace data {

struct PayableRow {
    qint64 documentNumber = 0; // 付款单编号: payment number, or the PurchaseNumber
    QString documentDate;      // 单据日期
    QString arrivalDate;     // 到货日期: a purchase's arrival date; a modification's by edition
    QString supplierName;    // 供方名称
    QString supplierAddress; // 供方地址
    QString supplierPhone;   // 供方电话
    QString supplierFax;     // 供方传真
    QString operatorName;    // 经手人
    QString paymentAccount;  // 付款方式: the account of a payment; empty otherwise
    std::optional<double> paidAmount;     // 付款金额; empty when not given
    std::optional<double> purchaseAmount; // 采购金额; empty when not given
    double balance = 0; // 账户余额: the supplier's 账款数量 after the posting
    QString summary;    // 摘要
    QString sideWord;   // 借或贷
};

// Appends the row as given (14 values, 状态 left empty); false when the add failed.
bool addPayableRecord(const PayableRow& row);

} // namespace data
