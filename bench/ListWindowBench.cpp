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
#include <optional>

using namespace bench;

namespace {

const QString totalWord = QStringLiteral("合计");
// The rows of a long session with a report that grows every run: 20 runs of
// 2,000 raw materials.
constexpr int longSessionRows = 40'000;

int gridRows(QDialog& window, const ListWindowKind& kind) {
    const auto* grid = window.findChild<platform::ItemGridControl*>(kind.grid);
    return grid != nullptr ? grid->gridRowCount() : 0;
}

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
    std::optional<ShownListWindow> shown(std::in_place, kind);
    const std::unique_ptr<ListFloor> floor = listFloor(name);
    int rows = 0;
    // A report whose grid grows every run is run again in a new window once its
    // grid holds a long session's rows, as a user would close and reopen it; at
    // hundreds of runs a window its grid held rows no user builds.
    const auto reopenAfterALongSession = [&] {
        if (kind.growsEveryRun && gridRows(shown->window(), kind) > longSessionRows) {
            shown.reset();
            shown.emplace(kind);
        }
    };
    sideBySide(
        state, [&] { shown->queryUntilPainted(); }, [&] { rows = floor->run(); },
        reopenAfterALongSession);
    // Where a report's time goes: its rows built as the window builds them, alone.
    const Clock::time_point selection = Clock::now();
    if (const int listed = listedRows(shown->window(), kind); listed != rows || rows == 0)
        state.SkipWithError(("the window listed " + std::to_string(listed) + " rows, its floor " +
                             std::to_string(rows))
                                .c_str());
    if (kind.rows)
        state.counters["rows_ms"] = msSince(selection);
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
