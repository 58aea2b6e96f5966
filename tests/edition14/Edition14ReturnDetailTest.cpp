// Edition 1.4's return detail on a 1.4 installation: the stored return shown on the
// twelve-column grid, deleted after the question (stock taken back by kind without
// movement rows, the customer's credit reversed, 退单 purged; refused for a customer
// or a record no longer there; all or nothing) and printed again.

#include "Edition14ReturnFixture.h"
#include "edition14/ReturnDetailWindow.h"
#include "platform/Dialogs.h"
#include "platform/Report.h"

namespace edition14_tests {
namespace {

// Stores a return through the shared fixture, opens its detail window by record number, then
// deletes or reprints it and compares the tables, messages and prints. The record to show is
// passed through the program state, so it must be set before the window opens. Deleting asks first
// and then has to undo what storing did to stock and to the customer's balance. Most expected
// figures are therefore those from before the return, and whole-table snapshots show where nothing
// may change.
const QString storageError = QStringLiteral("数据存储中出现错误，请重新存储");

class Edition14ReturnDetailTest : public Edition14ReturnTest {
protected:
    void SetUp() override {
        Edition14ReturnTest::SetUp();
        // Record order matters, because stocks are later compared as lists. Products 1 and 3 share
        // a key, as do materials 1 and 2, whose units differ. The starting stocks are 20, 5, 7 and
        // 50, 30, 10, and the customer starts at -100.
        givenOlderProductRecord({"红", "皮鞋", "40", 6, 20});
        givenOlderProductRecord({"黑", "布鞋", "41", 1, 5});
        givenOlderProductRecord({"红", "皮鞋", "40", 8, 7});
        givenMaterial("牛皮", "A1", "张", 50);
        givenMaterial("牛皮", "A1", "米", 30);
        givenMaterial("布料", "B2", "米", 10);
        givenCustomer(-100);
    }

    // Goods of a key two products carry, a raw material of a key two records carry
    // and a row without 分类: 120 + 15 + 50 = 185.
    void storeMixedReturn(const QString& treatment = restock) {
        // The amounts are quantity per piece × pieces × price: 6 × 2 × 10, 3 × 1 × 5 and 1 × 1 ×
        // 50. The blank seventh text is the total quantity, which is worked out from the two
        // before it.
        storeReturn({{"成品", "红", "皮鞋", "40", "6", "2", "", "10"},
                     {"原料", "牛皮", "A1", "张", "3", "1", "", "5"},
                     {"", "黑", "布鞋", "41", "1", "1", "", "50"}},
                    treatment);
    }
    QDialog& openDetail(int recordNo = 1) {
        // Record numbers count from 1 and are positions in the table, not document numbers, so
        // they shift when an earlier return is purged.
        data::program().returnDetailRecordNo = recordNo;
        return openWindow(returns::returnDetailAction);
    }
    // Button 1 raises the question. Unless a test queues another answer, it is confirmed and the
    // delete goes ahead.
    void deleteIt() { toolbar().clickButton(1); }
};

TEST_F(Edition14ReturnDetailTest, TheStoredReturnIsShownOnTheTwelveColumnGrid) {
    storeMixedReturn();
    openDetail();
    EXPECT_NE(dynamic_cast<edition14::ReturnDetailWindow*>(window.get()), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("退单详细窗口"));
    EXPECT_EQ(toolbar().buttonText(1), QStringLiteral("删除"));
    EXPECT_EQ(toolbar().buttonText(3), QStringLiteral("打印退单"));
    EXPECT_EQ(toolbar().buttonText(5), QStringLiteral("退出"));
    const std::pair<const char*, QString> boxesShown[] = {
        {"订单编号编辑框", firstNumber}, {"单据日期编辑框", returnDate}, {"客户名称编辑框", name},
        {"联系电话编辑框", phone},       {"单位名称编辑框", address},    {"经手人编辑框", admin},
        {"退货处理编辑框", restock}};
    for (const auto& [box, text] : boxesShown) {
        EXPECT_EQ(edit(box).text(), text) << box;
    }
    ASSERT_EQ(grid().gridRowCount(), 12);
    ASSERT_EQ(grid().gridColumnCount(), 12);
    EXPECT_EQ(grid().gridGetCell(0, 0), QStringLiteral("分类"));
    EXPECT_EQ(grid().gridGetCell(0, 11), QStringLiteral("备注"));
    EXPECT_EQ(grid().columnWidth(10), 130);
    // Row 2 shows the worked-out cells too: 3 × 1 = 3 in column 6, and 3 × 5.00 = 15.00 in column
    // 10.
    EXPECT_EQ(documents::itemRowCells(grid(), 2, 12),
              (QStringList{"原料", "牛皮", "A1", "张", "3", "1", "3", "5.00", "1.00", "5.00",
                           "15.00", ""}));
    // The row stored without 分类 is shown with that cell blank, although its goods were booked as a
    // finished product. Row 4 is the first one without goods.
    EXPECT_EQ(grid().gridGetCell(3, 0), QString());
    EXPECT_EQ(grid().gridGetCell(4, 1), QString());
    EXPECT_EQ(grid().gridGetCell(11, 0), QStringLiteral("合计（大写）：壹佰捌拾伍元整"));
    EXPECT_EQ(grid().gridGetCell(11, 10), "185");
    EXPECT_TRUE(grid().gridAlignmentFlags(1, 7) & Qt::AlignHCenter);
    grid().gridTypeCell(1, 5, "9"); // it only shows
    EXPECT_EQ(grid().gridGetCell(1, 5), "2");
    EXPECT_TRUE(toolbar().isButtonEnabled(1));
    toolbar().clickButton(5);
    EXPECT_TRUE(windowClosed);
}

TEST_F(Edition14ReturnDetailTest, DeletingARestockedReturnTakesItsGoodsBackAndItsCredit) {
    storeMixedReturn();
    // Storing the return added 2 pieces to both 红皮鞋 records and 1 to 布鞋, and 3 to both 牛皮 records
    // whatever their unit. Checking this first shows that the delete has something to take back.
    ASSERT_EQ(productStock(), (QStringList{"22", "6", "9"}));
    ASSERT_EQ(materialStock(), (QStringList{"53", "33", "10"}));
    // The clock moves on to another day before the delete, so a date taken from the clock would
    // differ from the returnDate expected below.
    platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 4, 9), QTime(8, 0)));
    openDetail();
    deleteIt();
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("您确定要删除此项，删除后将无法恢复"));
    EXPECT_EQ(boxes().boxes[0].flags, platform::boxOkCancel);
    EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn系统提醒"));
    // Every record of each key: pieces for goods, 单件数量 for raw materials, and no
    // movement rows.
    EXPECT_EQ(productStock(), (QStringList{"20", "5", "7"}));
    EXPECT_EQ(materialStock(), (QStringList{"50", "30", "10"}));
    // These three and two movements come from storing the return, one for each stock record it
    // raised.
    EXPECT_EQ(storedCount(data::alias::stockMoves), 3);
    EXPECT_EQ(storedCount(data::alias::materialMoves), 2);
    // The credit reversed: the stored total, one document fewer, the last date kept.
    EXPECT_EQ(storedRecord(data::alias::customers, 1),
              (QStringList{name, phone, address, "-100", "3", returnDate, ""}));
    // The receivable of the return stays, and a second one cancels it: 185 on the 借 side, with the
    // balance back at -100.
    ASSERT_EQ(storedCount(data::alias::receivables), 2);
    EXPECT_EQ(storedRecord(data::alias::receivables, 1).at(11), QStringLiteral("退货张三"));
    EXPECT_EQ(storedRecord(data::alias::receivables, 2),
              (QStringList{firstNumber, returnDate, name, phone, address, admin, "", "185", "", "",
                           "-100", QStringLiteral("作废退单张三"), QStringLiteral("借"), ""}));
    EXPECT_EQ(storedCount(data::alias::returns), 0);
    EXPECT_TRUE(windowClosed);
}

TEST_F(Edition14ReturnDetailTest, DeletingAReturnNotRestockedTouchesNoStock) {
    storeMixedReturn(noRestock);
    // The snapshot is taken after the return is stored, so a difference could only come from the
    // delete.
    const Tables stock =
        testing_support::tableSnapshot({data::alias::products, data::alias::materials,
                                        data::alias::stockMoves, data::alias::materialMoves});
    openDetail();
    deleteIt();
    EXPECT_EQ(testing_support::tableSnapshot({data::alias::products, data::alias::materials,
                                              data::alias::stockMoves, data::alias::materialMoves}),
              stock);
    EXPECT_EQ(storedRecord(data::alias::customers, 1).mid(3, 2), (QStringList{"-100", "3"}));
    EXPECT_EQ(storedCount(data::alias::receivables), 2);
    EXPECT_EQ(storedCount(data::alias::returns), 0);
}

TEST_F(Edition14ReturnDetailTest, CancelDeletesNothing) {
    storeMixedReturn();
    const Tables before = allTables();
    openDetail();
    // The answer has to be queued before the button is pressed, as the question is answered within
    // the click.
    boxes().answers = {platform::answerCancel};
    deleteIt();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(allTables(), before);
    EXPECT_FALSE(windowClosed);
}

TEST_F(Edition14ReturnDetailTest, TheReturnsAfterADeletedOneMoveUpOneNumber) {
    for (int n = 0; n < 3; ++n) {
        storeMixedReturn(noRestock);
    }
    // Deleting the middle one of three tells position and number apart: the third return moves to
    // record 2 but keeps its document number ending in 0003.
    openDetail(2);
    ASSERT_EQ(edit("订单编号编辑框").text(), QStringLiteral("202403050002"));
    deleteIt();
    ASSERT_EQ(storedCount(data::alias::returns), 2);
    EXPECT_EQ(storedRecord(data::alias::returns, 1).at(0), firstNumber);
    EXPECT_EQ(storedRecord(data::alias::returns, 2).at(0), QStringLiteral("202403050003"));
    openDetail(2);
    EXPECT_EQ(edit("订单编号编辑框").text(), QStringLiteral("202403050003"));
}

TEST_F(Edition14ReturnDetailTest, ADeleteIsRefusedWithoutItsCustomerOrItsRecord) {
    const struct {
        const char* why;
        std::function<void()> spoil;
    } cases[] = {
        {"customer renamed",
         [] {
             // The return still names its customer by the old name, so the delete finds nobody
             // whose credit it could reverse. A failed ASSERT in here leaves only this lambda, not
             // the test.
             platform::selectTable(data::alias::customers);
             platform::gotoRecord(1);
             ASSERT_EQ(platform::writeRecordPositional({QStringLiteral("王五")}), 1);
         }},
        // The shown return was deleted meanwhile: its record number now holds the next.
        {"record taken by the next return",
         [] {
             platform::selectTable(data::alias::returns);
             platform::gotoRecord(1);
             ASSERT_EQ(platform::deleteRecord(), 1);
             ASSERT_EQ(platform::purgeDeletedRecords(), 1);
         }},
    };
    for (const auto& c : cases) {
        // SetUp runs again for each case, so the second does not build on the customer or the
        // returns spoiled by the first.
        SetUp();
        storeMixedReturn();
        // A second return is needed for the second case: after the purge record 1 still exists but
        // holds another return. The refusal must come from noticing that, since deleting by
        // position alone would remove the wrong one.
        storeMixedReturn();
        openDetail(1);
        c.spoil();
        // Taken after the spoiling, which changes tables itself; only the delete is measured.
        const Tables before = allTables();
        deleteIt();
        // The first message is the question, so the error is looked for from the second on.
        EXPECT_EQ(messages().mid(1), QStringList{storageError}) << c.why;
        EXPECT_EQ(boxes().boxes.back().flags, platform::boxWarning) << c.why;
        EXPECT_EQ(allTables(), before) << c.why;
        EXPECT_FALSE(windowClosed) << c.why;
    }
}

// Every write of the delete in turn fails: nothing changes and the window stays.
// The first run not cut short deletes.
TEST_F(Edition14ReturnDetailTest, AFailedWriteAnywhereLeavesNothingPosted) {
    storeMixedReturn();
    const Tables before = allTables();
    // The helper repeats the first function with a later write failing each time, until the second
    // one reports the return gone. The third checks every run that was cut short.
    const int went = failEachWriteOf(
        [this] {
            openDetail();
            deleteIt();
        },
        [] { return storedCount(data::alias::returns) == 0; },
        [&](int failing) {
            ASSERT_EQ(messages().size(), 2) << "write " << failing;
            // The text depends on which write failed, so either of the two is accepted.
            EXPECT_TRUE(messages().at(1) == storageError ||
                        messages().at(1) == QStringLiteral("成品出库出错！"))
                << messages().at(1).toStdString();
            EXPECT_EQ(allTables(), before) << "write " << failing;
            EXPECT_FALSE(windowClosed) << "write " << failing;
        });
    // Three products, two raw materials, the customer, 应收, the mark and the purge.
    EXPECT_EQ(went, 10);
    EXPECT_TRUE(windowClosed);
}

TEST_F(Edition14ReturnDetailTest, TheReprintFillsTheReturnTemplateForTheUserPrinting) {
    const struct {
        QString phone;
        QString party;
    } cases[] = {{phone, QStringLiteral("购货单位：张三   电话：13800000001")},
                 {QString(), QStringLiteral("购货单位：张三")}};
    for (const auto& c : cases) {
        SetUp();
        // The customer's phone is set before the return is stored and opened. With an empty phone
        // the printed line ends after the name, without the 电话 label.
        platform::selectTable(data::alias::customers);
        platform::gotoRecord(1);
        ASSERT_EQ(platform::writeRecordPositional({name, c.phone}), 1);
        storeMixedReturn();
        // The user changes after the return was stored, so the name printed at 16, 11 can only be
        // that of the user who prints.
        data::program().currentUser = QStringLiteral("小王");
        openDetail();
        toolbar().clickButton(3);
        ASSERT_EQ(printed.size(), 1u);
        const platform::PrintDataSource& p = printed.front();
        EXPECT_EQ(p.cellText(3, 1), c.party);
        EXPECT_EQ(p.cellText(3, 6), QStringLiteral("日期：") + returnDate);
        EXPECT_EQ(p.cellText(3, 10), QStringLiteral("编号：") + firstNumber);
        // Goods print four rows below their grid row and in the same column number, as 分类 in
        // column 0 is not printed: grid row 3, column 10 appears at 7, 10. The total moves
        // likewise from row 11 to row 15.
        EXPECT_EQ(p.cellText(5, 1), QStringLiteral("红"));
        EXPECT_EQ(p.cellText(6, 3), QStringLiteral("张"));
        EXPECT_EQ(p.cellText(7, 10), "50.00");
        EXPECT_EQ(p.cellText(15, 1), QStringLiteral("合计人民币（大写）：壹佰捌拾伍元整"));
        EXPECT_EQ(p.cellText(15, 10), QStringLiteral(" ￥：185"));
        EXPECT_EQ(p.cellText(16, 11), QStringLiteral("小王"));
        EXPECT_FALSE(windowClosed);
    }
}

} // namespace
} // namespace edition14_tests
