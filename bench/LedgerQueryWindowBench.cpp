// The money windows on the shop's data: the ledger query over its whole range
// (selection and grid fill) beside a plain SQLite SELECT of the same rows, and
// a receipt's posting beside one plain SQLite transaction with the same writes.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "accounts/LedgerListing.h"
#include "accounts/LedgerQueryWindow.h"
#include "accounts/ReceiptPosting.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/WindowSeam.h"

#include <QComboBox>
#include <QDateEdit>
#include <benchmark/benchmark.h>
#include <vector>

using namespace bench;

namespace {

// The window's two date boxes get this range, while the plain listing has no date condition. The
// two sides list the same rows only as long as every stored date lies between these days.
const QDate firstDay(2000, 1, 1);
const QDate lastDay(2100, 12, 31);

// ---- Listings ------------------------------------------------------------------

// The same fields of every record through plain SQLite, kept as texts.
class PlainListing {
public:
    // The select list starts with the date field, so it is never empty, and goes on with the
    // columns in the kind's order. A column without a field has nothing stored to read and is
    // passed over. fieldCount_ keeps the length for run().
    explicit PlainListing(const data::LedgerKind& kind)
        : db_(openPlain(filePath(shop().sover(), layoutOf(kind.table)))) {
        QStringList fields{QStringLiteral("\"%1\"").arg(kind.dateField)};
        for (const data::LedgerColumn& column : kind.columns)
            if (!column.field.isEmpty())
                fields << QStringLiteral("\"%1\"").arg(column.field);
        fieldCount_ = int(fields.size());
        select_ = prepare(db_, QStringLiteral("SELECT %1 FROM records WHERE deleted=0 ORDER BY id")
                                   .arg(fields.join(',')));
    }
    // The order matters: sqlite3_close refuses to close a connection that still has a prepared
    // statement.
    ~PlainListing() {
        sqlite3_finalize(select_);
        sqlite3_close(db_);
    }
    // A copy would finalize the same statement and close the same connection a second time.
    PlainListing(const PlainListing&) = delete;
    PlainListing& operator=(const PlainListing&) = delete;

    size_t run() {
        std::vector<std::vector<QString>> kept;
        while (sqlite3_step(select_) == SQLITE_ROW) {
            std::vector<QString> row;
            for (int c = 0; c < fieldCount_; ++c) {
                // Only texts take the UTF-8 path. A NULL falls to the other branch, where SQLite
                // yields 0.0, so it is kept as "0".
                if (sqlite3_column_type(select_, c) == SQLITE_TEXT)
                    row.emplace_back(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(select_, c))));
                else
                    row.emplace_back(QString::number(sqlite3_column_double(select_, c)));
            }
            kept.push_back(std::move(row));
        }
        // Puts the statement back before its first row, so that the next run reads the whole table
        // again without preparing anew.
        sqlite3_reset(select_);
        return kept.size();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* select_ = nullptr;
    int fieldCount_ = 0;
};

// The window's 开始查询 over the whole range: selection and grid fill.
void ledgerQuery(benchmark::State& state, const char* kindName) {
    openShop();
    const QString kindText = QString::fromUtf8(kindName);
    const auto window = platform::createWindow<accounts::LedgerQueryWindow>();
    auto* kinds = window->findChild<QComboBox*>(QStringLiteral("搜索条件组合框"));
    kinds->setCurrentIndex(kinds->findText(kindText));
    window->findChild<QDateEdit*>(QStringLiteral("启日期框"))->setDate(firstDay);
    window->findChild<QDateEdit*>(QStringLiteral("止日期框"))->setDate(lastDay);
    // The same text chooses the window's kind and the plain side's table, so both read one ledger.
    // It must name a known kind, since the result is dereferenced directly.
    PlainListing plain(*accounts::findLedgerKind(kindText));
    size_t rows = 0;
    sideBySide(
        state, [&] { window->runLedgerQuery(); }, [&] { rows = plain.run(); });
    state.counters["rows"] = double(rows);
}

// ---- Receipt posting -----------------------------------------------------------

int receiptSerial = 0;

// Each call advances receiptSerial, so no two slips of a process share a number; the first gets
// 20240601001. The plain side reads the serial without advancing it.
accounts::ReceiptSlip receiptSlip() {
    accounts::ReceiptSlip slip;
    const int n = ++receiptSerial;
    slip.numberText = QString::number(20240601000LL + n);
    slip.date = QStringLiteral("2024年6月01日");
    // The customers repeat after 900 slips: n = 899 gives index 4899, n = 900 gives 4000 again.
    slip.customerName = ShopNames::customerName(4000 + n % 900);
    slip.operatorName = adminName;
    slip.accountName = QStringLiteral("工商银行");
    slip.amount = 100;
    slip.summary = QStringLiteral("收款");
    return slip;
}

// The same four writes and the counter file with plain SQLite, record numbers
// known, on a copy of the files.
class PlainReceiptPosting {
public:
    // Copying the files and preparing the four statements happen once here, so post() only binds
    // and runs them.
    PlainReceiptPosting()
        : plain_(freshShopCopy(QStringLiteral("receipt-plain"), aliases()), aliases()),
          customer_(plain_.statement(
              QStringLiteral("UPDATE main.records SET \"账款数额\"=\"账款数额\"+? WHERE id=?"))),
          receivable_(plain_.statement(
              insertSql(layoutOf(data::alias::receivables), QStringLiteral("shouk")))),
          account_(plain_.statement(
              QStringLiteral("UPDATE zmyuer.records SET \"账户余额\"=\"账户余额\"+? WHERE id=2"))),
          journal_(plain_.statement(
              insertSql(layoutOf(data::alias::journal), QStringLiteral("zhangmu")))) {}

    void post(int n) {
        // The four writes share one transaction, so they are committed together instead of one by
        // one.
        plain_.exec("BEGIN");
        // Record numbers run one ahead of the name index: n = 5 means customer name 4005 and
        // record 4006.
        plain_.run(customer_, {100.0, 4001 + n % 900});
        plain_.run(receivable_, {20240601001.0, QStringLiteral("2024年6月01日"),
                                 ShopNames::customerName(4000 + n % 900), QString(), QString(),
                                 adminName, QStringLiteral("工商银行"), 100.0, 0.0, QVariant(),
                                 -50.0, QStringLiteral("收款"), QStringLiteral("借"), QVariant()});
        plain_.run(account_, {100.0});
        plain_.run(journal_,
                   {QStringLiteral("工商银行"), QStringLiteral("2024年6月01日"), 20240601001.0,
                    QStringLiteral("收款"), 100.0, QVariant(), QStringLiteral("借"), 90100.0});
        plain_.exec("COMMIT");
        // Written after COMMIT, so the counter file is outside the transaction but still within
        // the time of post().
        platform::writeTextFile(platform::getRunDirectory() + QStringLiteral("/ftime-plain.txt"),
                                QStringLiteral("20240601001"));
    }

private:
    static QStringList aliases() {
        return {data::alias::customers, data::alias::receivables, data::alias::accountBalances,
                data::alias::journal};
    }

    // Declared before the statements because members are initialised in this order and the
    // statements are prepared on it.
    PlainConnection plain_;
    sqlite3_stmt* customer_;
    sqlite3_stmt* receivable_;
    sqlite3_stmt* account_;
    sqlite3_stmt* journal_;
};

void receiptPosting(benchmark::State& state) {
    openShop();
    PlainReceiptPosting plain;
    // Numbers follow each other as a day's receipts do (100 of the day's 999).
    sideBySide(
        state,
        [] {
            if (accounts::postReceipt(receiptSlip()) != accounts::ReceiptFailure::none)
                dieWithRecordError("receipt");
        },
        [&plain] { plain.post(receiptSerial); });
}

} // namespace

// The last argument reaches ledgerQuery as kindName and must be a text that the window's kind box
// offers.
BENCHMARK_CAPTURE(ledgerQuery, receivables, "应收账款")
    ->Name("LedgerQueryWindow/Receivables")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ledgerQuery, journal, "现金银行日记账")
    ->Name("LedgerQueryWindow/Journal")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(receiptPosting)->Name("ReceiptSlipWindow/Posting")->Unit(benchmark::kMillisecond);
