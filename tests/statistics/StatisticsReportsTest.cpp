// Each report kind over records stored by the sales and purchase postings and the
// raw-material issue: rows, columns, totals, colours, filters and day ranges.

#include "statistics/StatisticsReports.h"

#include "StatisticsTestSupport.h"

namespace statistics_tests {
namespace {

// Two products and the sale lines that fit them. A test stores its records first, then opens the
// window, then runs a kind and reads the grid, where row 0 is the header.
class StatisticsReportsTest : public StatisticsTest {
protected:
    void givenShoes() {
        addProduct(QStringLiteral("A100"), QStringLiteral("黑色"), QStringLiteral("40"), 2, 50,
                   QStringLiteral("30"));
        addProduct(QStringLiteral("B200"), QStringLiteral("白色"), QStringLiteral("38"), 1, 20,
                   QStringLiteral("12.5"));
    }
    // The cost is stored with the sale line and may differ from the product's own 30, which the
    // gross profit test uses.
    SaleLine shoeA(double pieces, double price, const QString& cost = QStringLiteral("30")) {
        return {QStringLiteral("A100"),
                QStringLiteral("黑色"),
                QStringLiteral("40"),
                2,
                pieces,
                price,
                cost};
    }
    SaleLine shoeB(double pieces, double price) {
        return {
            QStringLiteral("B200"), QStringLiteral("白色"), QStringLiteral("38"), 1, pieces, price,
            QStringLiteral("12.5")};
    }
};

// The range in 2030 and the filter text match nothing stored, yet both products are listed: the
// stock report uses neither.
TEST_F(StatisticsReportsTest, ProductStockListsEveryProductWithValueAtCostAndTotalWithoutLabel) {
    givenShoes();
    open();
    run(productStock, QDate(2030, 1, 1), QDate(2030, 1, 2), QStringLiteral("whatever"));

    EXPECT_EQ(rowTexts(0),
              (QStringList{"货号", "颜色名", "尺码", "单位", "件数", "每件双数", "单价", "合计"}));
    // The value is pieces × pairs per piece × cost: 50 × 2 × 30 = 3000, and below it 20 × 1 × 12.5
    // = 250, together 3250.
    EXPECT_EQ(rowTexts(1), (QStringList{"A100", "黑色", "40", "双", "50", "2", "30", "3000.00"}));
    EXPECT_EQ(rowTexts(2), (QStringList{"B200", "白色", "38", "双", "20", "1", "12.5", "250.00"}));
    EXPECT_EQ(grid().gridGetCell(3, 7), QStringLiteral("3250.00"));
    EXPECT_EQ(grid().gridGetCell(3, 0), QString());
}

// One product's stock with the two levels in force while its row is checked, and the back colour
// expected then; -1 stands for an uncoloured row.
struct ColourCase {
    double stock;
    double high;
    double low;
    int colour;
};

// The cases place the tolerance at the minimum between 5e-8, still green, and 1e-6, no longer
// green. At the maximum an excess of 1e-6 is already grey. In the last case 50 is both above 10
// and below 60.
TEST_F(StatisticsReportsTest, ProductStockColoursAboveMaximumAndAtOrBelowMinimum) {
    constexpr int grey = 12632256, green = 8445952, none = -1;
    const std::vector<ColourCase> cases{
        {100, 100, 5, none},        // at the maximum: not grey
        {100.000001, 100, 5, grey}, // just above it
        {5, 100, 5, green},         // at the minimum
        {5 + 5e-8, 100, 5, green},  // within the tolerance above it
        {5.000001, 100, 5, none},   // above it
        {50, 10, 60, green},        // levels overlap: green wins
    };
    for (const ColourCase& c : cases) {
        // The products differ only in stock, so a case is found by its row, which follows the
        // order of adding.
        addProduct(QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("S"), 1, c.stock,
                   QStringLiteral("1"));
    }
    open();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The levels are settings for all products, so they are set anew before each run. Every
        // run colours all six rows, but only the row of this case is checked.
        data::program().currentSettings.productStockHigh = cases[i].high;
        data::program().currentSettings.productStockLow = cases[i].low;
        run(productStock);
        // Row 0 is the header, so case 0 stands in row 1.
        const int row = int(i) + 1;
        EXPECT_EQ(grid().gridBackColour(row, 0), cases[i].colour) << "case " << i;
        // The first and the last column are both checked, to show that the colour covers the row
        // from end to end.
        EXPECT_EQ(grid().gridBackColour(row, 7), cases[i].colour) << "case " << i;
    }
}

// Sales lie before, on both ends of, inside and after the range of 5 to 8 March. The one inside is
// voided, so only the two on the end days remain.
TEST_F(StatisticsReportsTest, SalesAmountKeepsOrdersOfTheRangeNotVoidedAndOfTheCustomer) {
    givenShoes();
    postSale(QStringLiteral("2024年3月04日"), QStringLiteral("张三"), {shoeA(1, 10)});
    postSale(QStringLiteral("2024年3月05日"), QStringLiteral("张三"), {shoeA(2, 10)});
    const int voided =
        postSale(QStringLiteral("2024年3月06日"), QStringLiteral("李四"), {shoeB(3, 10)});
    postSale(QStringLiteral("2024年3月08日"), QStringLiteral("张三丰"), {shoeB(4, 10)});
    postSale(QStringLiteral("2024年3月09日"), QStringLiteral("张三"), {shoeB(5, 10)});
    voidOrder(voided);
    open();

    run(salesAmount, QDate(2024, 3, 5), QDate(2024, 3, 8));
    EXPECT_EQ(rowTexts(0), (QStringList{"销货单编号", "单据日期", "客户姓名", "联系电话",
                                        "单位地址", "销货单总价", "经 手 人"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"202400000002", "2024年3月05日", "张三", "13900002",
                                        "人民路2号", "40.00", "老板"}));
    // 张三丰 is listed here because no customer is given; the run with 张三 below must leave him out.
    EXPECT_EQ(columnTexts(2, 2), (QStringList{"张三", "张三丰"}));
    EXPECT_EQ(grid().gridGetCell(3, 0), QStringLiteral("合计"));
    // 2 pieces of 2 pairs at 10 make 40, and 4 pieces of 1 pair at 10 make another 40.
    EXPECT_EQ(grid().gridGetCell(3, 5), QStringLiteral("80.00"));

    // The customer must match as a whole name: 张三 does not bring in 张三丰 of 8 March. The sum is 20
    // + 40 + 50 = 110, and the empty fourth date belongs to the total row.
    run(salesAmount, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("张三"));
    EXPECT_EQ(columnTexts(1, 4),
              (QStringList{"2024年3月04日", "2024年3月05日", "2024年3月09日", ""}));
    EXPECT_EQ(grid().gridGetCell(4, 5), QStringLiteral("110.00"));
}

// A first day after the last is allowed and expects an empty list.
struct DayCase {
    QDate first;
    QDate last;
    QStringList listedDays; // column 7 of the movement report
};

// A move at 23:59 on the last day still counts, so the time of day must not push it out of the
// range. The text 三月五日 is not in the form of the other dates and is expected in no range.
TEST_F(StatisticsReportsTest, MovementDayRangeCountsWholeDaysBothEndsIncluded) {
    for (const char* day : {"2024年3月01日", "2024年3月02日10时30分", "2024年3月04日",
                            "2024年3月05日23时59分", "2024年3月06日", "三月五日"}) {
        addRecord(data::alias::stockMoves,
                  testing_support::stockMoveRecord(QStringLiteral("A100"), QStringLiteral("黑色"),
                                                   QStringLiteral("40"), QString::fromUtf8(day)));
    }
    open();
    const std::vector<DayCase> cases{
        {QDate(2024, 3, 5), QDate(2024, 3, 5), {"2024年3月05日23时59分"}},
        {QDate(2024, 3, 2),
         QDate(2024, 3, 5),
         {"2024年3月02日10时30分", "2024年3月04日", "2024年3月05日23时59分"}},
        {QDate(2024, 3, 3), QDate(2024, 3, 4), {"2024年3月04日"}},
        {QDate(2024, 3, 6), QDate(2024, 3, 5), {}},
    };
    for (const DayCase& c : cases) {
        run(productMove, c.first, c.last);
        // One row more than the listed days is read, and it must be empty; otherwise surplus moves
        // at the end would go unnoticed.
        EXPECT_EQ(columnTexts(7, int(c.listedDays.size()) + 1), c.listedDays + QStringList{""})
            << c.first.toString().toStdString() << " " << c.last.toString().toStdString();
    }
}

TEST_F(StatisticsReportsTest, ProductMovesOfTheSalesPostingWithDirectionFilterAndRecordNumber) {
    givenShoes();
    // The purchase names the article, colour and size of B200, so its 7 pieces are added to the 20
    // in stock.
    postPurchase(QStringLiteral("2024年3月01日"), QStringLiteral("鞋厂"),
                 {{"B200", "白色", "38", "双", "7", "10", "70", ""}}, QStringLiteral("成品"));
    postSale(QStringLiteral("2024年3月05日"), QStringLiteral("张三"), {shoeA(4, 10)});
    open();

    run(productMove);
    EXPECT_EQ(rowTexts(0), (QStringList{"货号", "颜色名", "尺码", "单位", "出库数量", "入库数量",
                                        "库存数量", "日期", "经手人", "出入库", "备注", "编码"}));
    // The stock column holds the level after the move: 20 + 7 = 27 here, and 50 - 4 = 46 for the
    // sale below. A move fills either the outgoing or the incoming quantity and leaves the other
    // empty.
    EXPECT_EQ(rowTexts(1), (QStringList{"B200", "白色", "38", "双", "", "7", "27", "2024年3月01日",
                                        "老板", "入库", "采购入库", "1"}));
    EXPECT_EQ(rowTexts(2), (QStringList{"A100", "黑色", "40", "", "4", "", "46", "2024年3月05日",
                                        "老板", "出库", "销售出库", "2"}));
    EXPECT_EQ(grid().gridGetCell(3, 0), QString()); // no total, no label

    // For movements the filter text is the direction, not a customer. The sale moves up to the
    // first row but keeps its record number 2.
    run(productMove, QDate(2000, 1, 1), QDate(2100, 1, 1), QStringLiteral("出库"));
    EXPECT_EQ(columnTexts(11, 2), (QStringList{"2", ""}));
}

// One purchase of 100 and one issue of 20 feed both reports: the stock shows what is left, the
// movements show each step.
TEST_F(StatisticsReportsTest, MaterialStockAndMaterialMovesOfAPostedPurchase) {
    postPurchase(QStringLiteral("2024年3月01日"), QStringLiteral("皮革厂"),
                 {{"牛皮", "1.2mm", "棕", "米", "100", "8", "800", ""}});
    issueMaterial(QStringLiteral("牛皮"), QStringLiteral("1.2mm"), QStringLiteral("棕"),
                  QStringLiteral("20"), QStringLiteral("2024年3月02日"));
    open();

    run(materialStock);
    EXPECT_EQ(rowTexts(0), (QStringList{"品名", "规格", "型号", "单位", "数量", "备注"}));
    // 100 bought less 20 issued leaves 80.
    EXPECT_EQ(rowTexts(1), (QStringList{"牛皮", "1.2mm", "棕", "米", "80", ""}));

    run(materialMove);
    EXPECT_EQ(rowTexts(0).mid(0, 3), (QStringList{"品名", "规格", "型号"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"牛皮", "1.2mm", "棕", "米", "", "100", "100",
                                        "2024年3月01日", "老板", "入库", "采购入库", "1"}));
    run(materialMove, QDate(2000, 1, 1), QDate(2100, 1, 1), QStringLiteral("出库"));
    // With the purchase filtered out, the issue still shows the stock of 80 reached after both
    // moves, and its record number stays 2.
    EXPECT_EQ(rowTexts(1), (QStringList{"牛皮", "1.2mm", "棕", "米", "20", "", "80",
                                        "2024年3月02日", "老板", "出库", "生产出库", "2"}));
    EXPECT_EQ(grid().gridGetCell(2, 0), QString());
}

// The report has one row per item line, so the first order gives two rows with the same customer.
// The second order is voided and must add neither a row nor an amount.
TEST_F(StatisticsReportsTest, SalesQuantityListsItemLinesWithoutEmptyRowsOrTheStoredTotalRow) {
    givenShoes();
    // The discount kept after the item fields is no item line.
    postSale(QStringLiteral("2024年3月05日"), QStringLiteral("张三"), {shoeA(3, 10), shoeB(2, 4.5)},
             QStringLiteral("5"));
    const int voided =
        postSale(QStringLiteral("2024年3月05日"), QStringLiteral("张三"), {shoeA(1, 10)});
    postSale(QStringLiteral("2024年3月06日"), QStringLiteral("李四"), {shoeB(1, 9)});
    voidOrder(voided);
    open();

    run(salesQuantity);
    EXPECT_EQ(rowTexts(0), (QStringList{"客户名称", "日期", "货号", "颜色名", "尺码", "每件双数",
                                        "件数", "总数量", "单价", "金额（元）", "备注"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"张三", "2024年3月05日", "A100", "黑色", "40", "2", "3",
                                        "6", "10", "60.00", ""}));
    EXPECT_EQ(columnTexts(0, 4), (QStringList{"张三", "张三", "李四", "合计"}));
    // 2 × 3 × 10 = 60, 1 × 2 × 4.5 = 9 and 1 × 1 × 9 = 9 make 78. The discount of 5 is not taken
    // off, and the 20 of the voided order is missing.
    EXPECT_EQ(grid().gridGetCell(4, 9), QStringLiteral("78.00"));

    run(salesQuantity, QDate(2000, 1, 1), QDate(2100, 1, 1), QStringLiteral("李四"));
    EXPECT_EQ(columnTexts(0, 2), (QStringList{"李四", "合计"}));
}

// The empty line between leather and glue tests that gaps inside a purchase are skipped, not taken
// as its end.
TEST_F(StatisticsReportsTest, MaterialPurchaseListsEveryItemLineOfThePurchasesWithTotal) {
    const std::vector<QStringList> leatherAndGlue{
        {"牛皮", "1.2mm", "棕", "米", "100", "8", "800", ""},
        {"", "", "", "", "", "", "", ""},
        {"胶水", "5kg", "白", "桶", "2", "60", "120", "急"}};
    postPurchase(QStringLiteral("2024年3月01日"), QStringLiteral("皮革厂"), leatherAndGlue);
    postPurchase(QStringLiteral("2024年3月09日"), QStringLiteral("化工厂"),
                 {{"胶水", "5kg", "白", "桶", "2", "60", "120", ""}});
    open();

    // The range ends a day before the second purchase of 9 March, so the total is 800 + 120 = 920
    // from the first one alone.
    run(materialPurchase, QDate(2024, 3, 1), QDate(2024, 3, 8));
    EXPECT_EQ(rowTexts(0), (QStringList{"客户名称", "日期", "品名", "规格", "型号", "单位", "数量",
                                        "单价", "总价"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"皮革厂", "2024年3月01日", "牛皮", "1.2mm", "棕", "米",
                                        "100", "8", "800.00"}));
    EXPECT_EQ(rowTexts(2).mid(2, 3), (QStringList{"胶水", "5kg", "白"}));
    // The total row has no label, unlike the sales reports; its other cells are empty.
    EXPECT_EQ(rowTexts(3), (QStringList{"", "", "", "", "", "", "", "", "920.00"}));

    run(materialPurchase, QDate(2000, 1, 1), QDate(2100, 1, 1), QStringLiteral("化工厂"));
    // The filter is the supplier here, and the empty second cell is the total row.
    EXPECT_EQ(columnTexts(0, 2), (QStringList{"化工厂", ""}));
}

TEST_F(StatisticsReportsTest, GrossProfitFromQuantityPriceAndStoredCostWithSubstringFilter) {
    givenShoes();
    // 总数量 10 (5 pieces of 2), 单价 5, cost 3: profit 20.
    postSale(QStringLiteral("2024年3月05日"), QStringLiteral("张三"),
             {shoeA(5, 5, QStringLiteral("3")), shoeB(4, 10)});
    // A line stored without a cost shows its whole amount as profit.
    postSale(QStringLiteral("2024年3月06日"), QStringLiteral("李四"), {shoeA(1, 7, QString())});
    open();

    run(grossProfit);
    EXPECT_EQ(rowTexts(0), (QStringList{"货号", "颜色", "尺码", "单位", "件数", "总数量", "单价",
                                        "金额（元）", "成本", "毛利润", "备注"}));
    EXPECT_EQ(rowTexts(1),
              (QStringList{"A100", "黑色", "40", "2", "5", "10", "5", "50.00", "3", "20.00", ""}));
    // Cost counts per pair: 4 pieces of 1 pair at 10 bring 40 and cost 4 × 12.5 = 50, so the
    // profit is -10 and must be shown as a loss.
    EXPECT_EQ(rowTexts(2).mid(7, 3), (QStringList{"40.00", "12.5", "-10.00"}));
    EXPECT_EQ(rowTexts(3).mid(7, 3), (QStringList{"14.00", "", "14.00"}));
    // Amounts 50 + 40 + 14 = 104 and profits 20 - 10 + 14 = 24. The cost column is per pair, so it
    // has no total.
    EXPECT_EQ(rowTexts(4).mid(7, 3), (QStringList{"104.00", "", "24.00"}));
    EXPECT_EQ(grid().gridGetCell(4, 0), QStringLiteral("合计"));

    // "白" lies inside the colour 白色 of the B200 line only.
    run(grossProfit, QDate(2000, 1, 1), QDate(2100, 1, 1), QStringLiteral("白"));
    // The total row stays when the filter leaves a single line.
    EXPECT_EQ(columnTexts(0, 2), (QStringList{"B200", "合计"}));
}

} // namespace
} // namespace statistics_tests
