// Result lists keep what they were built from and make a cell only when it is
// shown: every list of every window shows and prints what writing all its rows
// into the grid at once shows and prints (cells, colours, alignments, totals,
// column widths, printed pages), rows removed from a list leave the same total, a
// list stays as listed when its records change afterwards, a shown list window
// paints each new list once, and a closed list window lets its rows go.

#include "data/OrderRecord.h"
#include "fixture/ResultLists.h"
#include "platform/GridPrint.h"
#include "platform/GridRowSource.h"
#include "platform/ResultGrid.h"
#include "platform/Windows.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

using namespace testing_support;

// Restores the grids' way of showing rows however a test ends.
class RowsWrittenAtOnce {
public:
    // The switch is shared by all grids and returns its former value, which is kept for the
    // destructor; guards that are nested therefore unwind to the right setting.
    explicit RowsWrittenAtOnce(bool atOnce)
        : before_(platform::ItemGridControl::writeShownRowsAtOnce(atOnce)) {}
    ~RowsWrittenAtOnce() { platform::ItemGridControl::writeShownRowsAtOnce(before_); }
    // A copy would put the setting back a second time, possibly after another guard had changed
    // it.
    RowsWrittenAtOnce(const RowsWrittenAtOnce&) = delete;
    RowsWrittenAtOnce& operator=(const RowsWrittenAtOnce&) = delete;

private:
    bool before_;
};

// A printed page as text: its size, columns, rows, cells with their looks, merges.
QStringList pageTexts(const platform::PrintDataSource& source) {
    const platform::ReportLayout& page = source.layout();
    QStringList texts{source.printTitle(), QString::number(page.pageWidth),
                      QString::number(page.pageHeight)};
    // The letters w, h and m keep widths, heights and merges apart in the flat list, so a value
    // that moved from one group to another cannot compare as equal.
    for (const double width : page.columnWidths)
        texts << QStringLiteral("w%1").arg(width);
    for (const double height : page.rowHeights)
        texts << QStringLiteral("h%1").arg(height);
    for (const auto& row : page.cells) {
        for (const platform::ReportCell& cell : row) {
            const platform::ReportCellStyle& style = cell.style;
            texts << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(cell.text)
                         .arg(style.fontSize)
                         .arg(style.bold)
                         .arg(style.alignment)
                         .arg(style.wrap)
                         .arg(style.borders);
        }
    }
    for (const platform::ReportRange& merge : page.merges)
        texts << QStringLiteral("m%1,%2,%3,%4")
                     .arg(merge.row)
                     .arg(merge.column)
                     .arg(merge.rows)
                     .arg(merge.columns);
    return texts;
}

// Events of one type that reach an object while this lives.
class EventCount : public QObject {
public:
    // Qt drops the filter by itself when this object is destroyed, so no destructor is needed.
    // Counting starts at construction; earlier events are not seen.
    EventCount(QObject& watched, QEvent::Type type) : type_(type) {
        watched.installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == type_ ? 1 : 0;
        // False lets the event go on to the watched object, which still paints as usual while it
        // is counted.
        return false;
    }

private:
    QEvent::Type type_;
};

// What a user sees of a list, and its printed pages.
struct ShownList {
    QStringList cells; // text, background and alignment of every cell
    std::vector<int> widths;
    QStringList pages;
};

// Reads every cell through the grid's own getters, so cells made on demand and cells written
// beforehand are compared by the same path.
ShownList shownList(const platform::ItemGridControl& grid) {
    ShownList shown;
    for (int row = 0; row < grid.gridRowCount(); ++row) {
        for (int column = 0; column < grid.gridColumnCount(); ++column) {
            // Cells are appended row by row, so the cell at (row, column) has the index row *
            // columns + column; the test of every list relies on this to find row 2.
            shown.cells << QStringLiteral("%1|%2|%3")
                               .arg(grid.gridGetCell(row, column))
                               .arg(grid.gridBackColour(row, column))
                               .arg(grid.gridAlignmentFlags(row, column));
        }
    }
    for (int column = 0; column < grid.gridColumnCount(); ++column)
        shown.widths.push_back(grid.columnWidth(column));
    shown.pages = pageTexts(platform::gridPrintSource(grid, QStringLiteral("打印")));
    return shown;
}

class ResultListsOnDemandTest : public InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        data::Settings& settings = data::program().currentSettings;
        settings.paperLayout = data::paperThirds;
        // With these bounds the quantities 20 + 40 * i - 1e-8 of givenOddRecords fall just under
        // 20 for i = 0, just under 100 for i = 2 and clearly above 100 from i = 3 on.
        settings.productStockHigh = 100;
        settings.productStockLow = 20;
        givenRecordsOfEveryList();
        givenOddRecords();
    }

    // Rows each list shows apart: voided, settled and checked orders of several
    // customers, greyed ledger rows, debtors, stock above and below the reminders,
    // empty and awkward amounts (half-cent roundings, 0.1 + 0.2, the bound, minus
    // zero, texts that are no number).
    void givenOddRecords() {
        const QStringList customers{QStringLiteral("李四"), customer, QStringLiteral("王五")};
        // 1.005 and 2.675 are stored slightly below the half cent, 0.125 lies exactly on it, and
        // 0.1 + 0.2 is slightly more than 0.3, so a difference in rounding between the two ways of
        // showing rows would come to light.
        const std::vector<double> prices{1.005, 2.675, 0.1 + 0.2, 0.125, 1e6, 0.005};
        // The different divisors make the states overlap: order 9 is both settled and voided,
        // order 3 both voided and checked, while 2 and 7 carry the discount. Serials from 100 to
        // 111 keep the order numbers distinct even where the days repeat after ten.
        for (int i = 0; i < 12; ++i) {
            OrderSpec sale{.day = 10 + i % 10,
                           .serial = 100 + i,
                           .customer = customers[i % customers.size()],
                           .settlement =
                               i % 4 == 1 ? QStringLiteral("已结算") : QStringLiteral("未结算"),
                           .discount = i % 5 == 2 ? QStringLiteral("0.005") : QString()};
            sale.items = {{QStringLiteral("黑"), QStringLiteral("皮鞋"), QStringLiteral("40"), 2,
                           double(i % 3 + 1), prices[i % prices.size()],
                           i % 2 ? QStringLiteral("加急") : QString()},
                          {QStringLiteral("白"), QStringLiteral("布鞋"), QStringLiteral("38"), 1, 3,
                           prices[(i + 1) % prices.size()]}};
            // The voided and checked states are written over the finished order, by the record
            // number it was given.
            const int recordNo = givenOrder(sale);
            if (i % 3 == 0)
                data::writeOrderState(recordNo, data::OrderStateField::orderState,
                                      data::stateVoided);
            if (i % 4 == 3)
                data::writeOrderState(recordNo, data::OrderStateField::settlement,
                                      data::settlementChecked);
        }
        const QVariantList amounts{1.005, QVariant(), 2.675, -0.0, 0.1 + 0.2, 1e9};
        // Each pass puts one of the six amounts into several ledgers, and odd passes switch the
        // last field or leave out the journal number. At i = 0 the product -1234.565 * i is itself
        // a minus zero.
        for (int i = 0; i < 6; ++i) {
            const QVariant amount = amounts[i];
            givenRecord(data::alias::receivables,
                        {202401200000.0 + i, QStringLiteral("2024年1月20日"), customers[i % 3],
                         QString(), QString(), adminName, bank, amount, amount, amount,
                         -1234.565 * i, QStringLiteral("收款"), QStringLiteral("借"),
                         i % 2 ? data::stateVoided : QString()});
            givenRecord(data::alias::payables,
                        {202401210000.0 + i, QStringLiteral("2024年1月21日"), longDate, maker,
                         QString(), QString(), QString(), adminName, bank, amount, amount,
                         2.675 * i, QStringLiteral("采购"), QStringLiteral("贷"),
                         i % 2 ? QStringLiteral("已入库") : QString()});
            givenRecord(data::alias::journal,
                        {bank, QStringLiteral("2024年1月22日"),
                         i % 2 ? QVariant() : 2024012200.0 + i, QStringLiteral("转账"), amount,
                         amount, QStringLiteral("平"), 0.1 * i});
            // An empty amount converts to 0, so i = 1 gives -0.005; i = 0 gives -1.005 and i = 3
            // gives -0.015. All six balances are negative.
            givenCustomer(QStringLiteral("欠款客户%1").arg(i), QString(), QString(),
                          -amounts[i].toDouble() - 0.005 * i);
            givenRecord(data::alias::products,
                        {QStringLiteral("K%1").arg(i), QStringLiteral("样鞋"), QStringLiteral("37"),
                         1.5, QStringLiteral("双"), 20.0 + 40 * i - 1e-8, QVariant(),
                         QStringLiteral("9.9"),
                         i % 2 ? QStringLiteral("abc") : QStringLiteral("2.675")});
            givenRecord(data::alias::stockMoves,
                        {QStringLiteral("K%1").arg(i), QStringLiteral("样鞋"), QStringLiteral("37"),
                         1.5, QStringLiteral("双"), amount, amount, 1.005 * i,
                         QStringLiteral("2024年1月23日"), adminName, QStringLiteral("入库"),
                         QString()});
        }
    }

    // Lists as a user does, and prints where the window prints.
    ShownList listAndPrint(const ResultList& list) {
        // Each call opens a window of its own, so the two runs being compared share no grid.
        const std::unique_ptr<QWidget> window = list.open();
        list.list(*window);
        auto& grid = controlOf<platform::ItemGridControl>(*window, list.grid);
        ShownList shown = shownList(grid);
        if (list.print) {
            const std::size_t before = printed.size();
            list.print(*window);
            // An ASSERT cannot stand in a function that returns a value, so the check below keeps
            // back() from reading an empty list or the page of an earlier print.
            EXPECT_EQ(printed.size(), before + 1) << "printed";
            if (printed.size() > before)
                shown.pages << pageTexts(printed.back());
        }
        return shown;
    }
};

TEST_F(ResultListsOnDemandTest, EveryListShowsAndPrintsWhatWritingItsRowsAtOnceGives) {
    for (const ResultList& list : everyResultList()) {
        SCOPED_TRACE(list.name.toStdString());
        const ShownList onDemand = listAndPrint(list);
        // The lambda limits the guard to the second listing; the setting is back before the
        // comparisons and before the next list.
        const ShownList atOnce = [&] {
            const RowsWrittenAtOnce writing(true);
            return listAndPrint(list);
        }();
        // The index of the first cell of row 2: with 9 columns, 18. The ASSERT keeps at() in
        // range, and a cell text that begins with the separator means an empty cell, so two lists
        // without rows cannot pass as equal.
        const qsizetype rowTwo = qsizetype(onDemand.widths.size()) * 2;
        ASSERT_GT(onDemand.cells.size(), rowTwo);
        EXPECT_FALSE(onDemand.cells.at(rowTwo).startsWith('|')) << "rows listed";
        EXPECT_EQ(onDemand.cells, atOnce.cells);
        EXPECT_EQ(onDemand.widths, atOnce.widths);
        EXPECT_EQ(onDemand.pages, atOnce.pages);
    }
}

TEST_F(ResultListsOnDemandTest, RowsRemovedFromTheOrderQueryLeaveTheTotalOfWritingThemAtOnce) {
    const auto removeRows = [](bool atOnce) {
        // Declared before the window and so destroyed after it: the setting holds until the window
        // is gone.
        const RowsWrittenAtOnce writing(atOnce);
        const std::unique_ptr<QWidget> window = orderQuery().open();
        orderQuery().list(*window);
        auto& query = dynamic_cast<sales::OrderQueryWindow&>(*window);
        auto& grid = controlOf<platform::ItemGridControl>(*window, QStringLiteral("高级表格1"));
        // Each number counts in the list as the earlier removals left it: once rows 3 and 1 are
        // gone, row 7 is the one first listed as row 9.
        for (const int row : {3, 1, 7}) {
            // The delete call receives only a key, so the cursor has to be on the row beforehand.
            grid.gridMoveCursor(row, 2);
            query.deleteQueryRow(platform::keyF10);
        }
        return shownList(grid).cells;
    };
    EXPECT_EQ(removeRows(false), removeRows(true));
}

TEST_F(ResultListsOnDemandTest, AListStaysAsListedWhenItsRecordsChangeAfterwards) {
    const ResultList list = orderQuery();
    const std::unique_ptr<QWidget> window = list.open();
    list.list(*window);
    auto& grid = controlOf<platform::ItemGridControl>(*window, QStringLiteral("高级表格1"));
    // Taken before the records change. The list is not queried again below, so a cell that looked
    // up its order only when read would show the new state and differ.
    const ShownList listed = shownList(grid);
    for (int recordNo = 1; recordNo <= 5; ++recordNo) {
        data::writeOrderState(recordNo, data::OrderStateField::orderState, data::stateVoided);
        data::writeOrderState(recordNo, data::OrderStateField::settlement, data::settlementSettled);
    }
    EXPECT_EQ(shownList(grid).cells, listed.cells);
}

TEST_F(ResultListsOnDemandTest, AClosedListWindowLetsItsRowsGo) {
    for (const ResultList& list : everyResultList()) {
        SCOPED_TRACE(list.name.toStdString());
        // The count is compared with its value before opening, so sources held elsewhere do not
        // matter; a listed window adds exactly one.
        const int before = platform::GridRowSource::sourcesAlive();
        std::unique_ptr<QWidget> window = list.open();
        list.list(*window);
        auto& grid = controlOf<platform::ItemGridControl>(*window, list.grid);
        EXPECT_EQ(platform::GridRowSource::sourcesAlive(), before + 1);
        // A QPointer turns null when its object is destroyed, so the model can be checked after
        // the reset, when the grid reference may no longer be used.
        const QPointer<QAbstractItemModel> model = grid.model();
        window->close();
        window.reset();
        EXPECT_TRUE(model.isNull());
        EXPECT_EQ(platform::GridRowSource::sourcesAlive(), before);
    }
}

TEST_F(ResultListsOnDemandTest, AShownListWindowPaintsEachNewListOnce) {
    for (const ResultList& list : everyResultList()) {
        SCOPED_TRACE(list.name.toStdString());
        const std::unique_ptr<QWidget> window = list.open();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        auto& grid = controlOf<QAbstractScrollArea>(*window, list.grid);
        // Lets the paints caused by showing the window finish before the counter is installed;
        // otherwise they would be counted as paints of the list.
        QTest::qWait(20);
        // A scroll area draws its contents in its viewport, so that is where the paint events
        // arrive.
        const EventCount paints(*grid.viewport(), QEvent::Paint);
        list.list(*window);
        QTest::qWait(50); // the zero timers a layout might have left run too
        // Updates requested together merge into one paint event, so a second one means that
        // something changed the grid again after it was drawn, and zero that the new list was not
        // drawn.
        EXPECT_EQ(paints.count, 1);
    }
}

} // namespace
