// The raw-material window: headers and padded dates, the lists of both grids,
// the unit and stock hint, the issue and the other moves, all rows or none.

#include "stock/MaterialStockWindow.h"

#include "fixture/Fixture.h"
#include "fixture/GridMeasures.h"
#include "fixture/StockBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/WindowSeam.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock_tests {
namespace {

using testing_support::givenMaterial;
using testing_support::storedCount;
using testing_support::storedField;

// Tests store materials with givenMaterial, open the window, type into its grids and press its own
// buttons. They then read the result back from the tables by record number, so both the window and
// what it stored are checked.
class MaterialStockWindowTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // The clock is fixed before open(), because the window fills its date boxes when it opens.
        // Month and day have one digit each, so missing padding would show.
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
        data::Settings& s = data::program().currentSettings;
        s.materialNameCaption = QStringLiteral("原料名");
        s.materialSpecCaption = QStringLiteral("规格");
        s.materialModelCaption = QStringLiteral("颜色");
    }
    void TearDown() override {
        window.reset();
        // An invalid QDateTime takes the place of the fixed time, so that 5 March 2024 does not
        // carry over into later tests.
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    stock::MaterialStockWindow& open() {
        window = platform::createWindow<stock::MaterialStockWindow>();
        return *window;
    }
    platform::ItemGridControl& issueGrid() { return gridNamed("原料高级表格"); }
    platform::ItemGridControl& otherGrid() { return gridNamed("其它高级表格"); }
    platform::ItemGridControl& gridNamed(const char* name) {
        // The result is dereferenced directly, so the name must be exactly the object name the
        // window gives the grid.
        return *window->findChild<platform::ItemGridControl*>(QString::fromUtf8(name));
    }
    QLabel& label(const char* name) { return *window->findChild<QLabel*>(QString::fromUtf8(name)); }
    QLineEdit& box(const char* name) {
        return *window->findChild<QLineEdit*>(QString::fromUtf8(name));
    }
    // "确认出库" and "确认操作" as the user presses them.
    void issue() { button("正常出库按钮").click(); }
    void bookOther() { button("其它出库按钮").click(); }
    QPushButton& button(const char* name) {
        return *window->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    void chooseKind(int index) {
        // Index 0 books goods out and index 1 books them in. Until an index is set, the other grid
        // does not react to typing.
        window->findChild<QComboBox*>(QStringLiteral("其它出库组合框"))->setCurrentIndex(index);
    }
    QStringList listOf(platform::ItemGridControl& grid, int row, int column) {
        // The list belongs to the cell being entered, so the cursor has to move there before the
        // items are read.
        grid.gridMoveCursor(row, column);
        return grid.gridListItems(column);
    }
    // Types a row's key and quantity as a user would.
    void typeRow(platform::ItemGridControl& grid, int row, const QStringList& cells) {
        for (int column = 0; column < cells.size(); ++column) {
            // The fourth text goes to column 4, the quantity. Column 3 is skipped because the
            // window fills in the unit itself: 钢丝, 1mm, 黑, 2 land in columns 0, 1, 2 and 4. Pass
            // at most four texts, since a fifth would overwrite the quantity.
            grid.gridTypeCell(row, column == 3 ? 4 : column, cells.at(column));
        }
    }
    // Record numbers start at 1 and follow the order of the givenMaterial calls.
    QVariant material(int recordNo, const char* field) {
        return storedField(data::alias::materials, recordNo, QString::fromUtf8(field));
    }
    QVariant move(int recordNo, const char* field) {
        return storedField(data::alias::materialMoves, recordNo, QString::fromUtf8(field));
    }
    QStringList headerRow(platform::ItemGridControl& grid) {
        QStringList cells;
        for (int column = 0; column < grid.gridColumnCount(); ++column) {
            cells << grid.gridGetCell(0, column);
        }
        return cells;
    }

    // Null until open(); the helpers that find controls rely on it.
    std::unique_ptr<stock::MaterialStockWindow> window;
};

TEST_F(MaterialStockWindowTest, OpensWithPaddedDatesOperatorAndBothHeaders) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("原料库管理"));
    EXPECT_EQ(box("出库日期编辑框").text(), QStringLiteral("2024年03月05日"));
    EXPECT_EQ(box("其他出库日期编辑框").text(), QStringLiteral("2024年03月05日"));
    EXPECT_EQ(box("经手人编辑框").text(), testing_support::adminName);
    const QStringList headers{"原料名", "规格", "颜色", "单位", "数量", "仓库", "日期", "备注"};
    EXPECT_EQ(headerRow(issueGrid()), headers);
    EXPECT_EQ(headerRow(otherGrid()), headers);
    // The header and seven rows to type in.
    EXPECT_EQ(issueGrid().gridRowCount(), 8);
    EXPECT_EQ(label("提示标签").text(), QStringLiteral("库存提示："));
}

// The date is in column 6 and must be readable in full, so the column width is compared with the
// width its text needs. A two-digit month and day are used in both date boxes.
TEST_F(MaterialStockWindowTest, BothGridsShowTheWholeDateOfATypedRow) {
    givenMaterial({"钢丝", "1mm", "黑", "卷", 3});
    open();
    box("出库日期编辑框").setText(QStringLiteral("2024年12月28日"));
    box("其他出库日期编辑框").setText(QStringLiteral("2024年12月28日"));
    // Without a kind the other grid would not fill in the date, and the loop could not check it.
    chooseKind(0);
    for (platform::ItemGridControl* grid : {&issueGrid(), &otherGrid()}) {
        typeRow(*grid, 1, {"钢丝", "1mm", "黑", "2"});
        ASSERT_EQ(grid->gridGetCell(1, 6), QStringLiteral("2024年12月28日"));
        EXPECT_GE(grid->columnWidth(6), testing_support::cellWidthNeeded(*grid, 1, 6))
            << grid->objectName().toStdString();
    }
}

TEST_F(MaterialStockWindowTest, KeyColumnsListEveryRecordAndColoursByContainment) {
    givenMaterial({"钢丝", "1mm", "黑色"});
    givenMaterial({"钢丝", "1mm", "黑"});
    givenMaterial({"钢丝", "1mm", "白"});
    givenMaterial({"钢丝", "2mm", "黑"});
    givenMaterial({"", "", ""});
    open();
    chooseKind(0);
    for (platform::ItemGridControl* grid : {&issueGrid(), &otherGrid()}) {
        // The name column lists one item per record, including repeated names and the empty one.
        EXPECT_EQ(listOf(*grid, 1, 0), (QStringList{"钢丝", "钢丝", "钢丝", "钢丝", ""}));
        EXPECT_EQ(listOf(*grid, 1, 0).size(), 5); // entered twice: not doubled
        grid->gridTypeCell(1, 0, QStringLiteral("钢丝"));
        // Only records with the typed name count, so the empty record drops out; equal sizes are
        // still repeated.
        EXPECT_EQ(listOf(*grid, 1, 1), (QStringList{"1mm", "1mm", "1mm", "2mm"}));
        grid->gridTypeCell(1, 1, QStringLiteral("1mm"));
        // Three records have this name and size. 黑 is left out because 黑色, listed before it,
        // already contains it; the 2mm record plays no part.
        EXPECT_EQ(listOf(*grid, 1, 2), (QStringList{"黑色", "白"}));
        grid->gridTypeCell(2, 0, QStringLiteral("铁"));
        EXPECT_EQ(listOf(*grid, 2, 1), QStringList()); // no record has the name
    }
}

TEST_F(MaterialStockWindowTest, TheUnitColumnTakesTheUnitAndShowsTheStock) {
    givenMaterial({"A", "BC", "", "卷", 120});
    open();
    // The stored key is A, BC and the typed one AB, C. They match because name, size and colour
    // are joined without a separator, and both give ABC.
    typeRow(issueGrid(), 1, {"AB", "C", ""});
    // Entering the unit column is what starts the lookup; typing the key alone does not show the
    // stock.
    issueGrid().gridMoveCursor(1, 3);
    EXPECT_EQ(issueGrid().gridGetCell(1, 3), QStringLiteral("卷"));
    EXPECT_EQ(label("提示标签").text(), QStringLiteral("当前库存为：120卷"));
    // An unknown key changes neither the cell nor the hint.
    typeRow(issueGrid(), 2, {"X", "Y", "Z"});
    issueGrid().gridTypeCell(2, 3, QStringLiteral("kept"));
    issueGrid().gridMoveCursor(2, 3);
    EXPECT_EQ(issueGrid().gridGetCell(2, 3), QStringLiteral("kept"));
    EXPECT_EQ(label("提示标签").text(), QStringLiteral("当前库存为：120卷"));
}

// Records 1 and 3 share a key, and each is lowered by the full 5, not by a share of it: 3 becomes
// -2 and 20 becomes 15. Each changed record gets its own movement row, so two typed rows give
// three movements.
TEST_F(MaterialStockWindowTest, IssueLowersEveryRecordWithTheKeyAndEmptiesTheGrid) {
    givenMaterial({"钢丝", "1mm", "黑", "卷", 3});
    givenMaterial({"胶", "", "", "桶", 10});
    givenMaterial({"钢丝", "1mm", "黑", "卷", 20});
    open();
    box("出库日期编辑框").setText(QStringLiteral("2024年03月04日"));
    typeRow(issueGrid(), 1, {"钢丝", "1mm", "黑", "5"});
    EXPECT_EQ(issueGrid().gridGetCell(1, 5), QStringLiteral("原材料库"));
    EXPECT_EQ(issueGrid().gridGetCell(1, 6), QStringLiteral("2024年03月04日"));
    // Row 2 stays blank on purpose: an empty row is passed over and does not end the booking.
    typeRow(issueGrid(), 3, {"胶", "", "", "1.5"});
    issue();

    EXPECT_DOUBLE_EQ(material(1, "数量").toDouble(), -2); // negative stock allowed
    EXPECT_DOUBLE_EQ(material(2, "数量").toDouble(), 8.5);
    EXPECT_DOUBLE_EQ(material(3, "数量").toDouble(), 15);
    ASSERT_EQ(storedCount(data::alias::materialMoves), 3);
    EXPECT_EQ(move(1, "原料名称").toString(), QStringLiteral("钢丝"));
    EXPECT_DOUBLE_EQ(move(1, "出库数量").toDouble(), 5);
    // The quantity field of the other direction stays null and is not set to 0.
    EXPECT_FALSE(move(1, "入库数量").isValid());
    EXPECT_DOUBLE_EQ(move(1, "剩余数量").toDouble(), -2);
    // Movements follow the typed rows and, within a row, the records. The second one therefore
    // belongs to record 3, and 胶 comes last.
    EXPECT_DOUBLE_EQ(move(2, "剩余数量").toDouble(), 15);
    EXPECT_EQ(move(1, "记录日期").toString(), QStringLiteral("2024年03月04日"));
    EXPECT_EQ(move(1, "经手人").toString(), testing_support::adminName);
    EXPECT_EQ(move(1, "出入库").toString(), QStringLiteral("出库"));
    EXPECT_EQ(move(1, "备注").toString(), QStringLiteral("生产出库"));
    EXPECT_EQ(move(3, "原料名称").toString(), QStringLiteral("胶"));
    EXPECT_EQ(issueGrid().gridGetCell(1, 0), QString());
    // Only the typed rows are emptied; the header has to survive.
    EXPECT_EQ(issueGrid().gridGetCell(0, 3), QStringLiteral("单位"));
    EXPECT_TRUE(boxes().boxes.empty());
}

// Row 1 alone could be booked, yet its stock stays at 30: one unknown key stops the whole issue.
// The message names the grid row, and both rows stay so that the user can correct the key.
TEST_F(MaterialStockWindowTest, AnUnknownMaterialBooksNothingAndStaysInTheGrid) {
    givenMaterial({"钢丝", "1mm", "黑", "卷", 30});
    open();
    typeRow(issueGrid(), 1, {"钢丝", "1mm", "黑", "5"});
    typeRow(issueGrid(), 2, {"铜丝", "1mm", "黑", "5"});
    issue();
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_TRUE(boxes().boxes[0].text.contains(QStringLiteral("第2行")));
    EXPECT_DOUBLE_EQ(material(1, "数量").toDouble(), 30);
    EXPECT_EQ(storedCount(data::alias::materialMoves), 0);
    EXPECT_EQ(issueGrid().gridGetCell(2, 0), QStringLiteral("铜丝"));
    EXPECT_EQ(issueGrid().gridGetCell(1, 0), QStringLiteral("钢丝"));
}

TEST_F(MaterialStockWindowTest, AFailedWriteBooksNothing) {
    givenMaterial({"钢丝", "1mm", "黑", "卷", 30});
    givenMaterial({"钢丝", "1mm", "黑", "卷", 40});
    open();
    typeRow(issueGrid(), 1, {"钢丝", "1mm", "黑", "5"});
    // The failure comes at the last record, when the first one has already been written. Its stock
    // and movement must be taken back as well, or the issue would be half booked.
    platform::failWriteAfter(4); // the second record's movement row
    issue();
    // Zero ends the forced failure, so that it does not hit later writes.
    platform::failWriteAfter(0);
    EXPECT_EQ(boxes().boxes.size(), 1u);
    // The tables are opened afresh so that the checks read what is really stored, not values still
    // held in memory.
    reopenTables();
    EXPECT_DOUBLE_EQ(material(1, "数量").toDouble(), 30);
    EXPECT_EQ(storedCount(data::alias::materialMoves), 0);
    EXPECT_EQ(issueGrid().gridGetCell(1, 0), QStringLiteral("钢丝"));
}

// One kind of other move and its result, starting from a stock of 5 and a quantity of 10.
struct OtherMoveCase {
    const char* name;
    int kindIndex;
    double stockAfter;
    // Despite its name this is 入库数量 for the incoming kind; emptyField is then 出库数量.
    const char* outField; // the quantity field filled
    const char* emptyField;
    const char* direction;
};

class OtherMoveTest : public MaterialStockWindowTest,
                      public ::testing::WithParamInterface<OtherMoveCase> {};

TEST_P(OtherMoveTest, BooksTheKindsDirectionWithTheOtherMoveRemark) {
    const OtherMoveCase& c = GetParam();
    givenMaterial({"钢丝", "1mm", "黑", "卷", 5});
    open();
    chooseKind(c.kindIndex);
    box("其他出库日期编辑框").setText(QStringLiteral("2024年03月01日"));
    // The two date boxes get different days to show that the other grid takes its date from its
    // own box and not from the issue box.
    box("出库日期编辑框").setText(QStringLiteral("2024年02月01日"));
    typeRow(otherGrid(), 1, {"钢丝", "1mm", "黑", "10"});
    EXPECT_EQ(otherGrid().gridGetCell(1, 6), QStringLiteral("2024年03月01日"));
    bookOther();
    // 5 - 10 gives -5 for the outgoing kind and 5 + 10 gives 15 for the incoming one.
    EXPECT_DOUBLE_EQ(material(1, "数量").toDouble(), c.stockAfter);
    ASSERT_EQ(storedCount(data::alias::materialMoves), 1);
    EXPECT_DOUBLE_EQ(move(1, c.outField).toDouble(), 10);
    EXPECT_FALSE(move(1, c.emptyField).isValid());
    EXPECT_DOUBLE_EQ(move(1, "剩余数量").toDouble(), c.stockAfter);
    EXPECT_EQ(move(1, "出入库").toString(), QString::fromUtf8(c.direction));
    // The remark is the same for both kinds, so an incoming move also carries 其他出库; the direction
    // is told by 出入库 alone.
    EXPECT_EQ(move(1, "备注").toString(), QStringLiteral("其他出库"));
    EXPECT_EQ(move(1, "记录日期").toString(), QStringLiteral("2024年03月01日"));
    EXPECT_EQ(otherGrid().gridGetCell(1, 0), QString());
}

// The case names become part of the test names, where googletest takes only ASCII letters and
// digits, hence Out and In beside the Chinese field texts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OtherMoveTest,
    ::testing::Values(OtherMoveCase{"Out", 0, -5, "出库数量", "入库数量", "出库"},
                      OtherMoveCase{"In", 1, 15, "入库数量", "出库数量", "入库"}),
    [](const auto& info) { return std::string(info.param.name); });

// As long as no kind is chosen, the direction is open. The grid therefore offers no names and
// fills in neither unit nor warehouse, and the button books nothing. The typed row stays, so it is
// not lost when the user has yet to pick a kind.
TEST_F(MaterialStockWindowTest, WithoutAKindTheOtherGridDoesNothing) {
    givenMaterial({"钢丝", "1mm", "黑", "卷", 5});
    open();
    EXPECT_EQ(listOf(otherGrid(), 1, 0), QStringList());
    typeRow(otherGrid(), 1, {"钢丝", "1mm", "黑", "10"});
    otherGrid().gridMoveCursor(1, 3);
    EXPECT_EQ(otherGrid().gridGetCell(1, 3), QString());
    EXPECT_EQ(otherGrid().gridGetCell(1, 5), QString());
    bookOther();
    EXPECT_DOUBLE_EQ(material(1, "数量").toDouble(), 5);
    EXPECT_EQ(storedCount(data::alias::materialMoves), 0);
    EXPECT_EQ(otherGrid().gridGetCell(1, 0), QStringLiteral("钢丝"));
}

} // namespace
} // namespace stock_tests
