#pragma once
// What the statistics window of an edition shows: the report kinds it offers, in
// list order, and for each kind its grid (columns, headers, widths, number and
// total columns, growth), its filter list and its row colours.

#include "data/SettingsRecord.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace data {

enum class ReportKind {
    productStock,     // 成品库存统计表
    materialStock,    // 原材料库存统计表
    salesAmount,      // 销货单金额统计表
    productMove,      // 成品出入库库存统计表
    materialMove,     // 原料出入库库存统计表
    salesQuantity,    // 销售数量金额统计
    materialPurchase, // 原材料采购数量金额统计
    grossProfit,      // 销售毛利统计
    contract,         // 销售合同统计
};

// One column of a report grid. The header is the caption setting when one is named,
// else the fixed text; a width of 0 leaves the column as wide as it was.
struct ReportColumn {
    QString header;
    QString Settings::*caption = nullptr;
    int width = 0;
    bool number = false; // number kind, two decimals
    bool total = false;  // summed over the rows into the row under the last one
};

// What choosing a kind does to the filter combo and its label.
struct ReportFilterList {
    bool touched = false;   // enabled and emptied; false leaves it as it was
    QString labelCaption;   // empty: the label keeps its caption
    QStringList fixedItems; // items put in, or
    QString itemsAlias;     // the field of every record of this table, in record order
    QString itemsField;
};

struct ReportLayout {
    ReportKind kind;
    QString text; // the kind's item in 搜索条件组合框
    std::vector<ReportColumn> columns;
    bool setsRowCount = true; // the layout sets the start row count (else keeps it)
    bool totalLabel = false;  // "合计" under the last row
    // Growth while rows are written: one row appended for each row a >= growFrom,
    // and one more when a reaches secondRowAt (0: never).
    int growFrom = 0;
    int secondRowAt = 0;
    bool stockColours = false; // rows coloured by the stock colour bands
    ReportFilterList filter;
};

// A row colour of the finished-goods stock report: the colour of a product whose
// 数量 stands to the settings' threshold as the test says (within the 1e-7
// tolerance).
struct StockColourBand {
    enum class Test {
        above,     // 数量 − threshold > 1e-7
        atOrBelow, // 数量 − threshold ≤ 1e-7
        at,        // |数量 − threshold| ≤ 1e-7
        below,     // 数量 − threshold < −1e-7
    };
    double Settings::*threshold = nullptr;
    Test test = Test::above;
    int colour = -1; // 0xBBGGRR
};

struct StatisticsProfile {
    int startRows = 18;
    int startColumns = 7;
    std::vector<ReportLayout> reports; // every kind the routines know
    QStringList offeredKinds;          // the kind list's items, in order
    // Only a user of this role is offered the kinds and may run them; 0: every role.
    int reportRole = 0;
    // Tested in order: the last band that holds colours the row; none, no colour.
    std::vector<StockColourBand> stockColourBands;
    QString totalLabel;
    // The order item kinds read 项目1 … 项目itemRowsPerOrder of each order.
    int itemRowsPerOrder = 0;
    // A double-click in column 0 of the grid shows the stock of that 产品颜色.
    bool drillsDownStock = false;
};

StatisticsProfile edition22StatisticsProfile();
StatisticsProfile edition14StatisticsProfile();

// The report of a kind text of the current edition; nullptr for any other text.
const ReportLayout* findReportLayout(const QString& kindText);
const ReportLayout& reportLayout(ReportKind kind);

} // namespace data
