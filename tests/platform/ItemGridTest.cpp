/*
 * Checks the item grid along its two ways in: program writes through gridSetCell, and user input
 * through gridTypeCell or an open editor, which obey different rules. A change in an item row runs
 * through the column formulas into the column sum, so many checks change an operand and read a
 * result further down the chain. The event tests record signals together with the cursor, because
 * handlers depend on the edit ending before the cursor moves. The last test compares two grids
 * filled with the same values, once as numbers and once as text.
 */
#include "platform/Amounts.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>

using platform::ItemGridControl;

namespace {

// A sales-slip grid: header row 0, item rows 1-6, total row 7; columns 3-7 numbers,
// 5 = 3 × 4 (1 decimal), 7 = 5 × 6 (2 decimals), column 7 summed into the total row.
class ItemGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.gridSetColumnCount(9);
        grid.gridSetRowCount(8);
        // The total row becomes two blocks, anchored at columns 0 and 7; the anchors hold the
        // caption and the sum, and the other cells are covered.
        grid.gridMergeCells(7, 0, 7, 6);
        grid.gridMergeCells(7, 7, 7, 8);
        grid.gridSetCell(0, 5, "总数量");
        grid.gridSetCell(7, 0, "合计金额（大写）");
        for (int column = 3; column <= 7; ++column)
            grid.gridSetColumnKind(column, platform::columnKindNumber);
        grid.gridSetColumnDecimals(5, 1);
        grid.gridSetColumnDecimals(6, 2);
        grid.gridSetColumnDecimals(7, 2);
        // Arguments are the result column, its two factors, and the first and last row. Column 7
        // reads column 5, so a quantity change passes through both formulas.
        grid.gridSetColumnFormula(5, 3, 4, 1, 6);
        grid.gridSetColumnFormula(7, 5, 6, 1, 6);
        // The last argument is the row that receives the sum of rows 1 to 6.
        grid.gridSetColumnSum(7, 1, 6, 7);
    }

    QString cell(int row, int column) const { return grid.gridGetCell(row, column); }

    ItemGridControl grid;
};

// One event as a handler saw it: which event, its cell and the grid cursor then.
struct SeenEvent {
    QString name;
    int row, column, cursorRow, cursorColumn;
    bool operator==(const SeenEvent&) const = default;
};

// Lets a failed comparison of event lists print readable events instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const SeenEvent& event) {
    return out << event.name.toStdString() << "(" << event.row << "," << event.column
               << ") cursor (" << event.cursorRow << "," << event.cursorColumn << ")";
}

// Collects the grid's signals in the order they arrive. The connected lambdas keep a pointer to
// this object, so it must stay in place while the grid emits.
class EventLog {
public:
    explicit EventLog(ItemGridControl& grid) {
        const auto record = [this, &grid](const QString& name) {
            return [this, &grid, name](int row, int column) {
                // The cursor is read while the signal is being handled, which is what proves
                // whether an edit ended before or after the cursor moved.
                events.push_back(
                    {name, row, column, grid.gridCursorRow(), grid.gridCursorColumn()});
            };
        };
        QObject::connect(&grid, &ItemGridControl::editEnded, &grid, record("edit-ended"));
        QObject::connect(&grid, &ItemGridControl::cellEntered, &grid, record("cell-entered"));
        QObject::connect(&grid, &ItemGridControl::cellDoubleClicked, &grid, record("double-click"));
    }
    std::vector<SeenEvent> events;
};

// List columns edit in a combo box and the others in a line edit; either way this gives the line
// to type into, or null when no such editor is open.
QLineEdit* openEditorLine(ItemGridControl& grid) {
    QWidget* editor = grid.gridOpenEditor();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}

// sendEvent delivers the key before it returns, so callers can check the outcome on the next line.
void pressKey(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

} // namespace

TEST_F(ItemGridTest, ProgramWritesRecalculateFormulasAndSumAndEmptyRowsStayEmpty) {
    // The sum of no items shows as 0.00, unlike a formula cell, which stays empty without its
    // operands.
    EXPECT_EQ(cell(7, 7), "0.00");
    grid.gridSetCell(1, 3, "2");
    grid.gridSetCell(1, 4, 3);
    EXPECT_EQ(cell(1, 5), "6.0");
    EXPECT_EQ(cell(1, 7), ""); // no price yet
    grid.gridSetCell(1, 6, "12.5");
    grid.gridSetCell(2, 3, 1);
    grid.gridSetCell(2, 4, 4);
    grid.gridSetCell(2, 6, 0.5);
    EXPECT_EQ(cell(1, 6), "12.50");
    // 2 × 3 gives 6.0 in column 5, and 6.0 × 12.5 gives 75.00; row 2 adds 4 × 0.5 = 2.00, so the
    // total is 77.00.
    EXPECT_EQ(cell(1, 7), "75.00");
    EXPECT_EQ(cell(2, 7), "2.00");
    EXPECT_EQ(cell(7, 7), "77.00");
    for (int row = 3; row <= 6; ++row) {
        EXPECT_EQ(cell(row, 5), "") << row;
        EXPECT_EQ(cell(row, 7), "") << row;
    }

    // Emptying one factor empties column 5, then column 7, and takes the 75.00 out of the total.
    grid.gridSetCell(1, 4, "");
    EXPECT_EQ(cell(1, 5), "");
    EXPECT_EQ(cell(1, 7), "");
    EXPECT_EQ(cell(7, 7), "2.00");
    // A full recalculation must agree with the step-by-step one and must not fill unused rows with
    // zeros.
    grid.gridRecalculate();
    EXPECT_EQ(cell(3, 7), "");
    EXPECT_EQ(cell(7, 7), "2.00");
}

TEST_F(ItemGridTest, UserTypingRecalculatesAndFormatsNumbers) {
    grid.gridTypeCell(1, 3, "2");
    grid.gridTypeCell(1, 4, "3");
    grid.gridTypeCell(1, 6, "10");
    EXPECT_EQ(cell(1, 6), "10.00");
    EXPECT_EQ(cell(1, 5), "6.0");
    EXPECT_EQ(cell(1, 7), "60.00");
    EXPECT_EQ(cell(7, 7), "60.00");
    EXPECT_EQ(cell(0, 5), "总数量"); // header captions are not numbers and stay
}

TEST_F(ItemGridTest, WrittenTotalStaysUntilAnItemRowChanges) {
    grid.gridSetCell(1, 3, 1);
    grid.gridSetCell(1, 4, 1);
    grid.gridSetCell(1, 6, 100);
    grid.gridSetCell(7, 7, 95); // a discount written over the sum
    EXPECT_EQ(cell(7, 7), "95.00");
    // A write within the total row is no item change, so the discount stays.
    grid.gridSetCell(7, 0, "合计（大写）：玖拾伍元整");
    EXPECT_EQ(cell(7, 7), "95.00");
    // 1 × 1 × 50: the change in row 1 sums again and overwrites the 95.00.
    grid.gridTypeCell(1, 6, "50");
    EXPECT_EQ(cell(7, 7), "50.00");
}

TEST_F(ItemGridTest, DecimalsAreClampedAndReformatTheColumn) {
    // Decimals are held to the range 0 to 6, so -2 acts as 0 and 9 as 6. With one decimal 1.26
    // shows as 1.3.
    const std::vector<std::pair<int, QString>> cases{
        {-2, "1"}, {0, "1"}, {1, "1.3"}, {6, "1.260000"}, {9, "1.260000"}};
    for (const auto& [decimals, shown] : cases) {
        // Back to six decimals first, so that 1.26 is entered in full and not under the previous
        // case's rounding.
        grid.gridSetColumnDecimals(6, 6);
        grid.gridSetCell(1, 6, "1.26");
        grid.gridSetColumnDecimals(6, decimals);
        EXPECT_EQ(cell(1, 6), shown) << decimals;
    }
    grid.gridSetColumnDecimals(-1, 2); // no such column: ignored
}

TEST_F(ItemGridTest, TabEndsTheEditOfTheEditedCellBeforeEnteringTheNext) {
    grid.gridMoveCursor(1, 3);
    // Created after the cursor move, so that entering the first cell is not in the log.
    EventLog log(grid);
    // The cell-entered handlers of the windows commit first; that must not end the
    // edit a second time.
    QObject::connect(&grid, &ItemGridControl::cellEntered, &grid,
                     [this] { grid.gridCommitEdit(); });
    grid.edit(grid.currentIndex());
    QLineEdit* line = openEditorLine(grid);
    ASSERT_NE(line, nullptr);
    line->setText("4");
    // The key goes to the editor, which has the keyboard during an edit, not to the grid.
    pressKey(grid.gridOpenEditor(), Qt::Key_Tab);

    // The edit ends with the cursor still on (1,3), and only then is (1,4) entered. The extra
    // commit in the handler must add no second edit-ended.
    const std::vector<SeenEvent> expected{{"edit-ended", 1, 3, 1, 3}, {"cell-entered", 1, 4, 1, 4}};
    EXPECT_EQ(log.events, expected);
    EXPECT_EQ(cell(1, 3), "4");
}

TEST_F(ItemGridTest, EditEndedHandlerMayRewriteTheEditedCell) {
    // As a refused quantity: the handler empties the cell the user just typed.
    QObject::connect(&grid, &ItemGridControl::editEnded, &grid, [this](int row, int column) {
        // The handler writes to the grid from inside the signal that the edit has ended, so the
        // grid must already have stored the typed text by then.
        if (column == 4)
            grid.gridSetCell(row, column, "");
    });
    grid.gridSetCell(1, 3, 2);
    grid.gridMoveCursor(1, 4);
    grid.edit(grid.currentIndex());
    openEditorLine(grid)->setText("9");
    pressKey(grid.gridOpenEditor(), Qt::Key_Tab);
    EXPECT_EQ(cell(1, 4), "");
    // The handler's write recalculates as well: without the second factor there is no product left
    // over from the typed 9.
    EXPECT_EQ(cell(1, 5), "");
    EXPECT_EQ(grid.gridCursorColumn(), 5);
}

TEST_F(ItemGridTest, ClickElsewhereEndsTheEditWithTheCursorOnTheEditedCell) {
    grid.gridMoveCursor(2, 4);
    EventLog log(grid);
    grid.edit(grid.currentIndex());
    openEditorLine(grid)->setText("5");
    // Moving the cursor has to close the open editor first; the 5 is stored and edit-ended still
    // sees the cursor on (2,4).
    grid.gridMoveCursor(3, 0);

    const std::vector<SeenEvent> expected{{"edit-ended", 2, 4, 2, 4}, {"cell-entered", 3, 0, 3, 0}};
    EXPECT_EQ(log.events, expected);
    EXPECT_EQ(grid.gridCursorRow(), 3);
    EXPECT_EQ(cell(2, 4), "5");
}

TEST_F(ItemGridTest, DoubleClickReportsTheCellAtTheCursor) {
    EventLog log(grid);
    grid.gridDoubleClickCell(4, 2);
    // The cell is entered before the double click is reported, so a handler can rely on the
    // cursor.
    const std::vector<SeenEvent> expected{{"cell-entered", 4, 2, 4, 2},
                                          {"double-click", 4, 2, 4, 2}};
    EXPECT_EQ(log.events, expected);
}

TEST_F(ItemGridTest, MergedTotalRowIgnoresCoveredCellsAndKeepsTheAnchor) {
    grid.gridSetCell(1, 3, 2);
    grid.gridSetCell(1, 4, 2);
    grid.gridSetCell(1, 6, 3);
    // Both targets are covered by a merge, so the writes are dropped and do not reach the anchors:
    // the total stays 2 × 2 × 3 = 12.00.
    grid.gridSetCell(7, 8, "x");
    grid.gridSetCell(7, 3, "y");
    EXPECT_EQ(cell(7, 8), "");
    EXPECT_EQ(cell(7, 3), "");
    EXPECT_EQ(cell(7, 7), "12.00");
    EXPECT_EQ(cell(7, 0), "合计金额（大写）");

    // The cursor may stand on a covered cell, which takes no typing.
    grid.gridMoveCursor(7, 8);
    EXPECT_EQ(grid.gridCursorColumn(), 8);
    grid.gridTypeCell(7, 8, "5");
    EXPECT_EQ(cell(7, 8), "");
    EXPECT_EQ(cell(7, 7), "12.00");
    grid.gridMergeCells(7, 7, 7, 8); // merging again changes nothing
    EXPECT_EQ(cell(7, 7), "12.00");
}

TEST_F(ItemGridTest, TypedBackslashIsRefusedButProgramWritesKeepIt) {
    // Only the backslash is dropped; the rest of the typed text is kept.
    grid.gridTypeCell(1, 0, "a\\b");
    EXPECT_EQ(cell(1, 0), "ab");
    // A list column edits through a combo box, so the same rule is checked there.
    grid.gridSetColumnKind(1, platform::columnKindList);
    grid.gridAddListItem(1, "红色");
    grid.gridTypeCell(1, 1, "红\\色");
    EXPECT_EQ(cell(1, 1), "红色");
    grid.gridSetCell(1, 8, "a\\b");
    EXPECT_EQ(cell(1, 8), "a\\b");
}

TEST_F(ItemGridTest, NumberColumnsRefuseTypedTextsThatAreNoFiniteDecimal) {
    std::vector<std::tuple<int, int, QString>> refused;
    QObject::connect(&grid, &ItemGridControl::numberRefused, &grid,
                     [&](int row, int column, const QString& typed) {
                         refused.emplace_back(row, column, typed);
                     });
    grid.gridTypeCell(1, 6, "12.5");
    // Exponents are refused for their form: 1e5 would be in range as a value. The last three fail
    // on size, being beyond plus or minus 1000000000.
    for (const QString typed : {"1a2", "abc", "NaN", "inf", "1e308", "-1e308", "1e5", "-", ".",
                                "1.2.3", "99999999999999999999", "1000000000.01", "-1000000001"}) {
        SCOPED_TRACE(typed.toStdString());
        // Cleared each round, so the single entry expected below belongs to this text.
        refused.clear();
        grid.gridTypeCell(1, 6, typed);
        EXPECT_EQ(cell(1, 6), "12.50"); // the former text stays
        // Must stop on a wrong count, because front() on an empty vector is undefined.
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused.front(), std::make_tuple(1, 6, typed));
    }
    refused.clear();
    grid.gridTypeCell(1, 4, "-3"); // negative quantities are allowed
    // Blanks around a number are ignored: 2 × -3 gives -6.0.
    grid.gridTypeCell(1, 3, " 2 ");
    EXPECT_EQ(cell(1, 5), "-6.0");
    grid.gridTypeCell(1, 6, platform::toText(-platform::maxAmount)); // the bound itself
    EXPECT_EQ(cell(1, 6), "-1000000000.00");
    // Typing nothing clears the cell and is not reported as a refused number.
    grid.gridTypeCell(1, 6, "");
    EXPECT_EQ(cell(1, 6), "");
    EXPECT_TRUE(refused.empty());
    grid.gridSetCell(2, 3, "abc"); // a program write keeps its text; operand counts as empty
    grid.gridSetCell(2, 4, 2);
    EXPECT_EQ(cell(2, 5), "");
}

TEST_F(ItemGridTest, HeaderRowAndDisabledOrReadOnlyGridRefuseTyping) {
    grid.gridSetCell(0, 0, "颜色");
    // The program may write captions, but typing into the header row has no effect.
    grid.gridTypeCell(0, 0, "x");
    EXPECT_EQ(cell(0, 0), "颜色");
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.gridTypeCell(1, 0, "x");
    EXPECT_EQ(cell(1, 0), "");
    // Typing is allowed again here, so the next refusal can only come from the disabled grid.
    grid.setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid.setEnabled(false);
    grid.gridTypeCell(1, 0, "x");
    EXPECT_EQ(cell(1, 0), "");
}

TEST_F(ItemGridTest, OutOfRangeReadsAndWritesAreIgnored) {
    // Valid rows are 0 to 7 and columns 0 to 8, so row 8 and column 9 lie just past the edge.
    grid.gridSetCell(8, 0, "x");
    grid.gridSetCell(1, 9, "x");
    grid.gridSetCell(-1, 0, "x");
    grid.gridTypeCell(20, 0, "x");
    grid.gridMoveCursor(0, 20);
    grid.gridDeleteRow(8);
    grid.gridMergeCells(6, 0, 9, 2);
    grid.gridSetAlignment(0, 0, 50, 50, platform::alignRight);
    // A block that starts inside and ends outside is cut to the grid, so (6,8) still turns grey.
    grid.gridSetBackColour(6, 7, 40, 40, platform::colourGrey);
    EXPECT_EQ(cell(8, 0), "");
    EXPECT_EQ(cell(1, 9), "");
    EXPECT_EQ(cell(-1, -1), "");
    // -1 means no colour; a cell outside the grid answers the same as an uncoloured one.
    EXPECT_EQ(grid.gridBackColour(99, 0), -1);
    EXPECT_EQ(grid.gridBackColour(6, 8), platform::colourGrey);
    EXPECT_EQ(grid.gridRowCount(), 8);
    EXPECT_EQ(grid.gridColumnCount(), 9);
}

TEST_F(ItemGridTest, ListKindStartsEmptyKeepsTextsAndOffersItsItemsWhileEditing) {
    grid.gridSetColumnKind(0, platform::columnKindList);
    grid.gridAddListItem(0, "黑");
    grid.gridSetCell(1, 0, "白");
    // Setting the kind again, even to the same one, empties the list of items but leaves the cell
    // texts alone.
    grid.gridSetColumnKind(0, platform::columnKindList);
    EXPECT_TRUE(grid.gridListItems(0).isEmpty());
    EXPECT_EQ(cell(1, 0), "白");

    grid.gridAddListItem(0, "红");
    grid.gridAddListItem(0, "蓝");
    grid.gridMoveCursor(2, 0);
    grid.edit(grid.currentIndex());
    auto* combo = qobject_cast<QComboBox*>(grid.gridOpenEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "蓝");
    // Committing also closes the editor, so there is none to find afterwards.
    grid.gridCommitEdit();
    EXPECT_EQ(grid.gridOpenEditor(), nullptr);

    grid.gridTypeCell(2, 0, "自选色"); // free text beside the list
    EXPECT_EQ(cell(2, 0), "自选色");
}

TEST_F(ItemGridTest, ClearEmptiesCellsAndDropsColoursButKeepsTheSize) {
    grid.gridSetCell(1, 3, 2);
    grid.gridSetBackColour(1, 0, 1, 8, platform::colourGrey);
    EXPECT_EQ(grid.gridBackColour(1, 4), platform::colourGrey);
    grid.gridClear();
    EXPECT_EQ(grid.gridRowCount(), 8);
    EXPECT_EQ(grid.gridColumnCount(), 9);
    EXPECT_EQ(cell(1, 3), "");
    // Empty rather than 0.00, because clearing removes the column sum too.
    EXPECT_EQ(cell(7, 7), "");
    EXPECT_EQ(grid.gridBackColour(1, 4), -1);
    grid.gridSetCell(7, 8, "free"); // merges are gone with the layout
    EXPECT_EQ(cell(7, 8), "free");
    grid.gridSetCell(1, 3, 2);
    grid.gridSetCell(1, 4, 2);
    EXPECT_EQ(cell(1, 5), ""); // and so are the formulas
}

TEST_F(ItemGridTest, DeletedRowLeavesTheSumAndMovesTheTotalRowUp) {
    grid.gridSetCell(1, 3, 1);
    grid.gridSetCell(1, 4, 1);
    grid.gridSetCell(1, 6, 10);
    grid.gridSetCell(2, 3, 1);
    grid.gridSetCell(2, 4, 1);
    grid.gridSetCell(2, 6, 5);
    // The formulas and the sum move with the rows: the old row 2 becomes row 1, and the total
    // lands in row 6 with only its 5.00.
    grid.gridDeleteRow(1);
    EXPECT_EQ(grid.gridRowCount(), 7);
    EXPECT_EQ(cell(1, 7), "5.00");
    EXPECT_EQ(cell(6, 7), "5.00");
    grid.gridSetCell(6, 8, "x"); // the old total row, now row 6, is still merged
    EXPECT_EQ(cell(6, 8), "");
}

TEST_F(ItemGridTest, SuspendedRecalculationWaitsAndSelfReferenceTerminates) {
    // While suspended, writes store their values but leave the products alone; the recalculation
    // after resuming brings them up to date.
    grid.setRecalculationSuspended(true);
    grid.gridSetCell(1, 3, 2);
    grid.gridSetCell(1, 4, 2);
    EXPECT_EQ(cell(1, 5), "");
    grid.setRecalculationSuspended(false);
    grid.gridRecalculate();
    EXPECT_EQ(cell(1, 5), "4.0");

    // Column 3 is now both result and factor, so each result could set off another round. The test
    // asks only that this ends and leaves a value, not which one.
    grid.gridSetColumnFormula(3, 3, 4, 1, 6); // a formula that reads its own column
    grid.gridSetCell(1, 4, 3);
    EXPECT_FALSE(cell(1, 3).isEmpty());
}

TEST_F(ItemGridTest, LookSettingsUseTheWindowsCodes) {
    struct Case {
        int code;
        Qt::Alignment horizontal;
    };
    for (const Case& c : {Case{platform::alignCentre, Qt::AlignHCenter},
                          Case{platform::alignRight, Qt::AlignRight}, Case{0, Qt::AlignLeft}}) {
        // The block includes both corners, so reading (1,1) checks its far end. Code 0 means left.
        grid.gridSetAlignment(1, 0, 1, 1, c.code);
        EXPECT_EQ(Qt::Alignment(grid.gridAlignmentFlags(1, 1)) & Qt::AlignHorizontal_Mask,
                  c.horizontal)
            << c.code;
    }
    grid.gridSetBackColour(2, 0, 2, 0, 0x0000FF); // 0xBBGGRR: pure red
    // Read through the model's background role, which is what a view paints from, to catch swapped
    // red and blue.
    const QColor shown =
        grid.model()->data(grid.model()->index(2, 0), Qt::BackgroundRole).value<QBrush>().color();
    EXPECT_EQ(shown.red(), 255);
    EXPECT_EQ(shown.blue(), 0);
    EXPECT_EQ(grid.gridBackColour(2, 0), 0x0000FF);

    grid.gridSetColumnWidth(2, 77);
    grid.gridSetColumnWidth(20, 5); // no such column
    EXPECT_EQ(grid.columnWidth(2), 77);
}

TEST_F(ItemGridTest, ANewSumOfAColumnReplacesTheOldAndAppendedRowsAreEmpty) {
    // The new row goes below the total row, which stays at row 7.
    grid.gridAppendRow();
    EXPECT_EQ(grid.gridRowCount(), 9);
    EXPECT_EQ(cell(8, 7), "");
    grid.gridSetCell(1, 3, 1);
    grid.gridSetCell(1, 4, 1);
    grid.gridSetCell(1, 6, 4);
    grid.gridSetColumnSum(7, 1, 2, 8); // moved under the appended row
    grid.gridSetCell(2, 3, 1);
    grid.gridSetCell(2, 4, 1);
    grid.gridSetCell(2, 6, 6);
    // 4 + 6 from rows 1 and 2; raising the first price to 5 then gives 11.00.
    EXPECT_EQ(cell(8, 7), "10.00");
    grid.gridSetCell(1, 6, 5);
    EXPECT_EQ(cell(8, 7), "11.00");
    EXPECT_NE(cell(7, 7), "11.00"); // the old total row is no longer summed into
}

namespace {

// Columns 0-2 numbers (2 decimals, none set, 0 decimals), 3 text, 4 = 0 × 1; every
// column summed into the row under the values.
void layOutNumberGrid(ItemGridControl& grid, int valueRows) {
    grid.gridSetColumnCount(5);
    // One header row and one sum row around the values: with two values the sum stands in row 3.
    grid.gridSetRowCount(valueRows + 2);
    for (const int column : {0, 1, 2, 4})
        grid.gridSetColumnKind(column, platform::columnKindNumber);
    grid.gridSetColumnDecimals(0, 2);
    grid.gridSetColumnDecimals(2, 0);
    grid.gridSetColumnFormula(4, 0, 1, 1, valueRows);
    for (int column = 0; column < 5; ++column)
        grid.gridSetColumnSum(column, 1, valueRows, valueRows + 1);
}

// Joins a row into one string, so that a mismatch shows the whole row at once.
std::string rowCells(const ItemGridControl& grid, int row) {
    QStringList cells;
    for (int column = 0; column < grid.gridColumnCount(); ++column)
        cells << grid.gridGetCell(row, column);
    return cells.join(QLatin1Char('|')).toStdString();
}

} // namespace

// Sums and formulas add up what the cells show, whether a cell was written as a
// number or as the text it shows: a number is not summed unrounded.
TEST(ItemGridNumberTest, NumbersWrittenSumAndMultiplyAsTheTextsTheyShow) {
    // Chosen for rounding trouble: halves that binary cannot hold exactly, values that round to
    // zero, negative zero, and large amounts that cancel out.
    std::vector<double> values{1.005, 2.675,      -0.004,    0.1,        0.2,           0.3,
                               1e9,   -1e9,       1e9 + 0.5, 123456.789, 999999999.995, 1e-7,
                               -2.5,  1.23456789, 0.0,       -0.0};
    // The fixed seed repeats the same values on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20240105);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-3, 9);
    for (int i = 0; i < 3000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    const int rows = static_cast<int>(values.size());

    ItemGridControl fromNumbers;
    layOutNumberGrid(fromNumbers, rows);
    {
        // The guard lives only for the writes; its scope ends before any cell is read.
        const ItemGridControl::BulkUpdate bulk(fromNumbers);
        for (int row = 1; row <= rows; ++row) {
            for (int column = 0; column < 4; ++column)
                fromNumbers.gridSetCell(row, column, values[static_cast<std::size_t>(row - 1)]);
        }
    }
    // Receives the texts the first grid shows, in columns 0 to 3 only; column 4 and the sum row
    // are its own results.
    ItemGridControl fromTexts;
    layOutNumberGrid(fromTexts, rows);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < 4; ++column)
            fromTexts.gridSetCell(row, column, fromNumbers.gridGetCell(row, column));
    }
    // Goes one row past the values to take in the sums.
    for (int row = 1; row <= rows + 1; ++row)
        EXPECT_EQ(rowCells(fromNumbers, row), rowCells(fromTexts, row)) << "row " << row;

    ItemGridControl small;
    layOutNumberGrid(small, 2);
    small.gridSetCell(1, 0, 1.005);             // shows 1.01
    small.gridSetCell(2, 0, 2.675);             // shows 2.68
    EXPECT_EQ(small.gridGetCell(3, 0), "3.69"); // 3.68 unrounded
    // A half rounds away from zero: 0.5 shows as 1 and 1.5 as 2.
    small.gridSetCell(1, 2, 0.5);
    small.gridSetCell(2, 2, 1.5);
    EXPECT_EQ(small.gridGetCell(3, 2), "3"); // 1 + 2 as shown
    small.gridSetCell(1, 2, "7");            // a text replaces the number kept
    EXPECT_EQ(small.gridGetCell(3, 2), "9");
}
