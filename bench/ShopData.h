#pragma once
// A busy shop's years in the edition 2.2 table layouts, generated once per size
// into a cache folder under the build folder and copied from there for each
// benchmark. Ten years (the default; MANAGER_BENCH_YEARS sets another number)
// hold 100,000 sales slips of 6–12 items, 300,000 stock movements, 50,000
// receivable rows, 10,000 returns, 20,000 purchases with their 应付 rows, 50,000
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

// The years of data: MANAGER_BENCH_YEARS, else 10.
int shopYears();
// The generated rows of the table of an alias at shopYears().
int rowCount(const QString& alias);

// The password of the table files that carry one.
inline const QString userTablePassword = QStringLiteral("bench-user-table-password");

// bench-cache/<years>y under the build folder.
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
