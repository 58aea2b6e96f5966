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

#include <benchmark/benchmark.h>

using namespace bench;

namespace {

const QString totalWord = QStringLiteral("合计");

// The grid lists `rows` data rows from row 1: the last one filled, the one under
// it empty or the total row.
bool listsRows(QDialog& window, const ListWindowKind& kind, int rows) {
    const auto* grid = window.findChild<platform::ItemGridControl*>(kind.grid);
    const QString under = grid->gridGetCell(rows + 1, 0);
    return rows > 0 && !grid->gridGetCell(rows, 0).isEmpty() &&
           (under.isEmpty() || under == totalWord);
}

void listWindow(benchmark::State& state, const std::string& name) {
    openShop();
    // The stock bounds the stock report colours its rows by.
    data::program().currentSettings.productStockHigh = 400;
    data::program().currentSettings.productStockLow = 20;
    const ListWindowKind& kind = listWindowKind(name);
    ShownListWindow shown(kind);
    const std::unique_ptr<ListFloor> floor = listFloor(name);
    int rows = 0;
    sideBySide(
        state, [&] { shown.queryUntilPainted(); }, [&] { rows = floor->run(); });
    if (!listsRows(shown.window(), kind, rows))
        state.SkipWithError("the window and its floor listed different rows");
    state.counters["rows"] = rows;
}

const bool registered = [] {
    for (const ListWindowKind& kind : listWindowKinds())
        benchmark::RegisterBenchmark(kind.name.c_str(), listWindow, kind.name)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    return true;
}();

} // namespace
