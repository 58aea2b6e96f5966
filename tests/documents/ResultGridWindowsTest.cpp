// The result grids of the query, list and report windows: a list longer than the
// grid shows from its first row, the scroll bar at its top, whatever the user had
// scrolled to before; and every column is wide enough for the longest text the
// list puts there, though never narrower than its layout's width.

#include "fixture/GridMeasures.h"
#include "fixture/ResultLists.h"
#include "platform/ResultGrid.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

namespace {

using namespace testing_support;

class ResultGridWindowsTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        data::program().currentSettings.paperLayout = data::paperThirds;
        givenRecordsOfEveryList();
    }

    static platform::ResultGridControl& gridOf(QWidget& window, const ResultList& list) {
        return controlOf<platform::ResultGridControl>(window, list.grid);
    }
};

TEST_F(ResultGridWindowsTest, ANewListShowsFromItsFirstRowWhereverTheUserHadScrolled) {
    for (const ResultList& list :
         {orderQuery(), returnQuery(), purchaseList(), ledger(QStringLiteral("应收账款")),
          report(QStringLiteral("销货单金额统计表")), stockView(QStringLiteral("成品"))}) {
        SCOPED_TRACE(list.name.toStdString());
        const std::unique_ptr<QWidget> window = list.open();
        window->show();
        list.list(*window);
        QCoreApplication::processEvents();
        platform::ResultGridControl& grid = gridOf(*window, list);
        QScrollBar& bar = *grid.verticalScrollBar();
        ASSERT_GT(bar.maximum(), 0) << "more rows than the grid shows";
        EXPECT_EQ(bar.value(), bar.minimum());

        // Down at the end of the list, a cell clicked there, and the list made again.
        grid.gridMoveCursor(listed - 1, 1);
        bar.setValue(bar.maximum());
        QCoreApplication::processEvents();
        list.list(*window);
        EXPECT_EQ(bar.value(), bar.minimum());
        EXPECT_EQ(grid.rowAt(0), 0);
        EXPECT_EQ(grid.gridCursorRow(), -1);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar.value(), bar.minimum());
        EXPECT_EQ(grid.rowAt(0), 0);
    }
}

TEST_F(ResultGridWindowsTest, EveryColumnHoldsItsLongestTextAndKeepsItsLayoutWidthAsMinimum) {
    for (const ResultList& list : everyResultList()) {
        SCOPED_TRACE(list.name.toStdString());
        const std::unique_ptr<QWidget> window = list.open();
        list.list(*window);
        platform::ResultGridControl& grid = gridOf(*window, list);
        ASSERT_FALSE(grid.gridGetCell(2, 0).isEmpty()) << "rows listed";
        for (int column = 0; column < grid.gridColumnCount(); ++column) {
            int longest = 0;
            for (int row = 0; row < grid.gridRowCount(); ++row)
                longest = std::max(longest, testing_support::cellWidthNeeded(grid, row, column));
            EXPECT_GE(grid.columnWidth(column), longest) << "column " << column;
            EXPECT_LE(grid.columnWidth(column),
                      std::max(grid.columnMinimumWidth(column), longest + 1))
                << "column " << column;
        }
    }
}

} // namespace
