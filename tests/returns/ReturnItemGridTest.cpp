// Entering a return: the customer choice, the grid's product look-up, stock hint,
// units per piece, the price by the price mode and the release of "保存打印".

#include "ReturnTestSupport.h"
#include "returns/ReturnSlipWindow.h"

#include <QCheckBox>

namespace returns_tests {
namespace {

// Types product rows into a return slip and reads back what the window works out from them. The
// two products differ in units, stock and prices, and the two customers share the name 张三, so a
// look-up that mixes up rows or records shows in the result.
class ReturnItemGridTest : public ReturnTest {
protected:
    void SetUp() override {
        ReturnTest::SetUp();
        givenProduct({"红", "皮鞋", "40", 6, 3, "100", "60"});
        givenProduct({"黑", "布鞋", "41", 2, 9, "55", "30"});
        givenCustomer(QStringLiteral("张三"), "1", QStringLiteral("甲地"));
        givenCustomer(QStringLiteral("张三"), "2", QStringLiteral("乙地"));
        // The remembered prices sit in data::program(), outside the window, so the test empties
        // them itself instead of relying on a new window to do it.
        data::program().returnFixedPrice.fill(QString());
    }
    // The first call opens the window and presses button 1 for a new slip; later calls return the
    // same window. Either this or openWindow() has to run before typeRow(), which looks for the
    // grid inside that window.
    returns::ReturnSlipWindow& slip() {
        if (!window) {
            openWindow(data::action::returnSlip);
            toolbar().clickButton(1);
        }
        return static_cast<returns::ReturnSlipWindow&>(*window);
    }
    QComboBox& customerCombo() { return control<QComboBox>("客户组合框"); }
};

TEST_F(ReturnItemGridTest, PickingACustomerFillsTheBoxesLocksTheComboAndEmptiesTheGrid) {
    slip();
    typeRow(1, {"红", "皮鞋", "40"});
    slip().fillCustomerCombo();
    EXPECT_EQ(customerCombo().count(), 2);
    customerCombo().setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it by hand.
    emit customerCombo().activated(1);
    EXPECT_EQ(edit("联系电话编辑框").text(), "1"); // the first 张三 in record order
    EXPECT_EQ(edit("单位名称编辑框").text(), QStringLiteral("甲地"));
    EXPECT_FALSE(customerCombo().isEnabled());
    EXPECT_EQ(grid().gridGetCell(1, 0), QString());
    EXPECT_EQ(grid().gridGetCell(7, 0), QStringLiteral("合计金额（大写）"));
    toolbar().clickButton(1);
    EXPECT_TRUE(customerCombo().isEnabled());
}

TEST_F(ReturnItemGridTest, AChosenProductGivesHintUnitsAndWarnsOfLowStock) {
    data::program().currentSettings.lowStockThreshold = QStringLiteral("5");
    slip();
    typeRow(1, {"红", "皮鞋", "40"});
    EXPECT_EQ(control<QLabel>("提示标签").text(), QStringLiteral("当前库存为：3"));
    EXPECT_EQ(grid().gridGetCell(1, 3), QStringLiteral("6"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("红皮鞋40   产品库存不足5件，请及时补充")});
    // 蓝 凉鞋 39 is no stored product: its units cell stays empty and the hint still shows the 3
    // found for row 1.
    typeRow(2, {"蓝", "凉鞋", "39"});
    EXPECT_EQ(control<QLabel>("提示标签").text(), QStringLiteral("当前库存为：3"));
    EXPECT_EQ(grid().gridGetCell(2, 3), QString());
}

TEST_F(ReturnItemGridTest, FixedPricesComeFromEachRowsOwnProduct) {
    data::program().currentSettings.priceMode = QStringLiteral("固定价格");
    slip();
    typeRow(1, {"红", "皮鞋", "40"});
    typeRow(2, {"黑", "布鞋", "41"});
    // Empty texts are skipped, so this types just the pieces of row 1, after row 2 was looked up.
    // The price has to be the 100 of 皮鞋 and not the 55 of 布鞋: 2 pieces × 6 units × 100 = 1200.
    typeRow(1, {"", "", "", "", "2"});
    EXPECT_EQ(grid().gridGetCell(1, 6), QStringLiteral("100.00"));
    EXPECT_EQ(grid().gridGetCell(1, 7), QStringLiteral("1200.00"));
    EXPECT_EQ(grid().gridGetCell(7, 0), QStringLiteral("合计（大写）：壹仟贰佰元整"));
    // A row without a product keeps the typed price; a new slip forgets the rows.
    typeRow(3, {"", "", "", "1", "", "", "7"});
    typeRow(3, {"", "", "", "", "1"});
    EXPECT_EQ(grid().gridGetCell(3, 6), QStringLiteral("7.00"));
    toolbar().clickButton(1);
    typeRow(1, {"", "", "", "", "3"});
    EXPECT_EQ(grid().gridGetCell(1, 6), QStringLiteral("100.00")); // the typed cell stays
    EXPECT_EQ(data::program().returnFixedPrice[1], QString());
}

TEST_F(ReturnItemGridTest, APriceEditReleasesSavingOnlyWithANumber) {
    // Opened without slip(), so button 1 has not been pressed and the slip has no number yet.
    openWindow(data::action::returnSlip);
    typeRow(1, {"红", "皮鞋", "40", "", "1", "", "9"});
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    toolbar().clickButton(1);
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    // Getting a number does not release button 3; a price edit after it does. The row kept its
    // units and pieces, so the total becomes 1 × 6 × 8 = 48.
    typeRow(1, {"", "", "", "", "", "", "8"});
    EXPECT_TRUE(toolbar().isButtonEnabled(3));
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("48.00"));
}

} // namespace
} // namespace returns_tests
