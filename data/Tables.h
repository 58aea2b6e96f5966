#pragma once
// Every table of an edition: file, alias, opening order, fields in order, and what
// start-up says when it cannot open one.

#include "platform/RecordDatabase.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace data {

struct TableLayout {
    QString file;  // without ".edb"
    QString alias; // the Chinese name every routine selects
    std::vector<platform::FieldDef> fields;
    bool withPassword = false; // opened with the user-table password (账号)
    QString openFailText;
    int openFailFlags = 0;
    QString openFailCaption;
    // Fields other editions' routines name that this layout leaves out (单据份数 of a
    // 订单 without one): they read as empty and are written nowhere, unlogged.
    QStringList optionalFields;
};

// The tables of edition 2.2 in opening order (设置 first).
const std::vector<TableLayout>& edition22Tables();
// The tables of the current edition profile in opening order.
const std::vector<TableLayout>& openedTables();
// Layout by alias (current edition profile); nullptr when unknown.
const TableLayout* findTableLayout(const QString& alias);
// The files copied by the backup of the current edition, in order (with ".edb").
QStringList backupFileNames();
// Files of the installation that no window opens but the backup copies.
QStringList unopenedTableFiles(); // "ktdan", "wruku"
// Their layouts (no alias, no open-failure text), made by a new installation.
const std::vector<TableLayout>& unopenedTableLayouts();
// <run dir>/sover/<file>.edb
QString tablePath(const QString& file);
// Opens the layout's file under its alias (账号 with the user-table password), its
// optional fields read without a log; false as platform::openTable.
bool openTableOf(const TableLayout& layout);
// Field names of a layout, in order.
QStringList fieldNames(const TableLayout& layout);

namespace alias {
inline const QString settings = QStringLiteral("设置");
inline const QString users = QStringLiteral("账号");
inline const QString orders = QStringLiteral("订单");
inline const QString contracts = QStringLiteral("订货单");
inline const QString returns = QStringLiteral("退单");
inline const QString products = QStringLiteral("产品");
inline const QString customers = QStringLiteral("客户");
inline const QString suppliers = QStringLiteral("供应商");
inline const QString payables = QStringLiteral("应付");
inline const QString purchases = QStringLiteral("采购");
inline const QString purchaseReturns = QStringLiteral("退购");
inline const QString receivables = QStringLiteral("应收");
inline const QString stockMoves = QStringLiteral("库记录");
inline const QString materials = QStringLiteral("原料");
inline const QString materialMoves = QStringLiteral("原料记录");
inline const QString journal = QStringLiteral("账目");
inline const QString accountBalances = QStringLiteral("余额");
} // namespace alias

} // namespace data
