// The ledger window: the three listings with their day range and name filters,
// grey rows and growth; the debtor list with its total and print cells; the
// toolbar's doors.

#include "AccountsTestSupport.h"
#include "accounts/AccountActions.h"
#include "accounts/LedgerQueryWindow.h"
#include "data/Tables.h"
#include "platform/ItemGridControl.h"
#include "platform/Report.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <map>
#include <set>

namespace accounts_tests {
namespace {

namespace alias = data::alias;

// Tests store their records first and then call open(). The helpers grid(), query() and row() use
// the window, so they need open() before them.
class LedgerQueryTest : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        // Undone by clearRegisteredWindows in TearDown, so the registrations do not carry over
        // into the next test.
        accounts::registerAccountWindows();
    }
    void TearDown() override {
        window.reset();
        platform::clearRegisteredWindows();
        AccountsTest::TearDown();
    }
    accounts::LedgerQueryWindow& open() {
        // The new window is built before the assignment destroys the old one. References to
        // controls of the earlier window are invalid from then on.
        window = platform::createWindow<accounts::LedgerQueryWindow>();
        return *window;
    }
    platform::ItemGridControl& grid() {
        return control<platform::ItemGridControl>(*window, "高级表格1");
    }
    // Stores one receivables record; the values go in by position, so their order must match the
    // table's fields. A zero amount is stored as null, and the balance's sign picks the side:
    // ordered 100 with balance -100 gives a null receipt and 借, while 80 gives 贷. A zero balance
    // also counts as 贷. Each record gets the same slip number.
    void receivable(const char* date, const char* name, double ordered, double received,
                    double balance, const char* state = "") {
        const QString empty;
        addRecord(alias::receivables,
                  {20240305001.0, QString::fromUtf8(date), QString::fromUtf8(name), empty, empty,
                   empty, empty, received == 0 ? QVariant() : QVariant(received), QVariant(),
                   ordered == 0 ? QVariant() : QVariant(ordered), balance, QStringLiteral("摘要"),
                   balance < 0 ? QStringLiteral("借") : QStringLiteral("贷"),
                   QString::fromUtf8(state)});
    }
    // Fills the search boxes and runs the query directly. The name is entered after the kind
    // handler has run, so nothing the handler does to that box can undo it. An empty name applies
    // no name filter.
    void query(const QString& kind, QDate first, QDate last, const QString& name = {}) {
        auto& kinds = control<QComboBox>(*window, "搜索条件组合框");
        kinds.setCurrentIndex(kinds.findText(kind));
        window->onLedgerKindChosen();
        auto& names = control<QComboBox>(*window, "客户名称组合框");
        platform::setComboText(names, name);
        control<QDateEdit>(*window, "启日期框").setDate(first);
        control<QDateEdit>(*window, "止日期框").setDate(last);
        window->runLedgerQuery();
    }
    // Row 0 is the header, so records start at row 1. The debtor list has four columns and needs
    // the count passed in.
    QStringList row(int r, int columns = 8) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) {
            cells << grid().gridGetCell(r, c);
        }
        return cells;
    }

    std::unique_ptr<accounts::LedgerQueryWindow> window;
};

const QDate march4(2024, 3, 4);
const QDate march5(2024, 3, 5);

TEST_F(LedgerQueryTest, ReceivablesOfWholeDaysAndOneName) {
    testing_support::givenCustomerAccount(QStringLiteral("张三"), "", "", -300);
    receivable("2024年3月03日", "张三", 100, 0, -100);
    receivable("2024年3月04日", "张三", 250, 0, -350);
    receivable("2024年3月05日10时30分", "李四", 0, 80, 80, "已作废");
    receivable("2024年3月06日", "张三", 0, 50, -300);
    open();
    // Both end days are included. The record of 10时30分 on the last day is still listed, so the
    // time of day does not push it out, while those of the 3rd and 6th are left out.
    query(QStringLiteral("应收账款"), march4, march5);
    EXPECT_EQ(row(0), QStringList({"单据日期", "单据编号", "摘    要", "借    方", "贷    方",
                                   "借或贷", "余    额", "优惠金额"}));
    // The ordered 250 appears under 借方 and the null receipt as 0. The stored balance of -350 loses
    // its sign, which the 借 beside it carries instead.
    EXPECT_EQ(row(1),
              QStringList({"2024年3月04日", "20240305001", "摘要", "250", "0", "借", "350", "0"}));
    // A voided row is grey and says so in the balance column.
    EXPECT_EQ(row(2)[6], QStringLiteral("已作废"));
    // The last column is checked to show that the grey reaches across the row; -1 is what a cell
    // of an ordinary row reports.
    EXPECT_EQ(grid().gridBackColour(2, 7), platform::colourGrey);
    EXPECT_EQ(grid().gridBackColour(1, 0), -1);
    EXPECT_TRUE(grid().gridGetCell(3, 0).isEmpty());

    // 李四's record lies inside this range but is filtered out by name, and the remaining rows close
    // up without a gap.
    query(QStringLiteral("应收账款"), march4, march4.addDays(2), QStringLiteral("张三"));
    EXPECT_EQ(row(1)[0], QStringLiteral("2024年3月04日"));
    EXPECT_EQ(row(2)[0], QStringLiteral("2024年3月06日"));
    EXPECT_TRUE(grid().gridGetCell(3, 0).isEmpty());
    // The first day after the last lists nothing; so does a range turned round.
    query(QStringLiteral("应收账款"), march5, march4);
    // Row 1 was filled by the query before, so an empty cell also proves that old results are
    // cleared.
    EXPECT_TRUE(grid().gridGetCell(1, 0).isEmpty());
}

TEST_F(LedgerQueryTest, PayablesGreyStockedInRowsAndJournalShowsSignedBalance) {
    const QString empty;
    addRecord(alias::payables,
              {20240305001.0, QStringLiteral("2024年3月05日"), empty, QStringLiteral("鞋材厂"),
               empty, empty, empty, empty, QStringLiteral("现金"), 500.0, QVariant(), -700.0,
               QStringLiteral("付货款"), QStringLiteral("贷"), QStringLiteral("已入库")});
    addRecord(alias::journal,
              {QStringLiteral("现金"), QStringLiteral("2024年3月5日"), QVariant(),
               QStringLiteral("转款转出"), QVariant(), 300.0, QStringLiteral("贷"), -200.0});
    testing_support::givenAccount(QStringLiteral("现金"), -200);
    testing_support::givenAccount(QStringLiteral("工行"), 0);
    open();
    query(QStringLiteral("应付账款"), march5, march5);
    // The payment of 500 stands under 贷方 and the unset purchase amount shows as 0. The state 已入库
    // takes the place of the balance, so the stored -700 is not shown.
    EXPECT_EQ(row(1), QStringList({"2024年3月05日", "20240305001", "付货款", "0", "500", "贷",
                                   "已入库", ""}));
    EXPECT_EQ(grid().gridBackColour(1, 0), platform::colourGrey);

    query(QStringLiteral("现金银行日记账"), march5, march5, QStringLiteral("现金"));
    EXPECT_EQ(row(0), QStringList({"账户名称", "单据日期", "单据编号", "摘要", "借    方",
                                   "贷    方", "借或贷", "余    额"}));
    // Unlike the other two listings, the journal shows amounts with two decimals and keeps the
    // minus sign of the balance. A null amount becomes 0.00, but a null slip number stays blank.
    EXPECT_EQ(row(1), QStringList({"现金", "2024年3月5日", "", "转款转出", "0.00", "300.00", "贷",
                                   "-200.00"}));
    // An account picked from the list that no line carries lists nothing.
    query(QStringLiteral("现金银行日记账"), march5, march5, QStringLiteral("工行"));
    EXPECT_TRUE(grid().gridGetCell(1, 0).isEmpty());
}

TEST_F(LedgerQueryTest, GridGrowsFromTheSixteenthRow) {
    for (int i = 0; i < 16; ++i) {
        // Each record has its own balance, from -10 down to -160, so the last row can be told
        // apart from the others.
        receivable("2024年3月05日", "张三", 10, 0, -10.0 * (i + 1));
    }
    open();
    EXPECT_EQ(grid().gridRowCount(), 16);
    EXPECT_EQ(grid().gridColumnCount(), 8);
    query(QStringLiteral("应收账款"), march5, march5);
    // Sixteen records and the header need 17 rows, one more than the grid starts with.
    EXPECT_EQ(grid().gridRowCount(), 17);
    EXPECT_EQ(row(16)[6], QStringLiteral("160"));
}

TEST_F(LedgerQueryTest, DebtorListTotalsAndPrints) {
    // Only two of these four customers count as debtors. 李四's balance is negative but so close to
    // zero that it is left out, and 王五's is positive. The total is 500 + 0.5 = 500.50.
    testing_support::givenCustomerAccount(QStringLiteral("张三"), QStringLiteral("135"),
                                          QStringLiteral("城东"), -500);
    testing_support::givenCustomerAccount(QStringLiteral("李四"), {}, {}, -0.00000005);
    testing_support::givenCustomerAccount(QStringLiteral("王五"), {}, {}, 20);
    testing_support::givenCustomerAccount(QStringLiteral("赵六"), QStringLiteral("139"),
                                          QStringLiteral("城西"), -0.5);
    data::program().companyName = QStringLiteral("鞋业公司");
    open();
    auto& print = control<QPushButton>(*window, "打印欠款按钮");
    EXPECT_FALSE(print.isEnabled());
    control<QCheckBox>(*window, "客户欠款选择框").click();
    EXPECT_EQ(grid().gridColumnCount(), 4);
    EXPECT_EQ(row(0, 4), QStringList({"客户名称", "联系电话", "地址", "欠款数额"}));
    EXPECT_EQ(row(1, 4), QStringList({"张三", "135", "城东", "500.00"}));
    EXPECT_EQ(row(2, 4), QStringList({"赵六", "139", "城西", "0.50"}));
    EXPECT_EQ(row(3, 4), QStringList({"合计", "", "", "500.50"}));
    // The count is one more than the number of debtors: two give 3 here, and none gives 1 in the
    // next test. The total row is not part of it.
    EXPECT_EQ(window->debtorRowCount(), 3);
    ASSERT_TRUE(print.isEnabled());
    print.click();
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& sheet = printed[0];
    // Sheet cells are counted from 1. The company name is in row 1, the debtors start at row 3,
    // and the total follows them in row 5.
    EXPECT_EQ(sheet.cellText(1, 1), QStringLiteral("鞋业公司"));
    EXPECT_EQ(sheet.cellText(3, 1), QStringLiteral("张三"));
    EXPECT_EQ(sheet.cellText(4, 4), QStringLiteral("0.50"));
    EXPECT_EQ(sheet.cellText(5, 1), QStringLiteral("合计"));
    EXPECT_EQ(sheet.cellText(5, 4), QStringLiteral("500.50"));
    // The template's own data row is gone: nothing is left below the total.
    EXPECT_EQ(sheet.rowCount(), 5);
    EXPECT_TRUE(boxes().boxes.empty());

    // Another listing replaces the debtor list: its print is off.
    query(QStringLiteral("应收账款"), march5, march5);
    EXPECT_EQ(grid().gridColumnCount(), 8);
    EXPECT_FALSE(print.isEnabled());
}

TEST_F(LedgerQueryTest, NoDebtorsGivesHeaderOnly) {
    open();
    control<QCheckBox>(*window, "客户欠款选择框").click();
    EXPECT_EQ(window->debtorRowCount(), 1);
    // With no debtors the total row is left out as well.
    EXPECT_TRUE(grid().gridGetCell(1, 0).isEmpty());
}

TEST_F(LedgerQueryTest, ToolbarOpensTheMoneyWindowsAndSetUpOnlyForAdministrators) {
    open();
    auto& toolbar = control<platform::EventToolbar>(*window, "工具条1");
    EXPECT_TRUE(toolbar.isButtonEnabled(5));
    // The opened windows are recorded in click order, so the list below ties button 1 to receipts,
    // 3 to payments and 5 to account set-up.
    for (const int button : {1, 3, 5}) {
        toolbar.clickButton(button);
    }
    EXPECT_EQ(openedWindows, QStringList({"收款单编号", "付款单编号", "建账录入"}));
    // The money windows follow the main toolbar's role rule (库房管理 has neither).
    const std::map<int, std::set<int>> greyedByRole{{data::roleSales, {5}},
                                                    {data::roleStore, {1, 3, 5}}};
    // Each set holds the buttons that must be disabled: sales loses only 5, the store role all
    // three. The role is set before open(), so the new window is built under it.
    for (const auto& [role, greyed] : greyedByRole) {
        data::program().currentRole = role;
        open();
        // Looked up again because open() has destroyed the window that the earlier toolbar
        // reference belonged to.
        auto& gated = control<platform::EventToolbar>(*window, "工具条1");
        for (const int button : {1, 3, 5}) {
            EXPECT_EQ(gated.isButtonEnabled(button), !greyed.contains(button))
                << "role " << role << " button " << button;
        }
    }
}

} // namespace
} // namespace accounts_tests
