// Every list window on the shop's ten years, as a user meets it: shown, every
// filter box empty and the day range the widest (a day, a month and a year too
// for the order query), 开始查询 clicked and timed until the result grid is
// filled and painted; beside it the floor (ListFloors.h) in the same iteration.
// Counter ratio: the window's time ÷ the floor's, medians of 5 repetitions.

#include "ListFloors.h"
#include "ListWindows.h"
#include "PlainSqlite.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "platform/ItemGridControl.h"
#include "platform/ListViewControl.h"

#include <benchmark/benchmark.h>

using namespace bench;

namespace {

const QString totalWord = QStringLiteral("合计");

// The data rows the grid lists from row 1: up to the first empty row or the total
// row; a list view's rows.
int listedRows(QDialog& window, const ListWindowKind& kind) {
    if (kind.rows)
        return kind.rows();
    if (const auto* list = window.findChild<platform::ListViewControl*>(kind.grid))
        return list->listViewRowCount();
    const auto* grid = window.findChild<platform::ItemGridControl*>(kind.grid);
    int row = 1;
    for (; row < grid->gridRowCount(); ++row) {
        const QString first = grid->gridGetCell(row, 0);
        if (first.isEmpty() || first == totalWord)
            break;
    }
    return row - 1;
}

void listWindow(benchmark::State& state, const std::string& name) {
    const ListWindowKind& kind = listWindowKind(name);
    openShop(kind.edition);
    // The stock bounds 2.2's stock report colours its rows by (the older editions'
    // are fixed).
    if (kind.edition == edition22) {
        data::program().currentSettings.productStockHigh = 400;
        data::program().currentSettings.productStockLow = 20;
    }
    ShownListWindow shown(kind);
    const std::unique_ptr<ListFloor> floor = listFloor(name);
    int rows = 0;
    sideBySide(
        state, [&] { shown.queryUntilPainted(); }, [&] { rows = floor->run(); });
    // Where a report's time goes: its rows built as the window builds them, alone.
    const Clock::time_point selection = Clock::now();
    if (const int listed = listedRows(shown.window(), kind); listed != rows || rows == 0)
        state.SkipWithError(("the window listed " + std::to_string(listed) + " rows, its floor " +
                             std::to_string(rows))
                                .c_str());
    if (kind.rows)
        state.counters["rows_ms"] = msSince(selection);
    state.counters["rows"] = rows;
}

const bool registered = [] {
    for (const ListWindowKind& kind : listWindowKinds()) {
        auto* registered = benchmark::RegisterBenchmark(kind.name.c_str(), listWindow, kind.name)
                               ->Unit(benchmark::kMillisecond)
                               ->Repetitions(5)
                               ->ReportAggregatesOnly(true);
        if (kind.runsPerWindow > 0)
            registered->Iterations(kind.runsPerWindow);
    }
    return true;
}();

} // namespace
