#pragma once
// What one edition of the program is, as data: its tables and their field order,
// the order-record layout, roles, main toolbar, backup, grid geometry, templates
// and the texts that differ between editions. Each program's main picks one;
// every routine reads the edition facts from here and nowhere else.

#include "data/AccountsProfile.h"
#include "data/PurchaseProfile.h"
#include "data/ReturnProfile.h"
#include "data/StatisticsProfile.h"
#include "data/StockProfile.h"
#include "data/Tables.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace data {

// Where the parts of a sales order sit in 订单 (and a return in 退单).
struct OrderLayout {
    int itemFieldCount = 0;     // 项目1 … 项目n hold item rows
    QString discountField;      // the 项目 field that keeps the discount
    int statePosition = 0;      // 订单状态, from 1
    int vatPosition = 0;        // 增值票
    int settlementPosition = 0; // 结算情况
};

struct EditionProfile {
    QString edition;                         // "2.2", "1.4", "1.2"
    std::vector<TableLayout> tables;         // opened at login, in opening order
    std::vector<TableLayout> unopenedTables; // made by a new installation, only backed up
    OrderLayout orderLayout;
    QString backupFolder;    // a drive path such as "d:\\sover"
    QStringList backupFiles; // with ".edb", in copying order
    bool backupOnExit = false;
    AccountsProfile accounts = edition22AccountsProfile();
    ReturnProfile returns;
    PurchaseProfile purchase;
    StockProfile stock;
    StatisticsProfile statistics;
};

// The profile of an edition word ("2.2" …); nullptr for an edition not built.
const EditionProfile* findEditionProfile(const QString& edition);
const EditionProfile& edition22Profile();

// The profile of the running program (edition 2.2 until a main chooses).
const EditionProfile& currentProfile();
void useEditionProfile(const EditionProfile& profile);

} // namespace data
