// The return query: the day range and customer filters, the grey voided rows, the
// "合计" row, the grid's growth and the hand-over to the detail window.

#include "ReturnTestSupport.h"
#include "data/ReturnRecord.h"
#include "returns/ReturnQueryWindow.h"

#include <QDateEdit>
#include <QPushButton>

namespace returns_tests {
namespace {

// Stores returns, runs the query through the window's own controls and reads the result grid back
// column by column. A test stores its returns with given(), opens the window with query() and only
// then calls run(), because run() and column() look up their controls in the open window.
class ReturnQueryTest : public ReturnTest {
protected:
    void SetUp() override {
        ReturnTest::SetUp();
        givenCustomer(QStringLiteral("张三"), "1", "a");
        givenCustomer(QStringLiteral("李四"), "2", "b");
    }
    // Stores a return of one row with one unit in one piece, so price, row amount and slip total
    // are the same number and the sums in the tests can be checked by eye. The phone follows the
    // customers of SetUp(): 张三 has "1", and any other name gets the "2" of 李四.
    void given(const QString& number, const QString& customer, const QString& date,
               const QString& amount) {
        const QString phone = customer == QStringLiteral("张三") ? "1" : "2";
        givenReturn(number, customer, phone, date, QStringLiteral("不入库"),
                    {{"红", "皮鞋", "40", "1", "1", "1", amount, amount, ""}});
    }
    returns::ReturnQueryWindow& query() {
        return static_cast<returns::ReturnQueryWindow&>(openWindow(returns::returnQueryAction));
    }
    void run(QDate first, QDate last, const QString& customer = {}) {
        control<QDateEdit>("启日期框").setDate(first);
        control<QDateEdit>("止日期框").setDate(last);
        auto& combo = control<QComboBox>("客户名称组合框");
        // The combo has to be filled before findText() can find the name. With the default empty
        // customer the combo ends up showing no name, whether findText() meets an empty entry or
        // returns -1, and the query is not narrowed.
        static_cast<returns::ReturnQueryWindow&>(*window).fillCustomerCombo();
        combo.setCurrentIndex(combo.findText(customer));
        control<QPushButton>("开始查询按钮").click();
    }
    // Reads from row 1, as row 0 holds the headings, and drops the empty cells at the end. A
    // column without a text in the "合计" row therefore comes back one entry shorter than the number
    // column.
    QStringList column(int c) {
        QStringList values;
        for (int row = 1; row < grid("高级表格1").gridRowCount(); ++row) {
            values << grid("高级表格1").gridGetCell(row, c);
        }
        while (!values.isEmpty() && values.back().isEmpty()) {
            values.removeLast();
        }
        return values;
    }
};

TEST_F(ReturnQueryTest, TheRangeIncludesBothEndsAndTheCustomerFilters) {
    given("202403010001", QStringLiteral("张三"), QStringLiteral("2024年3月01日"), "10");
    given("202403020001", QStringLiteral("李四"), QStringLiteral("2024年3月02日"), "20");
    given("202403030001", QStringLiteral("张三"), QStringLiteral("2024年3月03日"), "30");
    given("202403040001", QStringLiteral("张三"), QStringLiteral("2024年3月04日"), "40");
    query();
    EXPECT_EQ(grid("高级表格1").gridGetCell(0, 4), QStringLiteral("合计价格"));
    // Both end days hold a return and both are found: 20 + 30 = 50, while the returns of the 1st
    // and the 4th stay out.
    run(QDate(2024, 3, 2), QDate(2024, 3, 3));
    EXPECT_EQ(column(0), (QStringList{"202403020001", "202403030001", QStringLiteral("合计")}));
    EXPECT_EQ(column(4), (QStringList{"20.00", "30.00", "50.00"}));
    EXPECT_EQ(column(5), (QStringList{QStringLiteral("不入库"), QStringLiteral("不入库")}));
    // The range covers all four returns, but the 20 of 李四 is left out: 10 + 30 + 40 = 80.
    run(QDate(2024, 3, 1), QDate(2024, 3, 4), QStringLiteral("张三"));
    EXPECT_EQ(column(2), (QStringList{"张三", "张三", "张三"}));
    EXPECT_EQ(column(4).back(), QStringLiteral("80.00"));
    run(QDate(2024, 3, 3), QDate(2024, 3, 3));
    EXPECT_EQ(column(0), (QStringList{"202403030001", QStringLiteral("合计")}));
    // A range whose first day lies after its last finds nothing and writes no "合计" row either; the
    // grid stays at the heading plus 15 rows.
    run(QDate(2024, 3, 4), QDate(2024, 3, 1));
    EXPECT_TRUE(column(0).isEmpty());
    EXPECT_EQ(grid("高级表格1").gridRowCount(), 16);
}

TEST_F(ReturnQueryTest, TheGridGrowsAndVoidedReturnsAreGreyAndCounted) {
    // Fifteen returns and the "合计" row need 16 rows below the heading, one more than the 16-row
    // grid of an empty result offers, so the grid has to grow to 17.
    for (int i = 1; i <= 15; ++i) {
        given(QStringLiteral("2024030100%1").arg(i, 2, 10, QLatin1Char('0')),
              QStringLiteral("张三"), QStringLiteral("2024年3月01日"), "1");
    }
    ASSERT_TRUE(data::writeReturnState(2, data::returnStateVoided));
    query();
    run(QDate(2024, 3, 1), QDate(2024, 3, 1));
    EXPECT_EQ(grid("高级表格1").gridRowCount(), 17);
    EXPECT_EQ(grid("高级表格1").gridGetCell(16, 0), QStringLiteral("合计"));
    // Record 2 is voided and still part of the sum: 15 × 1 = 15.
    EXPECT_EQ(grid("高级表格1").gridGetCell(16, 4), QStringLiteral("15.00"));
    EXPECT_EQ(grid("高级表格1").gridBackColour(2, 0), platform::colourGrey);
    EXPECT_NE(grid("高级表格1").gridBackColour(1, 0), platform::colourGrey);
}

TEST_F(ReturnQueryTest, ADoubleClickOpensTheReturnOfItsRow) {
    given("202403010001", QStringLiteral("张三"), QStringLiteral("2024年3月01日"), "10");
    given("202403020001", QStringLiteral("李四"), QStringLiteral("2024年3月02日"), "20");
    query();
    run(QDate(2024, 3, 1), QDate(2024, 3, 2));
    QString shownNumber;
    // The hook receives the detail window while it is shown, so the number is read there and kept
    // for the check after the double click.
    onModal = [&](QDialog& detail) {
        shownNumber = detail.findChild<QLineEdit*>(QStringLiteral("订单编号编辑框"))->text();
        return int(QDialog::Rejected);
    };
    // The range covers both returns, so grid row 2 is also record 2, and that record number is
    // what reaches the detail window through data::program().
    grid("高级表格1").gridDoubleClickCell(2, 1);
    EXPECT_EQ(openedWindows, QStringList{QStringLiteral("退单详细窗口")});
    EXPECT_EQ(shownNumber, QStringLiteral("202403020001"));
    EXPECT_EQ(data::program().returnDetailRecordNo, 2);
    // Neither the total row nor the heading stands for a record, so the count of opened windows
    // must stay at one.
    grid("高级表格1").gridDoubleClickCell(3, 0); // the "合计" row
    grid("高级表格1").gridDoubleClickCell(0, 0);
    EXPECT_EQ(openedWindows.size(), 1);
}

} // namespace
} // namespace returns_tests
