// The record database against plain SQLite on the same files: a busy shop's ten
// years (100,000 sales slips, 10,000 products, 300,000 stock movements, 50,000
// receivable rows) in the edition 2.2 table layouts.
//
// Both sides run with the same durability: rollback journal, synchronous=FULL.
// The data is generated once into a cache folder under the build folder; the
// write benchmarks work on copies of it, one per side.

#include "BarePosting.h"
#include "PlainSqlite.h"
#include "ShopData.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <sqlite3.h>

using namespace bench;
using platform::PositionalValues;

namespace {

const QString orders = data::alias::orders;
const QString customers = data::alias::customers;
const QString products = data::alias::products;
const QString movements = data::alias::stockMoves;
const QString receivables = data::alias::receivables;

// Filled in main before any benchmark runs. The two write benchmarks of each side work in that
// side's own folder, so neither side's growth slows the other.
QString oursFolder;
QString plainFolder;

// ---------------------------------------------------------------------------
// Opening every table of the edition.

void openAllRecordDatabase(benchmark::State& state) {
    // The repetitions run in random order and the scan leaves its table open, so without this the
    // first iteration could find a table already open.
    platform::closeAllTables();
    for (auto _ : state) {
        // A table with a password gets the user table's, the others an empty one.
        for (const data::TableLayout& layout : data::edition22Tables())
            if (!platform::openTable(filePath(cacheFolder(), layout), layout.alias,
                                     layout.withPassword ? userTablePassword : QString(),
                                     layout.fields))
                dieWithRecordError("record database");
        // Closing is not part of the measured work, but it must happen before the next iteration,
        // which has to open the tables from nothing.
        state.PauseTiming();
        platform::closeAllTables();
        state.ResumeTiming();
    }
}

// The counterpart of opening all tables is reading every row and value of every file, with
// connecting and preparing inside the measured time.
void openAllPlain(benchmark::State& state) {
    for (auto _ : state) {
        // A running sum of what was read. Handed to DoNotOptimize at the end, it keeps the
        // compiler from dropping the reads.
        qint64 touched = 0;
        for (const data::TableLayout& layout : data::edition22Tables()) {
            sqlite3* db = openPlain(filePath(cacheFolder(), layout));
            sqlite3_stmt* select = prepare(db, QStringLiteral("SELECT * FROM records ORDER BY id"));
            while (sqlite3_step(select) == SQLITE_ROW) {
                // Every value fetched, the cheapest way the API offers.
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
                        // The text is asked for before its length, so the byte count belongs to
                        // the UTF-8 form just fetched.
                        benchmark::DoNotOptimize(sqlite3_value_text(value));
                        touched += sqlite3_value_bytes(value);
                        break;
                    // Nulls and blobs add nothing to the sum.
                    default:
                        break;
                    }
                }
            }
            sqlite3_finalize(select);
            sqlite3_close(db);
        }
        benchmark::DoNotOptimize(touched);
    }
}

// ---------------------------------------------------------------------------
// A full scan of 订单 for an item text that no slip holds.

const QString missingText = QStringLiteral("无此品名");
const QString firstItem = QStringLiteral("项目1");

void scanOrdersRecordDatabase(benchmark::State& state) {
    // With the repetitions interleaved, an earlier scan may have left the table open, or another
    // benchmark may have closed it. Opening stays outside the loop, so only the scan is timed.
    if (!platform::isTableOpen(orders) &&
        !platform::openTable(filePath(cacheFolder(), layoutOf(orders)), orders))
        dieWithRecordError("open 订单");
    for (auto _ : state) {
        platform::selectTable(orders);
        // Back to the first record each time, so that every iteration scans from the start and not
        // from where the last search ended.
        platform::gotoFirstRecord();
        const bool found = platform::findRecord([](const platform::RecordView& record) {
            return record.field(firstItem).toString().contains(missingText);
        });
        benchmark::DoNotOptimize(found);
    }
    state.counters["records"] = orderCount;
}

void scanOrdersPlain(benchmark::State& state) {
    sqlite3* db = openPlain(filePath(cacheFolder(), layoutOf(orders)));
    // LIMIT 1 stops at the first match as findRecord does; the text occurs nowhere, so both sides
    // go through the whole table.
    sqlite3_stmt* select = prepare(
        db, QStringLiteral(
                "SELECT id FROM records WHERE instr(\"项目1\", ?1) > 0 ORDER BY id LIMIT 1"));
    // SQLITE_STATIC makes SQLite keep only the pointer, so the bytes must outlive the statement.
    // They are named here for that reason and not passed as a temporary.
    const QByteArray needle = missingText.toUtf8();
    sqlite3_bind_text(select, 1, needle.constData(), int(needle.size()), SQLITE_STATIC);
    for (auto _ : state) {
        const bool found = sqlite3_step(select) == SQLITE_ROW;
        // Makes the next step start a new scan; the bound text survives a reset.
        sqlite3_reset(select);
        benchmark::DoNotOptimize(found);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
}

// ---------------------------------------------------------------------------
// 1,000 positional adds to 库记录, each stored on its own.

constexpr int addsPerRun = 1000;

void addsRecordDatabase(benchmark::State& state) {
    const data::TableLayout& layout = layoutOf(movements);
    // Drops whatever another benchmark left open, so that the alias is opened on the writable copy
    // and not on the shared cache folder.
    platform::closeAllTables();
    if (!platform::openTable(filePath(oursFolder, layout), movements, {}, layout.fields))
        dieWithRecordError("open 库记录");
    for (auto _ : state) {
        platform::selectTable(movements);
        // The adds are not grouped, so each one pays for its own storing. An iteration adds 1,000
        // rows, and the copy keeps growing over the repetitions, as it does on the plain side.
        for (int i = 0; i < addsPerRun; ++i)
            if (platform::addRecordPositional(movementValues(i)) != 1)
                dieWithRecordError("record database");
    }
    platform::closeAllTables();
}

void addsPlain(benchmark::State& state) {
    const data::TableLayout& layout = layoutOf(movements);
    sqlite3* db = openPlain(filePath(plainFolder, layout));
    sqlite3_stmt* insert = prepare(db, insertSql(layout));
    // There is no BEGIN here, so each insert is a transaction of its own with its own commit, to
    // match the adds stored one by one.
    for (auto _ : state) {
        for (int i = 0; i < addsPerRun; ++i) {
            const PositionalValues values = movementValues(i);
            // Parameters count from 1. Every field is bound each time, with null where the values
            // run out, because a binding left alone would repeat the previous row's value.
            for (size_t f = 0; f < layout.fields.size(); ++f)
                bind(insert, int(f + 1), f < values.size() ? values[f].value() : QVariant());
            if (sqlite3_step(insert) != SQLITE_DONE)
                die("insert", db);
            // A statement that has been stepped must be reset before it can take new bindings.
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// ---------------------------------------------------------------------------
// The posting of one 12-row sales slip: the customer's balance, a receivable row,
// 12 products' stock with 12 movement rows, and the order.

void postingRecordDatabase(benchmark::State& state) {
    openPostingTables(oursFolder);
    // Both sides count their slips from 1 in each run, so they post the same slips in the same
    // order.
    int n = 0;
    for (auto _ : state)
        postBareSlip(++n);
    platform::closeAllTables();
}

void postingPlain(benchmark::State& state) {
    // The customers' file is the main database, and the four others are attached to this
    // connection, so that one transaction can cover all five.
    sqlite3* db = openPlain(filePath(plainFolder, layoutOf(customers)));
    const std::map<QString, QString> schemas = {{receivables, QStringLiteral("p1")},
                                                {products, QStringLiteral("p2")},
                                                {movements, QStringLiteral("p3")},
                                                {orders, QStringLiteral("p4")}};
    for (const auto& [alias, schema] : schemas) {
        // The path can be bound as a parameter. The schema name is put into the text, as the later
        // statements are written with p1 to p4.
        sqlite3_stmt* attach = prepare(db, QStringLiteral("ATTACH ? AS ") + schema);
        const QByteArray path = filePath(plainFolder, layoutOf(alias)).toUtf8();
        sqlite3_bind_text(attach, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(attach) != SQLITE_DONE)
            die("attach", db);
        sqlite3_finalize(attach);
        // synchronous is a setting of each schema, so every attached file gets it by name to keep
        // the same durability as the main one.
        execOrDie(db,
                  QStringLiteral("PRAGMA %1.synchronous=FULL").arg(schema).toUtf8().constData());
    }
    sqlite3_stmt* customer = prepare(
        db,
        QStringLiteral(
            "UPDATE main.records SET \"账款数额\"=?, \"订单数量\"=?, \"最近日期\"=? WHERE id=?"));
    sqlite3_stmt* receivable = prepare(db, insertSql(layoutOf(receivables), QStringLiteral("p1")));
    sqlite3_stmt* stockRead =
        prepare(db, QStringLiteral("SELECT \"数量\" FROM p2.records WHERE id=?"));
    sqlite3_stmt* product =
        prepare(db, QStringLiteral("UPDATE p2.records SET \"数量\"=? WHERE id=?"));
    sqlite3_stmt* movement = prepare(db, insertSql(layoutOf(movements), QStringLiteral("p3")));
    sqlite3_stmt* order = prepare(db, insertSql(layoutOf(orders), QStringLiteral("p4")));
    const auto run = [db](sqlite3_stmt* statement) {
        // For statements that return no rows: anything but SQLITE_DONE ends the program, so a
        // failed write cannot pass as a fast one.
        if (sqlite3_step(statement) != SQLITE_DONE)
            die("write", db);
        sqlite3_reset(statement);
    };
    const auto bindAll = [](sqlite3_stmt* statement, const PositionalValues& values,
                            size_t fields) {
        // A value that is missing or marked as omitted becomes null, which also clears what the
        // previous slip had bound there.
        for (size_t f = 0; f < fields; ++f)
            bind(statement, int(f + 1),
                 f < values.size() && !values[f].isOmitted() ? values[f].value() : QVariant());
    };
    int n = 0;
    for (auto _ : state) {
        const Slip slip = slipNumber(++n);
        // One transaction around all the writes of the slip. With rollback journals SQLite commits
        // the five files together, and that commit is part of the measured cost.
        execOrDie(db, "BEGIN");
        bind(customer, 1, -4321.0);
        bind(customer, 2, qint64(n));
        bind(customer, 3, QStringLiteral("2024年6月01日"));
        sqlite3_bind_int64(customer, 4, slip.customer);
        run(customer);
        bindAll(receivable, receivableValues(n), layoutOf(receivables).fields.size());
        run(receivable);
        // Each row reads the stock, writes it back less 3 and adds one movement, so a stock of 100
        // becomes 97. A product that is not found counts as 0, and the update then changes no row.
        for (int r = 0; r < slipRows; ++r) {
            sqlite3_bind_int64(stockRead, 1, slip.products[r]);
            const double stock =
                sqlite3_step(stockRead) == SQLITE_ROW ? sqlite3_column_double(stockRead, 0) - 3 : 0;
            // The number is already copied into stock; the reset ends the read and frees the
            // statement for the next row's product.
            sqlite3_reset(stockRead);
            bind(product, 1, stock);
            sqlite3_bind_int64(product, 2, slip.products[r]);
            run(product);
            bindAll(movement, movementValues(r), layoutOf(movements).fields.size());
            run(movement);
        }
        bindAll(order, orderValues(n), layoutOf(orders).fields.size());
        run(order);
        execOrDie(db, "COMMIT");
    }
    // sqlite3_close refuses to close a connection that still has statements, so they go first.
    for (sqlite3_stmt* statement : {customer, receivable, stockRead, product, movement, order})
        sqlite3_finalize(statement);
    sqlite3_close(db);
}

// ---------------------------------------------------------------------------
// Prints each measurement of the record database beside plain SQLite.

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The fastest repetition of each: other work on the machine only ever adds time.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // The run name leaves out the aggregate's own name, so the min aggregate and the
            // single repetitions of a benchmark share one entry.
            const std::string name = run.run_name.str();
            const bool isMin = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            // The min aggregate, or the first repetition seen, sets the entry; later repetitions
            // can only lower it. Times of 12, 10 and 11 leave 10.
            if (isMin || (run.run_type == Run::RT_Iteration && times_.count(name) == 0))
                times_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                times_[name] = std::min(times_[name], run.GetAdjustedRealTime());
        }
        // The usual console table is still printed; the ratios come after all runs are done.
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios(const std::vector<std::pair<std::string, double>>& targets) const {
        std::printf("\n%-18s %14s %14s %8s %8s\n", "work", "RecordDatabase", "plain SQLite",
                    "ratio", "target");
        for (const auto& [work, target] : targets) {
            const auto ours = find(work + "/RecordDatabase");
            const auto plain = find(work + "/PlainSqlite");
            // A side that was filtered out or failed has no time and reads as 0. The line is left
            // out, which also avoids dividing by zero.
            if (ours <= 0 || plain <= 0)
                continue;
            // Times are milliseconds per iteration because every benchmark here is registered in
            // that unit. The target is only printed beside the ratio, not enforced, and a target
            // of 0 shows as a dash. The temporary text lives until printf returns, so it has to
            // stay inside the call.
            std::printf("%-18s %11.3f ms %11.3f ms %7.2fx %7s\n", work.c_str(), ours, plain,
                        ours / plain,
                        target > 0 ? (QByteArray::number(target, 'f', 1) + "x").constData() : "-");
        }
    }

private:
    double find(const std::string& prefix) const {
        // Matches by prefix because the library appends the run's settings to the name, as in
        // ScanOrders/PlainSqlite/iterations:20/repeats:5.
        for (const auto& [name, time] : times_)
            if (name.rfind(prefix, 0) == 0)
                return time;
        return 0;
    }
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    // The data has to exist before the copies are taken from it.
    generateShopData();
    oursFolder = freshShopCopy(QStringLiteral("ours"));
    plainFolder = freshShopCopy(QStringLiteral("plain"));

    // Each measurement is repeated, the repetitions of both sides interleaved, and
    // the ratio taken of the fastest repetitions.
    const auto minimum = [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    };
    // Iterations are fixed, so both sides do equal work and the written files grow alike:
    // PostingSlip posts 100 slips in each of 5 repetitions. minimum must stay without captures,
    // since the library takes a plain function pointer.
    const auto add = [&](const char* name, void (*function)(benchmark::State&), int iterations) {
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(true)
            ->ComputeStatistics("min", minimum);
    };
    add("OpenAllTables/RecordDatabase", openAllRecordDatabase, 3);
    add("OpenAllTables/PlainSqlite", openAllPlain, 3);
    add("ScanOrders/RecordDatabase", scanOrdersRecordDatabase, 20);
    add("ScanOrders/PlainSqlite", scanOrdersPlain, 20);
    add("Adds1000/RecordDatabase", addsRecordDatabase, 1);
    add("Adds1000/PlainSqlite", addsPlain, 1);
    add("PostingSlip/RecordDatabase", postingRecordDatabase, 100);
    add("PostingSlip/PlainSqlite", postingPlain, 100);

    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name and before the caller's own arguments, so the same flag
    // given on the command line is read later and wins.
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the part before the slash in the registrations above, or the line is
    // silently missing. Adds1000 has no target.
    reporter.printRatios(
        {{"OpenAllTables", 1.5}, {"ScanOrders", 1.5}, {"Adds1000", 0}, {"PostingSlip", 1.5}});
    benchmark::Shutdown();
    // The scan leaves its table open, so the tables are closed here before the program ends.
    platform::closeAllTables();
    return 0;
}
