// Saving a return slip: the checks, the customer, receivable, stock and 退单
// postings field by field, all-or-nothing on a failed write, the printout and the
// window afterwards, the return numbers and the program's end.

#include "ReturnTestSupport.h"
#include "data/Records.h"
#include "returns/ReturnSlipWindow.h"

#include <QCheckBox>

namespace returns_tests {
namespace {

const QString name = QStringLiteral("张三");
const QString phone = QStringLiteral("13800000001");
const QString address = QStringLiteral("北京鞋城");

// Enters a complete slip, presses save and compares the stored tables, messages, printout and
// window with what the posting should leave. enterSlip() builds the valid starting slip; a test
// that needs a faulty one changes a single thing afterwards. Expected records are written out
// field by field, so a change of field order or number format shows here.
class ReturnSlipSaveTest : public ReturnTest {
protected:
    void SetUp() override {
        ReturnTest::SetUp();
        // Products 1 and 3 share the key 红 皮鞋 40 with different stocks, 20 and 7. A returned row
        // of that key is posted to both, which is why the two rows of enterSlip() lead to three
        // stock movements.
        givenProduct({"红", "皮鞋", "40", 6, 20, "100", "60"});
        givenProduct({"黑", "布鞋", "41", 1, 5, "50", "30"});
        givenProduct({"红", "皮鞋", "40", 6, 7, "100", "60"});
    }

    returns::ReturnSlipWindow& slip() { return static_cast<returns::ReturnSlipWindow&>(*window); }
    QComboBox& customerCombo() { return control<QComboBox>("客户组合框"); }
    QComboBox& treatmentCombo() { return control<QComboBox>("处理组合框"); }

    void openNewSlip() {
        openWindow(data::action::returnSlip);
        // Button 1 fetches the return number and the date; saving is not released without a
        // number.
        toolbar().clickButton(1);
    }
    // Picks the customer from the combo's list as a user does.
    void chooseCustomer(const QString& customer) {
        slip().fillCustomerCombo();
        const int index = customerCombo().findText(customer);
        ASSERT_GE(index, 0);
        customerCombo().setCurrentIndex(index);
        // Qt emits activated() for a user's choice and not for setCurrentIndex(), so it is emitted
        // here to make the window fill in phone and address.
        emit customerCombo().activated(index);
    }
    // Two rows (one key held by two products): 2 × 6 × 10 + 1 × 1 × 50 = 170.
    void enterSlip(const QString& treatment = QStringLiteral("入库")) {
        // The order matters: choosing a customer empties the grid, so the rows are typed last.
        // Units and total units are left out of the rows because the window fills them in from the
        // product and the pieces.
        openNewSlip();
        chooseCustomer(name);
        treatmentCombo().setCurrentText(treatment);
        typeRow(1, {"红", "皮鞋", "40", "", "2", "", "10"});
        typeRow(2, {"黑", "布鞋", "41", "", "1", "", "50"});
    }
    void save() { toolbar().clickButton(3); }

    static QString row(const QStringList& cells) { return data::buildItemText(cells); }
    // An item row is stored as nine cells with a backslash after each, so an empty row is nine
    // backslashes.
    static QString emptyRow() { return QString(9, QLatin1Char('\\')); }
};

TEST_F(ReturnSlipSaveTest, ARestockedReturnPostsCustomerReceivableStockAndRecord) {
    // The balance starts at -800 and the return adds its total: -800 + 170 = -630. The fourth
    // value counts up from 3 to 4.
    givenCustomer(name, phone, QStringLiteral("旧地址"), -800, 3);
    enterSlip();
    save();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("退单数据保存成功")});
    EXPECT_EQ(boxes().boxes.front().flags, platform::boxQuestion);
    EXPECT_EQ(storedRecord(data::alias::customers, 1),
              (QStringList{name, phone, QStringLiteral("旧地址"), "-630", "4", returnDate}));
    ASSERT_EQ(storedCount(data::alias::receivables), 1);
    EXPECT_EQ(
        storedRecord(data::alias::receivables, 1),
        (QStringList{firstNumber, returnDate, name, phone, QStringLiteral("旧地址"), admin, "", "",
                     "", "170", "-630", QStringLiteral("退货张三"), QStringLiteral("借"), ""}));
    // Stock is kept in pieces, not units: the two pieces of 皮鞋 add 2, not 12, to both products of
    // that key (20 to 22, 7 to 9), and 布鞋 goes from 5 to 6.
    EXPECT_EQ(stock(), (QStringList{"22", "6", "9"}));
    ASSERT_EQ(storedCount(data::alias::stockMoves), 3);
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 1),
              (QStringList{"红", "皮鞋", "40", "6", "", "", "2", "22", returnDate, admin,
                           QStringLiteral("入库"), QStringLiteral("退单单入库")}));
    // Movements follow the grid rows, and within a row the product records: 皮鞋 record 1, then its
    // twin record 3 with the new stock 9, then 布鞋.
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 2).at(7), "9");
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 3).mid(0, 8),
              (QStringList{"黑", "布鞋", "41", "1", "", "", "1", "6"}));
    ASSERT_EQ(storedCount(data::alias::returns), 1);
    const QStringList stored = storedRecord(data::alias::returns, 1);
    EXPECT_EQ(stored.mid(0, 8), (QStringList{firstNumber, name, phone, QStringLiteral("旧地址"), "",
                                             "170", returnDate, admin}));
    // In the three-part layout fields 8 to 13 hold the six item rows and field 14 the total row,
    // whose label and amount in words share the first cell.
    EXPECT_EQ(stored.mid(8, 7),
              (QStringList{row({"红", "皮鞋", "40", "6", "2", "12", "10.00", "120.00", ""}),
                           row({"黑", "布鞋", "41", "1", "1", "1", "50.00", "50.00", ""}),
                           emptyRow(), emptyRow(), emptyRow(), emptyRow(),
                           row({QStringLiteral("合计（大写）：壹佰柒拾元整"), "", "", "", "", "",
                                "", "170.00", ""})}));
    // Counted from field 15, 退货单 is field 21, the paper layout field 23 and the treatment field
    // 29; the tests below read some of these by number.
    EXPECT_EQ(stored.mid(15), (QStringList{"", "", "", "", "", "", QStringLiteral("退货单"), "",
                                           QStringLiteral("三等分"), "", "", "", "", "",
                                           QStringLiteral("入库"), ""}));
}

TEST_F(ReturnSlipSaveTest, TheBalanceAfterTheReturnGivesTheSideWord) {
    // The side word follows the sign of the balance after the return of 170: -800 gives -630 and
    // 借, -170 gives exactly 0 and 平, 0 gives 170 and 贷.
    const struct {
        double before;
        QString after;
        QString side;
    } cases[] = {{-800, "-630", "借"}, {-170, "0", "平"}, {0, "170", "贷"}};
    for (const auto& c : cases) {
        // Each case reads receivable record 1, so the installation is set up again before the next
        // customer is stored.
        SetUp();
        givenCustomer(name, phone, address, c.before);
        enterSlip();
        save();
        EXPECT_EQ(storedRecord(data::alias::receivables, 1).mid(10, 3),
                  (QStringList{c.after, QStringLiteral("退货") + name, c.side}))
            << c.before;
    }
}

TEST_F(ReturnSlipSaveTest, AReturnNotRestockedLeavesTheStock) {
    givenCustomer(name, phone, address);
    enterSlip(QStringLiteral("不入库"));
    save();
    // Treatment decides about the stock alone: no product or movement is written, yet the
    // customer's balance still rises by 170.
    EXPECT_EQ(stock(), (QStringList{"20", "5", "7"}));
    EXPECT_EQ(storedCount(data::alias::stockMoves), 0);
    EXPECT_EQ(storedRecord(data::alias::returns, 1).at(29), QStringLiteral("不入库"));
    EXPECT_EQ(storedRecord(data::alias::customers, 1).at(3), "170");
}

TEST_F(ReturnSlipSaveTest, ATwoPartReturnStoresTwelveRowsWithoutItsTotalRow) {
    // Set before the window opens. This layout takes twelve item rows where the three-part one has
    // six, so row 12 can be typed.
    data::program().currentSettings.paperLayout = QStringLiteral("二等分");
    givenCustomer(name, phone, address);
    enterSlip();
    typeRow(12, {"黑", "布鞋", "41", "", "1", "", "5"});
    save();
    const QStringList stored = storedRecord(data::alias::returns, 1);
    // The extra row adds 1 × 1 × 5 to the 170 of enterSlip(). Row n is stored in field 7 + n, so
    // row 8 is field 15 and row 12 is field 19; field 20 stays empty as the total row is not
    // stored in this layout.
    EXPECT_EQ(stored.at(5), "175");
    EXPECT_EQ(stored.at(15), emptyRow());
    EXPECT_EQ(stored.at(19), row({"黑", "布鞋", "41", "1", "1", "1", "5.00", "5.00", ""}));
    EXPECT_EQ(stored.at(20), "");
    EXPECT_EQ(stored.at(23), QStringLiteral("二等分"));
    // 布鞋 appears in two rows and gains a piece from each: 5 + 1 + 1 = 7.
    EXPECT_EQ(stock(), (QStringList{"22", "7", "9"}));
}

TEST_F(ReturnSlipSaveTest, ARefusedSaveWritesNothing) {
    givenCustomer(name, phone, address);
    // Each spoil step runs on a slip that could be saved as it stands, so the one thing it breaks
    // is what the message has to name.
    const struct {
        const char* why;
        std::function<void()> spoil;
        QString message;
    } cases[] = {
        {"no treatment", [this] { treatmentCombo().setCurrentIndex(-1); },
         QStringLiteral("处理不能选择为空")},
        {"no customer picked", [this] { platform::setComboText(customerCombo(), name + "x"); },
         QStringLiteral("购货单位不能为空")},
        {"phone of no customer", [this] { edit("联系电话编辑框").setText("139"); },
         QStringLiteral("没有姓名和联系电话都相符的客户，退单不能保存")},
    };
    for (const auto& c : cases) {
        // Messages collect over the passes, so they are cleared to leave only those of this save.
        boxes().boxes.clear();
        enterSlip();
        c.spoil();
        // Taken after the slip is entered and spoiled, so a difference can come only from save().
        const Tables before = tables();
        save();
        EXPECT_EQ(messages(), QStringList{c.message}) << c.why;
        EXPECT_EQ(tables(), before) << c.why;
        // A successful save empties this box; after a refusal the number must still be there, so
        // the user can correct the slip and save again.
        EXPECT_EQ(edit("订单编号编辑框").text(), firstNumber) << c.why;
        EXPECT_TRUE(printed.empty()) << c.why;
    }
}

TEST_F(ReturnSlipSaveTest, AFailedWriteAnywhereLeavesNothingPosted) {
    givenCustomer(name, phone, address, -800, 3);
    // Customer, 应收, three products each with its movement row, the 退单 record.
    const int writes = 9;
    // Every one of the nine writes is made to fail once. The passes share the same tables, so a
    // posting left behind by one would also upset the next, for instance by moving the return
    // number on from firstNumber.
    for (int failing = 1; failing <= writes; ++failing) {
        boxes().boxes.clear();
        enterSlip();
        const Tables before = tables();
        // Armed only after the slip is entered and the snapshot taken, so the count starts with
        // the first write of save(); the 0 below switches it off again.
        platform::failWriteAfter(failing);
        save();
        platform::failWriteAfter(0);
        EXPECT_EQ(tables(), before) << "write " << failing;
        ASSERT_EQ(messages().size(), 1) << "write " << failing;
        EXPECT_NE(messages().front(), QStringLiteral("退单数据保存成功")) << "write " << failing;
        EXPECT_TRUE(printed.empty()) << "write " << failing;
        EXPECT_EQ(edit("订单编号编辑框").text(), firstNumber) << "write " << failing;
    }
    // The message tells which posting failed: 1 is the customer, 3 the first product, 4 its
    // movement row and 9 the return record.
    const std::pair<int, QString> shown[] = {{1, QStringLiteral("数据存储中出现错误，请重新存储")},
                                             {3, QStringLiteral("成品出库出错！")},
                                             {4, QStringLiteral("成品出库出错！")},
                                             {9, QStringLiteral("退单数据保存失败，请重新保存")}};
    for (const auto& [failing, message] : shown) {
        boxes().boxes.clear();
        enterSlip();
        platform::failWriteAfter(failing);
        save();
        platform::failWriteAfter(0);
        EXPECT_EQ(messages(), QStringList{message}) << "write " << failing;
    }
    // After thirteen failed saves the tables are reopened and counted again, to see that no return
    // or receivable comes to light then.
    reopenTables();
    EXPECT_EQ(storedCount(data::alias::returns), 0);
    EXPECT_EQ(storedCount(data::alias::receivables), 0);
}

TEST_F(ReturnSlipSaveTest, TheSavedReturnIsPrintedOnTheSalesTemplate) {
    givenCustomer(name, phone, address);
    enterSlip();
    save();
    // Asserted, not just expected, because front() on an empty vector is undefined.
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& p = printed.front();
    EXPECT_EQ(p.cellText(1, 1), QStringLiteral("鑫达鞋业退货单"));
    EXPECT_EQ(p.cellText(2, 1), QStringLiteral("购货单位：张三   电话：13800000001"));
    EXPECT_EQ(p.cellText(2, 6), QStringLiteral("日期：2024年3月05日  编号：202403050001"));
    EXPECT_EQ(p.cellText(3, 1), QStringLiteral("颜色"));
    EXPECT_EQ(p.cellText(3, 5), QStringLiteral("件数"));
    // Printed cells count from 1 and the items start in printed row 4, so grid row r and column c
    // appear at (r + 3, c + 1): the amount in grid cell (1, 7) is printed at (4, 8), and the total
    // row 7 in printed row 10.
    EXPECT_EQ(p.cellText(4, 1), QStringLiteral("红"));
    EXPECT_EQ(p.cellText(4, 8), QStringLiteral("120.00"));
    EXPECT_EQ(p.cellText(5, 7), QStringLiteral("50.00"));
    EXPECT_EQ(p.cellText(6, 1), QString());
    EXPECT_EQ(p.cellText(10, 1), QStringLiteral("合计人民币（大写）：壹佰柒拾元整"));
    EXPECT_EQ(p.cellText(10, 8), QStringLiteral(" ￥：170.00"));
    EXPECT_EQ(p.cellText(11, 1), QStringLiteral("货物当面点清"));
    EXPECT_EQ(p.cellText(11, 9), admin);
    // Phone and mobile number from the settings share one cell, two spaces apart.
    EXPECT_EQ(p.cellText(12, 7), QStringLiteral("电话：010-1234  139"));
    EXPECT_EQ(p.cellText(13, 1), QStringLiteral("白联存根"));
    EXPECT_EQ(p.cellText(13, 4), QStringLiteral("红联客户"));
    EXPECT_EQ(p.cellText(13, 7), QStringLiteral("传真：010-5678"));
}

TEST_F(ReturnSlipSaveTest, AMissingTemplateIsReportedAndPrintingGoesOn) {
    data::program().currentSettings.paperLayout = QStringLiteral("二等分");
    QFile::remove(runDirectory() + QStringLiteral("/sover/二等分销货单.grd"));
    // This customer has no phone. The save still goes through, since an empty phone box matches a
    // customer stored with an empty phone.
    givenCustomer(name, QString(), address);
    enterSlip();
    save();
    // The return is stored and reported before the template is loaded, so the missing template
    // costs the layout but not the posting.
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("退单数据保存成功"),
                                       QStringLiteral("订单模板载入失败！")}));
    EXPECT_EQ(storedCount(data::alias::returns), 1);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed.front().cellText(2, 1), QString()); // nothing loaded to hold it
}

TEST_F(ReturnSlipSaveTest, AfterASaveTheWindowIsEmptyAndWaitsForANewNumber) {
    givenCustomer(name, phone, address);
    enterSlip();
    save();
    for (const char* box :
         {"订单编号编辑框", "单据日期编辑框", "联系电话编辑框", "单位名称编辑框"}) {
        EXPECT_EQ(edit(box).text(), QString()) << box;
    }
    EXPECT_EQ(platform::getComboText(customerCombo()), QString());
    EXPECT_EQ(edit("经手人编辑框").text(), admin);
    EXPECT_EQ(treatmentCombo().currentText(), QStringLiteral("入库"));
    EXPECT_EQ(grid().gridGetCell(1, 0), QString());
    EXPECT_EQ(grid().gridGetCell(7, 0), QStringLiteral("合计金额（大写）"));
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    toolbar().clickButton(1);
    // The new number follows the return just stored, 202403050001, and so ends in 0002.
    EXPECT_EQ(edit("订单编号编辑框").text(), QStringLiteral("202403050002"));
}

TEST_F(ReturnSlipSaveTest, ANewReturnIsNumberedFromTheLastStoredReturn) {
    EXPECT_TRUE(std::invoke([this] {
        openNewSlip();
        return edit("订单编号编辑框").text() == firstNumber &&
               edit("单据日期编辑框").text() == returnDate && edit("经手人编辑框").text() == admin;
    }));
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    // The physically last record counts, whatever its state or day.
    const struct {
        double last;
        QString next;
    } cases[] = {{202403050007.0, "202403050008"}, {202403040009.0, firstNumber}};
    // The records add up over the passes. In the second one 202403050007 is still stored, but the
    // last record is from the day before, so numbering starts again at 0001.
    for (const auto& c : cases) {
        addRecord(data::alias::returns, {c.last});
        toolbar().clickButton(1);
        EXPECT_EQ(edit("订单编号编辑框").text(), c.next);
    }
    // A two-digit month shows the date format: the day is padded to two digits, as in 3月05日, while
    // the month is written as it is.
    platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 11, 12), QTime(9, 0)));
    toolbar().clickButton(1);
    EXPECT_EQ(edit("单据日期编辑框").text(), QStringLiteral("2024年11月12日"));
}

TEST_F(ReturnSlipSaveTest, TheWindowOpensFromTheSalesSlipAndItsExitEndsTheProgram) {
    openWindow(data::action::returnSlip);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("退货单窗口"));
    EXPECT_EQ(window->height(), 412);
    EXPECT_FALSE(edit("订单编号编辑框").isEnabled());
    toolbar().clickButton(5);
    // Button 5 opens the return query from the slip.
    EXPECT_EQ(openedWindows, QStringList{QStringLiteral("退单查询")});
    toolbar().clickButton(7);
    // Button 7 ends the program exactly once, with exit code 0.
    EXPECT_EQ(endedWith, std::vector<int>{0});
}

} // namespace
} // namespace returns_tests
