// Edition 1.2's statistics window on a 1.2 installation: the finished-goods stock
// under the product's own field names, grey below 20 only; both movement kinds in
// ten columns, the products' without colour or record number; ten item rows read an
// order; no drill-down and no row count set by a kind.

#include "data/Program.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "edition12/Edition12Windows.h"
#include "edition12/StatisticsWindow.h"
#include "fixture/Fixture.h"
#include "fixture/OlderEditionBuilders.h"
#include "fixture/StatisticsBuilders.h"
#include "fixture/StatisticsDriving.h"
#include "platform/Windows.h"
#include "tests/edition12/Edition12WindowTest.h"

namespace {

using testing_support::gridRowTexts;
using testing_support::runStatisticsKind;

const QString productStock = QStringLiteral("成品库存统计表");
const QString productMove = QStringLiteral("成品出入库库存统计表");
const QString materialMove = QStringLiteral("原料出入库库存统计表");
const QString salesQuantity = QStringLiteral("销售数量金额统计");
const QStringList moveHeader{"产品名称", "规格型号", "单位",   "出库数量", "入库数量",
                             "库存数量", "日期",     "经手人", "出入库",   "备注"};
constexpr int grey = 12632256;

QString day(int month, int dayOfMonth) {
    return data::formatDocumentDate(QDate(2024, month, dayOfMonth));
}

class Edition12StatisticsTest
    : public edition12_tests::Edition12WindowTest<edition12::StatisticsWindow> {
protected:
    // The window the toolbar's "统计表" opens.
    void open() { openByAction(QStringLiteral("统计表")); }
    void run(const QString& kind) { runStatisticsKind(*window, kind); }
    platform::ItemGridControl& grid() { return testing_support::statisticsGrid(*window); }
    QStringList row(int r) { return gridRowTexts(grid(), r); }

    // A 1.2 产品: key, 单件数量 1, 单位 双, 数量, 备注.
    void givenProduct(const char* colour, const char* name, double stock, const char* remark = "") {
        testing_support::givenOlderProductRecord({.colour = colour,
                                                  .name = name,
                                                  .sizeSpec = "40",
                                                  .stock = stock,
                                                  .afterStock = {remark}});
    }
};

struct KindCase {
    QString kind;
    QStringList header;
    int width;
    std::vector<QStringList> rows;
};

TEST_F(Edition12StatisticsTest, TheKindsOfOnePointTwoShowTheirColumns) {
    givenProduct("A100", "黑", 7, "样品");
    for (const char* colour : {"A100", "B200"}) {
        addRecord(data::alias::stockMoves,
                  testing_support::stockMoveRecord(colour, "黑", "40", day(3, 1)));
    }
    testing_support::givenOlderMaterialMove("羊皮", "2mm", day(3, 1));
    const QStringList productMoveRow{"黑", "40",      "双",   "1",    "",
                                     "9",  day(3, 1), "老板", "出库", "销售出库"};
    const std::vector<KindCase> cases{
        {productStock,
         {"颜色", "产品名称", "规格型号", "单位", "数量", "备注"},
         133,
         {{"A100", "黑", "40", "双", "7", "样品"}}},
        // Movements of products that differ only in colour read alike.
        {productMove, moveHeader, 80, {productMoveRow, productMoveRow}},
        {materialMove,
         moveHeader,
         80,
         {{"羊皮", "2mm", "米", "2", "", "8", day(3, 1), "老板", "出库", "生产出库"}}},
    };
    open();
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        // The kind's header as chosen (the rows may widen a column to fit them).
        testing_support::chooseItem(*window, QStringLiteral("搜索条件组合框"), c.kind);
        EXPECT_EQ(row(0), c.header);
        for (int column = 0; column < c.header.size(); ++column) {
            EXPECT_EQ(grid().columnWidth(column), c.width) << column;
        }
        run(c.kind);
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(row(int(r) + 1), c.rows[r]);
        }
    }
}

TEST_F(Edition12StatisticsTest, StockBelowTwentyIsGreyAndNothingElseIsColoured) {
    for (const double stock : {19, 0, 20, 150}) {
        givenProduct("A100", "黑", stock);
    }
    open();
    run(productStock);
    testing_support::expectRowColours(grid(), {grey, grey, -1, -1});
}

// Items 项目1 … 项目10 are read, empty ones skipped, the total row 项目11 never.
TEST_F(Edition12StatisticsTest, AnOrderOfNineFilledRowsGivesNineLines) {
    std::vector<data::NamedValue> order{{QStringLiteral("订单编号"), 202403010001.0},
                                        {QStringLiteral("姓名"), QStringLiteral("张三")},
                                        {QStringLiteral("订单总价格"), 900.0},
                                        {QStringLiteral("订货日期"), day(3, 1)}};
    for (int item = 1; item <= 9; ++item) {
        order.push_back({QStringLiteral("项目") + QString::number(item),
                         data::buildItemText({"A100", QStringLiteral("款") + QString::number(item),
                                              "40", "2", "3", "6", "50", "100", ""})});
    }
    order.push_back({QStringLiteral("项目10"), QString(9, QLatin1Char('\\'))});
    order.push_back({QStringLiteral("项目11"),
                     data::buildItemText({"合计金额（大写）", "", "", "", "", "", "", "900", ""})});
    testing_support::givenNamedRecord(data::alias::orders, order);
    open();
    run(salesQuantity);
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(row(r).mid(2, 2), (QStringList{QStringLiteral("款") + QString::number(r), "40"}))
            << r;
    }
    EXPECT_EQ(grid().gridGetCell(10, 0), QString());
}

// A kind keeps the rows the grid has, and a double-click leaves the grid as it is.
TEST_F(Edition12StatisticsTest, NoKindSetsTheRowCountAndADoubleClickChangesNothing) {
    givenProduct("A100", "黑", 7);
    givenProduct("B200", "白", 8);
    open();
    grid().gridSetRowCount(30);
    run(productStock);
    EXPECT_EQ(grid().gridRowCount(), 30);
    std::vector<QStringList> shown;
    for (int r = 0; r < grid().gridRowCount(); ++r) {
        shown.push_back(row(r));
    }
    grid().gridDoubleClickCell(1, 0);
    grid().gridDoubleClickCell(2, 3);
    EXPECT_EQ(grid().gridRowCount(), 30);
    for (int r = 0; r < grid().gridRowCount(); ++r) {
        EXPECT_EQ(row(r), shown[std::size_t(r)]) << r;
    }
}

} // namespace
