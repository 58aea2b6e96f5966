#pragma once
// A busy shop's years in the table layouts of an edition (2.2 unless a benchmark
// chose another), generated once per size and edition into a cache folder under
// the build folder and copied from there for each benchmark. Ten years (the default;
// MANAGER_BENCH_YEARS sets another number) hold 100,000 sales slips of 6–12 items, 300,000 stock
// movements, 50,000 receivable rows, 10,000 returns, 20,000 purchases with their 应付 rows, 50,000
// raw-material movements and 60,000 cash and bank journal lines; the catalogues
// (10,000 products, 5,000 customers, 200 suppliers, 2,000 raw materials) do not
// grow with the years.

#include "data/Tables.h"

#include <QString>
#include <QStringList>

namespace bench {

inline constexpr int productCount = 10000;
inline constexpr int customerCount = 5000;
inline constexpr int supplierCount = 200;
inline constexpr int materialCount = 2000;

inline const QString edition22 = QStringLiteral("2.2");
inline const QString edition14 = QStringLiteral("1.4");
inline const QString edition12 = QStringLiteral("1.2");

// What an edition's data set stores differently. The older editions (1.4, 1.2)
// keep their item rows on one paper: nine-part sales items without a cost price,
// the empty rows and the total row stored after the items, returns of twelve parts
// with 分类, raw materials without colour, and 1,000 sales contracts a year in
// 订货单.
struct ShopShape {
    QString edition;
    int orderItemRows;    // an order holds half to all of them
    int purchaseItemRows; // a purchase holds 3 to all of them
    bool olderItems;
};

// The data set of the chosen edition (2.2 until one is chosen).
const ShopShape& shopShape();
// Chooses the edition's data set and its edition profile (the table layouts every
// function here follows). Tables open in the record database are left alone: the
// installation switches them (ShopInstallation.h).
void useShopEdition(const QString& edition);
// The table layouts of the chosen edition, in opening order.
const std::vector<data::TableLayout>& shopTables();

// The years of data: MANAGER_BENCH_YEARS, else 10.
int shopYears();
// The generated rows of the table of an alias at shopYears().
int rowCount(const QString& alias);

// The password of the table files that carry one.
inline const QString userTablePassword = QStringLiteral("bench-user-table-password");

// bench-cache/<years>y under the build folder, bench-cache/<years>y-<edition> for
// an older edition.
QString cacheFolder();
// <folder>/<table file>.edb
QString filePath(const QString& folder, const data::TableLayout& layout);

// Makes the cache unless a complete one is there.
void generateShopData();
// The cached table files of the aliases copied into folder, replacing any there.
void copyShopTables(const QString& folder, const QStringList& aliases);
// The aliases of every generated data table (all but the settings and the users).
QStringList shopDataAliases();
// A fresh copy of the cached tables of the aliases (all when empty) in
// cache/work-<name>.
QString freshShopCopy(const QString& name, const QStringList& aliases = {});

// The names the generated records use, by index: customer i, product i (0-based;
// product i is 产品 record i + 1, customer i is 客户 record i + 1).
struct ShopNames {
    static QString customerName(int i);
    static QString customerPhone(int i);
    static QString productColour(int i);
    static QString productName(int i);
    static QString productSpec(int i);
    static QString supplierName(int i);
    static QString materialName(int i);
    static QString materialSpec(int i);
    static QString date(int day); // days since the shop's first day
};

} // namespace bench
