// The receipt window: numbering from time.txt, the posting field by field, the
// refusals and a failed write posting nothing.

#include "AccountsTestSupport.h"
#include "accounts/ReceiptSlipWindow.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

#include <QListWidget>

namespace accounts_tests {
namespace {

using testing_support::countOf;
using testing_support::storedField;
namespace alias = data::alias;

// Drives the receipt window as a user would, by its toolbar, combos and edit boxes, then checks
// the stored tables, the counter file and the message boxes shown. The tests share one starting
// state: customer 张三 owing 300 (stored as -300) and account 现金 holding 1000, so expected balances
// are worked out from those two figures. A slip starts with the toolbar's 新建, which offers a
// number, and ends with its save button, which posts to the tables and then moves the counter on.
// The refusal tests check that neither the tables nor the counter change.
class ReceiptSlipTest : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        testing_support::givenCustomerAccount(QStringLiteral("张三"), QStringLiteral("135"),
                                              QStringLiteral("城东"), -300);
        testing_support::givenAccount(QStringLiteral("现金"), 1000);
        window = platform::createWindow<accounts::ReceiptSlipWindow>();
    }
    // Undoes SetUp in reverse: the window goes first, so it no longer exists when the base fixture
    // takes its own state down.
    void TearDown() override {
        window.reset();
        AccountsTest::TearDown();
    }
    // The tests press two of its buttons: 1 is 新建 and 3 saves.
    platform::EventToolbar& toolbar() {
        return control<platform::EventToolbar>(*window, "工具条1");
    }
    // Presses 新建 before filling the boxes, because a save without a number is refused. It stops
    // short of saving, so a test can add further fields or set up a failing write first.
    void enterReceipt(const QString& customer, const QString& account, const QString& amount,
                      const QString& discount) {
        toolbar().clickButton(1);
        typeCombo(*window, "客户组合框", customer);
        typeCombo(*window, "收款方式组合框", account);
        type(*window, "收款金额编辑框", amount);
        type(*window, "优惠金额编辑框", discount);
        type(*window, "摘要编辑框", QStringLiteral("收张三款"));
    }
    // Rows of the three tables a receipt appends to, and the customers.
    std::vector<int> rowCounts() {
        return {countOf(alias::customers), countOf(alias::receivables), countOf(alias::journal),
                countOf(alias::accountBalances)};
    }

    std::unique_ptr<accounts::ReceiptSlipWindow> window;
};

TEST_F(ReceiptSlipTest, NewReceiptOffersTheNextNumberOfTheCounterFile) {
    struct Case {
        const char* counter;
        const char* offered;
    };
    // A counter of today counts on: 20240305017 gives 20240305018. One of an earlier day, an empty
    // one or an unreadable one starts the day at 001. The last row leaves "garbage" in the file,
    // which the checks after the loop rely on.
    const Case cases[] = {{"", "20240305001"},
                          {"20240305017", "20240305018"},
                          {"20240304017", "20240305001"},
                          {"garbage", "20240305001"}};
    for (const Case& c : cases) {
        writeCounterFile("time.txt", QString::fromUtf8(c.counter));
        toolbar().clickButton(1);
        EXPECT_EQ(text(*window, "收款单编号编辑框"), QString::fromUtf8(c.offered)) << c.counter;
        EXPECT_EQ(text(*window, "单据日期编辑框"), todayText);
        EXPECT_EQ(text(*window, "经手人编辑框"), testing_support::adminName);
    }
    // Starting twice without a save offers the same number and writes nothing.
    toolbar().clickButton(1);
    EXPECT_EQ(text(*window, "收款单编号编辑框"), QStringLiteral("20240305001"));
    EXPECT_EQ(counterFile("time.txt"), QStringLiteral("garbage"));
}

// The serial has three digits. One more than 20240305999 would be 20240306000, a number that
// carries the next day's date, so no number is offered at all.
TEST_F(ReceiptSlipTest, TheThousandthReceiptOfADayIsRefused) {
    writeCounterFile("time.txt", QStringLiteral("20240305999"));
    toolbar().clickButton(1);
    EXPECT_TRUE(text(*window, "收款单编号编辑框").isEmpty());
    // Has to stop the test when it fails, since the next line reads the first box.
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("今天的收款单编号已用完，不能再新建收款单"));
}

TEST_F(ReceiptSlipTest, ReceiptPostsCustomerReceivableAccountAndJournal) {
    enterReceipt(QStringLiteral("张三"), QStringLiteral("现金"), QStringLiteral("100"),
                 QStringLiteral("20"));
    type(*window, "联系电话编辑框", QStringLiteral("135"));
    type(*window, "单位名称编辑框", QStringLiteral("城东"));
    ASSERT_TRUE(toolbar().isButtonEnabled(3));
    toolbar().clickButton(3);
    reopenTables();

    EXPECT_TRUE(boxes().boxes.empty()) << boxes().texts().join(QLatin1Char('|')).toStdString();
    // Amount and discount both reduce what the customer owes: -300 + 100 + 20 = -180.
    EXPECT_DOUBLE_EQ(storedField(alias::customers, "账款数额", 1).toDouble(), -180);
    EXPECT_EQ(storedField(alias::customers, "订单数量", 1).toInt(), 3);
    // The number is compared as a double because its eleven digits do not fit a 32-bit int. An
    // empty QVariant stands for a field the posting leaves unfilled. The balance is the customer's
    // after the posting, and a negative one is marked 借.
    const std::vector<std::pair<const char*, QVariant>> receivable{
        {"收款单编号", 20240305001.0},
        {"单据日期", todayText},
        {"客户名称", QStringLiteral("张三")},
        {"联系电话", QStringLiteral("135")},
        {"单位名称", QStringLiteral("城东")},
        {"经手人", testing_support::adminName},
        {"收款方式", QStringLiteral("现金")},
        {"收款金额", 100.0},
        {"优惠金额", 20.0},
        {"订单金额", QVariant()},
        {"账户余额", -180.0},
        {"摘要", QStringLiteral("收张三款")},
        {"借或贷", QStringLiteral("借")},
        {"状态", QVariant()}};
    for (const auto& [field, value] : receivable) {
        EXPECT_EQ(storedField(alias::receivables, field), value) << field;
    }
    // Only the amount reaches the account; the discount does not.
    EXPECT_DOUBLE_EQ(storedField(alias::accountBalances, "账户余额", 1).toDouble(), 1100);
    // The balance here is the account's after the posting, 1000 + 100 = 1100, not the customer's.
    const std::vector<std::pair<const char*, QVariant>> journal{
        {"账户名称", QStringLiteral("现金")}, {"单据日期", todayText}, {"单据编号", 20240305001.0},
        {"摘要", QStringLiteral("收张三款")}, {"收入款项", 100.0},     {"支出款项", QVariant()},
        {"借或贷", QStringLiteral("借")},     {"余额", 1100.0}};
    for (const auto& [field, value] : journal) {
        EXPECT_EQ(storedField(alias::journal, field), value) << field;
    }
    EXPECT_EQ(counterFile("time.txt"), QStringLiteral("20240305001"));
    // A stored slip leaves the window without a number and with saving disabled, so the same
    // receipt can't be posted twice; the next 新建 offers 002.
    EXPECT_TRUE(text(*window, "收款单编号编辑框").isEmpty());
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    toolbar().clickButton(1);
    EXPECT_EQ(text(*window, "收款单编号编辑框"), QStringLiteral("20240305002"));
}

TEST_F(ReceiptSlipTest, UnknownCustomerAndAccountAreSetUp) {
    enterReceipt(QStringLiteral("李四"), QStringLiteral("工行"), QStringLiteral("50"),
                 QStringLiteral("5"));
    type(*window, "联系电话编辑框", QStringLiteral("139"));
    toolbar().clickButton(3);
    // The fixture's customer is the first record and 李四 the second. The same holds for the
    // accounts further down, where 工行 joins 现金.
    ASSERT_EQ(countOf(alias::customers), 2);
    EXPECT_EQ(storedField(alias::customers, "姓名").toString(), QStringLiteral("李四"));
    EXPECT_EQ(storedField(alias::customers, "联系电话").toString(), QStringLiteral("139"));
    // A new customer starts from nothing, so 50 + 5 = 55. The balance is positive, hence 贷 below,
    // where 张三's -180 gave 借. The new account gets the 50 alone.
    EXPECT_DOUBLE_EQ(storedField(alias::customers, "账款数额").toDouble(), 55);
    EXPECT_EQ(storedField(alias::receivables, "借或贷").toString(), QStringLiteral("贷"));
    ASSERT_EQ(countOf(alias::accountBalances), 2);
    EXPECT_EQ(storedField(alias::accountBalances, "账户名称").toString(), QStringLiteral("工行"));
    EXPECT_DOUBLE_EQ(storedField(alias::accountBalances, "账户余额").toDouble(), 50);
    EXPECT_DOUBLE_EQ(storedField(alias::journal, "余额").toDouble(), 50);
}

TEST_F(ReceiptSlipTest, RefusedSavesPostNothingAndKeepTheCounter) {
    // Without 新建 there is no number.
    typeCombo(*window, "客户组合框", QStringLiteral("张三"));
    type(*window, "收款金额编辑框", QStringLiteral("100"));
    toolbar().clickButton(3);
    // A write that fails halfway: the customer is written, the 应收 row is not.
    enterReceipt(QStringLiteral("张三"), QStringLiteral("现金"), QStringLiteral("100"), {});
    platform::failWriteAfter(2);
    toolbar().clickButton(3);
    // Lifts the failure again; otherwise the retry at the end of the test could not write.
    platform::failWriteAfter(0);

    // Both refusals in order: the first save had no number, the second failed while writing.
    EXPECT_EQ(boxes().texts(), QStringList({QStringLiteral("没有收款单编号，请先新建收款单"),
                                            QStringLiteral("收款单录入错误，请重新录入")}));
    EXPECT_EQ(boxes().boxes.back().flags, 48);
    EXPECT_EQ(boxes().boxes.back().caption, QStringLiteral("Quarn企业自动化系统"));
    reopenTables();
    // Customers, receivables, journal and accounts: just the two rows SetUp stored.
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 0, 0, 1}));
    // The customer was written before the failure, so -300 shows that this write was taken back
    // and not left at -200.
    EXPECT_DOUBLE_EQ(storedField(alias::customers, "账款数额", 1).toDouble(), -300);
    EXPECT_TRUE(counterFile("time.txt").isEmpty());
    // The window keeps the receipt for another try, which then posts it once.
    EXPECT_EQ(text(*window, "收款单编号编辑框"), QStringLiteral("20240305001"));
    toolbar().clickButton(3);
    // One receivable and one journal line, with the customer and the account updated in place: the
    // failed try left nothing behind that the second would double.
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(ReceiptSlipTest, SuggestionsAndSummaryShortcuts) {
    testing_support::givenCustomerAccount(QStringLiteral("张五"), QStringLiteral("188"),
                                          QStringLiteral("城西"), 40);
    testing_support::givenCustomerAccount(QStringLiteral("王二"), {}, {}, 0);
    toolbar().clickButton(1);
    auto& list = control<QListWidget>(*window, "列表框1");
    auto& combo = control<QComboBox>(*window, "客户组合框");
    combo.setEditText(QStringLiteral("张"));
    // 张三 and 张五 match and 王二 does not, so index 1 is 张五. Choosing it fills the phone, unit and
    // balance boxes from that customer's record.
    ASSERT_EQ(platform::listBoxCount(list), 2);
    EXPECT_EQ(platform::listBoxItemText(list, 1), QStringLiteral("张五"));
    EXPECT_FALSE(list.isHidden());
    platform::chooseListItem(list, 1);
    EXPECT_TRUE(list.isHidden());
    EXPECT_EQ(platform::getComboText(combo), QStringLiteral("张五"));
    EXPECT_EQ(text(*window, "联系电话编辑框"), QStringLiteral("188"));
    EXPECT_EQ(text(*window, "单位名称编辑框"), QStringLiteral("城西"));
    EXPECT_EQ(text(*window, "货款提醒编辑框"), QStringLiteral("40"));
    // No customer matches 赵, and a list without entries is hidden.
    combo.setEditText(QStringLiteral("赵"));
    EXPECT_TRUE(list.isHidden());

    // Picked from the list: the name of the shortcuts.
    combo.setCurrentIndex(0);
    // Called directly because QComboBox does not emit activated when the index is set from code.
    // Entry 0 is 张三, as the balance of -300 shows.
    window->onReceiptCustomerChosen(0);
    EXPECT_EQ(text(*window, "货款提醒编辑框"), QStringLiteral("-300"));
    type(*window, "优惠金额编辑框", QStringLiteral("8"));
    // Enter in the amount box writes the plain summary even though a discount of 8 is already
    // typed; Enter in the discount box is what adds 优惠8元.
    window->onReceiptAmountKey(platform::keyEnter);
    EXPECT_EQ(text(*window, "摘要编辑框"), QStringLiteral("收张三款"));
    window->onReceiptDiscountKey(platform::keyEnter);
    EXPECT_EQ(text(*window, "摘要编辑框"), QStringLiteral("收张三款优惠8元"));
}

} // namespace
} // namespace accounts_tests
