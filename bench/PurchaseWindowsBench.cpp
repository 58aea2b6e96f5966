// The purchase entry on the shop's data: the posting of a purchase of finished
// goods on every row of the paper (2.2: twelve; 1.4, on its own data set: six),
// and 1.4's modification of a stored one, each beside one plain SQLite
// transaction with the same writes (the purchase list is in ListWindowBench).
// Counter: ratio.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/EditionProfile.h"
#include "data/PurchaseRecord.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "purchasing/PurchasePosting.h"
#include "purchasing/PurchaseRevision.h"

#include <benchmark/benchmark.h>

using namespace bench;

namespace {

const QString purchaseDate = QStringLiteral("2024年6月01日");

// The rows of the chosen edition's paper.
int purchaseRows() {
    return shopShape().purchaseItemRows;
}

QString paperWord() {
    return shopShape().edition == edition22
               ? data::paperHalves
               : data::currentProfile().purchase.layouts.front().paperWord;
}

int productOf(int n, int r) {
    return (n * 131 + r * 787) % productCount;
}

// The cells of a row: the product, its pieces at 35.00.
QStringList purchaseRow(int product, int pieces) {
    return {ShopNames::productColour(product),
            ShopNames::productName(product),
            ShopNames::productSpec(product),
            QStringLiteral("件"),
            QString::number(pieces),
            QStringLiteral("35.00"),
            QString::number(35 * pieces) + QStringLiteral(".00"),
            QString()};
}

// Purchase n of supplier n % 200: a product on every row, each 20 pieces at 35.00.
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
    entry.paperLayout = paperWord();
    entry.total = 700.0 * purchaseRows();
    for (int r = 0; r < purchaseRows(); ++r)
        entry.itemRows.push_back(purchaseRow(productOf(n, r), 20));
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
        for (int r = 0; r < purchaseRows(); ++r) {
            const QStringList& cells = entry.itemRows[size_t(r)];
            plain_.run(product_, {20.0, productOf(n, r) + 1});
            plain_.run(movement_,
                       {cells[0], cells[1], cells[2], QVariant(), cells[3], QVariant(), 20.0, 100.0,
                        entry.date, adminName, QStringLiteral("入库"), QStringLiteral("采购入库")});
            record << cells.join(QLatin1Char('\\')) + QLatin1Char('\\');
        }
        record << entry.total << QVariant() << entry.goodsKind << entry.paperLayout
               << entry.settlement;
        // The older 采购 ends at 采购物品.
        plain_.run(purchase_,
                   record.mid(0, qsizetype(layoutOf(data::alias::purchases).fields.size())));
        plain_.exec("COMMIT");
    }

    // The modification of purchase record recordNo, stored as purchase 0 with
    // pieces `from` on every row, to pieces `to`: the supplier's balance, an 应付
    // row for the old total and one for the new, each row's product with its
    // movement row, the record's items, total and operator.
    void revise(int recordNo, int from, int to) {
        const double oldTotal = 35.0 * from * purchaseRows(), newTotal = 35.0 * to * purchaseRows();
        plain_.exec("BEGIN");
        plain_.run(supplier_, {newTotal - oldTotal, 1});
        const purchasing::PurchaseEntry entry = purchaseEntry(0);
        for (const double amount : {-oldTotal, newTotal})
            plain_.run(payable_,
                       {entry.numberText.toDouble(), entry.date, entry.arrivalDate,
                        entry.supplier.name, QString(), QString(), QString(), adminName, QVariant(),
                        QVariant(), amount, -amount, purchasing::purchaseSummary(entry.itemRows),
                        QStringLiteral("贷"), QVariant()});
        QVariantList items;
        for (int r = 0; r < purchaseRows(); ++r) {
            const QStringList cells = purchaseRow(productOf(0, r), to);
            plain_.run(product_, {double(to - from), productOf(0, r) + 1});
            plain_.run(movement_, {cells[0], cells[1], cells[2], QVariant(), cells[3], QVariant(),
                                   double(to - from), 100.0, entry.date, adminName,
                                   QStringLiteral("入库"), QStringLiteral("采购入库")});
            items << cells.join(QLatin1Char('\\')) + QLatin1Char('\\');
        }
        plain_.run(revision(), items << newTotal << adminName << recordNo);
        plain_.exec("COMMIT");
    }

private:
    static QStringList aliases() {
        return {data::alias::suppliers, data::alias::payables, data::alias::products,
                data::alias::stockMoves, data::alias::purchases};
    }

    // UPDATE of 产品1 … 产品n, 合计 and 经手人 of one record.
    sqlite3_stmt* revision() {
        if (revision_ == nullptr) {
            QStringList sets;
            for (int r = 1; r <= purchaseRows(); ++r)
                sets << QStringLiteral("\"产品%1\" = ?").arg(r);
            sets << QStringLiteral("\"合计\" = ?") << QStringLiteral("\"经手人\" = ?");
            revision_ =
                plain_.statement(QStringLiteral("UPDATE caigou.records SET %1 WHERE rowid = ?")
                                     .arg(sets.join(QStringLiteral(", "))));
        }
        return revision_;
    }

    PlainConnection plain_;
    sqlite3_stmt* revision_ = nullptr;
    sqlite3_stmt* supplier_;
    sqlite3_stmt* payable_;
    sqlite3_stmt* product_;
    sqlite3_stmt* movement_;
    sqlite3_stmt* purchase_;
};

void purchasePosting(benchmark::State& state, const QString& edition) {
    openShop(edition);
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

// The stored purchase 0 modified again and again, its rows' pieces 20 → 21 → 20 …
void purchaseRevision(benchmark::State& state, const QString& edition) {
    openShop(edition);
    PlainPurchasePosting plain;
    if (purchasing::postPurchase(purchaseEntry(0), adminName) != purchasing::PurchaseFailure::none)
        dieWithRecordError("purchase posting");
    plain.post(0);
    platform::selectTable(data::alias::purchases);
    const int recordNo = platform::recordCount();
    int pieces = 20;
    const auto next = [&pieces] { return pieces == 20 ? 21 : 20; };
    sideBySide(
        state,
        [&] {
            purchasing::PurchaseRevision revision{recordNo, {}, 0};
            for (int r = 0; r < purchaseRows(); ++r)
                revision.itemRows.push_back(purchaseRow(productOf(0, r), next()));
            revision.newTotal = 35.0 * next() * purchaseRows();
            if (purchasing::postPurchaseRevision(revision, adminName) !=
                purchasing::RevisionFailure::none)
                dieWithRecordError("purchase revision");
        },
        [&] {
            plain.revise(recordNo, pieces, next());
            pieces = next();
        });
}

} // namespace

BENCHMARK_CAPTURE(purchasePosting, edition22, edition22)
    ->Name("PurchaseEntryWindow/Posting")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(purchasePosting, edition14, edition14)
    ->Name("Edition14/SavePurchase/Posting")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(purchaseRevision, edition14, edition14)
    ->Name("Edition14/ModifyPurchase/Posting")
    ->Unit(benchmark::kMillisecond);
