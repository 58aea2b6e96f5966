// Start-up on the shop's ten years: the time until the login window is on screen
// (the tables open behind it), and the time until it takes input.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "app/LoginWindow.h"
#include "app/StartUp.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/Tables.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/InstallationSettings.h"
#include "platform/RecordDatabase.h"

#include <benchmark/benchmark.h>

using namespace bench;

namespace {

void loginWindow(benchmark::State& state) {
    shop();
    const platform::ScopedScriptedDialogs boxes;

    double shownMs = 0;
    double readyMs = 0;
    for (auto _ : state) {
        platform::closeAllTables();
        const Clock::time_point start = Clock::now();
        app::initProgramVariables();
        if (!app::lockInstallation())
            die("installation locked");
        data::restrictInstallationToOwner();
        app::LoginWindow window;
        app::showLoginWindow(window);
        shownMs += msSince(start);
        if (!app::openTablesBehind(window))
            die("start-up failed");
        readyMs += msSince(start);
        state.PauseTiming();
        app::releaseInstallation();
        state.ResumeTiming();
    }
    platform::closeAllTables();
    state.counters["ms"] = shownMs / double(state.iterations());
    state.counters["ready_ms"] = readyMs / double(state.iterations());
}

} // namespace

BENCHMARK(loginWindow)->Name("StartUp/LoginWindow")->Unit(benchmark::kMillisecond);
