/*
 * Checks that a list put into a grid in bulk shows the same texts, colours, alignments and sums as
 * one written row by row. Helpers lay out and fill a grid, others flatten it into strings so that
 * one comparison covers every cell. Tests either fill two grids by different routes and compare
 * them, or hold one grid against worked figures. The width and scrolling tests depend on scope:
 * widths and scroll position are read only after the outermost NewList on the grid has been
 * destroyed. The last test counts the row sources alive, a figure that is not kept per grid.
 */
#include "platform/ResultGrid.h"

#include "fixture/GridMeasures.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"

#include <QHeaderView>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using namespace platform;

namespace {

constexpr int sumColumn = 2;

// An order-query-like grid: 4 columns, column 2 a number column with 2 decimals.
void layOut(ItemGridControl& grid) {
    grid.gridSetRowCount(resultGridStartRows);
    grid.gridSetColumnCount(4);
    grid.gridSetColumnKind(sumColumn, columnKindNumber);
    grid.gridSetColumnDecimals(sumColumn, 2);
    grid.gridSetCell(0, 0, QStringLiteral("订单编号"));
}

// Row i carries i * 0.25 in the sum column, and quarters are exact in binary, so sums can be
// compared as exact texts. Every third row is greyed: rows 3, 6, 9 and so on.
std::vector<ResultRow> makeRows(int count) {
    std::vector<ResultRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({{QString::number(202401050000LL + i), QStringLiteral("2024年1月5日"),
                         i * 0.25, QString::number(i)},
                        i % 3 == 0});
    return rows;
}

// Joins text and back colour cell by cell, header and empty rows included. Two grids with
// different numbers of cells give lists of different length, so a wrong row count fails the
// comparison too.
QStringList shown(const ItemGridControl& grid) {
    QStringList cells;
    for (int row = 0; row < grid.gridRowCount(); ++row) {
        for (int column = 0; column < grid.gridColumnCount(); ++column)
            cells << grid.gridGetCell(row, column) + "|" +
                         QString::number(grid.gridBackColour(row, column));
    }
    return cells;
}

} // namespace

TEST(ResultGridTest, BulkFillShowsWhatRowByRowAddsShow) {
    // Zero covers the list that gets no total row. The steps 15, 16, 17 move the last row by one
    // each time, so growth that is one row short or long shows up.
    for (const int count : {0, 1, 15, 16, 17, 40}) {
        SCOPED_TRACE(count);
        const std::vector<ResultRow> rows = makeRows(count);
        ItemGridControl byRow;
        layOut(byRow);
        // Grid row 0 is the header, so data row 1 takes rows[0].
        for (int row = 1; row <= count; ++row)
            addResultRow(byRow, row, rows[static_cast<std::size_t>(row - 1)], sumColumn);
        ResultGridControl bulk;
        layOut(bulk);
        // The return value is the row of the total: 41 for 40 rows, and 0 for an empty list, which
        // has none.
        EXPECT_EQ(fillResultRows(bulk, rows, sumColumn), count == 0 ? 0 : count + 1);
        // Header, data and total need count + 2 rows. The grid never falls below the rows it was
        // laid out with.
        EXPECT_EQ(bulk.gridRowCount(), std::max(resultGridStartRows, count + 2));
        EXPECT_EQ(shown(bulk), shown(byRow));
    }
}

TEST(ResultGridTest, FillWithoutTotalGrowsOnlyForTheDataRows) {
    for (const int count : {15, 16, 40}) {
        SCOPED_TRACE(count);
        ResultGridControl grid;
        layOut(grid);
        // The result is count + 1 here as well, though no total is written there: it is the row
        // after the last data row.
        EXPECT_EQ(fillResultRows(grid, makeRows(count), withoutTotal), count + 1);
        EXPECT_EQ(grid.gridRowCount(), std::max(resultGridStartRows, count + 1));
        EXPECT_EQ(grid.gridGetCell(count, sumColumn), QString::number(count * 0.25, 'f', 2));
        // When the grid ends at its last data row, row count + 1 lies outside it. Reading there
        // has to give an empty text.
        EXPECT_TRUE(grid.gridGetCell(count + 1, 0).isEmpty());
        EXPECT_TRUE(grid.gridGetCell(count + 1, sumColumn).isEmpty());
    }
}

TEST(ResultGridTest, TotalRowSumsTheColumnUnderTheLastRowAndFollowsRemovals) {
    ResultGridControl grid;
    layOut(grid);
    const int totalRow = fillResultRows(grid, makeRows(20000), sumColumn);
    // The checks below index by totalRow, so a wrong value ends the test here.
    ASSERT_EQ(totalRow, 20001);
    EXPECT_EQ(grid.gridGetCell(totalRow, 0), QStringLiteral("合计"));
    EXPECT_EQ(grid.gridGetCell(totalRow, sumColumn), "50002500.00"); // 0.25 × 20000 × 20001 / 2
    // Row 3 holds 3 * 0.25 and is a greyed one; row 2 has no colour of its own, which reads as -1.
    EXPECT_EQ(grid.gridGetCell(3, sumColumn), "0.75");
    EXPECT_EQ(grid.gridBackColour(3, 0), colourGrey);
    EXPECT_EQ(grid.gridBackColour(2, 0), -1);

    // Row 4 holds 1.00, so the sum drops by exactly that, and the total moves up from row 20001 to
    // 20000. Each later call therefore has to pass totalRow - 1.
    EXPECT_TRUE(removeResultRow(grid, 4, totalRow, sumColumn));
    EXPECT_EQ(grid.gridGetCell(totalRow - 1, sumColumn), "50002499.00");
    EXPECT_FALSE(removeResultRow(grid, totalRow - 1, totalRow - 1, sumColumn)); // the total row
    EXPECT_FALSE(removeResultRow(grid, 0, totalRow - 1, sumColumn));            // the header
}

namespace {

// Column 0 "编码", column 1 the dates, column 2 left at the header's default width.
void layOutWidths(ResultGridControl& grid) {
    grid.gridSetRowCount(resultGridStartRows);
    grid.gridSetColumnCount(3);
    grid.gridSetColumnWidth(0, 111);
    grid.gridSetColumnWidth(1, 60);
}

// The NewList lives until the function returns, so a caller without a list of its own sees the
// columns already fitted.
void listDates(ResultGridControl& grid, const QString& date, int rows = 3) {
    const ResultGridControl::NewList list(grid);
    grid.gridClear();
    layOutWidths(grid);
    // One row more than the data, for the header in row 0.
    grid.gridSetRowCount(std::max(resultGridStartRows, rows + 1));
    for (int row = 1; row <= rows; ++row) {
        grid.gridSetCell(row, 0, QString::number(row));
        // Only the last row gets the given date. A fit that looked at the first rows alone would
        // miss it.
        grid.gridSetCell(row, 1, row == rows ? date : QStringLiteral("3月"));
    }
}

} // namespace

TEST(ResultGridTest, AColumnGrowsToItsLongestTextAndShrinksBackToItsSetWidth) {
    ResultGridControl grid;
    // Read before any list is shown, as the width that the untouched column 2 has to keep.
    const int defaultWidth = grid.horizontalHeader()->defaultSectionSize();
    const QString longDate = QStringLiteral("2024年3月05日15时45分");
    listDates(grid, longDate);
    EXPECT_EQ(grid.columnWidth(0), 111);
    // Row 3 is the last of the three default rows, the one with the long date.
    EXPECT_EQ(grid.columnWidth(1), testing_support::cellWidthNeeded(grid, 3, 1));
    EXPECT_GT(grid.columnWidth(1), 60);
    EXPECT_EQ(grid.columnWidth(2), defaultWidth);

    // A list of short dates: back to the width the layout sets.
    listDates(grid, QStringLiteral("3月5日"));
    EXPECT_EQ(grid.columnWidth(1), 60);
    EXPECT_EQ(grid.columnMinimumWidth(1), 60);

    // A width the user dragged is the column's least width from then on.
    grid.horizontalHeader()->resizeSection(2, 150);
    listDates(grid, longDate);
    // layOutWidths sets nothing for column 2, so the second list leaves the dragged 150 in place.
    EXPECT_EQ(grid.columnWidth(2), 150);
    // Columns cut off and laid out again start from the default width.
    grid.gridSetColumnCount(1);
    // Cutting to one column discards column 2 together with its 150; the column added back knows
    // nothing of it.
    grid.gridSetColumnCount(3);
    EXPECT_EQ(grid.columnMinimumWidth(2), defaultWidth);
}

TEST(ResultGridTest, TheLongestTextCountsWhereverItStandsInALongList) {
    ResultGridControl grid;
    const QString longDate = QStringLiteral("2024年3月05日15时45分");
    // The long date stands in row 100000 alone, below 99999 short ones.
    listDates(grid, longDate, 100000);
    EXPECT_EQ(grid.columnWidth(1), testing_support::cellWidthNeeded(grid, 100000, 1));
}

TEST(ResultGridTest, CharactersNoListShowedBeforeCountAtTheirWholeWidth) {
    ResultGridControl grid;
    // Rare characters, last in a list read in slices side by side.
    const QString rare = QStringLiteral("鼷鼯鼱鼴鼸鼹");
    // The first list holds nothing but short dates, so the rare characters are new to the grid
    // when the second list writes them.
    listDates(grid, QStringLiteral("3月"), 100000);
    {
        // The block ends this list before the width is read. There is no gridClear, so the other
        // cells stay and just the last one changes.
        const ResultGridControl::NewList list(grid);
        grid.gridSetCell(100000, 1, rare);
    }
    EXPECT_EQ(grid.columnWidth(1), testing_support::cellWidthNeeded(grid, 100000, 1));
    // Shows that the rare text really needed more than the set 60, so the check above is not met
    // by a column that never grew.
    EXPECT_GT(grid.columnWidth(1), 60);
}

// Lists that keep the grid's rows (it only grows) leave many empty rows below.
TEST(ResultGridTest, AGrownGridFitsTheCellsWrittenSinceItWasClearedWhereverTheyStand) {
    ResultGridControl grid;
    layOutWidths(grid);
    // The rows are made before any list starts, so all but one of them stay empty.
    grid.gridSetRowCount(50000);
    const QString longDate = QStringLiteral("2024年3月05日15时45分");
    {
        const ResultGridControl::NewList list(grid);
        grid.gridSetCell(49999, 1, longDate);
    }
    EXPECT_EQ(grid.columnWidth(1), testing_support::cellWidthNeeded(grid, 49999, 1));
    // The used row count is the last written row plus one: 49999 + 1. It does not count how many
    // rows have text.
    EXPECT_EQ(grid.gridUsedRowCount(), 50000);

    {
        const ResultGridControl::NewList list(grid);
        // Clearing keeps all 50000 rows but resets the used count. The write to row 2 then brings
        // it to 3, and the column shrinks back because the long date is gone.
        grid.gridClear();
        grid.gridSetCell(2, 1, QStringLiteral("3月"));
    }
    EXPECT_EQ(grid.gridRowCount(), 50000);
    EXPECT_EQ(grid.gridUsedRowCount(), 3);
    EXPECT_EQ(grid.columnWidth(1), 60);
    EXPECT_EQ(grid.gridGetCell(49999, 1), QString());

    // Rows cut off or deleted above the last written row take the bound with them.
    grid.gridDeleteRow(1);
    // Row 2, the last written one, moves up to row 1, so the count falls from 3 to 2.
    EXPECT_EQ(grid.gridUsedRowCount(), 2);
    grid.gridSetRowCount(1);
    EXPECT_EQ(grid.gridUsedRowCount(), 1);
}

// Lists give figures as numbers: they must show and add up exactly as their texts do.
TEST(ResultGridTest, AFigureGivenAsItsShownNumberShowsAndSumsAsItsText) {
    // The figures differ from their texts in ways that could change a sum or a rounding. 1.0049996
    // has the text 1.005, which rounds to 1.01 at two decimals; -0.0000001 has the text 0.
    const std::vector<double> figures = {0.1 + 0.2,  -0.0000001,  1.0049996,  123456789.1234567,
                                         2.5e-7,     -3.14159265, 1e12 + 0.5, 0.0416625,
                                         1.23456749, 5e20,        -7.5};
    // Builds the same list twice, differing only in whether a cell holds a number or a text. Each
    // figure goes into both columns, so it is compared with and without fixed decimals.
    const auto list = [&](bool asNumbers) {
        ResultGridControl grid;
        layOut(grid); // column 2 has two decimals, column 1 none
        std::vector<ResultRow> rows;
        for (const double figure : figures) {
            const QVariant cell =
                asNumbers ? QVariant(shownNumber(figure)) : QVariant(toText(figure));
            rows.push_back({{QString(), cell, cell, QString()}, false});
        }
        const int totalRow = fillResultRows(grid, std::move(rows), sumColumn);
        QStringList cells;
        // Runs up to and including the total row, so the sums are compared along with the cells.
        for (int row = 1; row <= totalRow; ++row)
            cells << grid.gridGetCell(row, 1) + "|" + grid.gridGetCell(row, sumColumn);
        return cells.join('\n').toStdString();
    };
    EXPECT_EQ(list(true), list(false));
}

// The fit reads a list's figures as their cells show them, with the column's decimals.
TEST(ResultGridTest, AColumnOfFiguresGrowsToItsWidestShownFigure) {
    ResultGridControl grid;
    layOut(grid); // column 2 has two decimals, column 1 none
    // Ten is too narrow for any of the figures, so the final widths must come from the fit.
    grid.gridSetColumnWidth(1, 10);
    grid.gridSetColumnWidth(sumColumn, 10);
    std::vector<ResultRow> rows;
    for (const double figure : {1.5, -123456789.125, 42.0})
        rows.push_back({{QString(), figure, figure, QString()}, false});
    fillResultRows(grid, std::move(rows), std::nullopt);
    EXPECT_EQ(grid.gridGetCell(2, 1), QStringLiteral("-123456789.125"));
    // At two decimals .125 is a half and rounds away from zero, to .13. The two columns thus show
    // different texts for one figure, and each must be measured by its own.
    EXPECT_EQ(grid.gridGetCell(2, sumColumn), QStringLiteral("-123456789.13"));
    for (const int column : {1, sumColumn}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(grid.columnWidth(column), testing_support::cellWidthNeeded(grid, 2, column));
    }
}

TEST(ResultGridTest, ANewListDropsTheCursorAndShowsTheTopWhenItsOuterListEnds) {
    ResultGridControl grid;
    // The grid needs a real size and has to be shown for its scroll bar to have a range; 60 rows
    // do not fit into 200 pixels.
    grid.resize(300, 200);
    grid.show();
    listDates(grid, QStringLiteral("3月5日"), 60);
    grid.gridMoveCursor(58, 1);
    // Without a grid that is scrolled down first, the later check for the top would prove nothing.
    ASSERT_GT(grid.verticalScrollBar()->value(), 0);
    {
        // listDates opens and ends a list of its own inside this one. The cursor is gone by then,
        // while the scroll position is checked only after the outer list ends.
        const ResultGridControl::NewList outer(grid);
        listDates(grid, QStringLiteral("3月6日"), 60); // a shared fill inside the window's
        EXPECT_EQ(grid.gridCursorRow(), -1);
        EXPECT_EQ(grid.gridGetCell(60, 1), QStringLiteral("3月6日"));
    }
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.rowAt(0), 0);
    // A list is for reading: typing changes no cell.
    grid.gridTypeCell(1, 0, QStringLiteral("x"));
    EXPECT_EQ(grid.gridGetCell(1, 0), QStringLiteral("1"));
}

namespace {

// Values of every kind a list hands the grid: texts, numbers, texts of numbers,
// out of the amount bound, empty; every third row greyed, column 1 right-aligned.
struct MixedRow {
    // Both amount and figure get the same value, so one value is seen in two columns with
    // different decimals.
    QVariant text, amount, figure;
};

const std::vector<MixedRow>& mixedRows() {
    static const std::vector<MixedRow> rows = [] {
        const QVariantList amounts{1.005,         2.675,      0.1 + 0.2,      -0.0,
                                   1e12,          -1.0049999, QVariant(),     QString("1.005"),
                                   "  3 ",        "abc",      "1e5",          "",
                                   QString("-0"), 7,          qint64(1) << 40};
        std::vector<MixedRow> made;
        for (int i = 0; i < 45; ++i) {
            // There are 15 amounts for 45 rows, so each one comes up three times, in rows far
            // apart.
            const QVariant amount = amounts[i % amounts.size()];
            made.push_back({QStringLiteral("第%1行").arg(i), amount, amount});
        }
        return made;
    }();
    return rows;
}

// The readers stand in column order: text, amount, figure.
ListColumns<MixedRow> mixedColumns() {
    return {{[](const MixedRow& r) { return r.text; }, [](const MixedRow& r) { return r.amount; },
             [](const MixedRow& r) { return r.figure; }},
            [](const MixedRow& r) { return greyWhen(r.text.toString().endsWith('0')); },
            greyedColumns,
            {0, alignRight}};
}

// Column 1 a number column with 2 decimals and its sum, column 2 one without decimals.
void layOutMixed(ItemGridControl& grid) {
    // Row 0 is the header, 1 to 45 the list, 46 the sum, and 47 to 49 stay empty.
    grid.gridSetRowCount(50);
    grid.gridSetColumnCount(3);
    grid.gridSetColumnKind(1, columnKindNumber);
    grid.gridSetColumnDecimals(1, 2);
    grid.gridSetColumnKind(2, columnKindNumber);
    grid.gridSetCell(0, 1, QStringLiteral("金额"));
}

// Adds the alignment of each cell to what shown() gives, so a comparison also catches rows that
// differ in nothing but alignment.
QStringList looks(const ItemGridControl& grid) {
    QStringList cells = shown(grid);
    for (int row = 0; row < grid.gridRowCount(); ++row) {
        for (int column = 0; column < grid.gridColumnCount(); ++column)
            cells << QString::number(grid.gridAlignmentFlags(row, column));
    }
    return cells;
}

// Restores the grids' way of showing rows however a test ends.
class RowsWrittenAtOnce {
public:
    // The call returns the setting it replaces, which is kept for the destructor. The setting is
    // static, so it holds for every grid filled while this object lives.
    RowsWrittenAtOnce() : before_(ItemGridControl::writeShownRowsAtOnce(true)) {}
    ~RowsWrittenAtOnce() { ItemGridControl::writeShownRowsAtOnce(before_); }
    // A copy would put the old setting back a second time, possibly while the first object still
    // needs its own.
    RowsWrittenAtOnce(const RowsWrittenAtOnce&) = delete;
    RowsWrittenAtOnce& operator=(const RowsWrittenAtOnce&) = delete;

private:
    bool before_;
};

// A change made to both grids after the rows were shown.
using GridChange = std::function<void(ItemGridControl&)>;

} // namespace

TEST(ResultGridTest, RowsShownOnDemandReadAsRowsWrittenAtOnceBeforeAndAfterChanges) {
    // Each change touches rows that may still be read from their source: deleting row 3 shifts
    // later rows against it, and cutting to 20 rows also removes the sum in row 46.
    const std::vector<std::pair<const char*, GridChange>> changes{
        {"none", [](ItemGridControl&) {}},
        {"a row deleted", [](ItemGridControl& grid) { grid.gridDeleteRow(3); }},
        {"a cell written", [](ItemGridControl& grid) { grid.gridSetCell(4, 1, 12.345); }},
        {"a row coloured", [](ItemGridControl& grid) { grid.gridSetBackColour(5, 0, 5, 2, 255); }},
        {"decimals changed", [](ItemGridControl& grid) { grid.gridSetColumnDecimals(1, 1); }},
        {"kind changed", [](ItemGridControl& grid) { grid.gridSetColumnKind(1, columnKindText); }},
        {"columns cut and added",
         [](ItemGridControl& grid) {
             // Column 2 is cut and made anew. The new column must read the same whether its old
             // cells were written or only shown.
             grid.gridSetColumnCount(2);
             grid.gridSetColumnCount(3);
         }},
        {"rows cut", [](ItemGridControl& grid) { grid.gridSetRowCount(20); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // The bulk update ends with the lambda, so both grids are compared only after it has
        // closed.
        const auto fill = [&](ItemGridControl& grid) {
            layOutMixed(grid);
            const ItemGridControl::BulkUpdate bulk(grid);
            grid.gridShowRows(1, listedRows(mixedRows(), mixedColumns()));
            grid.gridSetColumnSum(1, 1, 45, 46);
        };
        ItemGridControl onDemand;
        fill(onDemand);
        ItemGridControl atOnce;
        {
            // Covers the fill alone. The setting is back before the comparisons, so the later
            // changes run under the same setting for both grids.
            const RowsWrittenAtOnce writing;
            fill(atOnce);
        }
        EXPECT_EQ(looks(onDemand), looks(atOnce));
        change(onDemand);
        change(atOnce);
        EXPECT_EQ(looks(onDemand), looks(atOnce));
        // Recalculating may renew the sum, so the grids are compared once more after it.
        onDemand.gridRecalculate();
        atOnce.gridRecalculate();
        EXPECT_EQ(looks(onDemand), looks(atOnce));
    }
}

TEST(ResultGridTest, AGridLetsItsRowSourceGoOnceNoRowShowsIt) {
    // Other sources may be alive already, so the test compares against this count instead of zero.
    const int before = GridRowSource::sourcesAlive();
    const std::vector<std::pair<const char*, GridChange>> endings{
        {"cleared", [](ItemGridControl& grid) { grid.gridClear(); }},
        {"rows cut", [](ItemGridControl& grid) { grid.gridSetRowCount(1); }},
        {"every row written",
         [](ItemGridControl& grid) {
             // Writing one cell per row is enough: a written row no longer needs the source, and
             // the last of them lets it go.
             for (int row = 1; row <= 45; ++row)
                 grid.gridSetCell(row, 0, QStringLiteral("改"));
         }},
        {"every row deleted",
         [](ItemGridControl& grid) {
             // Deleting row 1 moves the others up, so repeating it 45 times removes them all.
             for (int row = 1; row <= 45; ++row)
                 grid.gridDeleteRow(1);
         }},
        {"another source shown",
         [](ItemGridControl& grid) {
             const QString lastRow = grid.gridGetCell(45, 0);
             // The new list is empty, so no row shows its source either. The count must fall back
             // to where it began, while the old rows keep their texts.
             grid.gridShowRows(1, listedRows(std::vector<MixedRow>{}, mixedColumns()));
             EXPECT_EQ(grid.gridGetCell(45, 0), lastRow) << "the rows keep what they showed";
         }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        ItemGridControl grid;
        layOutMixed(grid);
        grid.gridShowRows(1, listedRows(mixedRows(), mixedColumns()));
        // One source serves all 45 rows, so the count rises by one, not by the number of rows.
        EXPECT_EQ(GridRowSource::sourcesAlive(), before + 1);
        ending(grid);
        EXPECT_EQ(GridRowSource::sourcesAlive(), before);
    }
    {
        // The inner block destroys the grid before the count is read again.
        ResultGridControl grid;
        layOutMixed(grid);
        fillResultRows(grid, listedRows(mixedRows(), mixedColumns()), 1);
        EXPECT_EQ(GridRowSource::sourcesAlive(), before + 1);
    }
    EXPECT_EQ(GridRowSource::sourcesAlive(), before) << "a grid closed";
}
