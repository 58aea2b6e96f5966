// The order detail: what it shows, which buttons the stored state leaves enabled,
// the one-field marks and the reprint through the order's own paper layout.

#include "OrderFixture.h"
#include "data/EditionProfile.h"
#include "data/OrderRecord.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/Windows.h"
#include "sales/OrderDetailWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <set>

namespace {

using namespace order_tests;

// The tests store an order through sell(), open the detail on the returned record number and find
// the controls by their object names. The helpers return references into the window, so the window
// must be kept for as long as they are used.
class OrderDetailTest : public OrderTest {
protected:
    // The detail window on 订单 record recordNo, as the query opens it.
    std::unique_ptr<sales::OrderDetailWindow> openDetail(int recordNo) {
        platform::selectTable(data::alias::orders);
        platform::gotoRecord(recordNo);
        // The window receives no argument and reads its order from here, so this comes before
        // createWindow.
        data::program().orderDetailRecordNo = recordNo;
        return platform::createWindow<sales::OrderDetailWindow>();
    }
    static QString text(QWidget& window, const char* name) {
        return window.findChild<QLineEdit*>(QString::fromUtf8(name))->text();
    }
    static platform::ItemGridControl& grid(QWidget& window) {
        return *window.findChild<platform::ItemGridControl*>(QStringLiteral("订单高级表格"));
    }
    static platform::EventToolbar& toolbar(QWidget& window) {
        return *window.findChild<platform::EventToolbar*>(QStringLiteral("工具条1"));
    }
    // The buttons under test sit at the odd positions 1 to 11, hence the step of 2. {1, 3, 5, 7,
    // 9, 11} means all six are enabled; even positions are not looked at.
    static std::set<int> enabledButtons(QWidget& window) {
        std::set<int> enabled;
        for (int index = 1; index <= 11; index += 2) {
            if (toolbar(window).isButtonEnabled(index)) {
                enabled.insert(index);
            }
        }
        return enabled;
    }
    // Reads every column, so a comparison with the result also fixes the number of columns, nine
    // in this grid.
    static QStringList row(platform::ItemGridControl& grid, int row) {
        QStringList cells;
        for (int column = 0; column < grid.gridColumnCount(); ++column) {
            cells << grid.gridGetCell(row, column);
        }
        return cells;
    }
};

TEST_F(OrderDetailTest, ShowsAThreePartOrderWithoutItsStoredTotalRow) {
    // The item comes to 10; the discount of 2 is shown in a box of its own and taken off the
    // total, so the total row reads 8 while the item row keeps 10.
    const int recordNo = sell({.day = 5, .discount = QStringLiteral("2")});
    auto window = openDetail(recordNo);

    EXPECT_EQ(window->windowTitle(), QStringLiteral("订单明细窗口"));
    // The day as eight digits followed by the serial number padded to four.
    EXPECT_EQ(text(*window, "订单编号编辑框"), QStringLiteral("202401050001"));
    EXPECT_EQ(text(*window, "单据日期编辑框"), dayText(5));
    EXPECT_EQ(text(*window, "客户名称编辑框"), customerName);
    EXPECT_EQ(text(*window, "联系电话编辑框"), customerPhone);
    EXPECT_EQ(text(*window, "单位名称编辑框"), customerAddress);
    EXPECT_EQ(text(*window, "经手人编辑框"), seller);
    EXPECT_EQ(text(*window, "结算情况编辑框"), QStringLiteral("未结算"));
    EXPECT_EQ(text(*window, "优惠金额编辑框"), QStringLiteral("2"));
    EXPECT_EQ(text(*window, "票据编辑框"), QStringLiteral("三等份"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("税票标签"))->text(),
              QStringLiteral("未开税票"));
    EXPECT_EQ(window->height(), 412);
    EXPECT_EQ(grid(*window).height(), 202);

    platform::ItemGridControl& items = grid(*window);
    // Header, six item rows and total. The total is in row 7 even though the order has one item.
    EXPECT_EQ(items.gridRowCount(), 8);
    EXPECT_EQ(row(items, 0).mid(5), QStringList({"总数量", "单价", "金额（元）", "备注"}));
    EXPECT_EQ(row(items, 1), QStringList({"黑", "皮鞋", "40", "1", "1", "1", "10", "10", ""}));
    // The last item row is blank in all nine columns: the total stored with the order is not
    // repeated among the items.
    EXPECT_EQ(row(items, 6), QStringList(9, QString()));
    EXPECT_EQ(items.gridGetCell(7, 0),
              QStringLiteral("合计（大写）：") + platform::moneyToChineseUpper(8));
    EXPECT_EQ(items.gridGetCell(7, 7), QStringLiteral("8"));
}

TEST_F(OrderDetailTest, ShowsTwelveRowsOfATwoPartOrder) {
    std::vector<Item> twelve;
    // The sizes run from 31 to 42, which makes each row recognisable: row 12 must show 30 + 12 =
    // 42.
    for (int i = 1; i <= 12; ++i) {
        twelve.push_back({QStringLiteral("白"), QStringLiteral("布鞋"), QString::number(30 + i)});
    }
    auto window = openDetail(sell({.layout = QStringLiteral("二等分"), .items = twelve}));

    // The stored value ends in 分, the text shown in 份. The box gives a display name, not the
    // stored field.
    EXPECT_EQ(text(*window, "票据编辑框"), QStringLiteral("二等份"));
    EXPECT_EQ(window->height(), 540);
    platform::ItemGridControl& items = grid(*window);
    // Header, twelve items and total. The total moves from row 7 to row 13, and the window is
    // taller than the 412 of a three-part order.
    EXPECT_EQ(items.gridRowCount(), 14);
    EXPECT_EQ(items.gridGetCell(12, 2), QStringLiteral("42"));
    // Twelve items at 10 each, without a discount.
    EXPECT_EQ(items.gridGetCell(13, 7), QStringLiteral("120"));
    EXPECT_TRUE(items.gridGetCell(13, 0).startsWith(QStringLiteral("合计（大写）：")));
}

TEST_F(OrderDetailTest, TheStoredStateDecidesTheEnabledButtons) {
    struct Case {
        QString settlement;
        QString state;
        QString vat;
        std::set<int> enabled;
    };
    const QString open = QStringLiteral("未结算");
    const QString checked = QStringLiteral("已核对");
    const QString settled = QStringLiteral("已结算");
    const QString voided = QStringLiteral("已作废");
    const QString noVat = QStringLiteral("未开税票");
    const QString vat = QStringLiteral("已开税票");
    // Each stored mark removes buttons, and marks add up. The last case is what remains in common:
    // checked leaves 1, 3, 5, 7, 11, voided leaves 1, 5, 11, an issued VAT invoice leaves 5, 7,
    // 11, and together only 5 and 11 survive.
    const std::vector<Case> cases{
        {open, {}, noVat, {1, 3, 5, 7, 9, 11}},
        {checked, {}, noVat, {1, 3, 5, 7, 11}},
        {settled, {}, noVat, {1, 5, 11}},
        {open, voided, noVat, {1, 5, 11}},
        {open, {}, vat, {5, 7, 11}},
        {checked, voided, vat, {5, 11}},
    };
    const int recordNo = sell({});
    // One order serves all cases. Each round writes all three fields, so nothing of the round
    // before remains, and then opens a new window that reads them.
    for (const Case& c : cases) {
        ASSERT_TRUE(data::writeOrderField(
            recordNo, data::currentProfile().orderLayout.settlementPosition, c.settlement));
        ASSERT_TRUE(data::writeOrderField(
            recordNo, data::currentProfile().orderLayout.statePosition, c.state));
        ASSERT_TRUE(
            data::writeOrderField(recordNo, data::currentProfile().orderLayout.vatPosition, c.vat));
        auto window = openDetail(recordNo);
        EXPECT_EQ(enabledButtons(*window), c.enabled)
            << c.settlement.toStdString() << c.state.toStdString() << c.vat.toStdString();
        // The label repeats the stored state as it is, and is empty for an order with none.
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("状态标签"))->text(), c.state);
    }
}

TEST_F(OrderDetailTest, AnOrderOfUnknownLayoutIsNeitherVoidedSettledNorPrinted) {
    const int recordNo = sell({});
    constexpr int paperLayoutPosition = 24;
    // Neither of the two layouts that the other tests store, so the window cannot tell how the
    // rows are divided.
    ASSERT_TRUE(data::writeOrderField(recordNo, paperLayoutPosition, QStringLiteral("四等分")));
    auto window = openDetail(recordNo);
    // Buttons 3 and 7, void and settle, are off, but 5 stays on. The refusal to print must
    // therefore come from reprintOrder() itself.
    EXPECT_EQ(enabledButtons(*window), std::set<int>({1, 5, 9, 11}));
    const auto before = snapshot(postedTables());
    // The routines are called directly, because a disabled button would keep the click from
    // reaching them and their own checks would go untested.
    window->voidOrder();
    window->settleOrder();
    window->reprintOrder();
    EXPECT_EQ(snapshot(postedTables()), before);
    EXPECT_TRUE(printed.empty());
}

TEST_F(OrderDetailTest, VatMarkAndCheckOffWriteOneFieldAndClose) {
    struct Case {
        int button;
        const char* field;
        QString value;
        QString success;
        QString failure;
    };
    const std::vector<Case> cases{
        {1, "增值票", QStringLiteral("已开税票"), QStringLiteral("开增值税票记录成功"),
         QStringLiteral("开增值税票记录失败")},
        {9, "结算情况", QStringLiteral("已核对"), QStringLiteral("核算记录成功"),
         QStringLiteral("核算记录失败")},
    };
    for (const Case& c : cases) {
        // The button number doubles as the serial, 1 and then 9, which gives the two orders
        // different numbers.
        const int recordNo = sell({.serial = c.button});
        auto window = openDetail(recordNo);
        CloseWatch watch(*window);
        // Taken after the sale and before any click, so it holds the order unmarked. It serves
        // twice: after the failed write and after the mark has been written back.
        const auto before = snapshot(postedTables());
        const std::set<int> buttonsBefore = enabledButtons(*window);

        // Makes the write behind the first click fail. The call with 0 lifts this again and must
        // come before the second click, which is expected to succeed.
        platform::failWriteAfter(1);
        toolbar(*window).clickButton(c.button);
        platform::failWriteAfter(0);
        EXPECT_EQ(boxTexts().back(), c.failure);
        // A failed mark leaves the tables as they were, the window open and the same buttons
        // enabled, so the user can simply try again, as the next click does.
        EXPECT_EQ(snapshot(postedTables()), before);
        EXPECT_EQ(watch.closed, 0);
        EXPECT_EQ(enabledButtons(*window), buttonsBefore);

        toolbar(*window).clickButton(c.button);
        EXPECT_EQ(boxTexts().back(), c.success);
        EXPECT_EQ(boxes().boxes.back().flags, platform::boxQuestion);
        EXPECT_EQ(boxes().boxes.back().caption, QStringLiteral("Quarn自动化系统提醒"));
        // One closing in total: the failed attempt did not count, the successful one did.
        EXPECT_EQ(watch.closed, 1);
        // The tables are opened afresh before the field is read, so the value checked is the
        // stored one.
        reopenTables();
        EXPECT_EQ(field(data::alias::orders, recordNo, QString::fromUtf8(c.field)).toString(),
                  c.value);
        // Nothing else changed: writing the old value back gives the old tables.
        auto after = snapshot(postedTables());
        ASSERT_TRUE(data::writeOrderField(
            recordNo,
            c.button == 1 ? data::currentProfile().orderLayout.vatPosition
                          : data::currentProfile().orderLayout.settlementPosition,
            c.button == 1 ? QStringLiteral("未开税票") : QStringLiteral("未结算")));
        EXPECT_EQ(snapshot(postedTables()), before);
    }
}

TEST_F(OrderDetailTest, ActsOnItsOwnOrderAfterRecordsMovedAndOnNoneOnceItIsGone) {
    sell({.serial = 1});
    const int second = sell({.serial = 2});
    const int third = sell({.serial = 3});
    // Both windows open before anything is purged, so the record numbers they were given, 2 and 3,
    // are out of date by the time their buttons are clicked.
    auto moved = openDetail(second);
    auto gone = openDetail(third);
    // Deleting marks the record and purging removes it, after which the later records move up by
    // one. An ASSERT that fails in here leaves the lambda only, not the test.
    const auto purge = [](int recordNo) {
        platform::selectTable(data::alias::orders);
        platform::gotoRecord(recordNo);
        ASSERT_EQ(platform::deleteRecord(), 1);
        ASSERT_EQ(platform::purgeDeletedRecords(), 1);
    };
    purge(1); // the second order is record 1 now, the third record 2

    // The window was opened on record 2, which now holds the third order. The mark has to land on
    // record 1, and the check on record 2 shows that the neighbour was spared.
    toolbar(*moved).clickButton(1);
    EXPECT_EQ(boxTexts().back(), QStringLiteral("开增值税票记录成功"));
    EXPECT_EQ(field(data::alias::orders, 1, QStringLiteral("增值票")).toString(),
              QStringLiteral("已开税票"));
    EXPECT_EQ(field(data::alias::orders, 2, QStringLiteral("增值票")).toString(),
              QStringLiteral("未开税票"));

    // Record 2 is the third order at this point, so the order behind the second window no longer
    // exists under any number.
    purge(2);
    const auto before = snapshot(postedTables());
    toolbar(*gone).clickButton(9);
    EXPECT_EQ(boxTexts().back(), QStringLiteral("未找到该订单，请重新查询"));
    // With no matching order the click writes nothing at all; falling back to the old number could
    // have marked a different order.
    EXPECT_EQ(snapshot(postedTables()), before);
}

TEST_F(OrderDetailTest, ReprintFollowsTheOrdersOwnLayout) {
    // The total's print row follows from the layout. Items start in print row 4, so twelve of them
    // end in row 15 with the total in 16, and six end in row 9 with the total in 10.
    struct Case {
        QString layout;
        QString phone;
        bool showSettlement;
        int totalPrintRow;
        QString customerLine;
        QString amountCell;
    };
    // The two cases also switch the optional parts: with a phone number and the settlement shown
    // both texts are printed, without them the customer line and the amount cell end earlier.
    const std::vector<Case> cases{
        {QStringLiteral("二等分"), customerPhone, true, 16,
         QStringLiteral("购货单位：张三   电话：13800000001"), QStringLiteral(" ￥：10  未结算")},
        {QStringLiteral("三等分"), QString(), false, 10, QStringLiteral("购货单位：张三"),
         QStringLiteral(" ￥：10")},
    };
    data::program().companyName = QStringLiteral("鑫达鞋业");
    data::program().currentUser = QStringLiteral("小王");
    int serial = 0;
    for (const Case& c : cases) {
        // The current setting is always the other layout.
        data::program().currentSettings.paperLayout = c.layout == QStringLiteral("二等分")
                                                          ? QStringLiteral("三等分")
                                                          : QStringLiteral("二等分");
        data::program().currentSettings.showSettlement = c.showSettlement;
        const int recordNo = sell({.serial = ++serial, .phone = c.phone, .layout = c.layout});
        auto window = openDetail(recordNo);
        CloseWatch watch(*window);
        const auto before = snapshot(postedTables());
        // Earlier cases have printed too; emptying the list lets the count below speak for this
        // case alone.
        printed.clear();

        // Clicked twice on purpose: a reprint neither closes the window nor uses up the button, so
        // two prints come out.
        toolbar(*window).clickButton(5);
        toolbar(*window).clickButton(5);

        ASSERT_EQ(printed.size(), 2u);
        const platform::PrintDataSource& print = printed.back();
        // The sheet ends three rows below the total, 19 or 13 rows in all.
        EXPECT_EQ(print.rowCount(), c.totalPrintRow + 3);
        // Print cells count from 1 in both directions, unlike the grid's, which count from 0.
        EXPECT_EQ(print.cellText(1, 1), QStringLiteral("鑫达鞋业销货单"));
        EXPECT_EQ(print.cellText(2, 1), c.customerLine);
        EXPECT_EQ(print.cellText(2, 6), QStringLiteral("日期：") + dayText(5) +
                                            QStringLiteral("  编号：") +
                                            platform::toText(SaleOrder{.serial = serial}.number()));
        EXPECT_EQ(print.cellText(4, 2), QStringLiteral("皮鞋"));
        EXPECT_EQ(print.cellText(4, 8), QStringLiteral("10"));
        EXPECT_EQ(print.cellText(c.totalPrintRow, 1),
                  QStringLiteral("合计人民币（大写）：") + platform::moneyToChineseUpper(10));
        EXPECT_EQ(print.cellText(c.totalPrintRow, 8), c.amountCell);
        EXPECT_EQ(print.cellText(c.totalPrintRow + 1, 9), QStringLiteral("小王"));
        EXPECT_EQ(watch.closed, 0);
        // Printing changes none of the posted tables, however often it is done.
        EXPECT_EQ(snapshot(postedTables()), before);
    }
}

} // namespace
