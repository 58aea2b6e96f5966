// The order query on a busy shop's ten years: a click on 开始查询 until the result
// grid is filled (the selection of the orders and the grid fill), for a day, a
// month, a year and all years, set beside plain SQLite selecting the same orders
// with the same fields from the same file in the same run.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/Tables.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "sales/OrderQueryWindow.h"

#include <QDateEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

using namespace bench;

namespace {

// Plain SQLite: the 24 fields the query reads, of the orders whose date (the text
// "2014年1月05日") lies in the range, parsed by SQL itself.
class PlainOrderQuery {
public:
    PlainOrderQuery() : db_(openPlain(filePath(shop().sover(), layoutOf(data::alias::orders)))) {
        const QString day = QStringLiteral("\"订货日期\"");
        const QString afterYear = QStringLiteral("substr(%1, 6)").arg(day);
        const QString afterMonth = QStringLiteral("substr(%1, instr(%1, '月') + 1)").arg(afterYear);
        const QString key =
            QStringLiteral("(CAST(substr(%1, 1, 4) AS INTEGER) * 10000 + "
                           "CAST(substr(%2, 1, instr(%2, '月') - 1) AS INTEGER) * 100 + "
                           "CAST(substr(%3, 1, instr(%3, '日') - 1) AS INTEGER))")
                .arg(day, afterYear, afterMonth);
        QStringList fields{"订单编号",   "姓名",     "联系电话", "地址",
                           "订单总价格", "订货日期", "经手人"};
        for (int item = 1; item <= 13; ++item)
            fields << QStringLiteral("项目%1").arg(item);
        fields << "订单状态"
               << "单据份数"
               << "增值票"
               << "结算情况";
        fieldCount_ = int(fields.size());
        statement_ =
            prepare(db_, QStringLiteral("SELECT rowid, \"%1\" FROM records WHERE deleted = 0 "
                                        "AND %2 BETWEEN ? AND ?")
                             .arg(fields.join(QStringLiteral("\", \"")), key));
    }
    ~PlainOrderQuery() {
        sqlite3_finalize(statement_);
        sqlite3_close(db_);
    }
    PlainOrderQuery(const PlainOrderQuery&) = delete;
    PlainOrderQuery& operator=(const PlainOrderQuery&) = delete;

    // The rows selected, every field read as the program reads it.
    int run(const QDate& first, const QDate& last) {
        sqlite3_bind_int(statement_, 1, first.year() * 10000 + first.month() * 100 + first.day());
        sqlite3_bind_int(statement_, 2, last.year() * 10000 + last.month() * 100 + last.day());
        int rows = 0;
        while (sqlite3_step(statement_) == SQLITE_ROW) {
            for (int column = 1; column <= fieldCount_; ++column) {
                if (sqlite3_column_type(statement_, column) == SQLITE_FLOAT)
                    benchmark::DoNotOptimize(sqlite3_column_double(statement_, column));
                else
                    benchmark::DoNotOptimize(sqlite3_column_text(statement_, column));
            }
            ++rows;
        }
        sqlite3_reset(statement_);
        return rows;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    int fieldCount_ = 0;
};

struct DayRange {
    QDate first, last;
};

// A day the shop worked (the middle of its ten years), its month, its year, and all.
enum RangeKind { day, month, year, allYears };

DayRange rangeOf(RangeKind kind) {
    const QDate worked = platform::toDateTime(ShopNames::date(shopYears() * 365 / 2)).date();
    switch (kind) {
    case RangeKind::day:
        return {worked, worked};
    case RangeKind::month:
        return {QDate(worked.year(), worked.month(), 1),
                QDate(worked.year(), worked.month(), worked.daysInMonth())};
    case RangeKind::year:
        return {QDate(worked.year(), 1, 1), QDate(worked.year(), 12, 31)};
    case RangeKind::allYears:
        break;
    }
    return {QDate(2000, 1, 1), QDate(2100, 12, 31)};
}

void orderQuery(benchmark::State& state, RangeKind kind) {
    openShop();
    const DayRange range = rangeOf(kind);
    sales::OrderQueryWindow window;
    window.findChild<QDateEdit*>(QStringLiteral("启日期框"))->setDate(range.first);
    window.findChild<QDateEdit*>(QStringLiteral("止日期框"))->setDate(range.last);
    QPushButton* query = window.findChild<QPushButton*>(QStringLiteral("开始查询按钮"));
    PlainOrderQuery plain;
    int rows = 0;
    sideBySide(
        state, [query] { query->click(); }, [&] { rows = plain.run(range.first, range.last); });
    if (window.orderQueryRowCount() - 1 != rows || rows == 0)
        state.SkipWithError("the project and plain SQLite listed different orders");
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK_CAPTURE(orderQuery, day, day)->Name("OrderQuery/Day")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(orderQuery, month, month)
    ->Name("OrderQuery/Month")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(orderQuery, year, year)->Name("OrderQuery/Year")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(orderQuery, allYears, allYears)
    ->Name("OrderQuery/AllYears")
    ->Unit(benchmark::kMillisecond);
