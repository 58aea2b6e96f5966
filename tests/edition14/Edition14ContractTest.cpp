// Edition 1.4's sales contract window on a 1.4 installation: the number and
// signing date of a new contract, the delivery date, the goods lists of the grid,
// the contract stored field by field and printed, saving only once numbered, and
// a failed write that stores nothing.

#include "data/ContractRecord.h"
#include "data/Tables.h"
#include "edition14/Edition14Windows.h"
#include "edition14/SalesContractWindow.h"
#include "fixture/ComboActions.h"
#include "fixture/Fixture.h"
#include "fixture/PrintedCells.h"
#include "fixture/PurchasingBuilders.h"
#include "fixture/WindowDriving.h"
#include "platform/DropOverList.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "tests/edition14/Edition14WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

const QString partyA = QStringLiteral("北京Norvanta科技有限公司");
const QString caption = QStringLiteral("Quarn自动化软件提醒");
const QString signingDate = QStringLiteral("2024年01月05日");
// A goods line without entries as stored: six empty parts, each closed by its backslash.
const QString emptyLine = QStringLiteral("\\\\\\\\\\\\");

class Edition14ContractTest
    : public edition14_tests::Edition14WindowTest<edition14::SalesContractWindow> {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // The clock is fixed before a window opens, because the signing date, and the delivery
        // date counted from it, come from the current day.
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 1, 5), QTime(9, 0)));
    }

    // The window "销售合同" opens.
    void open() { openByAction(QStringLiteral("销售合同")); }
    // Open, numbered by "新建合同", party A chosen.
    void openNumbered() {
        // The order matters: party A is locked until button 1 has numbered the contract, and
        // picking party A is what unlocks the delivery date.
        open();
        toolbar().clickButton(1);
        testing_support::pickFromList(combo("甲方组合框"), partyA);
    }

    platform::ItemGridControl& grid() { return control<platform::ItemGridControl>("订单高级表格"); }
    // Buttons are addressed by number: 1 starts a new contract, 3 saves it and 5 opens customer
    // maintenance.
    platform::EventToolbar& toolbar() { return control<platform::EventToolbar>("工具条1"); }
    QComboBox& combo(const char* name) { return control<QComboBox>(name); }
    QLineEdit& edit(const char* name) { return control<QLineEdit>(name); }

    // Fills the row from its first column. An empty text leaves its cell as it was, so a later
    // call can add a price without repeating name and size.
    void typeRow(int row, const QStringList& cells) {
        testing_support::typeItemRow(grid(), row, cells);
    }
    // n contracts more in 订货单, in one posting.
    static void givenContracts(int n) {
        // The records carry only party A and the date, enough for tests that need just the count.
        // With n = 0 the empty posting must still commit.
        platform::selectTable(data::alias::contracts);
        platform::Posting posting;
        for (int i = 0; i < n; ++i) {
            platform::addRecordPositional({partyA, signingDate});
        }
        ASSERT_TRUE(posting.commit());
    }
    static QStringList stored(int recordNo) {
        return testing_support::storedRecord(data::alias::contracts, recordNo);
    }
    static int storedCount() { return testing_support::storedCount(data::alias::contracts); }
};

TEST_F(Edition14ContractTest, ANewContractTakesItsNumberFromTheCountAndAPaddedDate) {
    // The additions accumulate over the cases, so the counts are 0, 9999 and 10000. Nothing is
    // saved in between: taking a number does not raise the count.
    const struct {
        int more; // contracts added before this case
        QString number;
    } cases[] = {{0, "0001"}, {9999, "0000"}, {1, "0001"}};
    for (const auto& c : cases) {
        givenContracts(c.more);
        SCOPED_TRACE(storedCount());
        open();
        // As the window opens: nothing to save, party A and delivery locked.
        EXPECT_FALSE(toolbar().isButtonEnabled(3));
        EXPECT_FALSE(combo("甲方组合框").isEnabled());
        EXPECT_FALSE(edit("交货时间编辑框").isEnabled());
        toolbar().clickButton(1);
        EXPECT_EQ(edit("编号编辑框").text(), c.number);
        EXPECT_EQ(edit("单据日期编辑框").text(), signingDate);
        // Number and date cannot be edited once given, and button 1 is locked so that an open
        // contract is not numbered twice.
        EXPECT_FALSE(edit("编号编辑框").isEnabled());
        EXPECT_FALSE(edit("单据日期编辑框").isEnabled());
        EXPECT_TRUE(combo("甲方组合框").isEnabled());
        EXPECT_FALSE(toolbar().isButtonEnabled(1));
    }
}

TEST_F(Edition14ContractTest,
       TheDeliveryIsSoManyDaysAfterSigningAndACancelledBoxGivesTheSigningDay) {
    open();
    toolbar().clickButton(1);
    QLineEdit& delivery = edit("交货时间编辑框");
    // Locked until party A is chosen: a click asks nothing.
    QTest::mouseClick(&delivery, Qt::LeftButton);
    EXPECT_TRUE(boxes().prompts.empty());
    testing_support::pickFromList(combo("甲方组合框"), partyA);
    // Party A can be picked once per contract; the pick locks it and opens the delivery date in
    // its place.
    EXPECT_FALSE(combo("甲方组合框").isEnabled());
    ASSERT_TRUE(delivery.isEnabled());
    // Ten days after 5 January is 15 January; the cancelled second box counts as no days. The
    // delivery text pads the day but not the month, unlike the signing date.
    boxes().numberAnswers = {10, std::nullopt};
    QTest::mouseClick(&delivery, Qt::LeftButton);
    EXPECT_EQ(delivery.text(), QStringLiteral("2024年1月15日"));
    QTest::mouseClick(&delivery, Qt::LeftButton);
    EXPECT_EQ(delivery.text(), QStringLiteral("2024年1月05日"));
    // Two prompts for three clicks: the one on the locked box asked nothing.
    EXPECT_EQ(boxes().prompts, std::vector<QString>(2, QStringLiteral("请输入多少天后交货")));
}

TEST_F(Edition14ContractTest, TheGridListsNamesAndSizesAndTakesTheUnitOnGoodsRowsOnly) {
    // The names and sizes overlap on purpose: 鞋 is part of 休闲鞋 and size 3 is part of 38. Neither
    // is offered once the longer text is listed, and the repeated size 39 appears once.
    testing_support::givenProduct("红", "休闲鞋", "38", "箱", 1);
    testing_support::givenProduct("黑", "休闲鞋", "39", "双", 1);
    testing_support::givenProduct("白", "鞋", "40", "双", 1);
    testing_support::givenProduct("红", "凉鞋", "38", "件", 1);
    testing_support::givenProduct("黑", "休闲鞋", "3", "对", 1);
    testing_support::givenProduct("白", "休闲鞋", "39", "包", 1);
    // A product that the header row's texts would name.
    testing_support::givenProduct("", "名称", "规格型号", "头", 1);
    open();
    platform::ItemGridControl& cells = grid();
    // Were the header treated as a goods row, its texts would match the product above and 单位 would
    // be replaced by 头. The name column must not turn into a list there either.
    cells.gridMoveCursor(0, 2);
    EXPECT_EQ(cells.gridGetCell(0, 2), QStringLiteral("单位"));
    cells.gridMoveCursor(0, 0);
    EXPECT_EQ(cells.gridColumnKind(0), platform::columnKindText);

    cells.gridMoveCursor(1, 0);
    EXPECT_EQ(cells.gridListItems(0), (QStringList{"休闲鞋", "凉鞋", "名称"}));
    cells.gridSetCell(1, 0, QStringLiteral("休闲鞋"));
    cells.gridMoveCursor(1, 1);
    EXPECT_EQ(cells.gridListItems(1), (QStringList{"38", "39"}));
    cells.gridSetCell(1, 1, QStringLiteral("39"));
    cells.gridMoveCursor(1, 2);
    EXPECT_EQ(cells.gridGetCell(1, 2), QStringLiteral("双")); // the first of that name and size
    // A pair no product has leaves the unit as it is.
    cells.gridSetCell(2, 0, QStringLiteral("凉鞋"));
    cells.gridSetCell(2, 1, QStringLiteral("40"));
    cells.gridSetCell(2, 2, QStringLiteral("箱"));
    cells.gridMoveCursor(2, 2);
    EXPECT_EQ(cells.gridGetCell(2, 2), QStringLiteral("箱"));
    // Each entry rebuilds the list: no name, no sizes.
    cells.gridMoveCursor(3, 1);
    EXPECT_TRUE(cells.gridListItems(1).isEmpty());
}

TEST_F(Edition14ContractTest, TheContractIsStoredFieldByFieldPrintedAndTheWindowEmptied) {
    // The customer's fields are name, phone, address, three not used here, then fax. The window
    // must pick the contact out of these positions.
    addRecord(data::alias::customers,
              {QStringLiteral("张三"), QStringLiteral("010-1"), QStringLiteral("北京朝阳"), 0.0, 0,
               QString(), QStringLiteral("010-2")});
    // Two products share name and size but differ in unit; the first one's 箱 is expected in the
    // stored line.
    testing_support::givenProduct("红", "皮鞋", "38", "箱", 1);
    testing_support::givenProduct("黑", "皮鞋", "38", "双", 1);
    openNumbered();
    boxes().numberAnswers = {10};
    QTest::mouseClick(&edit("交货时间编辑框"), Qt::LeftButton);
    testing_support::pickFromList(combo("客户组合框"), QStringLiteral("张三"));
    EXPECT_EQ(edit("地址编辑框").text(), QStringLiteral("北京朝阳"));
    EXPECT_EQ(edit("联系电话编辑框").text(), QStringLiteral("010-1"));
    EXPECT_EQ(edit("传真电话编辑框").text(), QStringLiteral("010-2"));
    // A text typed over party A is stored; the chosen item is printed.
    combo("甲方组合框").lineEdit()->setText(QStringLiteral("Norvanta"));
    typeRow(1, {"皮鞋", "38"});
    // Entering the unit column is what fills in 箱. The next call passes an empty unit and so keeps
    // it.
    grid().gridMoveCursor(1, 2);
    typeRow(1, {"", "", "", "3", "12.5", "", "加急"});
    // Row 2 stays empty to show that rows keep their places when stored and printed. The total is
    // 3 × 12.5 + 2 × 0.1 = 37.5 + 0.2 = 37.7.
    typeRow(3, {"凉鞋", "40", "双", "2", "0.1"});
    const QString words = platform::moneyToChineseUpper(37.7);
    EXPECT_EQ(grid().gridGetCell(7, 5), QStringLiteral("37.70"));
    EXPECT_EQ(grid().gridGetCell(7, 0), QStringLiteral("合计（大写）：") + words);
    edit("编辑框1").setText(QStringLiteral("产品质量：合格"));
    ASSERT_TRUE(toolbar().isButtonEnabled(3));
    toolbar().clickButton(3);

    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("订单数据保存成功"));
    EXPECT_EQ(boxes().boxes[0].flags, 32);
    EXPECT_EQ(boxes().boxes[0].caption, caption);
    ASSERT_EQ(storedCount(), 1);
    // Prices are stored with four decimals and amounts with two, while the total stays a plain
    // number. The remark 加急 is not in the stored line, and number 0001 is stored as 1.
    EXPECT_EQ(stored(1),
              (QStringList{"Norvanta", signingDate, "2024年1月15日", "张三", "北京朝阳", "010-1",
                           "010-2", "0", "37.7", "皮鞋\\38\\箱\\3\\12.5000\\37.50\\", emptyLine,
                           "凉鞋\\40\\双\\2\\0.1000\\0.20\\", emptyLine, emptyLine, emptyLine,
                           "安排生产", "1"}));

    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& form = printed.front();
    // Goods row r prints on form row r + 5 and grid column c in form column c + 2, so the price of
    // row 1 stands at 6, 6. The remark is printed although it is not stored, and the number keeps
    // its zeros.
    const std::vector<std::tuple<int, int, QString>> cells{
        {3, 1, "需方：张三"},
        {3, 7, "0001"},
        {4, 1, "供方：" + partyA},
        {4, 7, signingDate},
        {6, 2, "皮鞋"},
        {6, 4, "箱"},
        {6, 6, "12.5000"},
        {6, 7, "37.50"},
        {6, 8, "加急"},
        {7, 2, ""},
        {8, 3, "40"},
        {12, 1, "合计人民币（大写）：" + words},
        {12, 2, "合计（大写）：" + words},
        {12, 7, "37.70"},
        {14, 1, "一、产品质量：合格"},
        {20, 1, "七、违约责任：双方协商。"},
        {26, 1, "单位名称：张三"},
        {27, 1, "单位地址：北京朝阳"},
        {32, 1, "电    话：010-1"},
        {33, 1, "传    真：010-2"},
    };
    for (const auto& [row, column, text] : cells) {
        EXPECT_EQ(form.cellText(row, column), text) << row << ", " << column;
    }
    testing_support::expectEveryCellHoldsItsText(form);

    // Emptied for the next contract, the clauses kept; saving waits for a new one.
    for (const char* box : {"单据日期编辑框", "交货时间编辑框", "地址编辑框", "联系电话编辑框",
                            "传真电话编辑框", "编号编辑框"}) {
        EXPECT_TRUE(edit(box).text().isEmpty()) << box;
    }
    EXPECT_TRUE(combo("甲方组合框").currentText().isEmpty());
    EXPECT_TRUE(combo("客户组合框").currentText().isEmpty());
    // Emptying clears the goods but keeps the header, and the total row returns to its label
    // without an amount.
    EXPECT_TRUE(grid().gridGetCell(1, 0).isEmpty());
    EXPECT_EQ(grid().gridGetCell(0, 4), QStringLiteral("单价（元）"));
    EXPECT_EQ(grid().gridGetCell(7, 0), QStringLiteral("合计金额（大写）"));
    EXPECT_EQ(edit("编辑框1").text(), QStringLiteral("产品质量：合格"));
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    EXPECT_TRUE(toolbar().isButtonEnabled(1));
    // A price opens saving only on a numbered contract, and the number was just cleared. The next
    // number is 0002 because one contract is now stored.
    typeRow(1, {"", "", "", "1", "5"});
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    toolbar().clickButton(1);
    EXPECT_EQ(edit("编号编辑框").text(), QStringLiteral("0002"));
}

TEST_F(Edition14ContractTest, SavingWaitsForANewContractAndRefusesAnEmptyNumber) {
    open();
    typeRow(1, {"纸", "A4", "箱", "1", "5"});
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    // Called directly because the locked button cannot reach it: the method itself must refuse a
    // contract without a number, before anything is stored or printed.
    window->saveContract();
    EXPECT_EQ(boxes().texts(), QStringList{"没有合同编号，请先新建合同"});
    EXPECT_EQ(boxes().boxes.at(0).flags, 48);
    EXPECT_EQ(storedCount(), 0);
    EXPECT_TRUE(printed.empty());

    toolbar().clickButton(1);
    // The price typed before numbering does not count. Saving opens when a price is entered after
    // button 1.
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    // Only a price opens saving; a quantity does not.
    typeRow(1, {"", "", "", "2"});
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    typeRow(1, {"", "", "", "", "6"});
    EXPECT_TRUE(toolbar().isButtonEnabled(3));
}

TEST_F(Edition14ContractTest, AFailedWriteStoresNothingPrintsNothingAndKeepsTheContract) {
    openNumbered();
    typeRow(1, {"纸", "A4", "箱", "2", "5"});
    platform::failWriteAfter(1);
    toolbar().clickButton(3);
    // The refusal is lifted before the checks, so that the second save below can succeed with the
    // same entry.
    platform::failWriteAfter(0);
    EXPECT_EQ(boxes().texts(), QStringList{"订单数据保存失败，请重新保存"});
    EXPECT_EQ(boxes().boxes.at(0).flags, 48);
    EXPECT_EQ(storedCount(), 0);
    EXPECT_TRUE(printed.empty());
    // The number is still valid for the retry, since the count it came from has not changed.
    EXPECT_EQ(edit("编号编辑框").text(), QStringLiteral("0001"));
    EXPECT_EQ(grid().gridGetCell(1, 0), QStringLiteral("纸"));
    ASSERT_TRUE(toolbar().isButtonEnabled(3));
    toolbar().clickButton(3);
    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(stored(1).at(9), QStringLiteral("纸\\A4\\箱\\2\\5.0000\\10.00\\"));
}

TEST_F(Edition14ContractTest, ATypedNameSuggestsCustomersAndAPickFillsTheContactButStaysOpen) {
    addRecord(data::alias::customers, {QStringLiteral("张三"), QStringLiteral("1"),
                                       QStringLiteral("甲地"), 0.0, 0, QString(), QString()});
    addRecord(data::alias::customers, {QStringLiteral("李四"), QStringLiteral("2"),
                                       QStringLiteral("乙地"), 0.0, 0, QString(), QString()});
    addRecord(data::alias::customers,
              {QStringLiteral("张五"), QStringLiteral("3"), QStringLiteral("丙地"), 0.0, 0,
               QString(), QStringLiteral("传3")});
    open();
    auto& list = control<platform::DropOverList>("列表框1");
    // Typing filters the customers by name: 张 matches the first and third, not 李四.
    combo("客户组合框").setEditText(QStringLiteral("张"));
    EXPECT_FALSE(list.isHidden());
    ASSERT_EQ(platform::listBoxCount(list), 2);
    // The index counts the suggestions from 0, not the customer records. Item 1 is 张五, the third
    // record, so a mix-up would fill in the contact of 李四.
    platform::chooseListItem(list, 1);
    EXPECT_TRUE(list.isHidden());
    EXPECT_EQ(combo("客户组合框").currentText(), QStringLiteral("张五"));
    EXPECT_EQ(edit("地址编辑框").text(), QStringLiteral("丙地"));
    EXPECT_EQ(edit("联系电话编辑框").text(), QStringLiteral("3"));
    EXPECT_EQ(edit("传真电话编辑框").text(), QStringLiteral("传3"));
    // Unlike party A, the customer can be changed after a pick; emptying the text also hides the
    // suggestions.
    EXPECT_TRUE(combo("客户组合框").isEnabled());
    combo("客户组合框").setEditText(QString());
    EXPECT_TRUE(list.isHidden());
}

TEST_F(Edition14ContractTest, TheMaintenanceButtonOpensCustomerMaintenance) {
    open();
    toolbar().clickButton(5);
    // Opening is checked by the window's registered name, and exactly one window may have been
    // asked for.
    EXPECT_EQ(openedWindows, QStringList{"客户维护"});
}

} // namespace
