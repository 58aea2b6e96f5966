// The return slip's price from the last sale: pieces typed under the price mode
// "销售单" take the 单价 of the newest order holding the product in 项目1 … 项目10.

#include "returns/ReturnPriceRecall.h"

#include "ReturnTestSupport.h"
#include "returns/ReturnSlipWindow.h"

#include <QCheckBox>

namespace returns_tests {
namespace {

class ReturnPriceRecallTest : public ReturnTest {
protected:
    void SetUp() override {
        ReturnTest::SetUp();
        givenProduct({"红", "皮鞋", "40", 6, 3, "100", "60"});
    }
    // An order of customer with the item text at 项目 itemNo (others empty).
    void addOrder(const QString& customer, int itemNo, const QString& price) {
        platform::PositionalValues values{1.0, customer, "", "", QVariant(), 1.0, "", "", "", "",
                                          "",  "",       "", "", "",         "",  "", "", "", ""};
        values[std::size_t(7 + itemNo)] =
            QStringLiteral("红\\皮鞋\\40\\6\\1\\6\\%1\\6\\\\").arg(price);
        addRecord(data::alias::orders, values);
    }
    // The price cell after the pieces of row 1 are typed.
    QString recalledPrice(bool perCustomer, const QString& customer = {}) {
        window.reset();
        openWindow(data::action::returnSlip);
        toolbar().clickButton(1);
        control<QCheckBox>("客户单价").setChecked(perCustomer);
        platform::setComboText(control<QComboBox>("客户组合框"), customer);
        typeRow(1, {"红", "皮鞋", "40", "", "1", "", "5"});
        grid().gridTypeCell(1, 4, QStringLiteral("2"));
        return grid().gridGetCell(1, 6);
    }
};

TEST_F(ReturnPriceRecallTest, TheNewestSaleInItemsOneToTenGivesThePrice) {
    addOrder(QStringLiteral("张三"), 1, "10");
    addOrder(QStringLiteral("李四"), 10, "12");
    addOrder(QStringLiteral("李四"), 11, "13"); // a two-part slip's 项目11: not read
    EXPECT_EQ(recalledPrice(false), QStringLiteral("12.00"));
    EXPECT_EQ(recalledPrice(true, QStringLiteral("张三")), QStringLiteral("10.00"));
    // Nobody of that name bought it: the price typed stays.
    EXPECT_EQ(recalledPrice(true, QStringLiteral("王五")), QStringLiteral("5.00"));
}

TEST_F(ReturnPriceRecallTest, AVoidedSaleStillGivesItsPriceAndUnknownRowsNone) {
    addOrder(QStringLiteral("张三"), 2, "9");
    ASSERT_TRUE(data::writeOrderState(1, data::OrderStateField::orderState, data::stateVoided));
    EXPECT_EQ(returns::recallReturnPrice({"红", "皮鞋", "40"}, std::nullopt), QStringLiteral("9"));
    EXPECT_EQ(returns::recallReturnPrice({"红", "皮鞋", "41"}, std::nullopt), std::nullopt);
    EXPECT_EQ(returns::recallReturnPrice({}, std::nullopt), std::nullopt);
}

} // namespace
} // namespace returns_tests
