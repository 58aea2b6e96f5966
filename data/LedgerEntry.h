#pragma once
// A row of the customer or the supplier ledger as the ledger query lists it: only
// the fields it shows, read straight from the stored record (long ledgers list
// tens of thousands of rows).

#include "data/DocumentDates.h"

#include <QString>
#include <optional>
#include <vector>

namespace data {

struct LedgerEntry {
    QString date; // 单据日期
    qint64 number = 0;
    QString summary;                     // 摘要
    std::optional<double> debit, credit; // empty when not given
    QString sideWord;                    // 借或贷 as stored
    double balance = 0;                  // 账户余额
    std::optional<double> discount;      // 优惠金额; receivables only
    QString state;                       // 状态
};

// The entries whose 单据日期 names a day of `days`, of every customer or supplier
// (empty name) or of those whose 客户名称 / 供方名称 equals the name exactly, in
// record order. A receivable's debit is its 订单金额 and its credit its 收款金额; a
// payable's debit its 采购金额 and its credit its 付款金额.
std::vector<LedgerEntry> receivableEntriesWithin(const DayRange& days, const QString& customerName);
std::vector<LedgerEntry> payableEntriesWithin(const DayRange& days, const QString& supplierName);

} // namespace data
