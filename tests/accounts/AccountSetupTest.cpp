// Account set-up: customers added with an opening balance, corrected and
// deleted directly in 客户, without a ledger row.

#include "AccountsTestSupport.h"
#include "accounts/AccountSetupWindow.h"
#include "data/Tables.h"
#include "platform/DropDownComboBox.h"

#include <QPushButton>
#include <vector>

namespace accounts_tests {
namespace {

using testing_support::countOf;
using testing_support::storedField;
namespace alias = data::alias;

// Starts each test with two customers, record 1 with a balance of -300 and record 2 with 40, and
// creates the window after them. Tests that read or change a record by its number rely on this
// order.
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
        // The window goes first, in the reverse order of SetUp, so that it does not outlive what
        // the base fixture provides.
        window.reset();
        AccountsTest::TearDown();
    }
    QPushButton& button(const char* name) { return control<QPushButton>(*window, name); }
    // Refills the list first, so customers stored since the last fill can be found; findText gives
    // -1 for a name that is not listed. Setting the index from code does not emit activated, so
    // the handler is called directly.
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
    // With no customer picked there is nothing to modify or delete.
    EXPECT_FALSE(button("修改按钮").isEnabled());
    EXPECT_FALSE(button("删除按钮").isEnabled());
    fill(QStringLiteral("王五"), QStringLiteral("188"), QStringLiteral("城南"),
         QStringLiteral("-500"));
    button("添加按钮").click();
    EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("新用户添加成功")});
    EXPECT_EQ(boxes().boxes[0].flags, 0);
    EXPECT_TRUE(boxes().boxes[0].caption.isEmpty());
    // The tables are reopened so that the checks do not depend on the state in which the window
    // left them.
    reopenTables();
    ASSERT_EQ(countOf(alias::customers), 3);
    EXPECT_EQ(storedField(alias::customers, "姓名").toString(), QStringLiteral("王五"));
    EXPECT_EQ(storedField(alias::customers, "地址").toString(), QStringLiteral("城南"));
    EXPECT_DOUBLE_EQ(storedField(alias::customers, "账款数额").toDouble(), -500);
    // The new customer's order count must be absent, which is not the same as a stored 0.
    EXPECT_FALSE(storedField(alias::customers, "订单数量").isValid());
    // The expected date is a constant, so this check needs the test's clock held at that day.
    EXPECT_EQ(storedField(alias::customers, "最近日期").toString(), QStringLiteral("2024年3月5日"));
    // The opening balance is stored in the customer's record alone; a row in the receivables would
    // count it as a movement.
    EXPECT_EQ(countOf(alias::receivables), 0);
    EXPECT_TRUE(text(*window, "账款金额编辑框").isEmpty());
    // The added customer is no longer shown: nothing to modify or delete.
    EXPECT_FALSE(button("修改按钮").isEnabled());
    EXPECT_FALSE(button("删除按钮").isEnabled());
    // The same name again is a second customer.
    fill(QStringLiteral("王五"), {}, {}, {});
    // Phone, address and balance are empty this time: a name is enough to add a customer, and it
    // need not be unique.
    button("添加按钮").click();
    EXPECT_EQ(countOf(alias::customers), 4);
}

TEST_F(AccountSetupTest, ModifyRewritesThePickedCustomerOnly) {
    // Filled twice on purpose: the list has to be rebuilt and not appended to, so two customers
    // remain two entries instead of four.
    window->fillCustomerCombo();
    window->fillCustomerCombo();
    EXPECT_EQ(control<QComboBox>(*window, "客户组合框").count(), 2);
    pickCustomer(QStringLiteral("李四"));
    EXPECT_EQ(text(*window, "联系电话编辑框"), QStringLiteral("139"));
    EXPECT_EQ(text(*window, "账款金额编辑框"), QStringLiteral("40"));
    ASSERT_TRUE(button("修改按钮").isEnabled());
    type(*window, "联系电话编辑框", QStringLiteral("130"));
    type(*window, "地址编辑框", QStringLiteral("城北"));
    type(*window, "账款金额编辑框", QStringLiteral("-20"));
    button("修改按钮").click();
    EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("用户修改成功")});
    reopenTables();
    // Record 2 is the customer picked above. Record 1 is checked at the end to show that the
    // rewrite did not land on the first record.
    EXPECT_EQ(storedField(alias::customers, "姓名", 2).toString(), QStringLiteral("李四"));
    EXPECT_EQ(storedField(alias::customers, "地址", 2).toString(), QStringLiteral("城北"));
    EXPECT_EQ(storedField(alias::customers, "联系电话", 2).toString(), QStringLiteral("130"));
    EXPECT_DOUBLE_EQ(storedField(alias::customers, "账款数额", 2).toDouble(), -20);
    // The order count was not typed, so the rewrite has to leave its 3 in place.
    EXPECT_EQ(storedField(alias::customers, "订单数量", 2).toInt(), 3);
    EXPECT_EQ(storedField(alias::customers, "姓名", 1).toString(), QStringLiteral("张三"));
}

TEST_F(AccountSetupTest, DeleteRemovesThePickedCustomerAndCloses) {
    // A window that was not shown is invisible anyway, and the check for closing below would then
    // prove nothing.
    window->show();
    pickCustomer(QStringLiteral("张三"));
    button("删除按钮").click();
    // A successful delete closes the window without a message, unlike adding and modifying.
    EXPECT_TRUE(boxes().boxes.empty());
    EXPECT_FALSE(window->isVisible());
    reopenTables();
    // The deleted record is purged and not just marked, so the customer who was record 2 is now
    // record 1.
    ASSERT_EQ(countOf(alias::customers), 1);
    EXPECT_EQ(storedField(alias::customers, "姓名", 1).toString(), QStringLiteral("李四"));
}

// What the user does, in order, in the table of button orders.
enum class Act {
    pickZhang,       // 张三 picked from the list
    pickLi,          // 李四 picked from the list
    pickNameless,    // a customer stored without a name picked from the list
    typeName,        // "王五" typed into the name box
    clearName,       // the name box emptied
    typeFigures,     // phone "188" and balance "-50" typed
    badBalance,      // "abc" put into the balance box past its own check
    add,             // 添加 clicked
    modify,          // 修改 clicked
    remove,          // 删除 clicked
    renameElsewhere, // 张三's record renamed "张三X" meanwhile
    purgeElsewhere,  // 张三's record deleted and purged meanwhile
};

// One row of the table: the acts run in order, and the other fields describe what must hold after
// the last of them. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct ButtonOrder {
    const char* name;
    std::vector<Act> acts;
    // True after a pick and after a refused modify or delete that the user can correct, such as a
    // bad balance. False after a successful add, modify or delete, after the name box is changed,
    // and once the picked record turns out to be changed or gone.
    bool pickedShown; // 修改 and 删除 enabled at the end
    // Every message of the whole run in order, so an act that should stay silent must add nothing
    // here.
    std::vector<const char*> messages;
    std::vector<const char*> customers; // 姓名/联系电话/账款数额 of every record
};

// GoogleTest finds this function by the parameter's type and prints the row's name with a failure,
// in place of the raw bytes of the struct.
void PrintTo(const ButtonOrder& row, std::ostream* out) {
    *out << row.name;
}

const char* const modified = "用户修改成功";
const char* const added = "新用户添加成功";
const char* const pickedGone = "这个客户已被修改或删除，请从姓名列表中重新选择客户";
const char* const noName = "客户姓名不能为空，请输入客户姓名";
// The two customers of SetUp in the form storedCustomers gives them. A row that expects both
// unchanged shows that its acts wrote nothing.
const char* const zhang = "张三/135/-300";
const char* const li = "李四/139/40";

class AccountSetupButtonOrderTest : public AccountSetupTest,
                                    public ::testing::WithParamInterface<ButtonOrder> {
protected:
    // Returns void because the ASSERT macros leave the function with a plain return. A failed one
    // ends this act, while the loop in the test goes on with the next.
    void act(Act step) {
        switch (step) {
        case Act::pickZhang:
            return pickCustomer(QStringLiteral("张三"));
        case Act::pickLi:
            return pickCustomer(QStringLiteral("李四"));
        // Stored when the act runs and not in SetUp, so the other rows still start from two
        // customers. It becomes record 3.
        case Act::pickNameless:
            testing_support::givenCustomerAccount({}, {}, {}, 0);
            return pickCustomer({});
        case Act::typeName:
            return typeCombo(*window, "客户组合框", QStringLiteral("王五"));
        case Act::clearName:
            return typeCombo(*window, "客户组合框", {});
        case Act::typeFigures:
            type(*window, "联系电话编辑框", QStringLiteral("188"));
            return type(*window, "账款金额编辑框", QStringLiteral("-50"));
        case Act::badBalance:
            return type(*window, "账款金额编辑框", QStringLiteral("abc"));
        case Act::add:
            return button("添加按钮").click();
        case Act::modify:
            return button("修改按钮").click();
        case Act::remove:
            return button("删除按钮").click();
        // Changes record 1 behind the window, which still shows the old name. Just the first field
        // is written, so phone and balance stay, and the row expects "张三X/135/-300".
        case Act::renameElsewhere:
            platform::selectTable(alias::customers);
            platform::gotoRecord(1);
            ASSERT_EQ(platform::writeRecordPositional({QStringLiteral("张三X")}), 1);
            return;
        // Purging moves the second customer up to record 1, the number the window remembers from
        // the pick. A delete that went by number alone would remove the wrong customer, so the row
        // expects the second one to survive.
        case Act::purgeElsewhere:
            platform::selectTable(alias::customers);
            platform::gotoRecord(1);
            ASSERT_EQ(platform::deleteRecord(), 1);
            ASSERT_EQ(platform::purgeDeletedRecords(), 1);
            return;
        }
    }
    // Record numbers start at 1, so the loop includes the count itself. An empty field leaves
    // nothing between its slashes: a customer with a name, no phone and a balance of 0 reads
    // "王五//0".
    static QStringList storedCustomers() {
        QStringList customers;
        for (int recordNo = 1; recordNo <= countOf(alias::customers); ++recordNo) {
            customers << QStringList{storedField(alias::customers, "姓名", recordNo).toString(),
                                     storedField(alias::customers, "联系电话", recordNo).toString(),
                                     storedField(alias::customers, "账款数额", recordNo).toString()}
                             .join(QLatin1Char('/'));
        }
        return customers;
    }
};

// Turns the UTF-8 literals of a row into the QStringList that the messages and records are
// compared with.
QStringList texts(const std::vector<const char*>& utf8) {
    QStringList list;
    for (const char* text : utf8) {
        list << QString::fromUtf8(text);
    }
    return list;
}

// Runs one row of the table. A click on a disabled button does nothing in Qt, so acts after the
// pick has ended must leave no message and no change in the records.
TEST_P(AccountSetupButtonOrderTest, ModifyAndDeleteActOnlyOnTheCustomerShown) {
    const ButtonOrder& order = GetParam();
    window->show();
    for (const Act step : order.acts) {
        act(step);
    }
    // Both buttons follow the same condition, so one flag in the row covers them.
    EXPECT_EQ(button("修改按钮").isEnabled(), order.pickedShown);
    EXPECT_EQ(button("删除按钮").isEnabled(), order.pickedShown);
    EXPECT_EQ(boxes().texts(), texts(order.messages));
    reopenTables();
    EXPECT_EQ(storedCustomers(), texts(order.customers));
}

// In ModifyTwice the pick enables the buttons, the first modify stores 188 and -50 and ends the
// pick, and the second click meets a disabled button: one message, one change. In
// AddWhileAPickIsShown the picked customer's values are stored again as record 3 and the pick
// ends, so the modify and remove that follow do nothing. In BadBalanceKeepsThePick the refusal
// leaves the pick in place, so the buttons stay enabled and the stored balance remains -300.
INSTANTIATE_TEST_SUITE_P(
    Orders, AccountSetupButtonOrderTest,
    ::testing::Values(
        ButtonOrder{"NothingPicked", {Act::modify, Act::remove}, false, {}, {zhang, li}},
        ButtonOrder{"APickIsShown", {Act::pickZhang}, true, {}, {zhang, li}},
        ButtonOrder{"ModifyTwice",
                    {Act::pickZhang, Act::typeFigures, Act::modify, Act::modify},
                    false,
                    {modified},
                    {"张三/188/-50", li}},
        ButtonOrder{"DeleteAfterModify",
                    {Act::pickZhang, Act::modify, Act::remove},
                    false,
                    {modified},
                    {zhang, li}},
        ButtonOrder{"DeleteAfterAdd",
                    {Act::typeName, Act::add, Act::remove},
                    false,
                    {added},
                    {zhang, li, "王五//0"}},
        ButtonOrder{"AddWhileAPickIsShown",
                    {Act::pickZhang, Act::add, Act::modify, Act::remove},
                    false,
                    {added},
                    {zhang, li, zhang}},
        ButtonOrder{"NameTypedOverAPick",
                    {Act::pickZhang, Act::typeName, Act::modify, Act::remove},
                    false,
                    {},
                    {zhang, li}},
        ButtonOrder{"NameEmptiedAfterAPick",
                    {Act::pickZhang, Act::clearName, Act::modify, Act::remove},
                    false,
                    {},
                    {zhang, li}},
        ButtonOrder{"NameTypedThenPicked",
                    {Act::typeName, Act::pickLi, Act::typeFigures, Act::modify},
                    false,
                    {modified},
                    {zhang, "李四/188/-50"}},
        ButtonOrder{"AnotherPickThenDelete",
                    {Act::pickZhang, Act::pickLi, Act::remove},
                    false,
                    {},
                    {zhang}},
        ButtonOrder{"ModifyARecordRenamedMeanwhile",
                    {Act::pickZhang, Act::renameElsewhere, Act::typeFigures, Act::modify},
                    false,
                    {pickedGone},
                    {"张三X/135/-300", li}},
        ButtonOrder{"DeleteARecordPurgedMeanwhile",
                    {Act::pickZhang, Act::purgeElsewhere, Act::remove},
                    false,
                    {pickedGone},
                    {li}},
        ButtonOrder{"AddWithoutAName", {Act::typeFigures, Act::add}, false, {noName}, {zhang, li}},
        ButtonOrder{"DeleteANamelessCustomer",
                    {Act::pickNameless, Act::remove},
                    true,
                    {noName},
                    {zhang, li, "//0"}},
        ButtonOrder{"BadBalanceKeepsThePick",
                    {Act::pickZhang, Act::badBalance, Act::modify},
                    true,
                    {"请输入数字，数量和金额不能超过1000000000"},
                    {zhang, li}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace accounts_tests
