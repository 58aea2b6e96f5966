#pragma once
// The stock windows' edition facts: the stock view's two layouts (which field
// each column shows, its width and header; which box of the stock edit shows and
// writes each field), the stock edit's captions, the windows' sizes, the
// raw-material grids' geometry and fixed headers.

#include "data/SettingsRecord.h"

#include <QSize>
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

// The edit boxes of the stock edit, by the field each shows of a 2.2 product.
enum StockEditBox {
    colourBox,
    nameBox,
    specBox,
    unitsPerPieceBox,
    quantityBox,
    unitBox,
    productCodeBox,
    costPriceBox,
    stockEditBoxCount
};

// A field of a stock record that the stock edit shows in a box and writes back.
struct StockEditField {
    QString field;
    StockEditBox box = colourBox;
};

// The caption of a box of the stock edit; the setting, when there is one,
// replaces it as the window opens.
struct StockEditCaption {
    StockEditBox box = colourBox;
    QString caption;
    QString Settings::*setting = nullptr;
};

// The stock view of one kind of stock: column 0 shows the kind's word, column
// recordNoColumn the record number; the others show fields of the table, or
// nothing when they name none.
struct StockViewLayout {
    QString kindWord;      // 分类组合框 item: "成品" or "原料"
    QString alias;         // 产品 or 原料
    QStringList keyFields; // the ItemKey parts, in joining order
    std::vector<StockViewColumn> columns;
    int recordNoColumn = 0;
    // The fields the stock edit rewrites; the record's other fields keep theirs.
    std::vector<StockEditField> editFields;
};

struct StockProfile {
    int stockViewRows = 25; // header and 24 rows before the list grows
    StockViewLayout productView;
    StockViewLayout materialView;
    QSize stockViewSize;
    QSize stockEditSize; // empty: as large as its boxes need
    // The boxes of the stock edit in their order; a box not named is not shown.
    std::vector<StockEditCaption> stockEditCaptions;
    int materialGridRows = 8; // header and item rows 1 to 7
    int materialGridColumns = 8;
    // Headers of the raw-material grids' columns 3 to 7.
    QStringList materialGridHeaders;
    QString materialWarehouse; // written into column 5 when a quantity is typed
};

StockProfile edition22StockProfile();
// The stock view and stock edit of edition 1.4 (older 产品 and 原料, a list view,
// fixed captions) put into profile; the rest stays as given.
StockProfile edition14StockViews(StockProfile profile);

} // namespace data
