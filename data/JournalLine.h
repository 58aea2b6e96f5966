#pragma once
// 账目: the cash and bank journal, one line per movement of an account. Lines
// are only ever appended; the listings read them back.

#include "data/DocumentDates.h"

#include <QString>
#include <optional>
#include <vector>

namespace data {

struct JournalLine {
    QString accountName;                  // 1 账户名称
    QString documentDate;                 // 2 单据日期
    std::optional<qint64> documentNumber; // 3 单据编号; a transfer has none
    QString summary;                      // 4 摘要
    std::optional<double> amountIn;       // 5 收入款项
    std::optional<double> amountOut;      // 6 支出款项
    QString sideWord;                     // 7 借或贷 of the balance, account rule
    double balance = 0;                   // 8 余额 after this line
};

// Appends the line (8 values, empty members stay empty); false when the add failed.
bool appendJournalLine(const JournalLine& line);

// The lines whose 单据日期 names a day of `days`, of every account (empty name) or
// of those whose 账户名称 equals accountName exactly, in record order.
std::vector<JournalLine> journalLinesWithin(const DayRange& days, const QString& accountName);

} // namespace data
