#pragma once
// The stock windows' edition facts: the stock view's two grid layouts (which
// field each column shows, its width and header), the raw-material grids'
// geometry and fixed headers.

#include "data/SettingsRecord.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace data {

// One column of the stock view's result grid.
struct StockViewColumn {
    int width = 0;
    QString header;                       // fixed header, when caption is null
    QString Settings::*caption = nullptr; // header taken from the settings
    QString field;                        // record field shown; empty: not a field
};

// The stock view of one kind of stock: column 0 shows the kind's word, column
// recordNoColumn the record number; the others show fields of the table.
struct StockViewLayout {
    QString kindWord;      // 分类组合框 item: "成品" or "原料"
    QString alias;         // 产品 or 原料
    QStringList keyFields; // the ItemKey parts, in joining order
    std::vector<StockViewColumn> columns;
    int recordNoColumn = 0;
};

struct StockProfile {
    int stockViewRows = 25; // header and 24 rows before the list grows
    StockViewLayout productView;
    StockViewLayout materialView;
    int materialGridRows = 8; // header and item rows 1 to 7
    int materialGridColumns = 8;
    // Headers of the raw-material grids' columns 3 to 7.
    QStringList materialGridHeaders;
    QString materialWarehouse; // written into column 5 when a quantity is typed
};

StockProfile edition22StockProfile();

} // namespace data
