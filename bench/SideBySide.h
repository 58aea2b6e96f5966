#pragma once
// The project and plain SQLite timed by turns in one run, so a busy machine
// slows both alike.

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

namespace bench {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from);

// Each iteration runs project then plain, each clocked on its own (the plain
// step outside the benchmark's time), then `between`, clocked by neither.
// Counters: ms and plain_ms per iteration, ratio = project ÷ plain.
void sideBySide(benchmark::State& state, const std::function<void()>& project,
                const std::function<void()>& plain, const std::function<void()>& between = {});
// The counters of totals already taken.
void setSideBySideCounters(benchmark::State& state, double projectMs, double plainMs);

} // namespace bench
