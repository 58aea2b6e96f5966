// Edition 1.2's order detail on a 1.2 installation: a stored ten-row order shown,
// voided with every row restocked, settled, checked off with the settlement's texts,
// printed again on 1.2's form, and the empty piece frame of the rows without a list.

#include "Edition12SlipFixture.h"
#include "edition14/OrderDetailWindow.h"
#include "platform/Report.h"
#include "platform/Windows.h"

namespace edition12_tests {
namespace {

enum Button { vatButton = 1, voidButton = 3, reprintButton = 5, settleButton = 7, checkButton = 9 };

class Edition12OrderDetailTest : public Edition12SlipTest {
protected:
    void SetUp() override {
        Edition12SlipTest::SetUp();
        givenTenProducts();
        storeTenRowSale();
        ASSERT_EQ(count(data::alias::orders), 1);
        detail = openDetail(1);
        ASSERT_NE(dynamic_cast<edition14::OrderDetailWindow*>(detail.get()), nullptr);
    }
    void TearDown() override {
        detail.reset();
        Edition12SlipTest::TearDown();
    }

    platform::ItemGridControl& detailGrid() {
        return *detail->findChild<platform::ItemGridControl*>(QStringLiteral("订单高级表格"));
    }
    void click(Button button) {
        detail->findChild<platform::EventToolbar*>(QStringLiteral("工具条1"))->clickButton(button);
    }
    // The customer's balance and order count.
    static QStringList customerAccount() { return record(data::alias::customers, 1).mid(3, 2); }

    std::unique_ptr<QDialog> detail;
};

TEST_F(Edition12OrderDetailTest, ShowsTheTenRowsAndTheTotalRow) {
    EXPECT_EQ(detail->size(), QSize(826, 506));
    platform::ItemGridControl& g = detailGrid();
    EXPECT_EQ(g.geometry(), QRect(4, 176, 820, 290));
    EXPECT_EQ(g.gridRowCount(), 12);
    EXPECT_EQ(g.columnSpan(totalRow, 0), 7);
    EXPECT_EQ(g.columnSpan(totalRow, 7), 2);
    EXPECT_TRUE(g.gridAlignmentFlags(10, 7) & Qt::AlignHCenter);
    for (int row = 1; row <= itemRows; ++row) {
        EXPECT_EQ(g.gridGetCell(row, 1), rowName(row)) << row;
    }
    EXPECT_EQ(g.gridGetCell(totalRow, 0), QStringLiteral("合计（大写）：") + tenRowWords);
    EXPECT_EQ(g.gridGetCell(totalRow, 7), tenRowTotal); // 订单总价格 as stored
}

// Rows 1 … 10 restocked, row 10 too and the total row never; the customer credited
// and the receivable row carrying the total row's amount.
TEST_F(Edition12OrderDetailTest, AVoidRestocksEveryRowAndCreditsTheTotal) {
    const int movesBefore = count(data::alias::stockMoves);
    click(voidButton);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("订单作废成功")});
    QStringList restocked(itemRows, QStringLiteral("50"));
    restocked << QStringLiteral("3");
    EXPECT_EQ(stock(), restocked);
    ASSERT_EQ(count(data::alias::stockMoves), movesBefore + itemRows + 1);
    const QStringList lastMove = record(data::alias::stockMoves, movesBefore + itemRows + 1);
    EXPECT_EQ(lastMove.at(1), rowName(10));
    EXPECT_EQ(lastMove.mid(8, 4),
              (QStringList{slipDate, testing_support::adminName, QStringLiteral("入库"),
                           QStringLiteral("退货入库")}));
    EXPECT_EQ(record(data::alias::products, 10).size(), 7); // six fields and 备注
    EXPECT_EQ(customerAccount(), (QStringList{"100", "3"}));
    const QStringList receivable = record(data::alias::receivables, 2);
    EXPECT_EQ(receivable.at(7), tenRowTotal);
    EXPECT_EQ(receivable.at(11), QStringLiteral("作废") + customerName);
    EXPECT_EQ(record(data::alias::orders, 1).at(22), QStringLiteral("已作废"));
}

TEST_F(Edition12OrderDetailTest, ASettlementCreditsTheTotalRowsAmount) {
    click(settleButton);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("结算记录成功")});
    EXPECT_EQ(customerAccount(), (QStringList{"100", "4"}));
    EXPECT_EQ(record(data::alias::receivables, 2).at(7), tenRowTotal);
    EXPECT_EQ(record(data::alias::orders, 1).at(30), QStringLiteral("已结算"));
}

// The check-off answers as a settlement does; a failed write says so and leaves the
// window open, a stored one closes it and the state rule holds for the next opening.
TEST_F(Edition12OrderDetailTest, TheCheckOffAnswersWithTheSettlementsTexts) {
    platform::failWriteAfter(1);
    click(checkButton);
    platform::failWriteAfter(0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("结算记录失败")});
    EXPECT_EQ(record(data::alias::orders, 1).at(30), QStringLiteral("未结算"));
    EXPECT_EQ(boxes().boxes.front().flags, platform::boxQuestion);
    EXPECT_EQ(boxes().boxes.front().caption, QStringLiteral("Quarn自动化系统提醒"));
    boxes().boxes.clear();
    click(checkButton);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("结算记录成功")});
    EXPECT_EQ(record(data::alias::orders, 1).at(30), QStringLiteral("已核对"));
    auto again = openDetail(1);
    auto& buttons = *again->findChild<platform::EventToolbar*>(QStringLiteral("工具条1"));
    EXPECT_FALSE(buttons.isButtonEnabled(checkButton));
    EXPECT_TRUE(buttons.isButtonEnabled(voidButton));
}

TEST_F(Edition12OrderDetailTest, TheReprintFillsOneTwoFormWithoutTheSettlement) {
    click(reprintButton);
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& p = printed.front();
    EXPECT_EQ(p.cellText(3, 1), QStringLiteral("购货单位：") + customerName);
    EXPECT_EQ(p.cellText(3, 5), QStringLiteral("日期：") + slipDate);
    EXPECT_EQ(p.cellText(3, 8), QStringLiteral("编号：") + firstNumber);
    EXPECT_EQ(p.cellText(5, 2), rowName(1));
    EXPECT_EQ(p.cellText(14, 2), rowName(10));
    EXPECT_EQ(p.cellText(14, 8), QStringLiteral("200.00"));
    EXPECT_EQ(p.cellText(15, 1), QStringLiteral("合计人民币（大写）：") + tenRowWords);
    EXPECT_EQ(p.cellText(15, 8), QStringLiteral(" ￥：") + tenRowTotal);
    EXPECT_EQ(p.cellText(16, 9), testing_support::adminName);
    EXPECT_EQ(p.cellText(17, 1), QString());
}

// 明细1 … 明细6 keep the pieces of rows 1 to 6; rows 7 to 10 and the total row have
// none and show the empty frame.
TEST_F(Edition12OrderDetailTest, RowsWithoutAPieceListShowTheEmptyFrame) {
    platform::selectTable(data::alias::orders);
    platform::gotoRecord(1);
    platform::PositionalValues values(31, platform::omitted);
    values.at(23) = QStringLiteral("A01/2.5");
    values.at(28) = QStringLiteral("F06/1.5");
    ASSERT_EQ(platform::writeRecordPositional(values), 1);
    detail = openDetail(1);
    QStringList shown;
    onModal = [&shown](QDialog& opened) {
        auto& pieces = *opened.findChild<platform::ItemGridControl*>(QStringLiteral("高级表格1"));
        shown << pieces.gridGetCell(1, 1) + "|" + pieces.gridGetCell(31, 1);
        return 0;
    };
    for (const int row : {1, 6, 7, 10, totalRow}) {
        detailGrid().gridMoveCursor(row, 3);
    }
    EXPECT_EQ(shown, (QStringList{"A01|件数", "F06|件数", "|件数", "|件数", "|件数"}));
}

} // namespace
} // namespace edition12_tests
