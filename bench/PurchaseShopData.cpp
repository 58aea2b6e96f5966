/*
 * Fills the supplier, material, purchase and material movement tables with made-up rows spread
 * over 3650 days. fillTable asks PurchaseGenerator for row i, binds its values in the field order
 * of the table's layout and inserts them in one transaction per table. Names are computed from an
 * index, so purchases and movements refer to materials and suppliers that have rows of their own.
 * The random draws share one seeded engine, so the order of the fills and of the draws decides the
 * data.
 */
#include "PurchaseShopData.h"

#include "PlainSqlite.h"
#include "ShopData.h"

#include <QStringList>
#include <QVariant>
#include <functional>
#include <random>
#include <vector>

namespace bench {

namespace {

constexpr const char* materials[] = {"牛皮", "羊皮", "帆布",   "橡胶底",
                                     "鞋带", "胶水", "内里布", "海绵"};
constexpr const char* colours[] = {"黑", "白", "棕", "红", "蓝"};

// Name, colour and specification split the index like digits: i % 8, then (i / 8) % 5, then i /
// 40, so no two indexes share all three. Index 93 gives 胶水, 白 and 规格3.
QString materialName(int i) {
    return QString::fromUtf8(materials[i % 8]);
}
QString materialSpec(int i) {
    return QStringLiteral("规格%1").arg(i / 40 + 1);
}
QString materialColour(int i) {
    return QString::fromUtf8(colours[(i / 8) % 5]);
}
QString supplierName(int i) {
    return QStringLiteral("供应商%1").arg(i + 1);
}

class PurchaseGenerator {
public:
    // Both ends are included, and each call advances the shared engine, so an added draw shifts
    // the values that follow.
    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    std::vector<QVariant> supplier(int i) {
        // The balance is drawn in hundredths and negated, giving 0 down to -9000.00.
        return {supplierName(i), QStringLiteral("工业区%1号").arg(i),
                QStringLiteral("0571-%1").arg(i), QString(), double(-uniform(0, 900000)) / 100.0};
    }
    std::vector<QVariant> material(int i) {
        return {materialName(i),      materialSpec(i),          materialColour(i),
                QStringLiteral("米"), double(uniform(0, 2000)), QVariant()};
    }
    std::vector<QVariant> purchase(int i) {
        // Integer division spreads the purchases in date order over days 0 to 3649. The product is
        // an int, so the count must stay below about 588,000.
        const int day = i * 3650 / purchaseCount;
        const int lines = uniform(3, 12);
        // The cast comes before the multiplication because the product exceeds a 32-bit int. Day 0
        // with i = 2 gives 201401010003; numbers within a day stay distinct while it has at most
        // five purchases.
        std::vector<QVariant> values{double(20140101 + day) * 10000 + i % 5 + 1,
                                     ShopNames::date(day),
                                     QString(),
                                     QStringLiteral("鞋业公司"),
                                     supplierName(uniform(0, supplierCount - 1)),
                                     QString(),
                                     QString(),
                                     QString(),
                                     QStringLiteral("老板"),
                                     QVariant()};
        double total = 0;
        for (int k = 0; k < 12; ++k) {
            if (k >= lines) {
                // An unused slot among the first six of a short purchase holds eight backslashes,
                // as many as a filled line has. With 4 lines, slots 0 to 3 are filled, 4 and 5
                // hold backslashes and 6 to 11 are empty text.
                values.emplace_back(lines <= 6 && k < 6 ? QString(8, QLatin1Char('\\'))
                                                        : QString());
                continue;
            }
            const int m = uniform(0, materialCount - 1);
            const int quantity = uniform(1, 500);
            const double price = uniform(100, 9000) / 100.0;
            total += quantity * price;
            // Eight parts, the last one empty, are joined by seven backslashes and closed by an
            // eighth.
            values.emplace_back(QStringList({materialName(m), materialSpec(m), materialColour(m),
                                             QStringLiteral("米"), QString::number(quantity),
                                             QString::number(price, 'f', 2),
                                             QString::number(quantity * price, 'f', 2), QString()})
                                    .join(QLatin1Char('\\')) +
                                QLatin1Char('\\'));
        }
        // These five values follow the 10 leading ones and the 12 item slots, making 27; the same
        // limit of six lines picks 三等分 or 二等分.
        values.insert(values.end(),
                      {total, QVariant(), QStringLiteral("原料"),
                       lines <= 6 ? QStringLiteral("三等分") : QStringLiteral("二等分"),
                       QStringLiteral("未结算")});
        return values;
    }
    std::vector<QVariant> materialMove(int i) {
        const int m = uniform(0, materialCount - 1);
        // Two of three movements go out on average. The quantity fills either the out or the in
        // column and the other stays NULL.
        const bool out = uniform(0, 2) != 0;
        const double quantity = uniform(1, 200);
        return {materialName(m),
                materialSpec(m),
                materialColour(m),
                QStringLiteral("米"),
                out ? QVariant(quantity) : QVariant(),
                out ? QVariant() : QVariant(quantity),
                double(uniform(0, 2000)),
                ShopNames::date(i * 3650 / materialMoveCount),
                QStringLiteral("老板"),
                out ? QStringLiteral("出库") : QStringLiteral("入库"),
                out ? QStringLiteral("生产出库") : QStringLiteral("采购入库")};
    }

private:
    std::mt19937 random_{20240602};
};

void fillTable(const QString& sover, const QString& alias, int count,
               const std::function<std::vector<QVariant>(int)>& row) {
    const data::TableLayout& layout = layoutOf(alias);
    sqlite3* db = openPlain(filePath(sover, layout));
    // One transaction for the whole table avoids a disk sync per row under synchronous=FULL.
    execOrDie(db, "BEGIN");
    sqlite3_stmt* insert = prepare(db, insertSql(layout));
    for (int i = 0; i < count; ++i) {
        const std::vector<QVariant> values = row(i);
        for (std::size_t f = 0; f < values.size(); ++f)
            bind(insert, int(f + 1), values[f]);
        if (sqlite3_step(insert) != SQLITE_DONE)
            die("insert", db);
        sqlite3_reset(insert);
        // Reset keeps bindings, so clearing them stops a value of this row from reaching the next.
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    execOrDie(db, "COMMIT");
    sqlite3_close(db);
}

} // namespace

void fillPurchaseTables(const QString& sover) {
    PurchaseGenerator shop;
    fillTable(sover, data::alias::suppliers, supplierCount,
              [&](int i) { return shop.supplier(i); });
    fillTable(sover, data::alias::materials, materialCount,
              [&](int i) { return shop.material(i); });
    fillTable(sover, data::alias::purchases, purchaseCount,
              [&](int i) { return shop.purchase(i); });
    fillTable(sover, data::alias::materialMoves, materialMoveCount,
              [&](int i) { return shop.materialMove(i); });
}

} // namespace bench
