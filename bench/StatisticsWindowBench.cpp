// The statistics window's report kinds over all of the shop's data, each set
// beside a plain SQLite query that selects the same rows (with the same day range
// and filters) and turns them into the same cell texts, timed in the same
// iteration: counter `ratio` is ours / plain per kind.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "statistics/StatisticsReports.h"

#include <benchmark/benchmark.h>

using namespace bench;

namespace {

// A range wide enough to keep the whole data set, so both sides still pay for the date test on
// each row but lose none to it.
const QDate firstDay(2000, 1, 1);
const QDate lastDay(2100, 12, 31);

// The shop's installation with the stock bounds the reports colour by.
ShopInstallation& statisticsShop() {
    ShopInstallation& installation = openShop();
    // Set after openShop, which loads the settings again; set before it, the bounds could be
    // overwritten.
    data::program().currentSettings.productStockHigh = 400;
    data::program().currentSettings.productStockLow = 20;
    return installation;
}

// ---- The plain side ------------------------------------------------------------

// yyyymmdd of a stored DocumentDate column, in SQL.
QString dayOf(const QString& field) {
    // The stored date has no fixed width, so month and day are found by their marks. In
    // 2024年6月1日10时30分, 月 is character 7 and 日 character 9: the month is 7-6=1 character from
    // position 6, the day 9-7-1=1 character from position 8, and the sum is
    // 20240000+600+1=20240601. With 06月01日 both lengths come out as 2 and the number is the same.
    // substr and instr count characters in text, not bytes.
    const QString f = QStringLiteral("\"%1\"").arg(field);
    return QStringLiteral(
               "(CAST(substr(%1,1,4) AS INTEGER)*10000"
               "+CAST(substr(%1,6,instr(%1,'月')-6) AS INTEGER)*100"
               "+CAST(substr(%1,instr(%1,'月')+1,instr(%1,'日')-instr(%1,'月')-1) AS INTEGER))")
        .arg(f);
}
QString inRange(const QString& field) {
    // Both bounds go in as bare integers, 20000101 and 21001231, to match the number dayOf
    // computes. A null date makes the test null, which drops the row.
    return dayOf(field) + QStringLiteral(" BETWEEN %1 AND %2")
                              .arg(firstDay.toString(QStringLiteral("yyyyMMdd")),
                                   lastDay.toString(QStringLiteral("yyyyMMdd")));
}
QString columns(const QStringList& fields) {
    QStringList quoted;
    // Column names are quoted, while id and anything holding a parenthesis go in as they stand:
    // quoted, an expression would be read as a column name.
    for (const QString& field : fields)
        quoted << (field.contains(QLatin1Char('(')) || field == QStringLiteral("id")
                       ? field
                       : QStringLiteral("\"%1\"").arg(field));
    return quoted.join(QLatin1Char(','));
}
// An item field, unpivoted by k (1 … 12) in SQL.
QString itemByNumber(const QString& stem) {
    // Gives CASE k WHEN 1 THEN "项目1" WHEN 2 THEN "项目2" and so on to 12, so a record joined with
    // the numbers 1 to 12 yields one item field per joined row.
    QString cases = QStringLiteral("CASE k");
    for (int n = 1; n <= 12; ++n)
        cases += QStringLiteral(" WHEN %1 THEN \"%2\"").arg(n).arg(stem + QString::number(n));
    return cases + QStringLiteral(" END");
}
QString keptItemLine() {
    // Drops empty lines, lines whose first eight characters are all backslashes (eight empty
    // cells), and total lines holding 合计. The sixteen backslashes in the source are eight in the
    // SQL, where a backslash escapes nothing. A null item fails the first test and is dropped too.
    return QStringLiteral(
        "item<>'' AND substr(item,1,8)<>'\\\\\\\\\\\\\\\\' AND instr(item,'合计')=0");
}

// One report kind with its counterpart: alias names the table whose file the plain side opens, and
// sql must select the same rows as the report, since reportKind compares the row counts.
struct PlainKind {
    data::ReportKind kind;
    QString alias;
    QString sql;
    int splitParts = 0; // item kinds: the last column split into this many cells
};

std::vector<PlainKind> plainKinds() {
    // The twelve numbers as a table named k. Joined with records it turns each record into twelve
    // candidate rows, which keptItemLine then thins out.
    const QString items =
        QStringLiteral("WITH k(k) AS (VALUES (1),(2),(3),(4),(5),(6),(7),(8),(9),(10),(11),(12)) ");
    // ifnull is needed because a null status compared with <> gives null, and the order would be
    // lost as if it were voided.
    const QString notVoided = QStringLiteral("ifnull(\"订单状态\",'')<>'已作废'");
    const QStringList productMove{"产品颜色", "产品名称", "规格型号", "单位",
                                  "出库数量", "入库数量", "库存",     "日期",
                                  "经手人",   "出入库",   "备注",     "id"};
    const QStringList materialMove{"原料名称", "原料型号", "颜色",     "单位",
                                   "出库数量", "入库数量", "剩余数量", "记录日期",
                                   "经手人",   "出入库",   "备注",     "id"};
    // The two stock kinds read whole tables with no day range. The item kinds compute item in an
    // inner query so that the outer WHERE can test it by name, and sort by id, then k, to keep the
    // lines in slip order.
    return {
        {data::ReportKind::productStock, data::alias::products,
         QStringLiteral("SELECT %1, \"单件数量\"*\"数量\"*CAST(\"成本价格\" AS REAL) FROM records "
                        "ORDER BY id")
             .arg(columns(
                 {"产品颜色", "产品名称", "规格型号", "单位", "数量", "单件数量", "成本价格"}))},
        {data::ReportKind::materialStock, data::alias::materials,
         QStringLiteral("SELECT %1 FROM records ORDER BY id")
             .arg(columns({"原料名称", "规格型号", "颜色", "单位", "数量", "备注"}))},
        {data::ReportKind::salesAmount, data::alias::orders,
         QStringLiteral("SELECT %1 FROM records WHERE %2 AND %3 ORDER BY id")
             .arg(columns(
                      {"订单编号", "订货日期", "姓名", "联系电话", "地址", "订单总价格", "经手人"}),
                  inRange(QStringLiteral("订货日期")), notVoided)},
        {data::ReportKind::productMove, data::alias::stockMoves,
         QStringLiteral("SELECT %1 FROM records WHERE %2 ORDER BY id")
             .arg(columns(productMove), inRange(QStringLiteral("日期")))},
        {data::ReportKind::materialMove, data::alias::materialMoves,
         QStringLiteral("SELECT %1 FROM records WHERE %2 ORDER BY id")
             .arg(columns(materialMove), inRange(QStringLiteral("记录日期")))},
        {data::ReportKind::salesQuantity, data::alias::orders,
         items + QStringLiteral("SELECT \"姓名\", \"订货日期\", item FROM (SELECT id, \"姓名\", "
                                "\"订货日期\", k, %1 AS item FROM records, k WHERE %2 AND %3) "
                                "WHERE %4 ORDER BY id, k")
                     .arg(itemByNumber(QStringLiteral("项目")), inRange(QStringLiteral("订货日期")),
                          notVoided, keptItemLine()),
         8},
        {data::ReportKind::materialPurchase, data::alias::purchases,
         items + QStringLiteral("SELECT \"供方名称\", \"单据日期\", item FROM (SELECT id, "
                                "\"供方名称\", \"单据日期\", k, %1 AS item FROM records, k WHERE "
                                "%2) WHERE %3 ORDER BY id, k")
                     .arg(itemByNumber(QStringLiteral("产品")), inRange(QStringLiteral("单据日期")),
                          keptItemLine()),
         7},
        {data::ReportKind::grossProfit, data::alias::orders,
         items + QStringLiteral("SELECT item FROM (SELECT id, k, %1 AS item FROM records, k "
                                "WHERE %2 AND %3) WHERE %4 ORDER BY id, k")
                     .arg(itemByNumber(QStringLiteral("项目")), inRange(QStringLiteral("订货日期")),
                          notVoided, keptItemLine()),
         10},
    };
}

// The rows of the query as cell texts: texts as stored, numbers as text, an item
// line split into its cells.
std::size_t plainRows(sqlite3_stmt* select, int splitParts) {
    // The rows are kept, not just counted, so that building and storing the cell texts is part of
    // the plain side's time.
    std::vector<QStringList> rows;
    const int width = sqlite3_column_count(select);
    while (sqlite3_step(select) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < width; ++c) {
            const int type = sqlite3_column_type(select, c);
            if (type == SQLITE_NULL) {
                cells << QString();
                continue;
            }
            // Integers and reals both go through double and the project's own toText, so numbers
            // are formatted at the same cost on both sides.
            if (type != SQLITE_TEXT) {
                cells << platform::toText(sqlite3_column_double(select, c));
                continue;
            }
            const QString text =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, c)),
                                  sqlite3_column_bytes(select, c));
            // Only the last column holds an item line. With splitParts 8, a line of ten parts
            // gives its first eight cells, and a line of three parts gives three, with no padding.
            if (splitParts > 0 && c == width - 1)
                cells << text.split(QLatin1Char('\\')).mid(0, splitParts);
            else
                cells << text;
        }
        rows.push_back(std::move(cells));
    }
    // Rewinds the statement, so the next iteration reads from the first row again.
    sqlite3_reset(select);
    return rows.size();
}

// One kind: ours and the plain query in the same iteration.
void reportKind(benchmark::State& state, const PlainKind& plain) {
    // statisticsShop comes first because it chooses the installation whose file the plain
    // connection then opens: both sides read the same file.
    sqlite3* db = openPlain(filePath(statisticsShop().sover(), layoutOf(plain.alias)));
    // Prepared once outside the loop, so the plain time holds the reading of rows and not the
    // parsing of SQL.
    sqlite3_stmt* select = prepare(db, plain.sql);
    const statistics::ReportQuery query{
        .kind = plain.kind, .firstDay = firstDay, .lastDay = lastDay};
    double oursMs = 0, plainMs = 0;
    std::size_t ours = 0, theirs = 0;
    // The benchmark's own time covers both sides here, since nothing pauses it; the project's
    // share alone is in the ms counter.
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        ours = statistics::buildReport(query).size();
        oursMs += msSince(start);
        const Clock::time_point plainStart = Clock::now();
        theirs = plainRows(select, plain.splitParts);
        plainMs += msSince(plainStart);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    // A ratio means little unless both sides did the same work. The counts compared are those of
    // the last iteration.
    if (ours != theirs)
        state.SkipWithError(("the plain query found other rows: " + std::to_string(ours) + " / " +
                             std::to_string(theirs))
                                .c_str());
    setSideBySideCounters(state, oursMs, plainMs);
    state.counters["rows"] = double(ours);
}

// Every kind, registered at start-up; the shop is made by the first one run.
const bool registered = [] {
    // Runs before main, so it only builds SQL texts and opens no table. Each benchmark is
    // registered with its own PlainKind, as the list is gone when the loop ends.
    for (const PlainKind& plain : plainKinds()) {
        const std::string name =
            "StatisticsWindow/" + data::reportLayout(plain.kind).text.toStdString();
        benchmark::RegisterBenchmark(name.c_str(), reportKind, plain)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
