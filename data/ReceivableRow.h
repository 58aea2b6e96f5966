#pragma once
// 应收: one row of a customer's receivables. This module appends the rows and
// reads them back for the listings.

#include "data/DocumentDates.h"

#include <QString>
#include <optional>
#include <vector>

namespace data {

// The side word is derived from balance; 状态 is never written here.
struct ReceivableRow {
    qint64 documentNumber = 0; // 收款单编号 (the order number of a sale, void, settlement)
    QString documentDate;      // 单据日期
    QString customerName;      // 客户名称
    QString phone;             // 联系电话
    QString address;           // 单位名称: unit name or address
    QString operatorName;      // 经手人: who issued the document
    QString accountName;       // 收款方式: account of a receipt; empty otherwise
    std::optional<double> receivedAmount; // 收款金额 (void, settlement: the order total)
    std::optional<double> discountAmount; // 优惠金额 (receipts only)
    std::optional<double> orderAmount;    // 订单金额 (sale: the total after discount)
    double balance = 0; // 账户余额: the customer's 账款数额 after the posting
    QString summary;    // 摘要, e.g. "销售" + customer name
};

// The side word stored beside a customer balance (customer rule: "贷" above
// 1e-7, "平" within ±1e-7, "借" below).
QString deriveSideWord(double balance);

// Appends the row with its side word (借或贷); nullopt members stay empty. False
// when the add failed.
bool addReceivableRow(const ReceivableRow& row);

} // namespace data
