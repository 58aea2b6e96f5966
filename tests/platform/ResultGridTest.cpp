#include "platform/ResultGrid.h"

#include "fixture/GridMeasures.h"
#include "platform/ItemGridControl.h"

#include <QHeaderView>
#include <QScrollBar>
#include <gtest/gtest.h>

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

std::vector<ResultRow> makeRows(int count) {
    std::vector<ResultRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({{QString::number(202401050000LL + i), QStringLiteral("2024年1月5日"),
                         i * 0.25, QString::number(i)},
                        i % 3 == 0});
    return rows;
}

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
    for (const int count : {0, 1, 15, 16, 17, 40}) {
        SCOPED_TRACE(count);
        const std::vector<ResultRow> rows = makeRows(count);
        ItemGridControl byRow;
        layOut(byRow);
        for (int row = 1; row <= count; ++row)
            addResultRow(byRow, row, rows[static_cast<std::size_t>(row - 1)], sumColumn);
        ResultGridControl bulk;
        layOut(bulk);
        EXPECT_EQ(fillResultRows(bulk, rows, sumColumn), count == 0 ? 0 : count + 1);
        EXPECT_EQ(bulk.gridRowCount(), std::max(resultGridStartRows, count + 2));
        EXPECT_EQ(shown(bulk), shown(byRow));
    }
}

TEST(ResultGridTest, FillWithoutTotalGrowsOnlyForTheDataRows) {
    for (const int count : {15, 16, 40}) {
        SCOPED_TRACE(count);
        ResultGridControl grid;
        layOut(grid);
        EXPECT_EQ(fillResultRows(grid, makeRows(count), withoutTotal), count + 1);
        EXPECT_EQ(grid.gridRowCount(), std::max(resultGridStartRows, count + 1));
        EXPECT_EQ(grid.gridGetCell(count, sumColumn), QString::number(count * 0.25, 'f', 2));
        EXPECT_TRUE(grid.gridGetCell(count + 1, 0).isEmpty());
        EXPECT_TRUE(grid.gridGetCell(count + 1, sumColumn).isEmpty());
    }
}

TEST(ResultGridTest, TotalRowSumsTheColumnUnderTheLastRowAndFollowsRemovals) {
    ResultGridControl grid;
    layOut(grid);
    const int totalRow = fillResultRows(grid, makeRows(20000), sumColumn);
    ASSERT_EQ(totalRow, 20001);
    EXPECT_EQ(grid.gridGetCell(totalRow, 0), QStringLiteral("合计"));
    EXPECT_EQ(grid.gridGetCell(totalRow, sumColumn), "50002500.00"); // 0.25 × 20000 × 20001 / 2
    EXPECT_EQ(grid.gridGetCell(3, sumColumn), "0.75");
    EXPECT_EQ(grid.gridBackColour(3, 0), colourGrey);
    EXPECT_EQ(grid.gridBackColour(2, 0), -1);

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

void listDates(ResultGridControl& grid, const QString& date, int rows = 3) {
    const ResultGridControl::NewList list(grid);
    grid.gridClear();
    layOutWidths(grid);
    grid.gridSetRowCount(std::max(resultGridStartRows, rows + 1));
    for (int row = 1; row <= rows; ++row) {
        grid.gridSetCell(row, 0, QString::number(row));
        grid.gridSetCell(row, 1, row == rows ? date : QStringLiteral("3月"));
    }
}

} // namespace

TEST(ResultGridTest, AColumnGrowsToItsLongestTextAndShrinksBackToItsSetWidth) {
    ResultGridControl grid;
    const int defaultWidth = grid.horizontalHeader()->defaultSectionSize();
    const QString longDate = QStringLiteral("2024年3月05日15时45分");
    listDates(grid, longDate);
    EXPECT_EQ(grid.columnWidth(0), 111);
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
    EXPECT_EQ(grid.columnWidth(2), 150);
    // Columns cut off and laid out again start from the default width.
    grid.gridSetColumnCount(1);
    grid.gridSetColumnCount(3);
    EXPECT_EQ(grid.columnMinimumWidth(2), defaultWidth);
}

TEST(ResultGridTest, TheLongestTextCountsWhereverItStandsInALongList) {
    ResultGridControl grid;
    const QString longDate = QStringLiteral("2024年3月05日15时45分");
    listDates(grid, longDate, 100000);
    EXPECT_EQ(grid.columnWidth(1), testing_support::cellWidthNeeded(grid, 100000, 1));
}

TEST(ResultGridTest, ANewListDropsTheCursorAndShowsTheTopWhenItsOuterListEnds) {
    ResultGridControl grid;
    grid.resize(300, 200);
    grid.show();
    listDates(grid, QStringLiteral("3月5日"), 60);
    grid.gridMoveCursor(58, 1);
    ASSERT_GT(grid.verticalScrollBar()->value(), 0);
    {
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
