// The return detail: the stored return shown, voided (reversal, state, movement
// rows, all-or-nothing, once only) and printed again.

#include "ReturnTestSupport.h"
#include "returns/ReturnDetailWindow.h"

namespace returns_tests {
namespace {

const QString name = QStringLiteral("张三");
const QString phone = QStringLiteral("13800000001");
const QString storedDate = QStringLiteral("2024年3月01日");

class ReturnDetailTest : public ReturnTest {
protected:
    void SetUp() override {
        ReturnTest::SetUp();
        // Two records with one key but different stocks, so a posting that reached just one of
        // them would show.
        givenProduct({"红", "皮鞋", "40", 6, 20, "100", "60"});
        givenProduct({"红", "皮鞋", "40", 6, 7, "100", "60"});
        givenCustomer(name, phone, QStringLiteral("地址"), -500, 2);
    }
    // A restocked return of 2 pieces at 10 (120) and a row without goods.
    void givenRestockedReturn(const QString& treatment = QStringLiteral("入库")) {
        // The item reads 6 × 2 = 12, and 12 at 10.00 make 120. The return is booked as well as
        // stored: the tests below find its movement and receivable rows ahead of those of the
        // void.
        givenReturn(QStringLiteral("202403010003"), name, phone, storedDate, treatment,
                    {{"红", "皮鞋", "40", "6", "2", "12", "10.00", "120.00", "破损"}});
    }
    QDialog& openDetail(int recordNo = 1) {
        // Set before the window opens, because the detail learns its record from here and gets no
        // argument.
        data::program().returnDetailRecordNo = recordNo;
        return openWindow(returns::returnDetailAction);
    }
    void voidIt() { toolbar().clickButton(1); }
};

TEST_F(ReturnDetailTest, TheStoredReturnIsShown) {
    givenRestockedReturn();
    openDetail();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("退单详细窗口"));
    // This height and the eight grid rows go with a known layout; the unknown one in the last test
    // gives 394.
    EXPECT_EQ(window->height(), 412);
    EXPECT_EQ(edit("订单编号编辑框").text(), QStringLiteral("202403010003"));
    EXPECT_EQ(edit("单据日期编辑框").text(), storedDate);
    EXPECT_EQ(edit("客户名称编辑框").text(), name);
    EXPECT_EQ(edit("退货处理编辑框").text(), QStringLiteral("入库"));
    EXPECT_EQ(grid().gridRowCount(), 8);
    EXPECT_EQ(grid().gridGetCell(0, 0), QStringLiteral("颜色"));
    EXPECT_EQ(grid().gridGetCell(1, 8), QStringLiteral("破损"));
    EXPECT_EQ(grid().gridGetCell(7, 0), QStringLiteral("合计（大写）：壹佰贰拾元整"));
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("120"));
    EXPECT_TRUE(toolbar().isButtonEnabled(1));
}

TEST_F(ReturnDetailTest, AVoidReversesStockCustomerAndMarksTheReturn) {
    givenRestockedReturn();
    // The void happens weeks after the return, yet its movement and receivable rows are expected
    // with the return's own date. A date taken from the clock would show up here.
    platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 4, 9), QTime(8, 0)));
    openDetail();
    voidIt();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("订单作废成功")});
    EXPECT_EQ(boxes().boxes.back().caption, QStringLiteral("Quarn自动化系统提醒"));
    // The restocking had raised both records by 2, so the void leads from 22 and 9 back to 20 and
    // 7.
    EXPECT_EQ(stock(), (QStringList{"20", "7"}));
    // Two rows come from the restocking and two from the void, so the void's begin at 3. Field 5
    // is the quantity out, 6 the quantity in and 7 the stock afterwards.
    ASSERT_EQ(storedCount(data::alias::stockMoves), 4);
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 3),
              (QStringList{"红", "皮鞋", "40", "6", "", "2", "", "20", storedDate, admin,
                           QStringLiteral("出库"), QStringLiteral("作废退单出库")}));
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 4).at(7), "7");
    // Balance back by the stored total, one document fewer, the last date kept.
    EXPECT_EQ(storedRecord(data::alias::customers, 1),
              (QStringList{name, phone, QStringLiteral("地址"), "-500", "2", storedDate}));
    ASSERT_EQ(storedCount(data::alias::receivables), 2);
    EXPECT_EQ(storedRecord(data::alias::receivables, 2),
              (QStringList{"202403010003", storedDate, name, phone, QStringLiteral("地址"), admin,
                           "", "120", "", "", "-500", QStringLiteral("作废退单张三"),
                           QStringLiteral("借"), ""}));
    EXPECT_EQ(storedRecord(data::alias::returns, 1).at(22), QStringLiteral("已作废"));
    EXPECT_TRUE(windowClosed);
}

TEST_F(ReturnDetailTest, AVoidOfAReturnNotRestockedTouchesNoStock) {
    givenRestockedReturn(QStringLiteral("不入库"));
    openDetail();
    voidIt();
    EXPECT_EQ(stock(), (QStringList{"20", "7"}));
    // Zero covers the booking too: goods marked 不入库 did not enter the stock, so a void that
    // lowered it would remove pieces that were not added. The customer is reversed all the same.
    EXPECT_EQ(storedCount(data::alias::stockMoves), 0);
    EXPECT_EQ(storedRecord(data::alias::customers, 1).at(3), "-500");
}

TEST_F(ReturnDetailTest, AReturnIsVoidedOnceOnly) {
    givenRestockedReturn();
    openDetail();
    // Built without openWindow, so the window that voidIt acts on stays the first one. release()
    // hands the ownership to the test, hence the delete below; the checks in between are EXPECTs,
    // which do not leave the test early.
    auto& second = *platform::makeRegisteredWindow(returns::returnDetailAction, nullptr).release();
    voidIt();
    const Tables after = tables();
    boxes().boxes.clear();
    // A second window opened before the void still sees "作废" enabled.
    static_cast<returns::ReturnDetailWindow&>(second).onReturnDetailToolbar(1);
    // The refusal has to come from the stored state, since this window was opened while the return
    // was still valid.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("这张退单已作废")});
    EXPECT_EQ(tables(), after);
    delete &second;
    openDetail();
    EXPECT_FALSE(toolbar().isButtonEnabled(1));
    EXPECT_TRUE(toolbar().isButtonEnabled(3));
}

TEST_F(ReturnDetailTest, AVoidWithoutItsCustomerIsRefused) {
    givenRestockedReturn();
    // After the rename below, record 1 has the right phone under a wrong name and this record the
    // right name with a wrong phone. Each half matches somewhere, but no customer matches both.
    givenCustomer(name, "1", "x");
    platform::selectTable(data::alias::customers);
    platform::gotoRecord(1);
    ASSERT_EQ(platform::writeRecordPositional({QStringLiteral("王五")}), 1);
    const Tables before = tables();
    openDetail();
    voidIt();
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("没有姓名和联系电话都相符的客户，退单不能作废")});
    EXPECT_EQ(tables(), before);
}

TEST_F(ReturnDetailTest, AFailedWriteAnywhereLeavesNothingPosted) {
    givenRestockedReturn();
    // Two products with their movement rows, the customer, 应收, the state.
    const int writes = 7;
    for (int failing = 1; failing <= writes; ++failing) {
        boxes().boxes.clear();
        openDetail();
        // Whole tables are compared, so a leftover in a field nobody thought of would also fail
        // the round.
        const Tables before = tables();
        platform::failWriteAfter(failing);
        voidIt();
        platform::failWriteAfter(0);
        EXPECT_EQ(tables(), before) << "write " << failing;
        ASSERT_EQ(messages().size(), 1) << "write " << failing;
        // The wording of the failure is left open; it just must not be the success text.
        EXPECT_NE(messages().front(), QStringLiteral("订单作废成功")) << "write " << failing;
        EXPECT_FALSE(windowClosed) << "write " << failing;
    }
    boxes().boxes.clear();
    // The window of the last failed round is still open and voids without being reopened, so a
    // failure may mark neither the record nor the window as voided.
    voidIt();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("订单作废成功")});
}

TEST_F(ReturnDetailTest, AReprintUsesTheStoredLayoutAndTheCurrentUser) {
    givenRestockedReturn();
    // Changed after the return was stored. The total in printed row 10 shows that six item rows
    // are still used; twelve from row 4 on would put it in row 16.
    data::program().currentSettings.paperLayout = QStringLiteral("二等分");
    data::program().currentUser = QStringLiteral("小王");
    openDetail();
    toolbar().clickButton(3);
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& p = printed.front();
    EXPECT_EQ(p.cellText(1, 1), QStringLiteral("鑫达鞋业退货单"));
    EXPECT_EQ(p.cellText(2, 6), QStringLiteral("日期：2024年3月01日  编号：202403010003"));
    EXPECT_EQ(p.cellText(4, 9), QStringLiteral("破损"));
    EXPECT_EQ(p.cellText(10, 1), QStringLiteral("合计人民币（大写）：壹佰贰拾元整"));
    EXPECT_EQ(p.cellText(11, 9), QStringLiteral("小王"));
    EXPECT_FALSE(windowClosed);
}

TEST_F(ReturnDetailTest, AnUnknownStoredLayoutShowsNothingAndActsOnNothing) {
    // The row ends with its eighth field and gives no paper layout, which leaves the detail
    // without a grid to show.
    addRecord(data::alias::returns,
              {1.0, name, phone, "", platform::omitted, 5.0, storedDate, admin});
    const Tables before = tables();
    openDetail();
    EXPECT_EQ(window->height(), 394);
    // Both buttons are pressed all the same: without a layout the actions have to stop before they
    // post or print, and without a message.
    voidIt();
    toolbar().clickButton(3);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(tables(), before);
}

} // namespace
} // namespace returns_tests
