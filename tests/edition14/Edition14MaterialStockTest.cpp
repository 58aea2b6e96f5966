// Edition 1.4's raw-material window on a 1.4 installation: fixed headers, the lists
// of both stores, unit and stock hint by the first match, and the issue and the
// four other moves booking the first record of each key in one posting, keeping
// the rows no record carries, every record checked against the older layouts.

#include "data/Tables.h"
#include "edition14/MaterialStockWindow.h"
#include "fixture/OlderEditionBuilders.h"
#include "fixture/StockBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "stock/StockActions.h"
#include "tests/edition14/Edition14WindowTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using testing_support::adminName;
using testing_support::storedCount;
using testing_support::storedRecordTexts;

const QString caption = QStringLiteral("Quarn自动化系统");
// Both typed dates differ from the test clock's 5 March and from each other, so a booking that
// took today's date or the other half's date box would show up in the stored rows.
const QString issueDate = QStringLiteral("2024年03月04日");
const QString otherDate = QStringLiteral("2024年03月01日");

// The tests store their records, open the window, choose the kind and the date, type the rows,
// book, and then compare the stored records. Kind and date come before the rows because a quantity
// edit copies the store of the kind and the date box into the row, and entering the unit cell
// looks the key up in the chosen store.
class Edition14MaterialStockTest
    : public edition14_tests::Edition14WindowTest<edition14::MaterialStockWindow> {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // The clock is fixed before a test opens the window, because the date box is expected to
        // be prefilled from it as 2024年03月05日.
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
    }

    // The window "原料管理" opens.
    void open() { openByAction(stock::materialStockAction); }
    // 原料 in the older layout: 原料名称, 规格型号, 单位, 数量.
    void givenMaterial(const char* name, const char* sizeSpec, const char* unit, double stock) {
        // Four values for a layout of five fields: 备注 is left out and reads back as the empty last
        // text in the expected records.
        addRecord(data::alias::materials, {QString::fromUtf8(name), QString::fromUtf8(sizeSpec),
                                           QString::fromUtf8(unit), stock});
    }
    // 产品 in the 1.4 layout: key, 单件数量, 单位, 数量, 品名.
    void givenProduct(const char* colour, const char* name, const char* sizeSpec, const char* unit,
                      double stock) {
        // The 6 and the "P" are the same for every product, so the expected records can carry them
        // as constants. The window's grid has no colour column, so products that differ in colour
        // alone share one key there.
        testing_support::givenOlderProductRecord({.colour = colour,
                                                  .name = name,
                                                  .sizeSpec = sizeSpec,
                                                  .unitsPerPiece = 6,
                                                  .stock = stock,
                                                  .unit = unit,
                                                  .afterStock = {"P"}});
    }

    platform::ItemGridControl& issueGrid() { return gridNamed("原料高级表格"); }
    platform::ItemGridControl& otherGrid() { return gridNamed("其它高级表格"); }
    platform::ItemGridControl& gridNamed(const char* name) {
        // The object name has to match exactly and the window has to be open: findChild gives null
        // for an unknown name, and the result is dereferenced at once. The other lookups below
        // follow the same rule.
        return *window->findChild<platform::ItemGridControl*>(QString::fromUtf8(name));
    }
    QLabel& label(const char* name) { return *window->findChild<QLabel*>(QString::fromUtf8(name)); }
    QLineEdit& box(const char* name) {
        return *window->findChild<QLineEdit*>(QString::fromUtf8(name));
    }
    QComboBox& kindCombo() {
        return *window->findChild<QComboBox*>(QStringLiteral("其它出库组合框"));
    }
    // click() runs the booking before it returns, so a test can look at message boxes and tables
    // straight after this call. A disabled button would ignore the click.
    void issue() { button("正常出库按钮").click(); }
    void bookOther() { button("其它出库按钮").click(); }
    QPushButton& button(const char* name) {
        return *window->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    QStringList listOf(platform::ItemGridControl& grid, int row, int column) {
        // The list is read only after the cursor has entered the cell, since entering is what
        // makes the window offer values. A second call therefore enters the cell again.
        grid.gridMoveCursor(row, column);
        return grid.gridListItems(column);
    }
    // Name and 规格型号 typed, the unit cell entered (it takes the unit), then the
    // quantity and the remark.
    void typeRow(platform::ItemGridControl& grid, int row, const char* name, const char* sizeSpec,
                 const char* quantity, const char* remark = "") {
        grid.gridTypeCell(row, 0, QString::fromUtf8(name));
        grid.gridTypeCell(row, 1, QString::fromUtf8(sizeSpec));
        // Entering column 2 triggers the lookup of unit and stock hint, which works on columns 0
        // and 1. Moved above the two edits before it, it would look up an incomplete key.
        grid.gridMoveCursor(row, 2);
        // This edit also fills columns 4 and 5 with store and date, so typeRow leaves those two
        // out. A date box changed later needs another quantity edit to reach the row.
        grid.gridTypeCell(row, 3, QString::fromUtf8(quantity));
        grid.gridTypeCell(row, 6, QString::fromUtf8(remark));
    }
    // Row 0 gives the headers. For other rows the tests join the result into one text, which is
    // empty only if each of the cells is empty.
    QStringList rowCells(platform::ItemGridControl& grid, int row) {
        QStringList cells;
        for (int column = 0; column < grid.gridColumnCount(); ++column) {
            cells << grid.gridGetCell(row, column);
        }
        return cells;
    }
};

TEST_F(Edition14MaterialStockTest, OpensWithTheFixedHeadersAndTheFourKinds) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("原料库管理"));
    const QStringList headers{"材料名称", "材料型号", "单位", "数量", "仓库", "日期", "备注"};
    EXPECT_EQ(rowCells(issueGrid(), 0), headers);
    EXPECT_EQ(rowCells(otherGrid(), 0), headers);
    // The count includes the header in row 0, which leaves rows 1 to 7 for typing.
    EXPECT_EQ(otherGrid().gridRowCount(), 8);
    QStringList kinds;
    for (int i = 0; i < kindCombo().count(); ++i) {
        kinds << kindCombo().itemText(i);
    }
    EXPECT_EQ(kinds, (QStringList{"原材料库出库", "原材料库入库", "成品库出库", "成品库入库"}));
    // No kind is preselected, so tests of the other grid have to choose one before it offers,
    // looks up or fills in anything.
    EXPECT_EQ(kindCombo().currentIndex(), -1);
    EXPECT_EQ(box("出库日期编辑框").text(), QStringLiteral("2024年03月05日"));
    EXPECT_EQ(box("经手人编辑框").text(), adminName);
    // The older layouts: raw materials without a colour.
    EXPECT_EQ(data::fieldNames(*data::findTableLayout(data::alias::materials)),
              (QStringList{"原料名称", "规格型号", "单位", "数量", "备注"}));
    EXPECT_EQ(data::fieldNames(*data::findTableLayout(data::alias::materialMoves)),
              (QStringList{"原料名称", "原料型号", "单位", "出库数量", "入库数量", "剩余数量",
                           "记录日期", "经手人", "出入库", "备注"}));
}

TEST_F(Edition14MaterialStockTest, MaterialListsKeepRepeatsAndProductNamesSkipContainedOnes) {
    givenMaterial("钢丝", "1mm", "卷", 1);
    givenMaterial("钢丝", "1mm", "卷", 2);
    givenMaterial("钢丝", "2mm", "卷", 3);
    givenMaterial("胶", "", "桶", 4);
    // The order of these names matters. BC is no part of AB or CD, but lies across the two once
    // they stand side by side as ABCD; 皮鞋 comes after 男皮鞋 and is contained in it. Stored the other
    // way round, 皮鞋 would not yet be covered when its turn came.
    for (const char* name : {"AB", "CD", "BC", "男皮鞋", "皮鞋"}) {
        givenProduct("红", name, "40", "双", 1);
    }
    // Two more colours of a name already stored: they add nothing to the name list, but give the
    // size list its second 40 and its 41.
    givenProduct("黑", "男皮鞋", "40", "双", 1);
    givenProduct("白", "男皮鞋", "41", "双", 1);
    open();
    // Kind 1 books into the raw-material store, so the other grid has to offer the same lists as
    // the issue grid and one loop can check both.
    kindCombo().setCurrentIndex(1);
    for (platform::ItemGridControl* grid : {&issueGrid(), &otherGrid()}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_EQ(listOf(*grid, 1, 0), (QStringList{"钢丝", "钢丝", "钢丝", "胶"}));
        EXPECT_EQ(listOf(*grid, 1, 0).size(), 4); // entered again: not doubled
        grid->gridTypeCell(1, 0, QStringLiteral("钢丝"));
        EXPECT_EQ(listOf(*grid, 1, 1), (QStringList{"1mm", "1mm", "2mm"}));
        EXPECT_EQ(listOf(*grid, 1, 2), QStringList()); // the unit column offers nothing
    }
    // Finished goods: a name inside the names offered, or spanning two of them, is
    // skipped; the sizes of a name keep their repeats.
    otherGrid().gridClear();
    kindCombo().setCurrentIndex(2);
    EXPECT_EQ(listOf(otherGrid(), 1, 0), (QStringList{"AB", "CD", "男皮鞋"}));
    otherGrid().gridTypeCell(1, 0, QStringLiteral("男皮鞋"));
    EXPECT_EQ(listOf(otherGrid(), 1, 1), (QStringList{"40", "40", "41"}));
    // With no kind chosen the grid offers nothing.
    kindCombo().setCurrentIndex(-1);
    otherGrid().gridClear();
    EXPECT_EQ(listOf(otherGrid(), 2, 0), QStringList());
}

TEST_F(Edition14MaterialStockTest, TheUnitCellTakesTheFirstMatchOfTheJoinedKey) {
    // Both keys join to the same text: "A" + "BC" and "AB" + "C" are each "ABC". A row typed as AB
    // / C therefore meets this record first and shows 卷 and 120, not the 米 and 5 of the record
    // that matches field by field.
    givenMaterial("A", "BC", "卷", 120);
    givenMaterial("AB", "C", "米", 5);
    // The two colours differ in unit and stock, so the cell and the hint reveal which record was
    // taken: 件 and 7 belong to the first.
    givenProduct("红", "皮鞋", "40", "件", 7);
    givenProduct("黑", "皮鞋", "40", "双", 9);
    open();
    typeRow(issueGrid(), 1, "AB", "C", "");
    EXPECT_EQ(issueGrid().gridGetCell(1, 2), QStringLiteral("卷"));
    EXPECT_EQ(label("提示标签").text(), QStringLiteral("当前库存为：120卷"));
    // An unknown key leaves the cell and the hint as they were.
    issueGrid().gridTypeCell(2, 0, QStringLiteral("X"));
    // The text is put in by hand before the cell is entered, so the check can tell a cell left
    // alone from one that was emptied.
    issueGrid().gridTypeCell(2, 2, QStringLiteral("kept"));
    issueGrid().gridMoveCursor(2, 2);
    EXPECT_EQ(issueGrid().gridGetCell(2, 2), QStringLiteral("kept"));
    EXPECT_EQ(label("提示标签").text(), QStringLiteral("当前库存为：120卷"));
    // Finished goods: the first colour of the name and size stands for all.
    kindCombo().setCurrentIndex(3);
    typeRow(otherGrid(), 1, "皮鞋", "40", "");
    EXPECT_EQ(otherGrid().gridGetCell(1, 2), QStringLiteral("件"));
    EXPECT_EQ(label("其他提示标签").text(), QStringLiteral("当前库存为：7件"));
    kindCombo().setCurrentIndex(0);
    otherGrid().gridMoveCursor(1, 2); // no raw material of that key
    EXPECT_EQ(label("其他提示标签").text(), QStringLiteral("当前库存为：7件"));
}

TEST_F(Edition14MaterialStockTest, AQuantityEditWritesTheStoreOfTheKindAndTheDateBox) {
    open();
    // The quantity alone is enough: the row has no name or size yet, and store and date are still
    // written.
    issueGrid().gridTypeCell(1, 3, QStringLiteral("2"));
    EXPECT_EQ(issueGrid().gridGetCell(1, 4), QStringLiteral("原材料库"));
    EXPECT_EQ(issueGrid().gridGetCell(1, 5), QStringLiteral("2024年03月05日"));
    box("出库日期编辑框").setText(issueDate);
    issueGrid().gridTypeCell(1, 3, QStringLiteral("3"));
    EXPECT_EQ(issueGrid().gridGetCell(1, 5), issueDate);

    otherGrid().gridTypeCell(1, 3, QStringLiteral("1")); // no kind: nothing written
    EXPECT_EQ(otherGrid().gridGetCell(1, 4), QString());
    box("其他出库日期编辑框").setText(otherDate);
    const std::vector<std::pair<int, QString>> stores{
        {0, "原材料库"}, {1, "原材料库"}, {2, "成品库"}, {3, "成品库"}};
    for (const auto& [kind, store] : stores) {
        kindCombo().setCurrentIndex(kind);
        // Each kind gets its own row, 2 to 5, so a store name left by the kind before cannot
        // satisfy the check. Row 1 was used above without a kind.
        otherGrid().gridTypeCell(kind + 2, 3, QStringLiteral("1"));
        EXPECT_EQ(otherGrid().gridGetCell(kind + 2, 4), store) << kind;
        EXPECT_EQ(otherGrid().gridGetCell(kind + 2, 5), otherDate) << kind;
    }
}

TEST_F(Edition14MaterialStockTest, TheIssueBooksTheFirstRecordOfEachKeyInRowOrder) {
    // The first and third records share a key. Both 钢丝 rows go to the first: 30 - 5 = 25, then 25
    // - 50 = -25. The stock may fall below zero, and the 40 of the third record is not drawn on to
    // cover it.
    givenMaterial("钢丝", "1mm", "卷", 30);
    givenMaterial("胶", "", "桶", 10);
    givenMaterial("钢丝", "1mm", "卷", 40);
    open();
    box("出库日期编辑框").setText(issueDate);
    typeRow(issueGrid(), 1, "钢丝", "1mm", "5", "no remark stored");
    typeRow(issueGrid(), 2, "钢丝", "1mm", "50"); // beyond the stock
    // Row 3 is left blank on purpose: the booking passes over the gap to row 4, with no message
    // and no movement row for it.
    typeRow(issueGrid(), 4, "胶", "", "");        // an empty quantity books 0
    issue();

    EXPECT_TRUE(boxes().boxes.empty());
    reopenTables();
    const QString materials = data::alias::materials;
    EXPECT_EQ(storedRecordTexts(materials, 1), (QStringList{"钢丝", "1mm", "卷", "-25", ""}));
    EXPECT_EQ(storedRecordTexts(materials, 2), (QStringList{"胶", "", "桶", "10", ""}));
    EXPECT_EQ(storedRecordTexts(materials, 3), (QStringList{"钢丝", "1mm", "卷", "40", ""}));
    const QString moves = data::alias::materialMoves;
    ASSERT_EQ(storedCount(moves), 3);
    // Each movement row carries the stock right after its own booking, 25 here and -25 in the
    // next, not the final stock twice. The last field is the fixed 生产出库; the remark typed in the
    // grid does not get there.
    EXPECT_EQ(storedRecordTexts(moves, 1), (QStringList{"钢丝", "1mm", "卷", "5", "", "25",
                                                        issueDate, adminName, "出库", "生产出库"}));
    EXPECT_EQ(storedRecordTexts(moves, 2), (QStringList{"钢丝", "1mm", "卷", "50", "", "-25",
                                                        issueDate, adminName, "出库", "生产出库"}));
    EXPECT_EQ(storedRecordTexts(moves, 3), (QStringList{"胶", "", "桶", "0", "", "10", issueDate,
                                                        adminName, "出库", "生产出库"}));
    // All seven cells of a booked row are emptied, including the unit, store and date the window
    // filled in itself.
    for (const int row : {1, 2, 4}) {
        EXPECT_EQ(rowCells(issueGrid(), row).join(QString()), QString()) << row;
    }
    EXPECT_EQ(issueGrid().gridGetCell(0, 0), QStringLiteral("材料名称"));
}

TEST_F(Edition14MaterialStockTest, UnknownRowsAreNamedTogetherAndNothingIsBooked) {
    givenMaterial("钢丝", "1mm", "卷", 30);
    open();
    // Two ways of missing the store: here the name is unknown, in row 5 the name exists but not in
    // that size. One box lists both grid row numbers.
    typeRow(issueGrid(), 2, "铜丝", "1mm", "5");
    typeRow(issueGrid(), 5, "钢丝", "2mm", "5");
    issue();
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("第2、5行的原料/产品在库中不存在，请检查"));
    EXPECT_EQ(boxes().boxes[0].flags, 48);
    EXPECT_EQ(boxes().boxes[0].caption, caption);
    EXPECT_EQ(storedRecordTexts(data::alias::materials, 1).at(3), QStringLiteral("30"));
    EXPECT_EQ(storedCount(data::alias::materialMoves), 0);
    // The refused rows keep what was typed, so they can be corrected in place.
    EXPECT_EQ(issueGrid().gridGetCell(2, 0), QStringLiteral("铜丝"));
    EXPECT_EQ(issueGrid().gridGetCell(5, 1), QStringLiteral("2mm"));
}

// One other-move kind: its combo item and what its rows move.
struct OtherMoveCase {
    // Becomes the last part of the generated test name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    // Position in the combo box, counted from 0 in the order the opening test checks.
    int kindIndex;
    // True for the finished-goods store and its movement table, false for the raw-material pair.
    bool products;
    // True subtracts from the stock and fills 出库数量; false adds to it and fills 入库数量.
    bool out;
};

// WithParamInterface only adds GetParam(). The base fixture already is a gtest Test, so
// TestWithParam would bring in a second one.
class Edition14OtherMoveTest : public Edition14MaterialStockTest,
                               public ::testing::WithParamInterface<OtherMoveCase> {};

// Two records of one key and two rows of that key between an unknown one: the
// first record takes both rows, the unknown row stays and is named, the other
// store is not touched.
TEST_P(Edition14OtherMoveTest, BooksTheFirstRecordOfTheKeyAndKeepsTheUnknownRow) {
    const OtherMoveCase& c = GetParam();
    // Both stores get the same stocks, 5 and 8, so one calculation of the expected values serves
    // all four kinds.
    givenMaterial("钢丝", "1mm", "卷", 5);
    givenMaterial("钢丝", "1mm", "卷", 8);
    givenProduct("红", "皮鞋", "40", "双", 5);
    givenProduct("黑", "皮鞋", "40", "双", 8);
    open();
    kindCombo().setCurrentIndex(c.kindIndex);
    box("其他出库日期编辑框").setText(otherDate);
    const char* name = c.products ? "皮鞋" : "钢丝";
    const char* sizeSpec = c.products ? "40" : "1mm";
    // Only this row has a remark. Its movement row must carry it and that of row 3 must stay
    // empty, which shows that remarks are taken row by row.
    typeRow(otherGrid(), 1, name, sizeSpec, "2", "返工");
    typeRow(otherGrid(), 2, "铜丝", "9mm", "1");
    typeRow(otherGrid(), 3, name, sizeSpec, "3");
    bookOther();

    ASSERT_EQ(boxes().texts(), QStringList{QStringLiteral("第2行的原料/产品在库中不存在，请检查")});
    reopenTables();
    const double sign = c.out ? -1 : 1;
    // The rows take 2 and then 3 from or to a stock of 5: going out leaves 3 and then 0, coming in
    // gives 7 and then 10.
    const QString afterFirst = QString::number(5 + sign * 2);
    const QString afterBoth = QString::number(5 + sign * 5);
    const QString direction = c.out ? QStringLiteral("出库") : QStringLiteral("入库");
    // The movement row of a booked row: key and unit, the quantity in 出库数量 or
    // 入库数量, the stock after it, date, operator, direction and the row's 备注.
    const auto movement = [&](QStringList row, const char* quantity, const QString& stock,
                              const char* remark) {
        // The lambda receives its row by value, so appending here leaves key unchanged for the
        // second call.
        row << (c.out ? QStringList{quantity, ""} : QStringList{"", quantity});
        return row << stock << otherDate << adminName << direction << QString::fromUtf8(remark);
    };
    const QString stored = c.products ? data::alias::products : data::alias::materials;
    const QString moves = c.products ? data::alias::stockMoves : data::alias::materialMoves;
    const QString untouchedMoves =
        c.products ? data::alias::materialMoves : data::alias::stockMoves;
    // The movement row of finished goods has no colour and no 单件数量.
    const QStringList key =
        c.products ? QStringList{"", "皮鞋", "40", "", "双"} : QStringList{"钢丝", "1mm", "卷"};
    const QStringList first = c.products
                                  ? QStringList{"红", "皮鞋", "40", "6", "双", afterBoth, "P", ""}
                                  : QStringList{"钢丝", "1mm", "卷", afterBoth, ""};
    EXPECT_EQ(storedRecordTexts(stored, 1), first);
    // The stock is field 5 of a product record and field 3 of a material record, counted from 0.
    // The second record of the key keeps its 8 even when the first is drawn down to 0.
    EXPECT_EQ(storedRecordTexts(stored, 2).at(c.products ? 5 : 3), QStringLiteral("8"));
    EXPECT_EQ(storedCount(untouchedMoves), 0);
    ASSERT_EQ(storedCount(moves), 2);
    EXPECT_EQ(storedRecordTexts(moves, 1), movement(key, "2", afterFirst, "返工"));
    EXPECT_EQ(storedRecordTexts(moves, 2), movement(key, "3", afterBoth, ""));
    EXPECT_EQ(rowCells(otherGrid(), 1).join(QString()), QString());
    EXPECT_EQ(rowCells(otherGrid(), 3).join(QString()), QString());
    EXPECT_EQ(otherGrid().gridGetCell(2, 0), QStringLiteral("铜丝"));
    EXPECT_EQ(otherGrid().gridGetCell(0, 6), QStringLiteral("备注"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Edition14OtherMoveTest,
                         ::testing::Values(OtherMoveCase{"MaterialOut", 0, false, true},
                                           OtherMoveCase{"MaterialIn", 1, false, false},
                                           OtherMoveCase{"ProductOut", 2, true, true},
                                           OtherMoveCase{"ProductIn", 3, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two booked rows make four writes: stock and movement row, twice.
TEST_F(Edition14MaterialStockTest, AWriteRefusedAtAnyStepBooksNothingAndKeepsTheGrid) {
    givenMaterial("钢丝", "1mm", "卷", 30);
    givenMaterial("胶", "", "桶", 10);
    givenProduct("红", "皮鞋", "40", "双", 5);
    open();
    // Chosen before the other grid is typed, so its rows get the unit and store of finished goods.
    kindCombo().setCurrentIndex(2);
    // The rows are typed once, ahead of the loop. Each of the four refused attempts per grid books
    // them again, which works only because a refusal leaves the grid as it was.
    typeRow(issueGrid(), 1, "钢丝", "1mm", "5");
    typeRow(issueGrid(), 2, "胶", "", "1");
    typeRow(otherGrid(), 1, "皮鞋", "40", "2");
    typeRow(otherGrid(), 2, "皮鞋", "40", "1");
    for (const bool products : {false, true}) {
        // The number picks the write that is refused. At 4 the first row is complete and the
        // second has its stock written, so three earlier writes have to be undone.
        for (int write = 1; write <= 4; ++write) {
            SCOPED_TRACE(testing::Message() << "products " << products << " write " << write);
            // Emptied on each pass, so that the count of one box below stands for this attempt
            // alone.
            boxes().boxes.clear();
            platform::failWriteAfter(write);
            products ? bookOther() : issue();
            // Zero switches the refusal off again before the tables are reopened and read.
            platform::failWriteAfter(0);
            ASSERT_EQ(boxes().boxes.size(), 1u);
            EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("原料/产品出入库保存失败，请重新操作"));
            EXPECT_EQ(boxes().boxes[0].flags, 16);
            reopenTables();
            // Both stores and both movement tables are checked on each pass, whichever grid was
            // booked. A half-finished posting would show here as 25 instead of 30, or as 3 instead
            // of 5.
            EXPECT_EQ(storedRecordTexts(data::alias::materials, 1).at(3), QStringLiteral("30"));
            EXPECT_EQ(storedRecordTexts(data::alias::products, 1).at(5), QStringLiteral("5"));
            EXPECT_EQ(storedCount(data::alias::materialMoves), 0);
            EXPECT_EQ(storedCount(data::alias::stockMoves), 0);
            platform::ItemGridControl& grid = products ? otherGrid() : issueGrid();
            EXPECT_EQ(grid.gridGetCell(1, 0),
                      products ? QStringLiteral("皮鞋") : QStringLiteral("钢丝"));
            // Row 2 has the quantity 1 in both grids, so one expectation fits both.
            EXPECT_EQ(grid.gridGetCell(2, 3), QStringLiteral("1"));
        }
    }
}

} // namespace
