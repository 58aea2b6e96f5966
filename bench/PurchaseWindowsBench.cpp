// The purchase entry on the shop's data: the posting of a 12-row purchase of
// finished goods beside one plain SQLite transaction with the same writes (the
// purchase list is in ListWindowBench). Counter: ratio.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/PurchaseRecord.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "purchasing/PurchasePosting.h"

#include <benchmark/benchmark.h>

using namespace bench;

namespace {

constexpr int purchaseRows = 12;
const QString purchaseDate = QStringLiteral("2024年6月01日");

// Purchase n of supplier n % 200: 12 products, each 20 pieces at 35.00.
purchasing::PurchaseEntry purchaseEntry(int n) {
    purchasing::PurchaseEntry entry;
    const int supplier = n % supplierCount;
    entry.numberText = QString::number(202406010000LL + n % 9999 + 1);
    entry.date = purchaseDate;
    entry.arrivalDate = purchaseDate;
    entry.buyerName = QStringLiteral("本厂");
    entry.supplier.name = ShopNames::supplierName(supplier);
    entry.goodsKind = data::goodsProduct;
    entry.settlement = QStringLiteral("未结算");
    entry.paperLayout = data::paperHalves;
    entry.total = 700.0 * purchaseRows;
    for (int r = 0; r < purchaseRows; ++r) {
        const int product = (n * 131 + r * 787) % productCount;
        entry.itemRows.push_back({ShopNames::productColour(product),
                                  ShopNames::productName(product), ShopNames::productSpec(product),
                                  QStringLiteral("件"), QStringLiteral("20"),
                                  QStringLiteral("35.00"), QStringLiteral("700.00"), QString()});
    }
    return entry;
}

// The same writes in one plain transaction on a copy of the files, every record
// number known: the supplier's balance, the 应付 row, 12 products with their
// movement rows, the 采购 record.
class PlainPurchasePosting {
public:
    PlainPurchasePosting()
        : plain_(freshShopCopy(QStringLiteral("purchase-plain"), aliases()), aliases()),
          supplier_(plain_.statement(QStringLiteral("UPDATE main.records SET \"账款数量\" = "
                                                    "\"账款数量\" - ?1 WHERE rowid = ?2"))),
          payable_(
              plain_.statement(insertSql(layoutOf(data::alias::payables), QStringLiteral("fuk")))),
          product_(plain_.statement(QStringLiteral(
              "UPDATE cping.records SET \"数量\" = \"数量\" + ?1 WHERE rowid = ?2"))),
          movement_(plain_.statement(
              insertSql(layoutOf(data::alias::stockMoves), QStringLiteral("kujilu")))),
          purchase_(plain_.statement(
              insertSql(layoutOf(data::alias::purchases), QStringLiteral("caigou")))) {}

    void post(int n) {
        const purchasing::PurchaseEntry entry = purchaseEntry(n);
        plain_.exec("BEGIN");
        plain_.run(supplier_, {entry.total, n % supplierCount + 1});
        plain_.run(payable_,
                   {entry.numberText.toDouble(), entry.date, entry.arrivalDate, entry.supplier.name,
                    QString(), QString(), QString(), adminName, QVariant(), QVariant(), entry.total,
                    -entry.total, purchasing::purchaseSummary(entry.itemRows), QStringLiteral("贷"),
                    QVariant()});
        QVariantList record{entry.numberText.toDouble(),
                            entry.date,
                            entry.arrivalDate,
                            entry.buyerName,
                            entry.supplier.name,
                            QString(),
                            QString(),
                            QString(),
                            adminName,
                            QVariant()};
        for (int r = 0; r < purchaseRows; ++r) {
            const QStringList& cells = entry.itemRows[size_t(r)];
            plain_.run(product_, {20.0, (n * 131 + r * 787) % productCount + 1});
            plain_.run(movement_,
                       {cells[0], cells[1], cells[2], QVariant(), cells[3], QVariant(), 20.0, 100.0,
                        entry.date, adminName, QStringLiteral("入库"), QStringLiteral("采购入库")});
            record << cells.join(QLatin1Char('\\')) + QLatin1Char('\\');
        }
        record << entry.total << QVariant() << entry.goodsKind << entry.paperLayout
               << entry.settlement;
        plain_.run(purchase_, record);
        plain_.exec("COMMIT");
    }

private:
    static QStringList aliases() {
        return {data::alias::suppliers, data::alias::payables, data::alias::products,
                data::alias::stockMoves, data::alias::purchases};
    }

    PlainConnection plain_;
    sqlite3_stmt* supplier_;
    sqlite3_stmt* payable_;
    sqlite3_stmt* product_;
    sqlite3_stmt* movement_;
    sqlite3_stmt* purchase_;
};

void purchasePosting(benchmark::State& state) {
    openShop();
    PlainPurchasePosting plain;
    int n = 0;
    sideBySide(
        state,
        [&n] {
            if (purchasing::postPurchase(purchaseEntry(n), adminName) !=
                purchasing::PurchaseFailure::none)
                dieWithRecordError("purchase posting");
        },
        [&n, &plain] { plain.post(n++); });
}

} // namespace

BENCHMARK(purchasePosting)->Name("PurchaseEntryWindow/Posting")->Unit(benchmark::kMillisecond);
