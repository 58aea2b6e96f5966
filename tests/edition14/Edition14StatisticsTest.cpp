// Edition 1.4's statistics window on the 1.x tables: the kinds offered to and run
// for the administrator only, each kind's header and row, the day range, the exact
// name filters, order and purchase lines by the cells their captions name, the
// stock colours, the "合计" row, the drill-down and the print title.

#include "data/Program.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "edition14/StatisticsWindow.h"
#include "fixture/Fixture.h"
#include "fixture/PurchasingBuilders.h"
#include "fixture/QueryWindows.h"
#include "fixture/RecordBuilders.h"
#include "fixture/StatisticsBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/Windows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace {

using testing_support::controlOf;

// Drives the statistics window through its own controls and reads the answers back from its grid.
// A test stores records with the builders, open() creates the window, and run() chooses a kind,
// sets the days and the filter text and presses the query button. row() and listed() then return
// grid texts for comparison with literal rows. The kind names below serve as combo items, as keys
// of the test tables and as part of the print title, so they must match the window's texts
// exactly.
const QString productStock = QStringLiteral("成品库存统计表");
const QString materialStock = QStringLiteral("原材料库存统计表");
const QString salesAmount = QStringLiteral("销货单金额统计表");
const QString productMove = QStringLiteral("成品出入库库存统计表");
const QString materialMove = QStringLiteral("原料出入库库存统计表");
const QString salesQuantity = QStringLiteral("销售数量金额统计");
const QString materialPurchase = QStringLiteral("原材料采购数量金额统计");
const QString contracts = QStringLiteral("销售合同统计");

// Compared with the combo as a list, so the order counts too. Comments that number the kinds count
// from 1 here: 6 is salesQuantity and 7 is materialPurchase.
const QStringList everyKind{productStock, materialStock, salesAmount,      productMove,
                            materialMove, salesQuantity, materialPurchase, contracts};

// 12632256 is 0xC0C0C0, the same amount of each colour.
constexpr int grey = 12632256;
// 16711680 is 0xFF0000. Blue sits in the high byte, as in a Windows COLORREF, and not in the low
// byte as in an RGB value.
constexpr int blue = 16711680;

// A document date of 2024 as the 1.x documents store it.
QString day(int month, int dayOfMonth) {
    return data::formatDocumentDate(QDate(2024, month, dayOfMonth));
}

// An order line of the 1.4 sales grid: 货号, 颜色, 尺码, 单件数量 2, 件数 3, 总数量 6,
// 单价, 金额, 备注.
QStringList orderLine(const QString& article, const QString& name, const QString& size,
                      const QString& price, const QString& amount, const QString& remark = {}) {
    // The quantity is fixed at 2 × 3 = 6, while price and amount are passed as separate texts and
    // not calculated. The caller keeps them in step, as with price 50 and amount 300.
    return {article, name, size, "2", "3", "6", price, amount, remark};
}

// A raw-material line of the 1.4 purchase grid: 颜色 empty, 品名, 规格型号, 单位 米, 数量,
// 单价, 合计金额, 备注.
QStringList purchaseLine(const QString& name, const QString& size, const QString& price,
                         const QString& amount, const QString& remark = {}) {
    // With the fixed quantity of 10, price 5 goes with amount 50 and price 8 with amount 80.
    // Nothing here calculates the amount.
    return {"", name, size, "米", "10", price, amount, remark};
}

class Edition14StatisticsTest : public testing_support::InstallationTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }
    void TearDown() override {
        // The window goes first, while the installation and its tables that it works on still
        // exist.
        window.reset();
        InstallationTest::TearDown();
    }

    // A second call replaces the window. The new one is created before the old one is destroyed,
    // because the assignment evaluates its right side first.
    void open() { window = platform::createWindow<edition14::StatisticsWindow>(); }
    QComboBox& kinds() { return controlOf<QComboBox>(*window, QStringLiteral("搜索条件组合框")); }
    QComboBox& filter() { return controlOf<QComboBox>(*window, QStringLiteral("客户组合框")); }
    platform::ItemGridControl& grid() {
        return controlOf<platform::ItemGridControl>(*window, QStringLiteral("高级表格1"));
    }
    QStringList items(const QComboBox& combo) {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i);
        return texts;
    }
    // Chooses without querying, for checks of what the choice alone does to the grid.
    void choose(const QString& kind) {
        testing_support::chooseItem(*window, QStringLiteral("搜索条件组合框"), kind);
    }
    // Chooses the kind, sets the days and the filter text, and presses 开始查询.
    void run(const QString& kind, const QDate& first = QDate(2000, 1, 1),
             const QDate& last = QDate(2100, 1, 1), const QString& filterText = {}) {
        // The kind comes before the filter text because a kind with a name list refills that
        // combo, and the text must still be in it when the button is pressed. The default days
        // span 2000 to 2100, which takes in all the 2024 records.
        choose(kind);
        controlOf<QDateEdit>(*window, QStringLiteral("启日期框")).setDate(first);
        controlOf<QDateEdit>(*window, QStringLiteral("止日期框")).setDate(last);
        filter().setEditText(filterText);
        controlOf<QPushButton>(*window, QStringLiteral("开始查询按钮")).click();
    }
    QStringList row(int r) {
        QStringList texts;
        // Takes the full width of the grid, so a comparison also fails on a column too many or too
        // few. Row 0 is the header.
        for (int column = 0; column < grid().gridColumnCount(); ++column)
            texts << grid().gridGetCell(r, column);
        return texts;
    }
    // Column `column` of the rows listed, from row 1 down to the first empty cell.
    QStringList listed(int column) {
        QStringList texts;
        // An empty cell ends the list even if rows follow, so the column must be one that is
        // filled in each expected row. For the sales amounts, column 0 includes the "合计" row,
        // while column 2 stops before it.
        for (int r = 1; r < grid().gridRowCount() && !grid().gridGetCell(r, column).isEmpty(); ++r)
            texts << grid().gridGetCell(r, column);
        return texts;
    }

    std::unique_ptr<edition14::StatisticsWindow> window;
};

TEST_F(Edition14StatisticsTest, OnlyTheAdministratorIsOfferedTheKindsAndMayRunThem) {
    testing_support::givenOlderProduct("A100", "黑", "40", 7);
    for (const int role : {data::roleAdministrator, data::roleSales, data::roleStore}) {
        SCOPED_TRACE(role);
        // Set before open(), since the list of kinds is checked on the freshly created window.
        data::program().currentRole = role;
        open();
        const bool offered = role == data::roleAdministrator;
        EXPECT_EQ(items(kinds()), offered ? everyKind : QStringList());
        // No kind is selected at the start, so a user has to choose one before a query means
        // anything.
        EXPECT_EQ(kinds().currentIndex(), -1);
        EXPECT_FALSE(filter().isEnabled());

        // A kind that reached the list some other way runs for the administrator only.
        if (!offered)
            kinds().addItem(productStock);
        // A mark to show that the grid is emptied. For the other roles the cell must end up empty,
        // so a refused query also removes what was listed before, instead of leaving it in view.
        grid().gridSetCell(1, 1, QStringLiteral("x"));
        run(productStock);
        EXPECT_EQ(grid().gridGetCell(1, 0), offered ? QStringLiteral("A100") : QString());
        EXPECT_EQ(grid().gridGetCell(1, 1), offered ? QStringLiteral("黑") : QString());

        // Nor does a double-click on an article list its stock.
        if (!offered)
            grid().gridSetCell(1, 0, QStringLiteral("A100"));
        // The article A100 exists in the stock, so a drill-down that ignored the role would write
        // 黑 beside it. For the administrator 黑 is there before and after.
        grid().gridDoubleClickCell(1, 0);
        EXPECT_EQ(grid().gridGetCell(1, 1), offered ? QStringLiteral("黑") : QString());
    }
}

// One kind with the complete header row and first data row it must show for the records stored by
// the test.
struct KindCase {
    QString kind;
    QStringList header;
    QStringList firstRow;
    int width; // of every column; 0 where the kind sets none
};

TEST_F(Edition14StatisticsTest, EachKindShowsItsHeaderAndOneRowPerRecord) {
    testing_support::givenOlderProduct("A100", "黑", "40", 7, "样品");
    testing_support::givenOlderMaterial("羊皮", "2mm", 10, "进口");
    testing_support::givenOlderOrder({.number = 202403010001,
                                      .date = day(3, 1),
                                      .total = 300,
                                      .lines = {orderLine("A100", "黑", "40", "50", "300")}});
    testing_support::givenRecord(data::alias::stockMoves,
                                 testing_support::stockMoveRecord("A100", "黑", "40", day(3, 1)));
    testing_support::givenOlderMaterialMove("羊皮", "2mm", day(3, 1));
    testing_support::givenOlderPurchase(202403010001, day(3, 1), "皮革厂",
                                        {purchaseLine("羊皮", "2mm", "5", "50")});
    testing_support::givenContract("张三", "2024年03月01日", 500);
    // The amounts differ in form: the sales amounts show the order total 300 as 300.00, while the
    // line kinds and the contracts show 50, 300 or 500 without decimals. The unit of salesQuantity
    // is empty because an order line has no cell for it.
    const std::vector<KindCase> cases{
        {productStock,
         {"货号", "颜色", "尺码", "单位", "数量", "备注"},
         {"A100", "黑", "40", "双", "7", "样品"},
         133},
        {materialStock,
         {"原料名称", "规格型号", "单位", "数量", "备注"},
         {"羊皮", "2mm", "米", "10", "进口"},
         160},
        {salesAmount,
         {"销货单编号", "单据日期", "客户姓名", "联系电话", "单位地址", "销货单总价", "经 手 人"},
         {"202403010001", day(3, 1), "张三", "13800000001", "城东鞋店", "300.00", "小李"},
         0},
        {productMove,
         {"货号", "颜色", "尺码", "单位", "出库数量", "入库数量", "库存数量", "日期", "经手人",
          "出入库", "备注", "编码"},
         {"A100", "黑", "40", "双", "1", "", "9", day(3, 1), "老板", "出库", "销售出库", "1"},
         80},
        {materialMove,
         {"原料名称", "原料型号", "单位", "出库数量", "入库数量", "剩余数量", "记录日期", "经手人",
          "出入库", "备注"},
         {"羊皮", "2mm", "米", "2", "", "8", day(3, 1), "老板", "出库", "生产出库"},
         80},
        {salesQuantity,
         {"客户名称", "日期", "产品名称", "规格型号", "单位", "单价", "总价"},
         {"张三", day(3, 1), "黑", "40", "", "50", "300"},
         0},
        {materialPurchase,
         {"客户名称", "日期", "产品名称", "规格型号", "单位", "单价", "总价"},
         {"皮革厂", day(3, 1), "羊皮", "2mm", "米", "5", "50"},
         0},
        {contracts,
         {"公司名称", "订货时间", "交货时间", "联系电话", "合同价格"},
         {"张三", "2024年03月01日", "2024-04-01", "010-1", "500"},
         160},
    };
    // One window serves all the kinds, so each choice has to replace the header and rows of the
    // kind before it. The width changes on the way, for example from 6 columns to 5 and then to 7.
    open();
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        // The kind's header as chosen (the rows may widen a column to fit them).
        choose(c.kind);
        EXPECT_EQ(row(0), c.header);
        // The width stands in the loop condition, so a kind with 0 skips the check altogether.
        for (int column = 0; c.width > 0 && column < c.header.size(); ++column)
            EXPECT_EQ(grid().columnWidth(column), c.width) << column;
        run(c.kind);
        EXPECT_EQ(row(0), c.header);
        EXPECT_EQ(row(1), c.firstRow);
        // Only the sales amounts write their "合计" row under the last one.
        EXPECT_EQ(grid().gridGetCell(2, 0),
                  c.kind == salesAmount ? QStringLiteral("合计") : QString());
    }
}

// A kind that obeys the day range, with the grid column in which its date appears.
struct DatedKind {
    QString kind;
    int dateColumn;
    bool contractDate = false; // the contract's padded 签订时间
};

// Contracts pad month and day to two digits, so 1 March 2024 is 2024年03月01日. The same function
// makes the stored text and the expected text, which keeps the two in one form.
QString storedDate(const QDate& date, bool contractDate) {
    return contractDate ? date.toString(QStringLiteral("yyyy年MM月dd日"))
                        : data::formatDocumentDate(date);
}

TEST_F(Edition14StatisticsTest, TheDayRangeKeepsWholeDaysBothEndsIncluded) {
    // The range used below is 1 to 3 March. 28 February and 4 March lie outside it, and the first
    // and third of March test its two ends.
    const std::vector<QDate> days{QDate(2024, 2, 28), QDate(2024, 3, 1), QDate(2024, 3, 2),
                                  QDate(2024, 3, 3), QDate(2024, 3, 4)};
    int serial = 0;
    for (const QDate& date : days) {
        const QString stored = data::formatDocumentDate(date);
        // Builds a number of the usual form from day and serial: the first is 20240228 × 10000 + 1
        // = 202402280001. Twelve digits fit exactly in a double.
        const double number = date.toString("yyyyMMdd").toDouble() * 10000 + ++serial;
        testing_support::givenOlderOrder(
            {.number = number, .date = stored, .lines = {orderLine("A100", "黑", "40", "1", "6")}});
        testing_support::givenRecord(data::alias::stockMoves,
                                     testing_support::stockMoveRecord("A100", "黑", "40", stored));
        testing_support::givenOlderMaterialMove("羊皮", "2mm", stored);
        testing_support::givenOlderPurchase(number, stored, "皮革厂",
                                            {purchaseLine("羊皮", "2mm", "5", "50")});
        testing_support::givenContract("张三", storedDate(date, true), 500);
    }
    // The two stock kinds are absent because they have no date column.
    const std::vector<DatedKind> cases{{salesAmount, 1},      {productMove, 7},
                                       {materialMove, 6},     {salesQuantity, 1},
                                       {materialPurchase, 1}, {contracts, 1, true}};
    open();
    for (const DatedKind& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        run(c.kind, QDate(2024, 3, 1), QDate(2024, 3, 3));
        QStringList firstToThird;
        for (const int d : {1, 2, 3})
            firstToThird << storedDate(QDate(2024, 3, d), c.contractDate);
        EXPECT_EQ(listed(c.dateColumn), firstToThird);

        // A range whose first day is after its last finds nothing; the ends are not swapped. It
        // also shows that the three rows of the query before are removed.
        run(c.kind, QDate(2024, 3, 3), QDate(2024, 3, 1));
        EXPECT_EQ(listed(c.dateColumn), QStringList());
    }
}

TEST_F(Edition14StatisticsTest, NamesFilterExactlyAndTheComboIsRefilledForEachNamedKind) {
    // The names contain one another, 张 in 张三 in 张三丰 and 皮革 in 皮革厂, so a match by part of the name
    // would list too many rows. 李四 is a customer without documents and 张 has documents but no
    // customer record, which shows that the combo is filled from the customer table and not from
    // the orders.
    testing_support::givenCustomer("张三", "1", "a");
    testing_support::givenCustomer("张三丰", "2", "b");
    testing_support::givenCustomer("李四", "3", "c");
    testing_support::givenSupplier("皮革厂", "d", 0);
    testing_support::givenSupplier("皮革", "e", 0);
    // Runs on from the orders to the purchases, which get 4 and 5, and doubles as the price of the
    // contracts.
    int serial = 0;
    for (const char* customer : {"张三", "张三丰", "张"}) {
        testing_support::givenOlderOrder(
            {.number = 202403010000.0 + ++serial,
             .date = day(3, 1),
             .customer = QString::fromUtf8(customer),
             .lines = {orderLine("A100", QString::fromUtf8(customer), "40", "1", "6")}});
        testing_support::givenContract(QString::fromUtf8(customer), "2024年03月01日", serial);
    }
    for (const char* supplier : {"皮革厂", "皮革"})
        testing_support::givenOlderPurchase(
            202403010000.0 + ++serial, day(3, 1), QString::fromUtf8(supplier),
            {purchaseLine(QString::fromUtf8(supplier), "2mm", "5", "50")});
    testing_support::givenRecord(data::alias::stockMoves,
                                 testing_support::stockMoveRecord("A100", "黑", "40", day(3, 1)));
    const QStringList customers{"张三", "张三丰", "李四"};
    open();

    // Kinds 6, 7 and 6 again: each refills the combo from its own table.
    run(salesQuantity, QDate(2024, 3, 1), QDate(2024, 3, 1), "张三");
    EXPECT_TRUE(filter().isEnabled());
    EXPECT_EQ(items(filter()), customers);
    EXPECT_EQ(listed(0), QStringList{"张三"});
    run(materialPurchase, QDate(2024, 3, 1), QDate(2024, 3, 1), "皮革");
    EXPECT_EQ(items(filter()), (QStringList{"皮革厂", "皮革"}));
    // Column 2 is the product name. The purchases were stored with the supplier's name there, so
    // it tells whose line is listed.
    EXPECT_EQ(listed(2), QStringList{"皮革"});
    run(salesQuantity, QDate(2024, 3, 1), QDate(2024, 3, 1));
    EXPECT_EQ(items(filter()), customers);
    // Without a filter text 张 is listed as well, although the combo does not offer it.
    EXPECT_EQ(listed(0), (QStringList{"张三", "张三丰", "张"}));

    run(contracts, QDate(2024, 3, 1), QDate(2024, 3, 1), "张三丰");
    EXPECT_EQ(items(filter()), customers);
    EXPECT_EQ(listed(0), QStringList{"张三丰"});

    // The kinds without a name list leave the combo as it was and ignore its text.
    run(productMove, QDate(2024, 3, 1), QDate(2024, 3, 1), "张三");
    EXPECT_TRUE(filter().isEnabled());
    EXPECT_EQ(items(filter()), customers);
    EXPECT_EQ(listed(0), QStringList{"A100"});
    run(salesAmount, QDate(2024, 3, 1), QDate(2024, 3, 1), "张三");
    EXPECT_EQ(items(filter()), customers);
    EXPECT_EQ(listed(2), (QStringList{"张三", "张三丰", "张"}));
}

// The remarks 左脚\偏大 and 急\件 contain the character that separates the cells of a stored row. The
// remark is the last cell, so the extra piece falls behind price and amount and must not disturb
// the columns shown.
TEST_F(Edition14StatisticsTest, OrderAndPurchaseLinesShowTheCellsTheirCaptionsName) {
    // Three filled rows, three empty ones and the total row; a voided order is listed.
    testing_support::givenOlderOrder(
        {.number = 202403010001,
         .date = day(3, 1),
         .total = 600,
         .lines = {orderLine("A100", "黑", "40", "50", "300", "左脚\\偏大"),
                   orderLine("A100", "白", "41", "30", "180"),
                   orderLine("B200", "红", "38", "20", "120")}});
    testing_support::givenOlderOrder({.number = 202403010002,
                                      .date = day(3, 1),
                                      .customer = "李四",
                                      .total = 60,
                                      .lines = {orderLine("C300", "蓝", "39", "10", "60")},
                                      .state = data::stateVoided});
    // Two filled rows and four empty rows of eight backslashes.
    testing_support::givenOlderPurchase(
        202403010001, day(3, 1), "皮革厂",
        {purchaseLine("羊皮", "2mm", "5", "50", "急\\件"), purchaseLine("牛皮", "3mm", "8", "80")});
    open();

    // Counted from 0, the columns after the date take cells 1 and 2 of the order line, an empty
    // unit, then cells 6 and 7: 黑, 40, 50 and 300 from the first line. The article in cell 0 does
    // not appear.
    run(salesQuantity);
    EXPECT_EQ(row(1), (QStringList{"张三", day(3, 1), "黑", "40", "", "50", "300"}));
    EXPECT_EQ(row(2), (QStringList{"张三", day(3, 1), "白", "41", "", "30", "180"}));
    EXPECT_EQ(row(3), (QStringList{"张三", day(3, 1), "红", "38", "", "20", "120"}));
    EXPECT_EQ(row(4), (QStringList{"李四", day(3, 1), "蓝", "39", "", "10", "60"}));
    // Three lines of the first order and one of the second. Empty item rows and the order's own
    // total row add nothing.
    EXPECT_EQ(listed(0).size(), 4);

    // A purchase line has its unit in cell 3 and price and amount in cells 5 and 6, one place
    // earlier than in an order line.
    run(materialPurchase);
    EXPECT_EQ(row(1), (QStringList{"皮革厂", day(3, 1), "羊皮", "2mm", "米", "5", "50"}));
    EXPECT_EQ(row(2), (QStringList{"皮革厂", day(3, 1), "牛皮", "3mm", "米", "8", "80"}));
    EXPECT_EQ(listed(0).size(), 2);

    run(salesAmount);
    EXPECT_EQ(listed(0), (QStringList{"202403010001", "202403010002", "合计"}));
    // The voided order counts too: 600 + 60 = 660. Row 3 is the total row below the two orders.
    EXPECT_EQ(grid().gridGetCell(3, 5), QStringLiteral("660.00"));
}

TEST_F(Edition14StatisticsTest, StockAboveAHundredIsGreyAndNoneIsBlue) {
    // Stock and expected colour, with -1 for a row that gets neither. The limits are strict:
    // exactly 100 is not grey, and a negative stock is not blue.
    const std::vector<std::pair<double, int>> cases{
        {150, grey}, {100, -1}, {5, -1}, {0, blue}, {-3, -1}};
    for (const auto& [stock, colour] : cases)
        testing_support::givenOlderProduct("A100", "黑", platform::toText(stock), stock);
    open();
    run(productStock);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        const int r = int(i) + 1;
        // The first and the last column are checked, so a colour set on one cell alone would fail.
        EXPECT_EQ(grid().gridBackColour(r, 0), cases[i].second);
        EXPECT_EQ(grid().gridBackColour(r, 5), cases[i].second);
    }
}

TEST_F(Edition14StatisticsTest, TheTotalRowFollowsTheLastOrderAndTheGridGrowsToHoldIt) {
    // (orders, rows of the grid): one row appended from the 17th order on, one more
    // from the 18th.
    const std::vector<std::pair<int, int>> cases{{17, 19}, {20, 23}};
    // Kept across the cases, because the orders stay stored: the second case adds three to the 17
    // already there.
    int stored = 0;
    for (const auto& [orders, rows] : cases) {
        SCOPED_TRACE(orders);
        while (stored < orders) {
            ++stored;
            testing_support::givenOlderOrder(
                {.number = 202403010000.0 + stored, .date = day(3, 1), .total = 10});
        }
        open();
        run(salesAmount);
        EXPECT_EQ(listed(0).size(), orders + 1);
        // The LL suffix is needed because the number is too large for a 32-bit int. For 17 orders
        // the last one is 202403010017.
        EXPECT_EQ(grid().gridGetCell(orders, 0), QString::number(202403010000LL + orders));
        EXPECT_EQ(grid().gridGetCell(orders + 1, 0), QStringLiteral("合计"));
        EXPECT_EQ(grid().gridGetCell(orders + 1, 5), QString::number(orders * 10) + ".00");
        EXPECT_EQ(grid().gridRowCount(), rows);
    }
}

TEST_F(Edition14StatisticsTest, ADoubleClickInColumnZeroListsTheStockOfThatArticle) {
    testing_support::givenOlderProduct("A100", "黑", "40", 150);
    testing_support::givenOlderProduct("B200", "白", "40", 4);
    testing_support::givenOlderProduct("A100", "白", "41", 0);
    // An article named like the order number below, so that a double-click on that order has stock
    // to find.
    testing_support::givenOlderProduct("202403010001", "红", "39", 1);
    testing_support::givenOlderOrder({.number = 202403010001, .date = day(3, 1), .total = 10});
    open();
    run(productStock);

    // A double-click outside column 0 leaves the list as it is.
    grid().gridDoubleClickCell(1, 1);
    EXPECT_EQ(listed(0), (QStringList{"A100", "B200", "A100", "202403010001"}));

    // Row 3 is the second A100. Both records of that article are listed in stored order without
    // B200 between them, and the colours follow the new rows: 150 is grey, 0 is blue.
    grid().gridDoubleClickCell(3, 0);
    EXPECT_EQ(listed(1), (QStringList{"黑", "白"}));
    EXPECT_EQ(grid().gridBackColour(1, 0), grey);
    EXPECT_EQ(grid().gridBackColour(2, 0), blue);

    // Column 0 of any kind: an order number that is also an article.
    run(salesAmount);
    grid().gridDoubleClickCell(1, 0);
    EXPECT_EQ(row(0), (QStringList{"货号", "颜色", "尺码", "单位", "数量", "备注"}));
    EXPECT_EQ(listed(1), QStringList{"红"});
    // The grid now shows the stock header while the combo still names the sales amounts, so the
    // selected kind does not tell what the grid holds after a drill-down.
    EXPECT_EQ(kinds().currentText(), salesAmount);
}

TEST_F(Edition14StatisticsTest, ThePrintIsTitledWithTheCompanyAndTheKind) {
    testing_support::givenOlderOrder({.number = 202403010001, .date = day(3, 1), .total = 10});
    open();
    run(salesAmount);
    controlOf<QPushButton>(*window, QStringLiteral("打印按钮")).click();

    // Stops the test when nothing was printed, because front() on an empty container is undefined.
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& page = printed.front();
    EXPECT_EQ(page.cellText(1, 1), QStringLiteral("Zoven鞋业有限公司销货单金额统计表"));
    // The title takes the first row of the page, so a grid row r is printed in page row r + 2: the
    // header in 2, the order in 3 and the total in 4.
    EXPECT_EQ(page.cellText(2, 1), QStringLiteral("销货单编号"));
    EXPECT_EQ(page.cellText(3, 1), QStringLiteral("202403010001"));
    EXPECT_EQ(page.cellText(4, 1), QStringLiteral("合计"));
}

} // namespace
