// The statistics window itself: the kind list, what a kind choice does to the
// filter combo, grid growth, the drill-down to one colour's stock and the print.

#include "StatisticsTestSupport.h"

namespace statistics_tests {
namespace {

class StatisticsWindowTest : public StatisticsTest {
protected:
    // Keeps order and duplicates, so a test can see that two records with one name give two items.
    QStringList comboItems(QComboBox& combo) {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }
    QString filterCaption() { return control<QLabel>("标签1").text(); }
};

TEST_F(StatisticsWindowTest, OpensWithTheEightKindsNoneChosenAndTheFilterOff) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("系统统计窗口"));
    EXPECT_EQ(comboItems(kinds()),
              (QStringList{"成品库存统计表", "原材料库存统计表", "销货单金额统计表",
                           "成品出入库库存统计表", "原料出入库库存统计表", "销售数量金额统计",
                           "原材料采购数量金额统计", "销售毛利统计"}));
    EXPECT_EQ(kinds().currentIndex(), -1);
    EXPECT_FALSE(filter().isEnabled());
    // The header row counts, so an untouched grid has room for 17 rows of data.
    EXPECT_EQ(grid().gridRowCount(), 18);
    EXPECT_EQ(grid().gridColumnCount(), 7);

    // Without a kind the query writes nothing.
    grid().gridSetCell(1, 1, QStringLiteral("x"));
    // The x written by hand is gone afterwards: the run empties the grid even though no kind is
    // chosen.
    window->runStatistics();
    EXPECT_EQ(grid().gridGetCell(1, 1), QString());
}

// What the window should show after one choice. For some kinds the caption or the items are those
// an earlier kind left behind.
struct KindChoice {
    QString kind;
    QString caption;
    QStringList items;
    int columns;
};

// The two customers share a name and the two products a first key cell, so the doubled items show
// that the filter gets one item per record and does not merge equal texts.
TEST_F(StatisticsWindowTest, KindChoiceFillsTheFilterFromItsTableAndLaysTheGridOut) {
    addRecord(data::alias::customers, {QStringLiteral("张三"), QStringLiteral("1"),
                                       QStringLiteral("a"), 0.0, 0, QString()});
    addRecord(data::alias::customers, {QStringLiteral("张三"), QStringLiteral("2"),
                                       QStringLiteral("b"), 0.0, 0, QString()});
    addRecord(data::alias::suppliers,
              {QStringLiteral("皮革厂"), QString(), QString(), QString(), 0.0});
    addProduct(QStringLiteral("A100"), QStringLiteral("黑"), QStringLiteral("40"), 1, 1,
               QStringLiteral("1"));
    addProduct(QStringLiteral("A100"), QStringLiteral("白"), QStringLiteral("41"), 1, 1,
               QStringLiteral("1"));
    open();
    // The order of the cases is part of the expectation. One window serves them all, so moving the
    // last three would change the captions or items they inherit.
    const std::vector<KindChoice> cases{
        {salesAmount, "客户名称：", {"张三", "张三"}, 7},
        {productMove, "出库入库：", {"出库", "入库"}, 12},
        {QStringLiteral("原料出入库库存统计表"), "出库入库：", {"出库", "入库"}, 12},
        {QStringLiteral("销售数量金额统计"), "客户名称：", {"张三", "张三"}, 11},
        {QStringLiteral("原材料采购数量金额统计"), "客户名称：", {"皮革厂"}, 9},
        // The label keeps what the kind before it said.
        {grossProfit, "客户名称：", {"A100", "A100"}, 11},
        // The stock kinds leave the filter as the kind before left it.
        {productStock, "客户名称：", {"A100", "A100"}, 8},
        {materialStock, "客户名称：", {"A100", "A100"}, 6},
    };
    for (const KindChoice& c : cases) {
        // A leftover is planted before each choice; otherwise an empty cell afterwards would not
        // prove that the choice clears the grid.
        grid().gridSetCell(5, 0, QStringLiteral("old"));
        choose(c.kind);
        EXPECT_TRUE(filter().isEnabled()) << c.kind.toStdString();
        EXPECT_EQ(filterCaption(), c.caption) << c.kind.toStdString();
        EXPECT_EQ(comboItems(filter()), c.items) << c.kind.toStdString();
        EXPECT_EQ(grid().gridColumnCount(), c.columns) << c.kind.toStdString();
        EXPECT_EQ(grid().gridRowCount(), 18);
        EXPECT_EQ(grid().gridGetCell(5, 0), QString()) << c.kind.toStdString();
    }
}

// Guards against a filter preset to its first item. Such a preset would narrow the report to one
// customer, supplier, product or direction, and the row counts below would come out too small.
TEST_F(StatisticsWindowTest, AChosenKindStartsWithAnEmptyFilterAndListsEveryRecord) {
    addProduct(QStringLiteral("A100"), QStringLiteral("黑色"), QStringLiteral("40"), 1, 50,
               QStringLiteral("6"));
    addProduct(QStringLiteral("B200"), QStringLiteral("白色"), QStringLiteral("38"), 1, 50,
               QStringLiteral("5"));
    for (const QString& customer : {QStringLiteral("张三"), QStringLiteral("李四")})
        addRecord(data::alias::customers, {customer, QString(), QString(), 0.0, 0, QString()});
    for (const QString& maker : {QStringLiteral("宏达皮革"), QStringLiteral("鑫源胶业")})
        addRecord(data::alias::suppliers, {maker, QString(), QString(), QString(), 0.0});
    // The reports must read this text as 5 March 2024, since the range below covers that single
    // day.
    const QString day = QStringLiteral("2024年3月05日");
    postSale(day, QStringLiteral("张三"), {{"A100", "黑色", "40", 1, 2, 10, "6"}});
    postSale(day, QStringLiteral("李四"), {{"B200", "白色", "38", 1, 1, 9, "5"}});
    // The two sales have already posted two 出库 moves. This 入库 move, stored directly, brings the
    // product moves to three and gives the report both directions.
    addRecord(data::alias::stockMoves,
              testing_support::stockMoveRecord(QStringLiteral("A100"), QStringLiteral("黑色"),
                                               QStringLiteral("40"), day, QStringLiteral("入库")));
    postPurchase(day, QStringLiteral("宏达皮革"),
                 {{"牛皮", "1.2mm", "棕", "米", "10", "8", "80", ""}});
    postPurchase(day, QStringLiteral("鑫源胶业"),
                 {{"胶水", "5kg", "白", "桶", "2", "60", "120", ""}});
    // Together with the two purchases, which come in, this issue makes three material moves.
    issueMaterial(QStringLiteral("牛皮"), QStringLiteral("1.2mm"), QStringLiteral("棕"),
                  QStringLiteral("3"), day);
    open();
    // Every record of the day, one per filter item at least (two sales, two sales lines,
    // two purchases; 出库 and 入库 moves).
    const std::vector<std::pair<QString, int>> kindsAndRows{
        {salesAmount, 2},   {productMove, 3},      {materialMove, 3},
        {salesQuantity, 2}, {materialPurchase, 2}, {grossProfit, 2},
    };
    for (const auto& [kind, rows] : kindsAndRows) {
        SCOPED_TRACE(kind.toStdString());
        choose(kind);
        // With a single item a preset filter could match every record, and the count would prove
        // nothing.
        ASSERT_GT(filter().count(), 1);
        EXPECT_EQ(filter().currentText(), QString());
        setDays(QDate(2024, 3, 5), QDate(2024, 3, 5));
        window->runStatistics();
        int listed = 0;
        for (int row = 1; row < grid().gridRowCount(); ++row) {
            const QString first = grid().gridGetCell(row, 0);
            // Counts rows with a text in the first column, leaving out the 合计 row; the loop has
            // already skipped the header.
            listed += !first.isEmpty() && first != QStringLiteral("合计") ? 1 : 0;
        }
        EXPECT_EQ(listed, rows);
    }
}

struct GrowthCase {
    // The expected size of one report. gridRows includes the header, so 16 products plus the total
    // row fill 18 grid rows.
    QString kind;
    int rows;
    int gridRows;
    int totalRow; // 0: the kind writes nothing under its rows
};

// Runs several reports in one window, so each must set its own grid size whatever size the report
// before it left.
TEST_F(StatisticsWindowTest, GridGrowsSoThatEveryRowAndTheTotalRowFit) {
    // Gives 17 出库 and 2 入库 moves, so the filter text decides between 17 and 19 listed rows, and 19
    // materials for the stock report.
    for (int i = 0; i < 19; ++i) {
        addRecord(data::alias::stockMoves,
                  testing_support::stockMoveRecord(
                      QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                      QStringLiteral("2024年3月05日"),
                      i < 17 ? QStringLiteral("出库") : QStringLiteral("入库")));
        addRecord(data::alias::materials,
                  testing_support::materialRecord(QStringLiteral("M"), QString(), QString(),
                                                  QString(), i < 16 ? 1.0 : 2.0));
    }
    open();
    const QDate day(2024, 3, 5);
    struct Run {
        GrowthCase expected;
        QString filterText;
    };
    // 17 moves and the header just fill the 18 rows; 19 moves need 20. The material stock report
    // ends at 21 for 19 rows, one more than rows and header take.
    const std::vector<Run> runs{
        {{productMove, 17, 18, 0}, QStringLiteral("出库")},
        {{productMove, 19, 20, 0}, QString()},
        {{materialStock, 19, 21, 0}, QString()},
    };
    for (const Run& r : runs) {
        run(r.expected.kind, day, day, r.filterText);
        EXPECT_EQ(grid().gridRowCount(), r.expected.gridRows) << r.expected.rows;
        EXPECT_FALSE(grid().gridGetCell(r.expected.rows, 0).isEmpty());
    }

    // The kinds with totals: 16 rows fit, 17 give 19 grid rows, 18 give 21.
    for (const GrowthCase& c : std::vector<GrowthCase>{
             {productStock, 16, 18, 17}, {productStock, 17, 19, 18}, {productStock, 18, 21, 19}}) {
        // recordCount() works on the selected table, and the report run in between may have
        // selected another. The loop only tops the products up from 16 to 17 to 18; nothing is
        // deleted between cases.
        platform::selectTable(data::alias::products);
        while (platform::recordCount() < c.rows)
            addProduct(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 1, 1,
                       QStringLiteral("2"));
        run(c.kind);
        EXPECT_EQ(grid().gridRowCount(), c.gridRows) << c.rows;
        // Each product is worth 1 × 1 × 2, so 16 of them give 32.00 in the total row, which stands
        // directly under the last product.
        EXPECT_EQ(grid().gridGetCell(c.totalRow, 7), platform::toText(2.0 * c.rows, 2)) << c.rows;
    }

    // A new report starts again from 18 rows.
    run(salesAmount);
    EXPECT_EQ(grid().gridRowCount(), 18);
}

TEST_F(StatisticsWindowTest, DoubleClickOnColumnZeroShowsTheStockOfThatColour) {
    addProduct(QStringLiteral("A100"), QStringLiteral("黑"), QStringLiteral("40"), 1, 3,
               QStringLiteral("1"));
    addProduct(QStringLiteral("B200"), QStringLiteral("白"), QStringLiteral("40"), 1, 4,
               QStringLiteral("1"));
    addProduct(QStringLiteral("A100"), QStringLiteral("白"), QStringLiteral("41"), 1, 5,
               QStringLiteral("1"));
    open();
    run(productStock);

    // A double click outside column 0 must leave all three products listed.
    grid().gridDoubleClickCell(2, 1);
    EXPECT_EQ(columnTexts(0, 3), (QStringList{"A100", "B200", "A100"}));

    // Row 3 holds the second A100. Both A100 records stay, with stock 3 and 5, and B200 goes. The
    // total moves up to row 3, where its first cell is empty and its last is 3 × 1 + 5 × 1 = 8.00.
    grid().gridDoubleClickCell(3, 0);
    EXPECT_EQ(columnTexts(0, 3), (QStringList{"A100", "A100", ""}));
    EXPECT_EQ(columnTexts(4, 2), (QStringList{"3", "5"}));
    EXPECT_EQ(grid().gridGetCell(3, 7), QStringLiteral("8.00"));
    EXPECT_EQ(kinds().currentText(), productStock);

    // The header holds no colour: the header alone.
    grid().gridDoubleClickCell(0, 0);
    EXPECT_EQ(grid().gridGetCell(1, 0), QString());
    EXPECT_EQ(grid().gridGetCell(0, 0), QStringLiteral("货号"));
}

// The printed page counts from 1 and puts the title in row 1. Grid row 0 therefore becomes page
// row 2, and grid column 7 becomes page column 8.
TEST_F(StatisticsWindowTest, PrintShowsTheCompanyAndKindAsTitleAndTheGridAsShown) {
    addProduct(QStringLiteral("A100"), QStringLiteral("黑"), QStringLiteral("40"), 2, 3,
               QStringLiteral("1.5"));
    open();
    run(productStock);
    control<QPushButton>("打印按钮").click();

    // ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& page = printed.front();
    EXPECT_EQ(page.cellText(1, 1), QStringLiteral("鞋业公司成品库存统计表"));
    EXPECT_EQ(page.cellText(2, 1), QStringLiteral("货号"));
    EXPECT_EQ(page.cellText(2, 8), QStringLiteral("合计"));
    EXPECT_EQ(page.cellText(3, 1), QStringLiteral("A100"));
    // 2 units × 3 in stock × 1.5 cost is 9.00; with one product the total in the next row is the
    // same.
    EXPECT_EQ(page.cellText(3, 8), QStringLiteral("9.00"));
    EXPECT_EQ(page.cellText(4, 8), QStringLiteral("9.00"));
}

} // namespace
} // namespace statistics_tests
