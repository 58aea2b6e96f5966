#pragma once
// The money side's facts of an edition: counter files, the ledger listings'
// kinds with their tables, columns and grid geometry, and the debtor list.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace data {

struct LedgerColumn {
    QString header;
    QString field;         // the stored field the column shows (its row writer reads it)
    int width = 0;         // 0 keeps the width the grid has
    bool isNumber = false; // a number column of the grid
    int decimals = -1;     // shown decimals of a number column; -1 leaves them
    int alignment = 0;     // of the data cells: 0 none, platform's centre / right
};

// One kind of the listing's 搜索条件组合框.
struct LedgerKind {
    QString name;      // "应收账款" …
    QString table;     // alias listed: 应收, 应付 or 账目, read through its owner
    QString dateField; // 单据日期
    std::vector<LedgerColumn> columns;
    bool centredHeader = false;
    QString greyWord;       // a row whose 状态 holds it is greyed and shows it in
    int greyWordColumn = 6; // greyWordColumn; empty: never
};

struct DebtorListLayout {
    QStringList headers; // 客户名称, 联系电话, 地址, 欠款数额
    int columnWidth = 200;
    int amountDecimals = 2;
    QString templateFile; // in sover
};

// Where the numbers of one kind of slip are stored: numberField of the table's
// rows, on the rows whose markField is not empty (an empty markField: on every
// row whose number has the shape of a slip number).
struct StoredSlipNumbers {
    QString table;
    QString numberField;
    QString markField;
};

// One numbering of slips (receipts, payments): its counter file in the run
// directory and the ledgers its stored slips carry their numbers in.
struct SlipCounter {
    QString counterFile;
    std::vector<StoredSlipNumbers> storedIn;
};

struct AccountsProfile {
    SlipCounter receiptCounter;
    SlipCounter paymentCounter;
    int ledgerGridRows = 16; // header and 15 rows when the window opens
    int ledgerGridColumns = 8;
    std::vector<LedgerKind> ledgerKinds;
    DebtorListLayout debtorList;
};

AccountsProfile edition22AccountsProfile();

} // namespace data
