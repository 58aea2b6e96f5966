#include "platform/ResultGrid.h"

#include "platform/ItemGridControl.h"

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
        ItemGridControl bulk;
        layOut(bulk);
        EXPECT_EQ(fillResultRows(bulk, rows, sumColumn), count == 0 ? 0 : count + 1);
        EXPECT_EQ(bulk.gridRowCount(), std::max(resultGridStartRows, count + 2));
        EXPECT_EQ(shown(bulk), shown(byRow));
    }
}

TEST(ResultGridTest, FillWithoutTotalGrowsOnlyForTheDataRows) {
    for (const int count : {15, 16, 40}) {
        SCOPED_TRACE(count);
        ItemGridControl grid;
        layOut(grid);
        EXPECT_EQ(fillResultRows(grid, makeRows(count), withoutTotal), count + 1);
        EXPECT_EQ(grid.gridRowCount(), std::max(resultGridStartRows, count + 1));
        EXPECT_EQ(grid.gridGetCell(count, sumColumn), QString::number(count * 0.25, 'f', 2));
        EXPECT_TRUE(grid.gridGetCell(count + 1, 0).isEmpty());
        EXPECT_TRUE(grid.gridGetCell(count + 1, sumColumn).isEmpty());
    }
}

TEST(ResultGridTest, TotalRowSumsTheColumnUnderTheLastRowAndFollowsRemovals) {
    ItemGridControl grid;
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
