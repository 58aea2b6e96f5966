// The result grids of the query, list and report windows: a list longer than the
// grid shows from its first row, the scroll bar at its top, whatever the user had
// scrolled to before; and every column is wide enough for the longest text the
// list puts there, though never narrower than its layout's width.

#include "accounts/LedgerQueryWindow.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "fixture/GridMeasures.h"
#include "fixture/PurchasingBuilders.h"
#include "fixture/QueryWindows.h"
#include "fixture/RecordBuilders.h"
#include "fixture/ReturnBuilders.h"
#include "platform/ResultGrid.h"
#include "platform/TextServices.h"
#include "purchasing/PurchaseListWindow.h"
#include "returns/ReturnQueryWindow.h"
#include "sales/OrderQueryWindow.h"
#include "statistics/StatisticsWindow.h"
#include "stock/StockViewWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

namespace {

constexpr int listed = 30; // records per table: more than any of the grids shows at once

const QString customer = QStringLiteral("东莞市长安镇锦厦三洲鞋材批发商行");
const QString customerPhone = QStringLiteral("0769-85331234-8008");
const QString maker = QStringLiteral("温州市鹿城区宏达皮革制品有限公司");
const QString bank = QStringLiteral("中国工商银行东莞长安支行");
const QString longDate = QStringLiteral("2024年1月05日15时45分");

using testing_support::controlOf;
using testing_support::WindowOpener;
using testing_support::WindowStep;

void chooseKind(QWidget& window, const char* comboName, const QString& kind) {
    testing_support::chooseItem(window, QString::fromUtf8(comboName), kind);
}

// One result list of a window: the window opened on its range with its kind or mode
// chosen, and what the user does to list it.
struct ResultList {
    QString name;
    WindowOpener open;
    WindowStep list;
    QString grid = QStringLiteral("高级表格1");
};

WindowStep clicking(const char* button) {
    return [button](QWidget& window) {
        controlOf<QAbstractButton>(window, QString::fromUtf8(button)).click();
    };
}

// January and February: the sales and purchases, and the returns.
template <class Window> WindowOpener opener(WindowStep step = [](QWidget&) {}) {
    return testing_support::openOnDays<Window>(QDate(2024, 1, 1), QDate(2024, 2, 28), step);
}

ResultList ledger(const QString& kind) {
    return {QStringLiteral("应收应付管理窗口 ") + kind,
            opener<accounts::LedgerQueryWindow>(
                [kind](QWidget& window) { chooseKind(window, "搜索条件组合框", kind); }),
            clicking("开始查询按钮")};
}

ResultList report(const QString& kind) {
    return {QStringLiteral("系统统计窗口 ") + kind,
            opener<statistics::StatisticsWindow>(
                [kind](QWidget& window) { chooseKind(window, "搜索条件组合框", kind); }),
            clicking("开始查询按钮")};
}

ResultList stockView(const QString& kind) {
    return {QStringLiteral("查看库房 ") + kind,
            opener<stock::StockViewWindow>(
                [kind](QWidget& window) { chooseKind(window, "分类组合框", kind); }),
            clicking("查询按钮"), QStringLiteral("订单高级表格")};
}

ResultList orderQuery() {
    return {QStringLiteral("订单查询"), opener<sales::OrderQueryWindow>(),
            clicking("开始查询按钮")};
}

ResultList statement() {
    return {QStringLiteral("订单查询 对账单"), opener<sales::OrderQueryWindow>([](QWidget& window) {
                controlOf<QCheckBox>(window, QStringLiteral("对账单选择框")).click();
            }),
            clicking("开始查询按钮")};
}

ResultList returnQuery() {
    return {QStringLiteral("退单查询"), opener<returns::ReturnQueryWindow>(),
            clicking("开始查询按钮")};
}

ResultList purchaseList() {
    return {QStringLiteral("采购管理窗口"), opener<purchasing::PurchaseListWindow>(),
            clicking("开始查询按钮")};
}

// Every list a result grid shows: each layout of each window.
std::vector<ResultList> everyResultList() {
    std::vector<ResultList> lists{orderQuery(), statement(), returnQuery(), purchaseList()};
    for (const char* kind : {"应收账款", "应付账款", "现金银行日记账"})
        lists.push_back(ledger(QString::fromUtf8(kind)));
    lists.push_back({QStringLiteral("应收应付管理窗口 客户欠款表"),
                     opener<accounts::LedgerQueryWindow>(), clicking("客户欠款选择框")});
    for (const char* kind :
         {"成品库存统计表", "原材料库存统计表", "销货单金额统计表", "成品出入库库存统计表",
          "原料出入库库存统计表", "销售数量金额统计", "原材料采购数量金额统计", "销售毛利统计"})
        lists.push_back(report(QString::fromUtf8(kind)));
    lists.push_back(stockView(QStringLiteral("成品")));
    lists.push_back(stockView(QStringLiteral("原料")));
    return lists;
}

class ResultGridWindowsTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        data::program().currentSettings.paperLayout = data::paperThirds;
        givenRecords();
    }

    // Long names, numbers and dates in every table a result list reads.
    void givenRecords() {
        using testing_support::givenRecord;
        const QString material = QStringLiteral("进口头层黄牛皮革");
        const QString shoe = QStringLiteral("男士真皮商务休闲系带皮鞋");
        testing_support::givenCustomer(customer, customerPhone,
                                       QStringLiteral("广东省东莞市长安镇"));
        givenRecord(data::alias::accountBalances, {bank, 123456.78});
        testing_support::givenSupplier(maker, QStringLiteral("浙江省温州市鹿城区"), -375000);
        for (int i = 1; i <= listed; ++i) {
            testing_support::givenOrder(
                {.day = 5,
                 .serial = i,
                 .customer = customer,
                 .phone = customerPhone,
                 .items = {{QStringLiteral("QX2024春季新款"), shoe, QStringLiteral("39-44码"), 12,
                            100, 1234.5, QStringLiteral("运费另付，月底结清")}}});
            testing_support::givenReturn(QString::number(202402050000LL + i), customer,
                                         customerPhone, QStringLiteral("2024年2月05日"),
                                         QStringLiteral("不入库"),
                                         {{"QX2024春季新款", shoe, "39-44码", "12", "1", "12",
                                           "1234.5", "14814", "质量问题"}});
            platform::PositionalValues purchaseRecord{
                202401050000.0 + i,
                QStringLiteral("2024年1月05日"),
                longDate,
                QStringLiteral("鞋业公司"),
                maker,
                QString(),
                QString(),
                QString(),
                QStringLiteral("采购部管理员"),
                QString(),
                data::buildItemText({material, QStringLiteral("1.2-1.4mm"),
                                     QStringLiteral("荔枝纹棕色"), QStringLiteral("平方英尺"),
                                     "1000", "12.5", "12500", QStringLiteral("加急")})};
            purchaseRecord.insert(purchaseRecord.end(), 11, QString());
            purchaseRecord.insert(purchaseRecord.end(),
                                  {12500.0, QStringLiteral("已入库"), QStringLiteral("原料"),
                                   data::paperThirds, QStringLiteral("未结算")});
            givenRecord(data::alias::purchases, purchaseRecord);
            givenRecord(data::alias::payables,
                        {202401050000.0 + i, QStringLiteral("2024年1月05日"), longDate, maker,
                         QString(), QString(), QString(), QStringLiteral("采购部管理员"), bank,
                         QVariant(), 12500.0, -12500.0 * i, QStringLiteral("采购") + maker,
                         QStringLiteral("贷"), QString()});
            givenRecord(data::alias::journal,
                        {bank, longDate, 20240105000.0 + i, QStringLiteral("收款") + customer,
                         123456.78, QVariant(), QStringLiteral("借"), 123456.78 * i});
            givenRecord(data::alias::products,
                        {QStringLiteral("QX2024春季新款%1").arg(i), shoe, QStringLiteral("39-44码"),
                         12.0, QStringLiteral("双"), 150.0,
                         QStringLiteral("QX-2024-SPRING-%1").arg(i), QStringLiteral("268.5"),
                         QStringLiteral("198.75"), QStringLiteral("展厅样品")});
            givenRecord(data::alias::materials,
                        {material, QStringLiteral("1.2-1.4mm"), QStringLiteral("荔枝纹棕色"),
                         QStringLiteral("平方英尺"), 1000.0 * i, QStringLiteral("加急")});
            givenRecord(data::alias::stockMoves,
                        {QStringLiteral("QX2024春季新款%1").arg(i), shoe, QStringLiteral("39-44码"),
                         12.0, QStringLiteral("双"), 12.0, QVariant(), 138.0, longDate,
                         QStringLiteral("仓库管理员"), QStringLiteral("出库"),
                         QStringLiteral("销售出库")});
            givenRecord(data::alias::materialMoves,
                        {material, QStringLiteral("1.2-1.4mm"), QStringLiteral("荔枝纹棕色"),
                         QStringLiteral("平方英尺"), 25.5, QVariant(), 1000.0 * i, longDate,
                         QStringLiteral("仓库管理员"), QStringLiteral("出库"),
                         QStringLiteral("生产出库")});
        }
    }

    static platform::ResultGridControl& gridOf(QWidget& window, const ResultList& list) {
        return controlOf<platform::ResultGridControl>(window, list.grid);
    }
};

TEST_F(ResultGridWindowsTest, ANewListShowsFromItsFirstRowWhereverTheUserHadScrolled) {
    for (const ResultList& list :
         {orderQuery(), returnQuery(), purchaseList(), ledger(QStringLiteral("应收账款")),
          report(QStringLiteral("销货单金额统计表")), stockView(QStringLiteral("成品"))}) {
        SCOPED_TRACE(list.name.toStdString());
        const std::unique_ptr<QWidget> window = list.open();
        window->show();
        list.list(*window);
        QCoreApplication::processEvents();
        platform::ResultGridControl& grid = gridOf(*window, list);
        QScrollBar& bar = *grid.verticalScrollBar();
        ASSERT_GT(bar.maximum(), 0) << "more rows than the grid shows";
        EXPECT_EQ(bar.value(), bar.minimum());

        // Down at the end of the list, a cell clicked there, and the list made again.
        grid.gridMoveCursor(listed - 1, 1);
        bar.setValue(bar.maximum());
        QCoreApplication::processEvents();
        list.list(*window);
        EXPECT_EQ(bar.value(), bar.minimum());
        EXPECT_EQ(grid.rowAt(0), 0);
        EXPECT_EQ(grid.gridCursorRow(), -1);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar.value(), bar.minimum());
        EXPECT_EQ(grid.rowAt(0), 0);
    }
}

TEST_F(ResultGridWindowsTest, EveryColumnHoldsItsLongestTextAndKeepsItsLayoutWidthAsMinimum) {
    for (const ResultList& list : everyResultList()) {
        SCOPED_TRACE(list.name.toStdString());
        const std::unique_ptr<QWidget> window = list.open();
        list.list(*window);
        platform::ResultGridControl& grid = gridOf(*window, list);
        ASSERT_FALSE(grid.gridGetCell(2, 0).isEmpty()) << "rows listed";
        for (int column = 0; column < grid.gridColumnCount(); ++column) {
            int longest = 0;
            for (int row = 0; row < grid.gridRowCount(); ++row)
                longest = std::max(longest, testing_support::cellWidthNeeded(grid, row, column));
            EXPECT_GE(grid.columnWidth(column), longest) << "column " << column;
            EXPECT_LE(grid.columnWidth(column),
                      std::max(grid.columnMinimumWidth(column), longest + 1))
                << "column " << column;
        }
    }
}

} // namespace
