// The money windows on a busy shop's ten years: the ledger listings over their
// whole range set beside a plain SQLite SELECT of the same rows, and a receipt's
// posting beside one plain SQLite transaction with the same writes.
//
// The shop's 50,000 receivable rows and 5,000 customers come from the shared
// generator; the cash and bank journal gets 60,000 lines (receipts, payments and
// transfers of ten busy years) and two accounts, written here with plain SQLite.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "accounts/LedgerListing.h"
#include "accounts/LedgerQueryWindow.h"
#include "accounts/ReceiptPosting.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace bench;

namespace {

constexpr int journalCount = 60000;
const QDate firstDay(2014, 1, 1);
const QDate lastDay(2024, 12, 31);

QString soverOf(const QString& directory) {
    return directory + QStringLiteral("/sover");
}

void fillJournal(const QString& sover) {
    sqlite3* db = openPlain(filePath(sover, layoutOf(data::alias::journal)));
    execOrDie(db, "BEGIN");
    sqlite3_stmt* insert = prepare(db, insertSql(layoutOf(data::alias::journal)));
    const QString accounts[] = {QStringLiteral("现金"), QStringLiteral("工商银行")};
    for (int i = 0; i < journalCount; ++i) {
        const QVariant values[] = {accounts[i % 2],
                                   ShopNames::date(i * 3650 / journalCount),
                                   double(20140101 + i) * 1000 + 1,
                                   QStringLiteral("收") + ShopNames::customerName(i % 5000) +
                                       QStringLiteral("款"),
                                   i % 3 ? QVariant(120.5 + i % 700) : QVariant(),
                                   i % 3 ? QVariant() : QVariant(80.25 + i % 500),
                                   QStringLiteral("借"),
                                   10000.0 + i};
        for (int f = 0; f < 8; ++f)
            bind(insert, f + 1, values[f]);
        if (sqlite3_step(insert) != SQLITE_DONE)
            die("journal", db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    execOrDie(db, "COMMIT");
    sqlite3_close(db);
    sqlite3* balances = openPlain(filePath(sover, layoutOf(data::alias::accountBalances)));
    execOrDie(balances, "INSERT INTO records (\"账户名称\", \"账户余额\") VALUES ('现金', 5000), "
                        "('工商银行', 90000)");
    sqlite3_close(balances);
}

class ShopInstallation {
public:
    ShopInstallation() {
        if (!directory_.isValid())
            die("no temporary folder");
        data::InstallationRequest request;
        request.directory = directory_.path();
        request.adminName = QStringLiteral("老板");
        request.adminPassword = QStringLiteral("bench-admin-1");
        request.templateSourceDirectory = QStringLiteral(MANAGER_TEMPLATE_DIR);
        QString error;
        if (!data::createInstallation(request, &error))
            die(qPrintable(error));
        copyShopTables(soverOf(directory_.path()),
                       {data::alias::receivables, data::alias::customers});
        fillJournal(soverOf(directory_.path()));
        platform::setRunDirectory(directory_.path());
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 6, 1), QTime(10, 30)));
        data::resetProgram();
        data::openAllTables(directory_.path());
        data::loadSettings();
        data::program().currentUser = QStringLiteral("老板");
        data::program().currentRole = data::roleAdministrator;
    }
    ~ShopInstallation() {
        platform::closeAllTables();
        platform::setCurrentDateTimeForTests(QDateTime());
    }
    QString sover() const { return soverOf(directory_.path()); }

private:
    QTemporaryDir directory_;
};

std::unique_ptr<ShopInstallation> shop;

// ---- Listings ------------------------------------------------------------------

void listing(benchmark::State& state, const char* kindName) {
    const accounts::LedgerQuery query{
        accounts::findLedgerKind(QString::fromUtf8(kindName)), firstDay, lastDay, {}};
    size_t rows = 0;
    for (auto _ : state)
        rows = accounts::selectLedgerRows(query).size();
    state.counters["rows"] = double(rows);
}

// The same fields of every record through plain SQLite, as texts and numbers.
void plainListing(benchmark::State& state, const char* kindName) {
    const data::LedgerKind* kind = accounts::findLedgerKind(QString::fromUtf8(kindName));
    sqlite3* db = openPlain(filePath(shop->sover(), layoutOf(kind->table)));
    QStringList fields{QStringLiteral("\"%1\"").arg(kind->dateField)};
    for (const data::LedgerColumn& column : kind->columns)
        if (!column.field.isEmpty())
            fields << QStringLiteral("\"%1\"").arg(column.field);
    sqlite3_stmt* select = prepare(
        db,
        QStringLiteral("SELECT %1 FROM records WHERE deleted=0 ORDER BY id").arg(fields.join(',')));
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<std::vector<QVariant>> kept;
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::vector<QVariant> row;
            for (int c = 0; c < int(fields.size()); ++c) {
                if (sqlite3_column_type(select, c) == SQLITE_TEXT)
                    row.emplace_back(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(select, c))));
                else
                    row.emplace_back(QString::number(sqlite3_column_double(select, c)));
            }
            kept.push_back(std::move(row));
        }
        sqlite3_reset(select);
        rows = kept.size();
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    state.counters["rows"] = double(rows);
}

// The window's 开始查询 over the whole range: selection and grid fill.
void windowListing(benchmark::State& state, const char* kindName) {
    const auto window = platform::createWindow<accounts::LedgerQueryWindow>();
    auto* kinds = window->findChild<QComboBox*>(QStringLiteral("搜索条件组合框"));
    kinds->setCurrentIndex(kinds->findText(QString::fromUtf8(kindName)));
    window->findChild<QDateEdit*>(QStringLiteral("启日期框"))->setDate(firstDay);
    window->findChild<QDateEdit*>(QStringLiteral("止日期框"))->setDate(lastDay);
    for (auto _ : state)
        window->runLedgerQuery();
}

// ---- Receipt posting -----------------------------------------------------------

int receiptSerial = 0;

accounts::ReceiptSlip receiptSlip() {
    accounts::ReceiptSlip slip;
    const int n = ++receiptSerial;
    slip.numberText = QString::number(20240601000LL + n);
    slip.date = QStringLiteral("2024年6月01日");
    slip.customerName = ShopNames::customerName(4000 + n % 900);
    slip.operatorName = QStringLiteral("老板");
    slip.accountName = QStringLiteral("工商银行");
    slip.amount = 100;
    slip.summary = QStringLiteral("收款");
    return slip;
}

void receiptPosting(benchmark::State& state) {
    // Numbers follow each other as a day's receipts do (200 of the day's 999).
    for (auto _ : state)
        if (accounts::postReceipt(receiptSlip()) != accounts::ReceiptFailure::none)
            dieWithRecordError("receipt");
}

// The same four writes and the counter file with plain SQLite, record numbers known.
void plainReceiptPosting(benchmark::State& state) {
    const QString sover = shop->sover();
    sqlite3* db = openPlain(filePath(sover, layoutOf(data::alias::customers)));
    const std::map<QString, QString> schemas = {
        {data::alias::receivables, QStringLiteral("p1")},
        {data::alias::accountBalances, QStringLiteral("p2")},
        {data::alias::journal, QStringLiteral("p3")}};
    for (const auto& [alias, schema] : schemas) {
        execOrDie(db, QStringLiteral("ATTACH '%1' AS %2")
                          .arg(filePath(sover, layoutOf(alias)), schema)
                          .toUtf8()
                          .constData());
        execOrDie(db,
                  QStringLiteral("PRAGMA %1.synchronous=FULL").arg(schema).toUtf8().constData());
    }
    sqlite3_stmt* customer = prepare(
        db, QStringLiteral("UPDATE main.records SET \"账款数额\"=\"账款数额\"+? WHERE id=?"));
    sqlite3_stmt* receivable =
        prepare(db, insertSql(layoutOf(data::alias::receivables), QStringLiteral("p1")));
    sqlite3_stmt* account =
        prepare(db, QStringLiteral("UPDATE p2.records SET \"账户余额\"=\"账户余额\"+? WHERE id=2"));
    sqlite3_stmt* journal =
        prepare(db, insertSql(layoutOf(data::alias::journal), QStringLiteral("p3")));
    const auto run = [db](sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE)
            die("write", db);
        sqlite3_reset(statement);
    };
    int n = 0;
    for (auto _ : state) {
        ++n;
        execOrDie(db, "BEGIN");
        bind(customer, 1, 100.0);
        sqlite3_bind_int64(customer, 2, 4001 + n % 900);
        run(customer);
        const QVariant row[] = {20240601001.0,
                                QStringLiteral("2024年6月01日"),
                                ShopNames::customerName(4000 + n % 900),
                                QString(),
                                QString(),
                                QStringLiteral("老板"),
                                QStringLiteral("工商银行"),
                                100.0,
                                0.0,
                                QVariant(),
                                -50.0,
                                QStringLiteral("收款"),
                                QStringLiteral("借"),
                                QVariant()};
        for (int f = 0; f < 14; ++f)
            bind(receivable, f + 1, row[f]);
        run(receivable);
        bind(account, 1, 100.0);
        run(account);
        const QVariant line[] = {QStringLiteral("工商银行"),
                                 QStringLiteral("2024年6月01日"),
                                 20240601001.0,
                                 QStringLiteral("收款"),
                                 100.0,
                                 QVariant(),
                                 QStringLiteral("借"),
                                 90100.0};
        for (int f = 0; f < 8; ++f)
            bind(journal, f + 1, line[f]);
        run(journal);
        execOrDie(db, "COMMIT");
        platform::writeTextFile(platform::getRunDirectory() + QStringLiteral("/ftime-plain.txt"),
                                QStringLiteral("20240601001"));
    }
    for (sqlite3_stmt* statement : {customer, receivable, account, journal})
        sqlite3_finalize(statement);
    sqlite3_close(db);
}

// ---- Report --------------------------------------------------------------------

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                const std::string name = run.run_name.function_name;
                const double time = run.GetAdjustedRealTime(); // in the run's unit, ms here
                times_[name] = times_.count(name) ? std::min(times_[name], time) : time;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        const std::pair<const char*, double> pairs[] = {
            {"LedgerQueryWindow/Receivables", 3.0},
            {"LedgerQueryWindow/Journal", 3.0},
            {"LedgerQueryWindow/ReceivablesWithGrid", 3.0},
            {"ReceiptSlipWindow/Posting", 1.5}};
        std::printf("\n%-40s %12s %12s %8s %8s\n", "work", "ours ms", "plain ms", "ratio",
                    "target");
        for (const auto& [name, target] : pairs) {
            const std::string ours = name;
            std::string plain =
                ours.substr(0, ours.find('/')) + "/Plain" + ours.substr(ours.find('/') + 1);
            if (ours.find("WithGrid") != std::string::npos)
                plain = "LedgerQueryWindow/PlainReceivables";
            if (!times_.count(ours) || !times_.count(plain))
                continue;
            const double ratio = times_.at(ours) / times_.at(plain);
            std::printf("%-40s %12.3f %12.3f %8.2f %8.1f\n", name, times_.at(ours),
                        times_.at(plain), ratio, target);
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    generateShopData();
    shop = std::make_unique<ShopInstallation>();
    platform::installDialogs(std::make_unique<platform::ScriptedDialogs>());
    benchmark::RegisterBenchmark("LedgerQueryWindow/Receivables", listing, "应收账款")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LedgerQueryWindow/PlainReceivables", plainListing, "应收账款")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LedgerQueryWindow/Journal", listing, "现金银行日记账")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LedgerQueryWindow/PlainJournal", plainListing, "现金银行日记账")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LedgerQueryWindow/ReceivablesWithGrid", windowListing, "应收账款")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("ReceiptSlipWindow/Posting", receiptPosting)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    benchmark::RegisterBenchmark("ReceiptSlipWindow/PlainPosting", plainReceiptPosting)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    shop.reset();
    benchmark::Shutdown();
    return 0;
}
