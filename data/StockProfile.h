#pragma once
// The stock windows' edition facts: the stock view's two layouts (which field
// each column shows, its width and header; which box of the stock edit shows and
// writes each field), the stock edit's captions, the windows' sizes, the
// raw-material grids' geometry, headers and other-move kinds, and the stock-in
// window's captions.

#include "data/SettingsRecord.h"
#include "data/StockMovementRow.h"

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

// What a row of the raw-material window moves: raw materials (原料 with its
// 原料记录 rows) or finished goods (产品 with its 库记录 rows).
enum class StockGoods { materials, products };

// One item of 其它出库组合框: the goods it moves, the 出入库 / 备注 pair of its
// movement rows and the store written into the 仓库 cell of a typed row.
struct OtherMoveKind {
    QString word;
    StockGoods goods = StockGoods::materials;
    StockMovementKind movement;
    // 备注 is the row's 备注 cell, not movement.reason (the older editions' kinds,
    // booked by their own routine).
    bool remarkFromRow = false;
    QString warehouse;
};

// Labels of the stock-in window where an edition fixes them instead of taking
// them from the settings.
struct StockInCaptions {
    QString colour;        // 颜色组合框
    QString name;          // 产品名称组合框
    QString sizeSpec;      // 规格型号组合框
    QString unitsPerPiece; // 单件数量编辑框
    QString unit;          // 单位编辑框
    QString quantity;      // 数量编辑框
    QString itemName;      // 品名编辑框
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
    // Columns 0 to materialKeyColumns - 1 hold the key (名称, 规格型号 and, where
    // raw materials have one, 颜色); 单位, 数量, 仓库, 日期 and 备注 follow.
    int materialKeyColumns = 3;
    // Headers taken from the settings, from column 0; the fixed ones follow.
    std::vector<QString Settings::*> materialKeyCaptions;
    QStringList materialGridHeaders;
    QString materialWarehouse; // written into 仓库 of the issue grid when a quantity is typed
    std::vector<OtherMoveKind> otherMoveKinds; // in item order
    QString unknownRowsText; // "第%1行的…在库中不存在，请检查", %1 the rows joined by "、"
    QString moveFailedText;          // a raw-material window booking whose write was refused
    StockInCaptions stockInCaptions; // empty in an edition that takes the settings'
    QString stockInUnit;             // the unit the stock-in starts with, if fixed
    QSize stockInSize;               // empty: as large as its boxes need
    // The stock-in's pop-up lists 列表框1 / 列表框2, shown by a double-click in the
    // colour or name combo; an edition without them has no such pickers.
    bool stockInPickLists = true;
};

StockProfile edition22StockProfile();
// The raw-material window and stock-in of the older editions: no colour in the
// raw-material key, fixed headers and captions, and finished goods moved from the
// other-moves grid too.
void useOlderStockEntry(StockProfile& profile);
// The stock view and stock edit of edition 1.4 (older 产品 and 原料, a list view,
// fixed captions) put into profile; the rest stays as given.
StockProfile edition14StockViews(StockProfile profile);

} // namespace data
