// The fund transfer window: both legs with their journal lines, and every
// refusal posting nothing.

#include "AccountsTestSupport.h"
#include "accounts/FundTransferWindow.h"
#include "data/Tables.h"
#include "platform/DropDownComboBox.h"
#include "platform/RecordDatabase.h"

#include <QPushButton>

namespace accounts_tests {
namespace {

using testing_support::countOf;
using testing_support::storedField;
namespace alias = data::alias;

// The accounts are stored before the window is created, and the window is released before the base
// fixture is torn down.
class FundTransferTest : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        // The order of these two calls fixes the record numbers used by balanceOf: 现金 is record 1
        // and 工行 is record 2.
        testing_support::givenAccount(QStringLiteral("现金"), 1000);
        testing_support::givenAccount(QStringLiteral("工行"), 200);
        window = platform::createWindow<accounts::FundTransferWindow>();
    }
    void TearDown() override {
        window.reset();
        AccountsTest::TearDown();
    }
    // Refills the list first, then selects by text. A name the list lacks gives index -1, which
    // leaves no account selected.
    void pick(const char* comboName, const QString& account) {
        auto& combo = control<platform::DropDownComboBox>(*window, comboName);
        window->fillAccountCombo(combo);
        combo.setCurrentIndex(combo.findText(account));
    }
    // click() runs the button's handler before it returns, so message boxes and postings can be
    // checked straight after the call.
    void transfer(const QString& from, const QString& to, const QString& amount) {
        pick("转出账户组合框", from);
        pick("转入账户组合框", to);
        type(*window, "转款金额编辑框", amount);
        type(*window, "摘要编辑框", QStringLiteral("存款"));
        control<QPushButton>(*window, "转款按钮").click();
    }
    double balanceOf(int recordNo) {
        return storedField(alias::accountBalances, "账户余额", recordNo).toDouble();
    }

    std::unique_ptr<accounts::FundTransferWindow> window;
};

// Moving 300 takes 现金 from 1000 to 700 and 工行 from 200 to 500.
TEST_F(FundTransferTest, TransferMovesMoneyWithTwoJournalLines) {
    EXPECT_EQ(text(*window, "经手人编辑框"), testing_support::adminName);
    EXPECT_EQ(text(*window, "单据日期编辑框"), QStringLiteral("2024年3月5日"));
    transfer(QStringLiteral("现金"), QStringLiteral("工行"), QStringLiteral("300"));
    EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("资金转收款成功")});
    EXPECT_EQ(boxes().boxes[0].flags, 32);
    reopenTables();
    EXPECT_DOUBLE_EQ(balanceOf(1), 700);
    EXPECT_DOUBLE_EQ(balanceOf(2), 500);
    ASSERT_EQ(countOf(alias::journal), 2);
    // One row per leg, out leg first, in the order of the field names below. An out line leaves
    // 收入款项 unset and an in line leaves 支出款项 unset; neither carries a slip number. The balance is
    // the one after the leg, and both are positive, hence 借.
    const std::vector<std::vector<QVariant>> lines{
        {QStringLiteral("现金"), QStringLiteral("2024年3月5日"), QVariant(),
         QStringLiteral("转款转出存款"), QVariant(), 300.0, QStringLiteral("借"), 700.0},
        {QStringLiteral("工行"), QStringLiteral("2024年3月5日"), QVariant(),
         QStringLiteral("转款转入存款"), 300.0, QVariant(), QStringLiteral("借"), 500.0}};
    const char* fields[] = {"账户名称", "单据日期", "单据编号", "摘要",
                            "收入款项", "支出款项", "借或贷",   "余额"};
    for (int line = 0; line < 2; ++line) {
        for (int field = 0; field < 8; ++field) {
            EXPECT_EQ(storedField(alias::journal, fields[field], line + 1),
                      lines[size_t(line)][size_t(field)])
                << line << fields[field];
        }
    }
    // A successful transfer clears the form, so a second click cannot repeat it with the old
    // values.
    EXPECT_TRUE(text(*window, "转款金额编辑框").isEmpty());
    EXPECT_EQ(control<QComboBox>(*window, "转出账户组合框").currentIndex(), -1);
}

TEST_F(FundTransferTest, OutAccountBelowZeroIsCredit) {
    transfer(QStringLiteral("工行"), QStringLiteral("现金"), QStringLiteral("250"));
    // 工行 holds 200, so paying out 250 is allowed and leaves -50; the out leg is journal record 1.
    EXPECT_EQ(storedField(alias::journal, "借或贷", 1).toString(), QStringLiteral("贷"));
    EXPECT_DOUBLE_EQ(balanceOf(2), -50);
}

TEST_F(FundTransferTest, RefusedTransfersPostNothing) {
    struct Case {
        const char* from;
        const char* to;
        const char* amount;
        const char* message;
    };
    const Case cases[] = {{"", "工行", "100", "资金转出账号错误，请检查后重新操作"},
                          {"现金", "", "100", "资金转收款账号错误，请检查后重新操作"},
                          {"现金", "现金", "100", "转出账户和转入账户相同，请检查后重新操作"},
                          {"现金", "工行", "0", "转款金额必须大于零，请检查后重新操作"},
                          {"现金", "工行", "-5", "转款金额必须大于零，请检查后重新操作"}};
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison below proves that exactly one message came from
        // this transfer.
        boxes().boxes.clear();
        transfer(QString::fromUtf8(c.from), QString::fromUtf8(c.to), QString::fromUtf8(c.amount));
        EXPECT_EQ(boxes().texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
    }
    // The out leg takes two writes, account and journal line, which makes the third the in
    // account's.
    platform::failWriteAfter(3); // the out leg stored, the in account's write fails
    transfer(QStringLiteral("现金"), QStringLiteral("工行"), QStringLiteral("100"));
    platform::failWriteAfter(0);
    EXPECT_EQ(boxes().texts().last(), QStringLiteral("资金转换存储错误，请重新操作"));
    reopenTables();
    // These checks cover the refused cases and the failed write together: a posting left by one of
    // them would show here.
    EXPECT_EQ(countOf(alias::journal), 0);
    EXPECT_DOUBLE_EQ(balanceOf(1), 1000);
    EXPECT_DOUBLE_EQ(balanceOf(2), 200);
}

} // namespace
} // namespace accounts_tests
