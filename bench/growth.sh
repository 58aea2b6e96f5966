#!/bin/sh
# Growth run: builds the benchmarks and runs speed_bench on 1, 3, 10 and 30 years
# of the shop's data (each size generated once into build/bench-cache/<years>y),
# then prints per benchmark the project's time at each size and its growth
# exponent k in time ~ size^k, fitted over all sizes and between the two largest
# (the verdict: k from 10 to 30 years <= 1.15 is linear or better; small sizes
# are dominated by fixed costs), and for the result lists whose rows grow with
# the data the time per listed row and its exponent in the rows.
#
#   bench/growth.sh [build folder [benchmark filter [speed_bench options …]]]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
filter=${2:-.}
shift $(($# < 2 ? $# : 2))
cmake -S . -B "$build" -G Ninja -DMANAGER_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target speed_bench
mkdir -p "$build/growth"
for years in 1 3 10 30; do
    echo "== $years years" >&2
    MANAGER_BENCH_YEARS=$years "$build/bench/speed_bench" --benchmark_filter="$filter" \
        --benchmark_format=json --benchmark_out="$build/growth/$years.json" \
        --benchmark_out_format=json "$@" >/dev/null
done
python3 - "$build/growth" <<'PY'
import json, math, sys
folder = sys.argv[1]
sizes = [1, 3, 10, 30]
runs = {}
for years in sizes:
    with open(f"{folder}/{years}.json") as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("error_occurred") or b.get("aggregate_name", "median") != "median":
                continue  # of repeated benchmarks, the median only
            ms = b.get("ms", b["real_time"])  # the project's own time where the plain side shares the loop
            runs.setdefault(b.get("run_name", b["name"]), {})[years] = (ms, b.get("rows"))

def exponent(points):
    xs = [math.log(x) for x, y in points if y > 0]
    ys = [math.log(y) for x, y in points if y > 0]
    if len(xs) < 2:
        return float("nan")
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    den = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / den if den else 0.0

print(f"{'benchmark':40} " + " ".join(f"{str(y)+'y ms':>10}" for y in sizes) + f" {'k':>6} {'k10-30':>6}  verdict")
for name, by in runs.items():
    k = exponent([(y, by[y][0]) for y in sizes if y in by])
    top = exponent([(y, by[y][0]) for y in sizes[-2:] if y in by])
    cells = " ".join(f"{by[y][0]:10.2f}" if y in by else f"{'-':>10}" for y in sizes)
    print(f"{name:40} {cells} {k:6.2f} {top:6.2f}  {'linear or better' if top <= 1.15 else 'GROWS FASTER'}")

print(f"\n{'result list':40} " + " ".join(f"{str(y)+'y µs/row':>12}" for y in sizes) + f" {'k(rows)':>8}  verdict")
for name, by in runs.items():
    points = [(by[y][1], by[y][0]) for y in sizes if y in by and by[y][1]]
    if len(points) < 2 or max(r for r, _ in points) < 3 * min(r for r, _ in points):
        continue  # a list whose rows do not grow with the data (a day, a year)
    k = exponent(points)
    cells = " ".join(f"{1000 * by[y][0] / by[y][1]:12.2f}" if y in by and by[y][1] else f"{'-':>12}" for y in sizes)
    print(f"{name:40} {cells} {k:8.2f}  {'linear in rows' if k <= 1.15 else 'GROWS FASTER'}")
PY
