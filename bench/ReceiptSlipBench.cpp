// The receipt slip on the shop's data: a receipt's posting beside one plain SQLite
// transaction with the same writes (the ledger query is in ListWindowBench).

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "accounts/ReceiptPosting.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"

#include <benchmark/benchmark.h>

using namespace bench;

namespace {

// ---- Receipt posting -----------------------------------------------------------

int receiptSerial = 0;

// Builds the next receipt and advances receiptSerial, so each call gives a new number: the first
// has n = 1, number 20240601001 and customer index 4001. The modulo keeps the customer within
// indexes 4000 to 4899 however long the run.
accounts::ReceiptSlip receiptSlip() {
    accounts::ReceiptSlip slip;
    const int n = ++receiptSerial;
    slip.numberText = QString::number(20240601000LL + n);
    slip.date = QStringLiteral("2024年6月01日");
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
    // The customer table is first in aliases() because the statements reach it as main, and the
    // others by their own schema names. The statements are prepared once here; post() only binds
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
        plain_.exec("BEGIN");
        // Row ids count from 1 and name indexes from 0, so the slip's customer 4000 + n % 900 is
        // row 4001 + n % 900: for n = 1, customer 4001 is row 4002.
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
        // The counter file follows the COMMIT because a text file is no part of the SQLite
        // transaction; it still counts as work of this side.
        platform::writeTextFile(platform::getRunDirectory() + QStringLiteral("/ftime-plain.txt"),
                                QStringLiteral("20240601001"));
    }

private:
    static QStringList aliases() {
        return {data::alias::customers, data::alias::receivables, data::alias::accountBalances,
                data::alias::journal};
    }

    // Declared before the statements: members are initialised in this order, and each statement is
    // prepared from this connection.
    PlainConnection plain_;
    sqlite3_stmt* customer_;
    sqlite3_stmt* receivable_;
    sqlite3_stmt* account_;
    sqlite3_stmt* journal_;
};

// The first lambda advances receiptSerial through receiptSlip() and the second only reads it, so
// both sides post for the same customer as long as the plain side runs second.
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

BENCHMARK(receiptPosting)->Name("ReceiptSlipWindow/Posting")->Unit(benchmark::kMillisecond);
