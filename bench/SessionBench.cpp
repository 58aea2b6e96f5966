// What only a fresh program session shows, each repetition a new child process
// (SessionChild.h) on the shop's installation: the first price recall of the
// session, and the program's resident memory after the login and after every
// list window was opened, filled and closed, over the size of the table files.

#include "SessionChild.h"

#include <benchmark/benchmark.h>

using namespace bench;

namespace {

// One child per iteration; the counters are the means of its figures.
void session(benchmark::State& state, const QString& part,
             const std::function<void(const std::map<std::string, double>&,
                                      std::map<std::string, double>&)>& counters) {
    std::map<std::string, double> sums;
    for (auto _ : state)
        counters(sessionFigures(part), sums);
    for (const auto& [name, sum] : sums)
        state.counters[name] = sum / double(state.iterations());
}

void firstOfSession(benchmark::State& state) {
    session(state, QStringLiteral("first-recall"), [](const auto& figures, auto& sums) {
        for (const char* name : {"ms", "login_usable_ms", "recall_at_ms", "index_ready_ms"})
            sums[name] += figures.at(name);
    });
}

void memoryAfterLogin(benchmark::State& state) {
    session(state, QStringLiteral("memory-at-login"), [](const auto& figures, auto& sums) {
        const double files = figures.at("files_bytes");
        sums["memoryRatio"] += figures.at("after_login_bytes") / files;
        sums["resident_mb"] += figures.at("after_login_bytes") / 1e6;
        sums["files_mb"] += files / 1e6;
    });
}

void memoryAfterEveryList(benchmark::State& state) {
    session(state, QStringLiteral("memory"), [](const auto& figures, auto& sums) {
        const double files = figures.at("files_bytes");
        const double login = figures.at("after_login_bytes");
        const double lists = figures.at("after_lists_bytes");
        sums["memoryRatio"] += lists / files;
        sums["resident_mb"] += lists / 1e6;
        sums["after_login_mb"] += login / 1e6;
        sums["above_login"] += lists / login - 1;
    });
}

} // namespace

BENCHMARK(firstOfSession)
    ->Name("PriceRecall/FirstOfSession")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(memoryAfterLogin)
    ->Name("Memory/AfterLogin")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(memoryAfterEveryList)
    ->Name("Memory/AfterEveryList")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
