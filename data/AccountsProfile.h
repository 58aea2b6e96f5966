#pragma once
// The money side's facts of an edition: counter files, the ledger listings'
// kinds with their tables, columns and grid geometry, and the debtor list.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace data {

// How a listing writes one stored field into its grid cell.
enum class LedgerCell {
    text,          // the stored text
    number,        // the number as text
    absoluteValue, // the number without its sign, as text
    storedNumber,  // the number as the grid shows a number
};

struct LedgerColumn {
    QString header;
    QString field; // read from the kind's table
    LedgerCell cell = LedgerCell::text;
    int width = 0;         // 0 keeps the width the grid has
    bool isNumber = false; // a number column of the grid
    int decimals = -1;     // shown decimals of a number column; -1 leaves them
    int alignment = 0;     // of the data cells: 0 none, platform's centre / right
};

// One kind of the listing's 搜索条件组合框.
struct LedgerKind {
    QString name;      // "应收账款" …
    QString table;     // alias listed
    QString dateField; // 单据日期
    QString nameField; // compared with the picked name
    QString nameTable; // the name list's table and field
    QString nameListField;
    std::vector<LedgerColumn> columns;
    bool centredHeader = false;
    QString stateField; // a row whose state holds greyWord is greyed …
    QString greyWord;   // … and shows the word in greyWordColumn; empty: never
    int greyWordColumn = 6;
};

struct DebtorListLayout {
    QStringList headers; // 客户名称, 联系电话, 地址, 欠款数额
    int columnWidth = 200;
    int amountDecimals = 2;
    QString templateFile; // in sover
};

struct AccountsProfile {
    QString receiptCounterFile; // in the run directory
    QString paymentCounterFile;
    int ledgerGridRows = 16; // header and 15 rows when the window opens
    int ledgerGridColumns = 8;
    std::vector<LedgerKind> ledgerKinds;
    DebtorListLayout debtorList;
};

AccountsProfile edition22AccountsProfile();

} // namespace data
