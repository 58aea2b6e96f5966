// The record store on the shop's ten years: the memory its open tables take
// beside the size of their files, and the scans that read it (the item texts of
// every order, the customer names, the product keys of every stock movement, the
// values of a number and a text field), so that a smaller store is seen not to be
// a slower one.

#include "MemoryUse.h"
#include "PlainSqlite.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/Installation.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

#include <array>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace bench;

namespace {

// Resident memory gained by opening every table, over the size of their files.
// Memory freed by the run before is handed back first, so each run starts even.
void openAllTables(benchmark::State& state) {
    const ShopInstallation& installation = shop();
    const double fileBytes = tableFileBytes(installation.sover());
    double grownBytes = 0;
    double openMs = 0;
    for (auto _ : state) {
        platform::closeAllTables();
        ::malloc_trim(0);
        const double before = residentBytes();
        const Clock::time_point start = Clock::now();
        data::openAllTables(installation.directory());
        openMs += msSince(start);
        grownBytes += residentBytes() - before;
    }
    const double runs = double(state.iterations());
    state.counters["memoryRatio"] = grownBytes / runs / fileBytes;
    state.counters["resident_mb"] = grownBytes / runs / 1e6;
    state.counters["files_mb"] = fileBytes / 1e6;
    state.counters["ms"] = openMs / runs;
}

// Runs the condition over every record of the table and reports the time of one
// full pass; the condition never matches, so every record is read. The shop is
// open (openShop) and the condition's fields looked up before.
template <typename Condition>
void scanAll(benchmark::State& state, const QString& alias, Condition condition) {
    platform::selectTable(alias);
    double ms = 0;
    for (auto _ : state) {
        platform::gotoFirstRecord();
        const Clock::time_point start = Clock::now();
        if (platform::findRecord(condition))
            state.SkipWithError("the scan matched a record");
        ms += msSince(start);
    }
    state.counters["ms"] = ms / double(state.iterations());
    state.counters["records"] = platform::recordCount();
}

std::array<int, 12> itemFields() {
    std::array<int, 12> fields{};
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i] = platform::fieldIndex(QStringLiteral("项目%1").arg(i + 1));
    return fields;
}

// The price recall's pass: a key no item holds, looked for in the 12 item texts.
void itemContains(benchmark::State& state) {
    openShop();
    platform::selectTable(data::alias::orders);
    const std::array<int, 12> fields = itemFields();
    const QByteArray key = QStringLiteral("紫色\\拖鞋\\XL-99\\").toUtf8();
    scanAll(state, data::alias::orders, [&](const platform::RecordView& order) {
        for (const int field : fields)
            if (order.fieldContains(field, key))
                return true;
        return false;
    });
}

void nameEquals(benchmark::State& state) {
    openShop();
    platform::selectTable(data::alias::orders);
    const int name = platform::fieldIndex(QStringLiteral("姓名"));
    const QString nobody = QStringLiteral("欧阳无名");
    scanAll(state, data::alias::orders,
            [&](const platform::RecordView& order) { return order.fieldEquals(name, nobody); });
}

// A product key scan: colour, name and size of every stock movement, as stored.
void movementKeys(benchmark::State& state) {
    openShop();
    platform::selectTable(data::alias::stockMoves);
    const std::array<int, 3> fields{platform::fieldIndex(QStringLiteral("产品颜色")),
                                    platform::fieldIndex(QStringLiteral("产品名称")),
                                    platform::fieldIndex(QStringLiteral("规格型号"))};
    qint64 bytes = 0;
    scanAll(state, data::alias::stockMoves, [&](const platform::RecordView& move) {
        for (const int field : fields)
            bytes += move.fieldUtf8(field).size();
        return false;
    });
    benchmark::DoNotOptimize(bytes);
}

// Values as a caller reads them: a number and a text of every stock movement.
void movementValues(benchmark::State& state) {
    openShop();
    platform::selectTable(data::alias::stockMoves);
    const int stock = platform::fieldIndex(QStringLiteral("库存"));
    const int date = platform::fieldIndex(QStringLiteral("日期"));
    double sum = 0;
    scanAll(state, data::alias::stockMoves, [&](const platform::RecordView& move) {
        sum += move.field(stock).toDouble();
        return move.field(date).toString().isEmpty();
    });
    benchmark::DoNotOptimize(sum);
}

} // namespace

BENCHMARK(openAllTables)
    ->Name("Memory/OpenAllTables")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(itemContains)->Name("RecordScan/OrderItemContains")->Unit(benchmark::kMillisecond);
BENCHMARK(nameEquals)->Name("RecordScan/OrderNameEquals")->Unit(benchmark::kMillisecond);
BENCHMARK(movementKeys)->Name("RecordScan/MovementKeys")->Unit(benchmark::kMillisecond);
BENCHMARK(movementValues)->Name("RecordScan/MovementValues")->Unit(benchmark::kMillisecond);
