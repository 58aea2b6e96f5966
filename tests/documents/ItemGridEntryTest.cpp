// Every item grid as a user meets it with the keyboard and the mouse: typing over a
// cell replaces it, F2 and a double-click edit in place, Tab enters on the first
// item row, the total row takes no typing and offers no list, the columns keep
// their widths and a cell's tip shows its whole text.

#include "ItemGridFamily.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

namespace item_grid_family {
namespace {

// ---- The total row --------------------------------------------------------------

class ItemGridTotalRowTest : public OpenedGridTest {};

TEST_P(ItemGridTotalRowTest, TakesNoTypingAndOffersNoList) {
    const int total = GetParam().totalRow;
    const int amount = GetParam().amountColumn;
    activate(*window);
    platform::ItemGridControl& g = grid();
    if (GetParam().takesTyping) {
        // An item row's key cell turns its column into a list column first.
        typeIntoCell(g, 1, 0, QStringLiteral("牛皮"));
    }
    const QString words = g.gridGetCell(total, 0);
    const QString shown = g.gridGetCell(total, amount);

    typeIntoCell(g, total, amount, QStringLiteral("999"));
    typeIntoCell(g, total, 0, QStringLiteral("999"));
    pressKey(Qt::Key_F2);
    EXPECT_EQ(g.gridOpenEditor(), nullptr);
    doubleClickCell(g, total, 0);
    EXPECT_EQ(g.gridOpenEditor(), nullptr); // no editor, so no list to pick from
    // Tab from the last remark cell reaches the total row, and typing there is lost.
    g.gridMoveCursor(total - 1, g.gridColumnCount() - 1);
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(g.gridCursorRow(), total);
    typeKeys(QStringLiteral("999"));
    pressKey(Qt::Key_Return);

    EXPECT_EQ(g.gridOpenEditor(), nullptr);
    EXPECT_EQ(g.gridGetCell(total, 0), words);
    EXPECT_EQ(g.gridGetCell(total, amount), shown);
}

INSTANTIATE_TEST_SUITE_P(EveryTotalRow, ItemGridTotalRowTest,
                         ::testing::ValuesIn(itemGridsWhere([](const GridWindow& w) {
                             return w.totalRow > 0;
                         })),
                         caseName<GridWindow>);

// ---- Typing over, editing in place -------------------------------------------------

class ItemGridTypingTest : public OpenedGridTest {};

TEST_P(ItemGridTypingTest, TypingReplacesTheCellWhileF2AndDoubleClickEditInPlace) {
    struct CellTyping {
        int column; // a key column (a list column in most grids) and 件数 / 数量
        QString first, over, added;
    };
    activate(*window);
    platform::ItemGridControl& g = grid();
    for (const CellTyping& c :
         {CellTyping{0, "牛皮", "鞋底", "面"}, CellTyping{4, "5", "7", "0"}}) {
        typeIntoCell(g, 1, c.column, c.first);
        typeIntoCell(g, 1, c.column, c.over);
        EXPECT_EQ(g.gridGetCell(1, c.column), c.over);
        pressKey(Qt::Key_F2);
        typeKeys(c.added);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(g.gridGetCell(1, c.column), c.over + c.added);
        doubleClickCell(g, 1, c.column);
        typeKeys(c.added);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(g.gridGetCell(1, c.column), c.over + c.added + c.added);
    }
    // Escape leaves a cell as it was.
    g.gridMoveCursor(1, 0);
    typeKeys(QStringLiteral("x"));
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(g.gridGetCell(1, 0), QStringLiteral("鞋底面面"));
}

INSTANTIATE_TEST_SUITE_P(EveryEntryGrid, ItemGridTypingTest,
                         ::testing::ValuesIn(itemGridsWhere([](const GridWindow& w) {
                             return w.takesTyping;
                         })),
                         caseName<GridWindow>);

// ---- Tab into the grid --------------------------------------------------------------

// The control that Tab (forward) or Shift+Tab (backward) leaves for the grid.
QWidget* tabNeighbour(platform::ItemGridControl& grid, bool before) {
    QWidget* widget = &grid;
    const auto takesTab = [&grid](const QWidget* w) {
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0 &&
               w->focusProxy() == nullptr && !grid.isAncestorOf(w);
    };
    do {
        widget = before ? widget->previousInFocusChain() : widget->nextInFocusChain();
    } while (widget != &grid && !takesTab(widget));
    return widget;
}

class ItemGridTabTest : public OpenedGridTest {};

TEST_P(ItemGridTabTest, TabAndShiftTabEnterOnTheFirstItemRow) {
    activate(*window);
    platform::ItemGridControl& g = grid();
    tabNeighbour(g, true)->setFocus();
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &g);
    EXPECT_EQ(std::make_pair(g.gridCursorRow(), g.gridCursorColumn()), std::make_pair(1, 0));

    g.gridMoveCursor(0, 2); // the cursor left on the header row
    tabNeighbour(g, false)->setFocus();
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &g);
    EXPECT_EQ(std::make_pair(g.gridCursorRow(), g.gridCursorColumn()), std::make_pair(1, 0));
}

INSTANTIATE_TEST_SUITE_P(EveryItemGrid, ItemGridTabTest, ::testing::ValuesIn(everyItemGrid()),
                         caseName<GridWindow>);

// ---- Widths and tips ----------------------------------------------------------------

// The tip shown where the mouse rests on the cell.
QString tipAt(platform::ItemGridControl& grid, int row, int column) {
    const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
    QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &help);
    return QToolTip::text();
}

class ItemGridLookTest : public OpenedGridTest {};

TEST_P(ItemGridLookTest, ColumnsKeepTheirWidthsAndATipShowsTheWholeText) {
    const QString longText = QStringLiteral("2025年3月7日15时45分 男士皮鞋 运费合计另付");
    activate(*window);
    platform::ItemGridControl& g = grid();
    const int lastColumn = g.gridColumnCount() - 1;
    for (const int column : {0, lastColumn}) {
        g.gridSetCell(1, column, longText);
        EXPECT_EQ(tipAt(g, 1, column), longText) << column;
    }
    const std::vector<int>& widths = GetParam().partWidths;
    for (int column = 0; column <= lastColumn; ++column) {
        const int expected = column < static_cast<int>(widths.size())
                                 ? widths[static_cast<std::size_t>(column)]
                                 : g.horizontalHeader()->defaultSectionSize();
        if (column == GetParam().wholeDateColumn)
            EXPECT_GE(g.columnWidth(column), expected) << column;
        else
            EXPECT_EQ(g.columnWidth(column), expected) << column;
    }
    EXPECT_FALSE(g.model()->index(2, 0).data(Qt::ToolTipRole).isValid()); // empty: no tip
}

INSTANTIATE_TEST_SUITE_P(EveryItemGrid, ItemGridLookTest, ::testing::ValuesIn(everyItemGrid()),
                         caseName<GridWindow>);

} // namespace
} // namespace item_grid_family
