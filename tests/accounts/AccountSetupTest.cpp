// Account set-up: customers added with an opening balance, corrected and
// deleted directly in 客户, without a ledger row.

#include "AccountsTestSupport.h"
#include "accounts/AccountSetupWindow.h"
#include "data/Tables.h"
#include "platform/DropDownComboBox.h"

#include <QPushButton>

namespace accounts_tests {
namespace {

using testing_support::countOf;
using testing_support::storedField;
namespace alias = data::alias;

class AccountSetupTest : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        testing_support::givenCustomerAccount(QStringLiteral("张三"), QStringLiteral("135"),
                                              QStringLiteral("城东"), -300);
        testing_support::givenCustomerAccount(QStringLiteral("李四"), QStringLiteral("139"),
                                              QStringLiteral("城西"), 40);
        window = platform::createWindow<accounts::AccountSetupWindow>();
    }
    void TearDown() override {
        window.reset();
        AccountsTest::TearDown();
    }
    QPushButton& button(const char* name) { return control<QPushButton>(*window, name); }
    void pickCustomer(const QString& name) {
        auto& combo = control<platform::DropDownComboBox>(*window, "客户组合框");
        window->fillCustomerCombo();
        combo.setCurrentIndex(combo.findText(name));
        window->onAccountSetupCustomerChosen(combo.currentIndex());
    }
    void fill(const QString& name, const QString& phone, const QString& address,
              const QString& balance) {
        typeCombo(*window, "客户组合框", name);
        type(*window, "联系电话编辑框", phone);
        type(*window, "地址编辑框", address);
        type(*window, "账款金额编辑框", balance);
    }

    std::unique_ptr<accounts::AccountSetupWindow> window;
};

TEST_F(AccountSetupTest, AddSetsUpACustomerWithOpeningBalanceAndNoLedgerRow) {
    EXPECT_FALSE(button("修改按钮").isEnabled());
    EXPECT_FALSE(button("删除按钮").isEnabled());
    fill(QStringLiteral("王五"), QStringLiteral("188"), QStringLiteral("城南"),
         QStringLiteral("-500"));
    button("添加按钮").click();
    EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("新用户添加成功")});
    EXPECT_EQ(boxes().boxes[0].flags, 0);
    EXPECT_TRUE(boxes().boxes[0].caption.isEmpty());
    reopenTables();
    ASSERT_EQ(countOf(alias::customers), 3);
    EXPECT_EQ(storedField(alias::customers, "姓名").toString(), QStringLiteral("王五"));
    EXPECT_EQ(storedField(alias::customers, "地址").toString(), QStringLiteral("城南"));
    EXPECT_DOUBLE_EQ(storedField(alias::customers, "账款数额").toDouble(), -500);
    EXPECT_FALSE(storedField(alias::customers, "订单数量").isValid());
    EXPECT_EQ(storedField(alias::customers, "最近日期").toString(), QStringLiteral("2024年3月5日"));
    EXPECT_EQ(countOf(alias::receivables), 0);
    EXPECT_TRUE(text(*window, "账款金额编辑框").isEmpty());
    EXPECT_TRUE(button("修改按钮").isEnabled());
    // The same name again is a second customer.
    fill(QStringLiteral("王五"), {}, {}, {});
    button("添加按钮").click();
    EXPECT_EQ(countOf(alias::customers), 4);
}

TEST_F(AccountSetupTest, ModifyRewritesThePickedCustomerOnly) {
    window->fillCustomerCombo();
    window->fillCustomerCombo();
    EXPECT_EQ(control<QComboBox>(*window, "客户组合框").count(), 2);
    pickCustomer(QStringLiteral("李四"));
    EXPECT_EQ(text(*window, "联系电话编辑框"), QStringLiteral("139"));
    EXPECT_EQ(text(*window, "账款金额编辑框"), QStringLiteral("40"));
    ASSERT_TRUE(button("修改按钮").isEnabled());
    fill(QStringLiteral("李四新"), QStringLiteral("130"), QStringLiteral("城北"),
         QStringLiteral("-20"));
    button("修改按钮").click();
    EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("用户修改成功")});
    reopenTables();
    EXPECT_EQ(storedField(alias::customers, "姓名", 2).toString(), QStringLiteral("李四新"));
    EXPECT_EQ(storedField(alias::customers, "联系电话", 2).toString(), QStringLiteral("130"));
    EXPECT_DOUBLE_EQ(storedField(alias::customers, "账款数额", 2).toDouble(), -20);
    EXPECT_EQ(storedField(alias::customers, "订单数量", 2).toInt(), 3);
    EXPECT_EQ(storedField(alias::customers, "姓名", 1).toString(), QStringLiteral("张三"));
}

TEST_F(AccountSetupTest, DeleteRemovesThePickedCustomerAndCloses) {
    window->show();
    pickCustomer(QStringLiteral("张三"));
    button("删除按钮").click();
    EXPECT_TRUE(boxes().boxes.empty());
    EXPECT_FALSE(window->isVisible());
    reopenTables();
    ASSERT_EQ(countOf(alias::customers), 1);
    EXPECT_EQ(storedField(alias::customers, "姓名", 1).toString(), QStringLiteral("李四"));
}

} // namespace
} // namespace accounts_tests
