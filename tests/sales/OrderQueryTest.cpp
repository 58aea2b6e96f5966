// The order query: day range, void and customer filters, the growing result grid,
// F10 and the double-click into the order detail.

#include "OrderQueryFixture.h"
#include "data/EditionProfile.h"
#include "data/OrderRecord.h"
#include "platform/Windows.h"

#include <QLineEdit>

namespace {

using namespace order_tests;

TEST_F(OrderQueryTest, ListsTheOrdersOfTheDayRangeWithBothEndsIncluded) {
    // One order on each day from 4 to 7: the range 5 to 6 then has a neighbour on either side that
    // must stay out.
    for (const int day : {4, 5, 6, 7}) {
        sell({.day = day});
    }
    setRange(5, 6);
    query();
    EXPECT_EQ(listedNumbers(), QStringList({numberOf(5), numberOf(6)}));
    EXPECT_EQ(grid().gridGetCell(1, 1), dayText(5));
    EXPECT_EQ(grid().gridGetCell(1, 2), customerName);
    EXPECT_EQ(grid().gridGetCell(1, 3), customerPhone);
    EXPECT_EQ(grid().gridGetCell(1, 4), QStringLiteral("10.00"));
    EXPECT_EQ(grid().gridGetCell(1, 5), QStringLiteral("未开税票"));
    EXPECT_EQ(grid().gridGetCell(1, 6), QStringLiteral("未结算"));
    EXPECT_EQ(grid().gridGetCell(1, 7), QStringLiteral("2"));
    EXPECT_EQ(grid().gridGetCell(3, 0), QStringLiteral("合计"));
    EXPECT_EQ(grid().gridGetCell(3, 4), QStringLiteral("20.00"));
    // Two orders and the total row; the header is not counted.
    EXPECT_EQ(window().orderQueryRowCount(), 3);

    setRange(7, 7);
    query();
    EXPECT_EQ(listedNumbers(), QStringList({numberOf(7)}));

    // A range whose end lies before its start is accepted and finds nothing. The count is then 1,
    // and row 1 stays blank instead of carrying a total.
    setRange(6, 5);
    query();
    EXPECT_EQ(window().orderQueryRowCount(), 1);
    EXPECT_EQ(grid().gridGetCell(1, 0), QString());
}

TEST_F(OrderQueryTest, VoidedOrdersAreGreyOrLeftOutAndTheGreyGoesWithTheNextQuery) {
    const int voided = sell({.day = 5, .serial = 1});
    sell({.day = 5, .serial = 2});
    // Writes the state field directly instead of voiding through the detail window, so the test
    // depends on the stored mark alone.
    ASSERT_TRUE(data::writeOrderField(voided, data::currentProfile().orderLayout.statePosition,
                                      data::stateVoided));
    setRange(5, 5);
    query();
    EXPECT_EQ(listedNumbers(), QStringList({numberOf(5, 1), numberOf(5, 2)}));
    // Columns 0 and 7 stand for the whole row, first and last; −1 on the other row means that no
    // colour is set.
    EXPECT_EQ(grid().gridBackColour(1, 0), platform::colourGrey);
    EXPECT_EQ(grid().gridBackColour(1, 7), platform::colourGrey);
    EXPECT_EQ(grid().gridBackColour(2, 0), -1);

    clickVoidFilter();
    query();
    EXPECT_EQ(listedNumbers(), QStringList({numberOf(5, 2)}));
    // The second order has moved up into row 1, which was grey before. Without clearing colours on
    // each query it would look voided.
    EXPECT_EQ(grid().gridBackColour(1, 0), -1);
}

TEST_F(OrderQueryTest, NormalModeFiltersByTheChosenListItemOnly) {
    sell({.day = 5, .serial = 1, .customer = QStringLiteral("张三")});
    // The different name and phone make this a second customer, so the list drops down with two
    // entries.
    sell({.day = 5,
          .serial = 2,
          .customer = QStringLiteral("张三丰"),
          .phone = QStringLiteral("13900000002")});
    setRange(5, 5);

    customerCombo().showPopup(); // the list is built from 客户 as it drops down
    customerCombo().hidePopup();
    ASSERT_EQ(customerCombo().count(), 2);
    EXPECT_EQ(customerCombo().itemText(1), QStringLiteral("张三丰"));
    // The second name begins with the first, so finding one order shows that the whole name is
    // compared, not its beginning.
    customerCombo().setCurrentIndex(0);
    query();
    EXPECT_EQ(listedNumbers(), QStringList({numberOf(5, 1)}));

    // A typed name that is no list choice filters nothing in this mode.
    customerCombo().setCurrentIndex(-1);
    customerCombo().setEditText(QStringLiteral("张三丰"));
    query();
    EXPECT_EQ(listedNumbers().size(), 2);
}

TEST_F(OrderQueryTest, ABoxEmptiedAfterAPickFiltersNothing) {
    sell({.day = 5, .serial = 1, .customer = QStringLiteral("张三")});
    sell({.day = 5,
          .serial = 2,
          .customer = QStringLiteral("李四"),
          .phone = QStringLiteral("13900000002")});
    setRange(5, 5);
    // Fills the list directly, without dropping it down, so that there is an entry to pick.
    window().fillCustomerCombo();
    customerCombo().setCurrentIndex(1); // 李四 from the list
    query();
    ASSERT_EQ(listedNumbers(), QStringList({numberOf(5, 2)}));

    // Select all, Backspace: the box is empty, the list still holds the pick.
    QLineEdit& box = *customerCombo().lineEdit();
    box.selectAll();
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    // A real key event goes through the line edit as typing does, which matters here: the case is
    // a text emptied by hand after a pick.
    QCoreApplication::sendEvent(&box, &backspace);
    ASSERT_EQ(customerCombo().currentText(), QString());
    query();
    // The text decides: an empty box means no customer filter, although an entry had been chosen
    // before.
    EXPECT_EQ(listedNumbers(), QStringList({numberOf(5, 1), numberOf(5, 2)}));
}

TEST_F(OrderQueryTest, OpensWithTheFocusInTheFirstDateBoxSoTabWalksTheBoxes) {
    window().show();
    // The focus settles while pending events are handled. focusWidget() names the child holding
    // the window's focus even if the desktop has not activated the window.
    QCoreApplication::processEvents();
    EXPECT_EQ(window().focusWidget(), &control<QDateEdit>("启日期框"));
}

TEST_F(OrderQueryTest, TheTotalRowStaysUnderTheLastRowAsTheGridGrows) {
    struct Case {
        int orders;
        int gridRows;
    };
    int sold = 0;
    // The grid needs a header, the orders and a total, so 15 orders take 17 rows, and each further
    // order adds exactly one.
    for (const Case& c : {Case{15, 17}, Case{16, 18}, Case{17, 19}}) {
        // The orders of earlier cases stay stored, so the second and third rounds add one each and
        // do not start again from none.
        while (sold < c.orders) {
            sell({.day = 5, .serial = ++sold});
        }
        setRange(5, 5);
        query();
        EXPECT_EQ(grid().gridRowCount(), c.gridRows) << c.orders;
        EXPECT_EQ(grid().gridGetCell(c.orders, 0), numberOf(5, c.orders)) << c.orders;
        EXPECT_EQ(grid().gridGetCell(c.orders + 1, 0), QStringLiteral("合计")) << c.orders;
        // Each order comes to 10, so 15 of them give 150.00.
        EXPECT_EQ(grid().gridGetCell(c.orders + 1, 4), platform::toText(c.orders * 10.0, 2));
        EXPECT_EQ(window().orderQueryRowCount(), c.orders + 1);
    }
}

TEST_F(OrderQueryTest, F10RemovesADataRowFromTheGridOnly) {
    for (const int serial : {1, 2, 3}) {
        sell({.day = 5, .serial = serial});
    }
    setRange(5, 5);
    query();
    // The key acts on the cursor's row, here the second order.
    grid().gridMoveCursor(2, 0);
    pressF10();
    EXPECT_EQ(listedNumbers(), QStringList({numberOf(5, 1), numberOf(5, 3)}));
    EXPECT_EQ(grid().gridGetCell(3, 0), QStringLiteral("合计"));
    // The total is reduced with the row, from 30.00 to 20.00, and moves up to row 3; row 4, where
    // it stood, must be blank afterwards.
    EXPECT_EQ(grid().gridGetCell(3, 4), QStringLiteral("20.00"));
    EXPECT_EQ(grid().gridGetCell(4, 4), QString());
    EXPECT_EQ(count(data::alias::orders), 3);

    // Neither the header nor the total row goes.
    for (const int row : {0, 3}) {
        grid().gridMoveCursor(row, 0);
        pressF10();
    }
    EXPECT_EQ(window().orderQueryRowCount(), 3);
    EXPECT_EQ(grid().gridGetCell(0, 0), QStringLiteral("订单编号"));

    // A new query reads the stored orders again, so the row taken out of the grid comes back.
    query();
    EXPECT_EQ(listedNumbers().size(), 3);
}

TEST_F(OrderQueryTest, DoubleClickHandsTheRowsOrderToTheDetailWindow) {
    sell({.day = 5, .serial = 1});
    const int second = sell({.day = 5, .serial = 2});
    setRange(5, 5);
    query();
    QString shownNumber;
    // Runs in place of the dialog's modal loop, while the detail window exists. The shown number
    // has to be copied here, since the dialog is out of reach afterwards.
    onModal = [&](QDialog& detail) {
        shownNumber = detail.findChild<QLineEdit*>(QStringLiteral("订单编号编辑框"))->text();
        return int(QDialog::Rejected);
    };
    for (const int row : {0, 3, 5}) { // header, "合计" row, empty row
        grid().gridDoubleClickCell(row, 0);
    }
    EXPECT_TRUE(openedWindows.isEmpty());

    // Clicked in column 3, not 0: the row alone selects the order.
    grid().gridDoubleClickCell(2, 3);
    EXPECT_EQ(openedWindows, QStringList({QStringLiteral("订单明细窗口")}));
    EXPECT_EQ(shownNumber, numberOf(5, 2));
    EXPECT_EQ(data::program().orderDetailRecordNo, second);
}

TEST_F(OrderQueryTest, DoubleClickFindsTheOrderAgainAfterRecordsMoved) {
    for (const int serial : {1, 2, 3}) {
        sell({.day = 5, .serial = serial});
    }
    setRange(5, 5);
    query();
    // Removes the first order behind the query's back. The grid still lists three orders, but the
    // second and third are now records 1 and 2.
    platform::selectTable(data::alias::orders);
    platform::gotoRecord(1);
    ASSERT_EQ(platform::deleteRecord(), 1);
    ASSERT_EQ(platform::purgeDeletedRecords(), 1);

    QString shownNumber;
    onModal = [&](QDialog& detail) {
        shownNumber = detail.findChild<QLineEdit*>(QStringLiteral("订单编号编辑框"))->text();
        return int(QDialog::Rejected);
    };
    grid().gridDoubleClickCell(2, 0); // listed as record 2, now record 1
    EXPECT_EQ(shownNumber, numberOf(5, 2));
    EXPECT_EQ(data::program().orderDetailRecordNo, 1);

    // Emptied so that the number from the previous double-click cannot pass for a new one.
    shownNumber.clear();
    grid().gridDoubleClickCell(1, 0); // the purged order is found nowhere
    EXPECT_EQ(shownNumber, QString());
    // Still the one window from the double-click before: for the purged order none is opened.
    EXPECT_EQ(openedWindows.size(), 1);
}

} // namespace
