// The return slip on the shop's data: the posting of a 12-row restocked return
// beside one plain SQLite transaction with the same writes (the return query is
// in ListWindowBench). Counter: ratio.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/Program.h"
#include "data/Records.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "returns/ReturnActions.h"
#include "returns/ReturnPosting.h"

#include <benchmark/benchmark.h>

using namespace bench;

namespace {

constexpr int returnRows = 12;

void openReturnWindows() {
    openShop();
    static const bool registered = (returns::registerReturnWindows(), true);
    (void)registered;
    data::program().currentSettings.paperLayout = data::paperHalves;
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
    slip.goods = returns::itemRowGoods(slip.itemRows);
    return slip;
}

// The same writes in one plain transaction, every row number known, on a copy
// of the files.
class PlainReturnPosting {
public:
    PlainReturnPosting()
        : plain_(freshShopCopy(QStringLiteral("returns-plain"), aliases()), aliases()),
          customer_(plain_.statement(QStringLiteral(
              "UPDATE main.records SET \"账款数额\" = \"账款数额\" + 720, "
              "\"订单数量\" = \"订单数量\" + 1, \"最近日期\" = ?1 WHERE rowid = ?2"))),
          receivable_(plain_.statement(
              insertSql(layoutOf(data::alias::receivables), QStringLiteral("shouk")))),
          product_(plain_.statement(
              QStringLiteral("UPDATE cping.records SET \"数量\" = \"数量\" + 1 WHERE rowid = ?1"))),
          movement_(plain_.statement(
              insertSql(layoutOf(data::alias::stockMoves), QStringLiteral("kujilu")))),
          return_(
              plain_.statement(insertSql(layoutOf(data::alias::returns), QStringLiteral("tdan")))) {
    }

    void post(int n) {
        const returns::ReturnSlip slip = returnSlip(n);
        plain_.exec("BEGIN");
        plain_.run(customer_, {slip.date, n % customerCount + 1});
        plain_.run(receivable_,
                   {202406010000LL + n, slip.date, slip.customerName, slip.phone, slip.address,
                    slip.operatorName, QVariant(), QVariant(), QVariant(), 720.0, 1.0,
                    QStringLiteral("退货") + slip.customerName, QStringLiteral("贷"), QVariant()});
        for (int r = 0; r < returnRows; ++r) {
            const QStringList& cells = slip.itemRows[size_t(r)];
            plain_.run(product_, {(n * returnRows + r) % productCount + 1});
            plain_.run(movement_, {cells[0], cells[1], cells[2], 6.0, QVariant(), QVariant(), 1.0,
                                   9.0, slip.date, slip.operatorName, QStringLiteral("入库"),
                                   QStringLiteral("退单单入库")});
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
        plain_.run(return_, record);
        plain_.exec("COMMIT");
    }

private:
    static QStringList aliases() {
        return {data::alias::customers, data::alias::receivables, data::alias::products,
                data::alias::stockMoves, data::alias::returns};
    }

    PlainConnection plain_;
    sqlite3_stmt* customer_;
    sqlite3_stmt* receivable_;
    sqlite3_stmt* product_;
    sqlite3_stmt* movement_;
    sqlite3_stmt* return_;
};

void returnSlipPosting(benchmark::State& state) {
    openReturnWindows();
    PlainReturnPosting plain;
    int n = 0;
    sideBySide(
        state,
        [&n] {
            if (returns::postReturnSlip(returnSlip(n), adminName) != returns::ReturnFailure::none)
                dieWithRecordError("return posting");
        },
        [&n, &plain] { plain.post(n++); });
}

} // namespace

BENCHMARK(returnSlipPosting)->Name("ReturnSlipWindow/Posting")->Unit(benchmark::kMillisecond);
