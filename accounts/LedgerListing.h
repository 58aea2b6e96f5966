#pragma once
// The ledger listings: the rows of 应收, 应付 or 账目 dated within a range of whole
// days, of every name or of one, in record order, as the result grid shows them;
// and the debtor list of 客户.

#include "data/AccountsProfile.h"
#include "platform/ResultGrid.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace accounts {

struct LedgerQuery {
    const data::LedgerKind* kind = nullptr;
    QDate firstDay; // both ends included
    QDate lastDay;  // before firstDay: nothing is listed
    QString name;   // empty: every name; else the row's customer, supplier or account
};

// The kind of the 搜索条件 text; nullptr for none of them.
const data::LedgerKind* findLedgerKind(const QString& name);
// The names offered for a kind (customers, suppliers or accounts), in record order.
QStringList ledgerNames(const data::LedgerKind& kind);
// runLedgerQuery's rows: one cell per column of the kind, greyed (with the kind's
// word in its column) when the row's state holds the kind's grey word, aligned as
// the kind's columns are; nullptr for no kind.
std::shared_ptr<const platform::GridRowSource> selectLedgerRows(const LedgerQuery& query);

// The customers whose 账款数额 is below −1e-7, in record order: name, phone,
// address and the amount owed (0 − 账款数额) as text.
std::vector<platform::ResultRow> listDebtors();

} // namespace accounts
