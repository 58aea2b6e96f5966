#pragma once
// The ledger listings: the rows of 应收, 应付 or 账目 dated within a range of whole
// days, of every name or of one, in record order, as the result grid shows them;
// and the debtor list of 客户.

#include "accounts/CustomerAccounts.h"
#include "data/AccountsProfile.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace accounts {

struct LedgerQuery {
    const data::LedgerKind* kind = nullptr;
    QDate firstDay; // both ends included
    QDate lastDay;  // before firstDay: nothing is listed
    QString name;   // empty: every name; else the kind's name field equal to it
};

struct LedgerRow {
    std::vector<QVariant> cells; // one per column of the kind
    bool greyed = false;         // voided or stocked-in: grey, and the word in column 6
};

// The kind of the 搜索条件 text; nullptr for none of them.
const data::LedgerKind* findLedgerKind(const QString& name);
// The names offered for a kind, with their record numbers, in record order.
std::vector<NamedRecord> ledgerNames(const data::LedgerKind& kind);
// True when the DocumentDate text (UTF-8) names a day from firstDay to lastDay;
// whatever follows "日" plays no part; false for an unreadable date.
bool isWithinDayRange(QByteArrayView documentDate, const QDate& firstDay, const QDate& lastDay);
// runLedgerQuery's rows.
std::vector<LedgerRow> selectLedgerRows(const LedgerQuery& query);

// The customers whose 账款数额 is below −1e-7, in record order: name, phone,
// address and the amount owed (0 − 账款数额) as text.
std::vector<QStringList> listDebtors();

} // namespace accounts
