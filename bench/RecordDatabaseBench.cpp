// The record database against plain SQLite on the shop's table files: opening
// every table, a full scan of 订单 for a text no slip holds, 1,000 adds to 库记录
// and the bare posting of a 12-row slip, each side by side with plain SQLite in
// the same run (counter ratio).
//
// Both sides run with the same durability: rollback journal, synchronous=FULL.
// The write benchmarks work on fresh copies of the cache, one per side.

#include "BarePosting.h"
#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace bench;

namespace {

const QString& oursFolder() {
    static const QString folder = freshShopCopy(QStringLiteral("ours"));
    return folder;
}
const QString& plainFolder() {
    static const QString folder = freshShopCopy(QStringLiteral("plain"));
    return folder;
}

// ---------------------------------------------------------------------------
// Opening every table of the edition: the record database against plain SQLite
// fetching every value once.

void openAllRecordDatabase() {
    for (const data::TableLayout& layout : data::edition22Tables())
        if (!platform::openTable(filePath(cacheFolder(), layout), layout.alias,
                                 layout.withPassword ? userTablePassword : QString(),
                                 layout.fields))
            dieWithRecordError("record database");
}

void readEveryValue(sqlite3_stmt* select) {
    qint64 touched = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int c = 0, n = sqlite3_column_count(select); c < n; ++c) {
            sqlite3_value* value = sqlite3_column_value(select, c);
            switch (sqlite3_value_type(value)) {
            case SQLITE_INTEGER:
                touched += sqlite3_value_int64(value);
                break;
            case SQLITE_FLOAT:
                touched += qint64(sqlite3_value_double(value));
                break;
            case SQLITE_TEXT:
                benchmark::DoNotOptimize(sqlite3_value_text(value));
                touched += sqlite3_value_bytes(value);
                break;
            default:
                break;
            }
        }
    }
    benchmark::DoNotOptimize(touched);
}

void openAllPlain() {
    for (const data::TableLayout& layout : data::edition22Tables()) {
        sqlite3* db = openPlain(filePath(cacheFolder(), layout));
        sqlite3_stmt* select = prepare(db, QStringLiteral("SELECT * FROM records ORDER BY id"));
        readEveryValue(select);
        sqlite3_finalize(select);
        sqlite3_close(db);
    }
}

void openAllTables(benchmark::State& state) {
    shop(); // edition 2.2's data set
    platform::closeAllTables();
    sideBySide(
        state,
        [&] {
            openAllRecordDatabase();
            state.PauseTiming();
            platform::closeAllTables();
            state.ResumeTiming();
        },
        openAllPlain);
}

// ---------------------------------------------------------------------------
// A full scan of 订单 for an item text that no slip holds.

const QString missingText = QStringLiteral("无此品名");
const QString firstItem = QStringLiteral("项目1");

void scanOrders(benchmark::State& state) {
    shop(); // edition 2.2's data set
    const QString& orders = data::alias::orders;
    platform::closeAllTables();
    if (!platform::openTable(filePath(cacheFolder(), layoutOf(orders)), orders))
        dieWithRecordError("open 订单");
    sqlite3* db = openPlain(filePath(cacheFolder(), layoutOf(orders)));
    sqlite3_stmt* select = prepare(
        db, QStringLiteral(
                "SELECT id FROM records WHERE instr(\"项目1\", ?1) > 0 ORDER BY id LIMIT 1"));
    const QByteArray needle = missingText.toUtf8();
    sqlite3_bind_text(select, 1, needle.constData(), int(needle.size()), SQLITE_STATIC);
    sideBySide(
        state,
        [] {
            platform::selectTable(data::alias::orders);
            platform::gotoFirstRecord();
            benchmark::DoNotOptimize(platform::findRecord([](const platform::RecordView& record) {
                return record.field(firstItem).toString().contains(missingText);
            }));
        },
        [select] {
            benchmark::DoNotOptimize(sqlite3_step(select) == SQLITE_ROW);
            sqlite3_reset(select);
        });
    sqlite3_finalize(select);
    sqlite3_close(db);
    platform::closeAllTables();
    state.counters["records"] = rowCount(orders);
}

// ---------------------------------------------------------------------------
// 1,000 positional adds to 库记录, each stored on its own.

constexpr int addsPerRun = 1000;

void adds(benchmark::State& state) {
    shop(); // edition 2.2's data set
    const QString& movements = data::alias::stockMoves;
    const data::TableLayout& layout = layoutOf(movements);
    platform::closeAllTables();
    if (!platform::openTable(filePath(oursFolder(), layout), movements, {}, layout.fields))
        dieWithRecordError("open 库记录");
    sqlite3* db = openPlain(filePath(plainFolder(), layout));
    sqlite3_stmt* insert = prepare(db, insertSql(layout));
    sideBySide(
        state,
        [&] {
            platform::selectTable(movements);
            for (int i = 0; i < addsPerRun; ++i)
                if (platform::addRecordPositional(movementValues(i)) != 1)
                    dieWithRecordError("record database");
        },
        [&] {
            for (int i = 0; i < addsPerRun; ++i) {
                const platform::PositionalValues values = movementValues(i);
                for (size_t f = 0; f < layout.fields.size(); ++f)
                    bind(insert, int(f + 1), f < values.size() ? values[f].value() : QVariant());
                if (sqlite3_step(insert) != SQLITE_DONE)
                    die("insert", db);
                sqlite3_reset(insert);
            }
        });
    sqlite3_finalize(insert);
    sqlite3_close(db);
    platform::closeAllTables();
}

// ---------------------------------------------------------------------------
// The posting of one 12-row sales slip: the customer's balance, a receivable row,
// 12 products' stock with 12 movement rows, and the order.

void postingSlip(benchmark::State& state) {
    shop(); // edition 2.2's data set
    openPostingTables(oursFolder());
    PlainSlipPosting plain(plainFolder());
    int n = 0;
    sideBySide(
        state, [&n] { postBareSlip(++n); }, [&n, &plain] { plain.post(n); });
    platform::closeAllTables();
}

} // namespace

BENCHMARK(openAllTables)->Name("RecordDatabase/OpenAllTables")->Unit(benchmark::kMillisecond);
BENCHMARK(scanOrders)->Name("RecordDatabase/ScanOrders")->Unit(benchmark::kMillisecond);
BENCHMARK(adds)->Name("RecordDatabase/Adds1000")->Unit(benchmark::kMillisecond);
BENCHMARK(postingSlip)->Name("RecordDatabase/PostingSlip")->Unit(benchmark::kMillisecond);
