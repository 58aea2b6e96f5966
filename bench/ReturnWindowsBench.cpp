// The return windows on a busy shop's ten years: the return query listing every
// return (10,000, one for every ten sales) through the real window beside a plain
// SQLite SELECT of the same rows, and the posting of a 12-row restocked return
// beside one plain SQLite transaction with the same writes. Counters: ratio.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/Records.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "returns/ReturnActions.h"
#include "returns/ReturnPosting.h"
#include "returns/ReturnQuery.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using namespace bench;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int returnCount = orderCount / 10;
constexpr int returnRows = 12;

double msSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

QString returnNumber(int i) {
    return QString::number(20140101LL * 10000 + i);
}

// The shop's customers, products, receivables and movements, with its returns.
class ReturnShop {
public:
    ReturnShop() {
        data::InstallationRequest request;
        request.directory = directory_.path();
        request.adminName = QStringLiteral("老板");
        request.adminPassword = QStringLiteral("bench-admin-1");
        request.templateSourceDirectory = QStringLiteral(MANAGER_TEMPLATE_DIR);
        QString error;
        if (!data::createInstallation(request, &error))
            die(qPrintable(error));
        copyShopTables(sover(), {data::alias::customers, data::alias::products,
                                 data::alias::receivables, data::alias::stockMoves});
        platform::setRunDirectory(directory_.path());
        data::resetProgram();
        data::openAllTables(directory_.path());
        data::loadSettings();
        data::program().currentUser = QStringLiteral("老板");
        data::program().currentSettings.paperLayout = data::paperHalves;
        addReturns();
    }
    ~ReturnShop() { platform::closeAllTables(); }
    QString sover() const { return directory_.path() + QStringLiteral("/sover"); }

private:
    static void addReturns() {
        platform::Posting posting;
        platform::selectTable(data::alias::returns);
        for (int i = 0; i < returnCount; ++i) {
            const int customer = i % customerCount;
            platform::PositionalValues values{returnNumber(i).toDouble(),
                                              ShopNames::customerName(customer),
                                              ShopNames::customerPhone(customer),
                                              QStringLiteral("地址"),
                                              platform::omitted,
                                              123.0,
                                              ShopNames::date(i * 3650 / returnCount),
                                              QStringLiteral("老板")};
            for (int item = 0; item < 12; ++item)
                values.emplace_back(QStringLiteral("红\\皮鞋\\40\\6\\1\\6\\10\\60\\\\"));
            values.insert(values.end(),
                          {platform::omitted, QStringLiteral("退货单"),
                           i % 50 == 0 ? QStringLiteral("已作废") : QString(), data::paperHalves});
            for (int spare = 0; spare < 5; ++spare)
                values.emplace_back(QString(""));
            values.emplace_back(i % 2 ? QStringLiteral("入库") : QStringLiteral("不入库"));
            if (platform::addRecordPositional(values) != 1)
                dieWithRecordError("return");
        }
        if (!posting.commit())
            dieWithRecordError("returns");
    }

    QTemporaryDir directory_;
};

std::unique_ptr<ReturnShop> shop;

// Plain SQLite reading every listed field of every return, as the query lists them.
double plainQueryMs() {
    sqlite3* db = openPlain(shop->sover() + QStringLiteral("/tdan.edb"));
    const auto start = Clock::now();
    sqlite3_stmt* select =
        prepare(db, QStringLiteral(
                        "SELECT \"订单编号\", \"订货日期\", \"姓名\", \"联系电话\", "
                        "\"订单总价格\", \"退货处理\", \"订单状态\" FROM records ORDER BY rowid"));
    int rows = 0;
    double sum = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        const QString date =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
        const QString name =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)));
        sum += sqlite3_column_double(select, 4) + double(date.size() + name.size());
        ++rows;
    }
    sqlite3_finalize(select);
    const double ms = msSince(start);
    sqlite3_close(db);
    if (rows != returnCount || sum <= 0)
        die("plain select");
    return ms;
}

void ReturnQueryWindow(benchmark::State& state) {
    const std::unique_ptr<QDialog> window =
        platform::makeRegisteredWindow(returns::returnQueryAction, nullptr);
    window->findChild<QDateEdit*>(QStringLiteral("启日期框"))->setDate(QDate(2014, 1, 1));
    window->findChild<QDateEdit*>(QStringLiteral("止日期框"))->setDate(QDate(2025, 1, 1));
    auto* button = window->findChild<QPushButton*>(QStringLiteral("开始查询按钮"));
    double windowMs = 0;
    double plainMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        button->click();
        windowMs += msSince(start);
        plainMs += plainQueryMs();
    }
    const auto selectStart = Clock::now();
    const auto found = returns::selectReturns({QDate(2014, 1, 1), QDate(2025, 1, 1), QString()});
    state.counters["select ms"] = msSince(selectStart);
    state.counters["listed"] = double(found.size());
    state.counters["ratio"] = windowMs / plainMs;
    state.counters["ms"] = benchmark::Counter(windowMs, benchmark::Counter::kAvgIterations);
}

returns::ReturnSlip returnSlip(int n) {
    returns::ReturnSlip slip;
    const int customer = n % customerCount;
    slip.numberText = QString::number(202406010000LL + n);
    slip.date = QStringLiteral("2024年6月01日");
    slip.customerName = ShopNames::customerName(customer);
    slip.phone = ShopNames::customerPhone(customer);
    slip.address = QStringLiteral("地址");
    slip.operatorName = QStringLiteral("老板");
    slip.treatment = QStringLiteral("入库");
    slip.paperLayout = data::paperHalves;
    slip.total = 720;
    for (int r = 0; r < returnRows; ++r) {
        const int product = (n * returnRows + r) % productCount;
        const QStringList cells{ShopNames::productColour(product),
                                ShopNames::productName(product),
                                ShopNames::productSpec(product),
                                "6",
                                "1",
                                "6",
                                "10",
                                "60",
                                ""};
        slip.itemRows.push_back(cells);
        slip.storedItems << data::buildItemText(cells);
    }
    return slip;
}

// The same writes in one plain transaction, every row number known.
double plainPostingMs(sqlite3* db, int n) {
    const returns::ReturnSlip slip = returnSlip(n);
    const auto start = Clock::now();
    execOrDie(db, "BEGIN");
    const auto run = [&](const QString& sql, const QVariantList& values) {
        sqlite3_stmt* statement = prepare(db, sql);
        for (int i = 0; i < values.size(); ++i)
            bind(statement, i + 1, values.at(i));
        if (sqlite3_step(statement) != SQLITE_DONE)
            die("plain posting", db);
        sqlite3_finalize(statement);
    };
    run(QStringLiteral("UPDATE kehu.records SET \"账款数额\" = \"账款数额\" + 720, \"订单数量\" = "
                       "\"订单数量\" + 1, \"最近日期\" = ?1 WHERE rowid = ?2"),
        {slip.date, n % customerCount + 1});
    run(insertSql(layoutOf(data::alias::receivables), QStringLiteral("shouk")),
        {202406010000LL + n, slip.date, slip.customerName, slip.phone, slip.address,
         slip.operatorName, QVariant(), QVariant(), QVariant(), 720.0, 1.0,
         QStringLiteral("退货") + slip.customerName, QStringLiteral("贷"), QVariant()});
    for (int r = 0; r < returnRows; ++r) {
        const int product = (n * returnRows + r) % productCount;
        run(QStringLiteral("UPDATE cping.records SET \"数量\" = \"数量\" + 1 WHERE rowid = ?1"),
            {product + 1});
        run(insertSql(layoutOf(data::alias::stockMoves), QStringLiteral("kujilu")),
            {slip.itemRows[size_t(r)][0], slip.itemRows[size_t(r)][1], slip.itemRows[size_t(r)][2],
             6.0, QVariant(), QVariant(), 1.0, 9.0, slip.date, slip.operatorName,
             QStringLiteral("入库"), QStringLiteral("退单单入库")});
    }
    QVariantList record{202406010000LL + n, slip.customerName, slip.phone,
                        slip.address,       QVariant(),        720.0,
                        slip.date,          slip.operatorName};
    for (const QString& item : slip.storedItems)
        record << item;
    record << QVariant() << QStringLiteral("退货单") << QVariant() << data::paperHalves << ""
           << ""
           << ""
           << ""
           << "" << QStringLiteral("入库") << QVariant();
    run(insertSql(layoutOf(data::alias::returns), QStringLiteral("tdan")), record);
    execOrDie(db, "COMMIT");
    return msSince(start);
}

void ReturnSlipWindowPosting(benchmark::State& state) {
    const QString plainFolder = freshShopCopy(QStringLiteral("returns-plain"));
    sqlite3* db = openPlain(plainFolder + QStringLiteral("/ddan.edb"));
    for (const char* file : {"kehu", "shouk", "cping", "kujilu", "tdan"})
        execOrDie(db, qPrintable(QStringLiteral("ATTACH '%1/%2.edb' AS %2")
                                     .arg(plainFolder, QString::fromUtf8(file))));
    double postingMs = 0;
    double plainMs = 0;
    int n = 0;
    for (auto _ : state) {
        const returns::ReturnSlip slip = returnSlip(n);
        const auto start = Clock::now();
        if (returns::postReturnSlip(slip, QStringLiteral("老板")) != returns::ReturnFailure::none)
            dieWithRecordError("return posting");
        postingMs += msSince(start);
        plainMs += plainPostingMs(db, n);
        ++n;
    }
    sqlite3_close(db);
    state.counters["ratio"] = postingMs / plainMs;
    state.counters["ms"] = benchmark::Counter(postingMs, benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    generateShopData();
    shop = std::make_unique<ReturnShop>();
    returns::registerReturnWindows();
    benchmark::RegisterBenchmark("ReturnQueryWindow", ReturnQueryWindow)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("ReturnSlipWindow/posting", ReturnSlipWindowPosting)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shop.reset();
    return 0;
}
