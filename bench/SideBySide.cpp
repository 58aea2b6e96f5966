/*
 * Runs two pieces of work by turns in one benchmark loop, sums the milliseconds of each, and turns
 * the sums into counters per iteration and their ratio.
 */
#include "SideBySide.h"

namespace bench {

double msSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

void sideBySide(benchmark::State& state, const std::function<void()>& project,
                const std::function<void()>& plain, const std::function<void()>& between) {
    double projectMs = 0;
    double plainMs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        project();
        projectMs += msSince(start);
        state.PauseTiming();
        start = Clock::now();
        plain();
        plainMs += msSince(start);
        if (between)
            between();
        state.ResumeTiming();
    }
    setSideBySideCounters(state, projectMs, plainMs);
}

void setSideBySideCounters(benchmark::State& state, double projectMs, double plainMs) {
    const double runs = double(state.iterations());
    state.counters["ms"] = projectMs / runs;
    state.counters["plain_ms"] = plainMs / runs;
    // Totals of 30 ms and 20 ms give 1.5; a plain total of 0 gives 0 instead of a division by
    // zero.
    state.counters["ratio"] = plainMs > 0 ? projectMs / plainMs : 0;
}

} // namespace bench
