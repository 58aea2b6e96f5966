// The payment window: numbering from ftime.txt, the posting field by field and
// the refusals of a supplier or account not held.

#include "AccountsTestSupport.h"
#include "accounts/PaymentSlipWindow.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace accounts_tests {
namespace {

using testing_support::countOf;
using testing_support::storedField;
namespace alias = data::alias;

// The supplier and the account are stored before the window is created, so its lists can offer
// them. A negative supplier balance is money still owed to the supplier: -1200 here.
class PaymentSlipTest : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        testing_support::givenSupplierAccount(QStringLiteral("鞋材厂"), QStringLiteral("河北"),
                                              QStringLiteral("0311"), -1200);
        testing_support::givenAccount(QStringLiteral("现金"), 300);
        window = platform::createWindow<accounts::PaymentSlipWindow>();
    }
    void TearDown() override {
        window.reset();
        AccountsTest::TearDown();
    }
    platform::EventToolbar& toolbar() {
        return control<platform::EventToolbar>(*window, "工具条1");
    }
    // Button 1 starts a new slip and button 3 saves it. The names are set as text rather than
    // picked from the list, which lets the tests enter ones that are not held.
    void pay(const QString& supplier, const QString& account, const QString& amount) {
        toolbar().clickButton(1);
        typeCombo(*window, "供应商组合框", supplier);
        typeCombo(*window, "付款方式组合框", account);
        type(*window, "付款金额编辑框", amount);
        type(*window, "摘要编辑框", QStringLiteral("付货款"));
        toolbar().clickButton(3);
    }

    std::unique_ptr<accounts::PaymentSlipWindow> window;
};

TEST_F(PaymentSlipTest, PaymentPostsSupplierPayableAccountAndJournal) {
    // The file holds the last number used, so 20240305004 makes the next slip 20240305005.
    writeCounterFile("ftime.txt", QStringLiteral("20240305004"));
    toolbar().clickButton(1);
    auto& suppliers = control<QComboBox>(*window, "供应商组合框");
    ASSERT_EQ(suppliers.count(), 1);
    suppliers.setCurrentIndex(0);
    // Setting the index in code does not emit Qt's activated signal, which is kept for choices by
    // the user. The direct call makes sure that the handler runs and fills the supplier's details.
    window->onPaymentSupplierChosen(0);
    EXPECT_EQ(text(*window, "联系电话编辑框"), QStringLiteral("0311"));
    EXPECT_EQ(text(*window, "单位名称编辑框"), QStringLiteral("河北"));
    EXPECT_EQ(text(*window, "货款编辑框提醒"), QStringLiteral("-1200"));
    typeCombo(*window, "付款方式组合框", QStringLiteral("现金"));
    type(*window, "付款金额编辑框", QStringLiteral("500"));
    type(*window, "摘要编辑框", QStringLiteral("付货款"));
    toolbar().clickButton(3);
    reopenTables();

    EXPECT_TRUE(boxes().boxes.empty()) << boxes().texts().join(QLatin1Char('|')).toStdString();
    // A payment is added to the negative balance: -1200 + 500 = -700, so 700 is still owed.
    EXPECT_DOUBLE_EQ(storedField(alias::suppliers, "账款数量", 1).toDouble(), -700);
    // An invalid QVariant marks a field that the payment must leave blank, such as the purchase
    // amount or the state.
    const std::vector<std::pair<const char*, QVariant>> payable{
        {"付款单编号", 20240305005.0},
        {"单据日期", todayText},
        {"到货日期", QVariant()},
        {"供方名称", QStringLiteral("鞋材厂")},
        {"供方地址", QStringLiteral("河北")},
        {"供方电话", QStringLiteral("0311")},
        {"供方传真", QVariant()},
        {"经手人", testing_support::adminName},
        {"付款方式", QStringLiteral("现金")},
        {"付款金额", 500.0},
        {"采购金额", QVariant()},
        {"账户余额", -700.0},
        {"摘要", QStringLiteral("付货款")},
        {"借或贷", QStringLiteral("贷")},
        {"状态", QVariant()}};
    for (const auto& [field, value] : payable) {
        const QVariant stored = storedField(alias::payables, field);
        // A blank text and an unset value are both turned into an invalid QVariant, so either one
        // matches a blank field. A stored number 0 has the text "0" and would still fail the
        // comparison.
        EXPECT_EQ(stored.isValid() && !stored.toString().isEmpty() ? stored : QVariant(), value)
            << field;
    }
    // The account goes below zero: "贷".
    EXPECT_DOUBLE_EQ(storedField(alias::accountBalances, "账户余额", 1).toDouble(), -200);
    EXPECT_EQ(storedField(alias::journal, "支出款项").toDouble(), 500.0);
    // The receipt side must be unset, not merely zero.
    EXPECT_FALSE(storedField(alias::journal, "收入款项").isValid());
    // The journal line carries the same number as the payables record, which links the two.
    EXPECT_EQ(storedField(alias::journal, "单据编号").toDouble(), 20240305005.0);
    EXPECT_EQ(storedField(alias::journal, "借或贷").toString(), QStringLiteral("贷"));
    // Saving moves the counter on to the number just used.
    EXPECT_EQ(counterFile("ftime.txt"), QStringLiteral("20240305005"));
    // The account box keeps its text; the rest is emptied.
    EXPECT_TRUE(text(*window, "付款单编号编辑框").isEmpty());
    EXPECT_EQ(platform::getComboText(control<QComboBox>(*window, "付款方式组合框")),
              QStringLiteral("现金"));
}

TEST_F(PaymentSlipTest, PayingTheWholeDebtLeavesBalanceEven) {
    pay(QStringLiteral("鞋材厂"), QStringLiteral("现金"), QStringLiteral("1200"));
    // -1200 + 1200 = 0, and a zero balance is marked 平 rather than 借 or 贷.
    EXPECT_DOUBLE_EQ(storedField(alias::suppliers, "账款数量", 1).toDouble(), 0);
    EXPECT_EQ(storedField(alias::payables, "借或贷").toString(), QStringLiteral("平"));
}

TEST_F(PaymentSlipTest, SupplierOrAccountNotHeldPostsNothing) {
    struct Case {
        const char* supplier;
        const char* account;
        const char* message;
    };
    // The last case has both names wrong and expects the supplier's message, so the supplier is
    // checked before the account.
    const Case cases[] = {{"无名厂", "现金", "供应商名称错误，请重新录入"},
                          {"鞋材厂", "建行", "付款账号错误，请重新录入"},
                          {"无名厂", "建行", "供应商名称错误，请重新录入"}};
    for (const Case& c : cases) {
        boxes().boxes.clear();
        pay(QString::fromUtf8(c.supplier), QString::fromUtf8(c.account), QStringLiteral("100"));
        // This must be an ASSERT: the lines below read boxes[0], which does not exist if no
        // message came up.
        ASSERT_EQ(boxes().boxes.size(), 1u) << c.supplier << c.account;
        EXPECT_EQ(boxes().boxes[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(boxes().boxes[0].flags, 48);
        EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn自动化系统"));
    }
    reopenTables();
    EXPECT_EQ(countOf(alias::payables), 0);
    EXPECT_EQ(countOf(alias::journal), 0);
    EXPECT_DOUBLE_EQ(storedField(alias::suppliers, "账款数量", 1).toDouble(), -1200);
    EXPECT_DOUBLE_EQ(storedField(alias::accountBalances, "账户余额", 1).toDouble(), 300);
    // New slips were started in the loop, yet the file is still empty: a number is written only
    // when a payment is posted.
    EXPECT_TRUE(counterFile("ftime.txt").isEmpty());
}

TEST_F(PaymentSlipTest, FailedJournalWriteRollsTheWholePaymentBack) {
    // The count includes the failing write, so 4 lets three succeed. Without the rollback the
    // supplier would stand at -1100 and the account at 200.
    platform::failWriteAfter(4); // supplier, 应付 row, account written; journal line fails
    pay(QStringLiteral("鞋材厂"), QStringLiteral("现金"), QStringLiteral("100"));
    platform::failWriteAfter(0);
    EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("付款单存储错误，请重新录入")});
    reopenTables();
    EXPECT_EQ(countOf(alias::payables), 0);
    EXPECT_DOUBLE_EQ(storedField(alias::suppliers, "账款数量", 1).toDouble(), -1200);
    EXPECT_DOUBLE_EQ(storedField(alias::accountBalances, "账户余额", 1).toDouble(), 300);
    // The counter is not moved on either, so the failed slip does not use up a number.
    EXPECT_TRUE(counterFile("ftime.txt").isEmpty());
}

} // namespace
} // namespace accounts_tests
