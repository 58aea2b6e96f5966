// The customer statement: the items of a customer's unsettled orders, their total
// row, the mode switch and the print through 对账单.grd.

#include "OrderQueryFixture.h"
#include "data/EditionProfile.h"
#include "data/OrderRecord.h"
#include "fixture/PrintedCells.h"

#include <QLineEdit>

namespace {

using namespace order_tests;

// Works the order query window in statement mode. The helpers drive it as a user would, and the
// tests read the result from the grid and from the captured prints.
class OrderStatementTest : public OrderQueryTest {
protected:
    void SetUp() override {
        OrderQueryTest::SetUp();
        // The company name opens the printed title, so it is fixed here for the title check.
        data::program().companyName = QStringLiteral("鑫达鞋业");
        // The range spans the month so that the orders sold on days 5 and 6 fall inside it.
        setRange(1, 31);
    }
    QPushButton& printButton() { return control<QPushButton>("对账单按钮"); }
    // Statement mode for the typed (not chosen) customer.
    void statementFor(const QString& customer) {
        customerCombo().setEditText(customer);
        // The button toggles the mode, so this helper must be called while statement mode is off;
        // a second call in a row would switch it back. The query comes last because the switch
        // empties the grid.
        clickStatement();
        query();
    }
    // Each piece holds 2 pairs at a price of 5, so an item adds 10.00 per piece: 3 pieces are 6
    // pairs and 30.00.
    static Item shoe(const QString& sizeSpec, double pieces, const QString& remark = {}) {
        return {QStringLiteral("黑"), QStringLiteral("皮鞋"), sizeSpec, 2, pieces, 5, remark};
    }
    QStringList printedRow(int row, int columns = 10) {
        QStringList cells;
        // Print columns count from 1 and grid columns from 0, so grid column 0 is read here as
        // column 1. At least one print must have been made, since back() needs a non-empty list.
        for (int column = 1; column <= columns; ++column) {
            cells << printed.back().cellText(row, column);
        }
        return cells;
    }
};

TEST_F(OrderStatementTest, ListsEveryItemOfTheCustomersUnsettledOrders) {
    // The third item's remark contains 合计, the label of the total row, to show that such a row is
    // still listed and counted as an item.
    const int threePart = sell(
        {.day = 5, .serial = 1, .items = {shoe("38", 1), shoe("39", 2), shoe("40", 3, "合计3件")}});
    // The sizes run from 31 to 37, so a size read from the grid tells which item it came from.
    std::vector<Item> seven;
    for (int i = 1; i <= 7; ++i) {
        seven.push_back(shoe(QString::number(30 + i), 1));
    }
    sell({.day = 6, .serial = 1, .layout = QStringLiteral("二等分"), .items = seven});
    // This order and the three after it must stay out of the statement: one is settled, one gets
    // checked, one gets voided and one belongs to another customer.
    sell({.day = 6, .serial = 2, .settlement = QStringLiteral("已结算")});
    const int checked = sell({.day = 6, .serial = 3});
    const int voided = sell({.day = 6, .serial = 4});
    sell({.day = 6, .serial = 5, .customer = QStringLiteral("李四")});
    // The checked and the voided order are sold as ordinary ones and then changed in the stored
    // field, without going through the order detail.
    ASSERT_TRUE(data::writeOrderField(
        checked, data::currentProfile().orderLayout.settlementPosition, data::settlementChecked));
    ASSERT_TRUE(data::writeOrderField(voided, data::currentProfile().orderLayout.statePosition,
                                      data::stateVoided));

    statementFor(customerName);

    ASSERT_EQ(window().orderQueryRowCount(), 11); // 3 + 7 items and the total row
    // The number is built with SaleOrder's default serial, so this matches the order sold above
    // with serial 1 just as long as that default is 1.
    const QString firstNumber = platform::toText(SaleOrder{.day = 5}.number());
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(grid().gridGetCell(row, 0), firstNumber);
        EXPECT_EQ(grid().gridGetCell(row, 1), dayText(5));
        // Column 10 lies beyond the ten columns that print and holds the record number of the
        // order the item belongs to.
        EXPECT_EQ(grid().gridGetCell(row, 10), QString::number(threePart));
    }
    const QStringList third{grid().gridGetCell(3, 2), grid().gridGetCell(3, 3),
                            grid().gridGetCell(3, 4), grid().gridGetCell(3, 5),
                            grid().gridGetCell(3, 6), grid().gridGetCell(3, 7),
                            grid().gridGetCell(3, 8), grid().gridGetCell(3, 9)};
    EXPECT_EQ(third, QStringList({"黑", "皮鞋", "40", "3", "6", "5", "30.00", "合计3件"}));
    EXPECT_EQ(grid().gridGetCell(10, 4), QStringLiteral("37")); // 项目7 of a two-part order
    EXPECT_EQ(grid().gridGetCell(11, 0), QStringLiteral("合计"));
    // The first order gives 10 + 20 + 30 and the second 7 times 10, which makes 130.00.
    EXPECT_EQ(grid().gridGetCell(11, 8), QStringLiteral("130.00"));
    EXPECT_TRUE(printButton().isEnabled());
}

TEST_F(OrderStatementTest, DoubleClickOnAnItemOpensItsOrder) {
    sell({.day = 5, .serial = 1});
    sell({.day = 5, .serial = 2, .items = {shoe("38", 1), shoe("39", 1)}});
    statementFor(customerName);
    QString shownNumber;
    // The handler must be in place before the double click, because the detail dialog runs inside
    // that call. It notes the number shown and closes the dialog with Rejected.
    onModal = [&](QDialog& detail) {
        shownNumber = detail.findChild<QLineEdit*>(QStringLiteral("订单编号编辑框"))->text();
        return int(QDialog::Rejected);
    };
    // Row 3 is an item of the second order, so the row number and the order's place in the list
    // differ; taking one for the other would open the wrong order.
    grid().gridDoubleClickCell(3, 2);
    EXPECT_EQ(shownNumber, platform::toText(SaleOrder{.day = 5, .serial = 2}.number()));
}

TEST_F(OrderStatementTest, PrintsTheGridRowsUnderTheTitleAndCaptions) {
    sell({.day = 5, .serial = 1, .items = {shoe("38", 1), shoe("39", 2), shoe("40", 3)}});
    statementFor(customerName);
    // The cursor goes to the item of size 39, which F10 then removes. The total falls from 60.00
    // to 40.00, and the print has to follow the grid, not the stored order.
    grid().gridMoveCursor(2, 0);
    pressF10(); // a removed row is not printed

    printButton().click();

    // The count must be certain before back() is used on the captured prints.
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& print = printed.back();
    EXPECT_EQ(print.cellText(1, 1), QStringLiteral("鑫达鞋业张三对帐单"));
    // These captions come from the settings, so they are compared with the current settings and
    // not with fixed texts. mid(2, 4) picks print columns 3 to 6.
    const data::Settings& settings = data::program().currentSettings;
    EXPECT_EQ(printedRow(2).mid(2, 4),
              QStringList({settings.productNameCaption, settings.modelCaption, settings.specCaption,
                           settings.stockUnitCaption}));
    const QString number = platform::toText(SaleOrder{.day = 5}.number());
    EXPECT_EQ(printedRow(3),
              QStringList({number, dayText(5), "黑", "皮鞋", "38", "1", "2", "5", "10.00", ""}));
    // Size 40 moves up to the place of the removed row, leaving no gap in the print.
    EXPECT_EQ(printedRow(4).at(4), QStringLiteral("40"));
    EXPECT_EQ(printedRow(5), QStringList({"合计：", "", "", "", "", "", "", "", "40.00", ""}));
    // Title, captions, two items and the total row make five.
    EXPECT_EQ(print.rowCount(), 5); // the template's own data row is gone
    EXPECT_TRUE(boxes().boxes.empty());
}

TEST_F(OrderStatementTest, EveryPrintedCellIsWholeAndALongRemarkGoesOnOverTwoLines) {
    // The remark also has 合计 in its middle, so an item row must not be taken for the total row by
    // its text.
    const QString remark = QStringLiteral("运费合计另付");
    sell({.day = 5, .serial = 1, .items = {shoe("38", 1, remark), shoe("39", 2)}});
    statementFor(customerName);

    printButton().click();

    ASSERT_EQ(printed.size(), 1u);
    // The cell must hold the remark unbroken; the second line is a matter of how the cell is
    // drawn.
    EXPECT_EQ(printedRow(3).at(9), remark);
    testing_support::expectEveryCellHoldsItsText(printed.back());
}

TEST_F(OrderStatementTest, FifteenItemsPrintWithTheTotalRowUnderThem) {
    std::vector<Item> twelve;
    // Sizes 31 to 42 here and 43 to 45 in the next order give item n the size 30 + n, so 45 marks
    // the fifteenth.
    for (int i = 1; i <= 12; ++i) {
        twelve.push_back(shoe(QString::number(30 + i), 1));
    }
    sell({.day = 5, .serial = 1, .layout = QStringLiteral("二等分"), .items = twelve});
    sell({.day = 6, .serial = 1, .items = {shoe("43", 1), shoe("44", 1), shoe("45", 1)}});
    statementFor(customerName);

    ASSERT_EQ(window().orderQueryRowCount(), 16);
    EXPECT_EQ(grid().gridGetCell(16, 0), QStringLiteral("合计"));
    // Fifteen items of one piece each at 10.00 give 150.00.
    EXPECT_EQ(grid().gridGetCell(16, 8), QStringLiteral("150.00"));

    printButton().click();
    ASSERT_EQ(printed.size(), 1u);
    // Grid row i prints on row i + 2: item 15 on 17, the total row on 18.
    EXPECT_EQ(printedRow(17).at(4), QStringLiteral("45"));
    EXPECT_EQ(printedRow(18).first(), QStringLiteral("合计："));
    EXPECT_EQ(printedRow(18).at(8), QStringLiteral("150.00"));
    // Title, captions, 15 items and the total row make 18.
    EXPECT_EQ(printed.back().rowCount(), 18);
}

TEST_F(OrderStatementTest, TheModeSwitchClearsTheGridAndGuardsThePrint) {
    sell({.day = 5});
    // The caption of column 6 shows which mode is on: 总数 for the statement, 结算情况 for the ordinary
    // list. The print button stays disabled as long as no statement has been queried.
    clickStatement(); // no customer typed
    EXPECT_FALSE(printButton().isEnabled());
    EXPECT_EQ(grid().gridGetCell(0, 6), QStringLiteral("总数"));
    clickStatement();
    EXPECT_EQ(grid().gridGetCell(0, 6), QStringLiteral("结算情况"));

    statementFor(customerName);
    EXPECT_TRUE(printButton().isEnabled());
    // Clearing the name after the query leaves the button enabled, so the print has to test the
    // name itself. A click on a disabled button would do nothing, and the message box would not
    // appear.
    customerCombo().setEditText(QString());
    printButton().click();
    EXPECT_EQ(boxTexts(), QStringList({QStringLiteral("请选择要对帐的客户名称！！")}));
    EXPECT_EQ(boxes().boxes.front().flags, platform::boxQuestion);
    EXPECT_EQ(boxes().boxes.front().caption, QStringLiteral("错误"));
    EXPECT_TRUE(printed.empty());

    // Leaving statement mode must take the listed items away and disable the print again, or an
    // old statement could be printed from the ordinary list.
    clickStatement();
    EXPECT_FALSE(printButton().isEnabled());
    EXPECT_EQ(grid().gridGetCell(1, 0), QString());
}

} // namespace
