#pragma once
// A busy shop's ten years in the edition 2.2 table layouts (100,000 sales slips
// of 6–12 items, 10,000 products, 300,000 stock movements, 50,000 receivable
// rows, 5,000 customers), generated once into a cache folder under the build
// folder and copied from there for each benchmark that writes.

#include "data/Tables.h"

#include <QString>
#include <QStringList>
#include <random>

namespace bench {

inline constexpr int orderCount = 100000;
inline constexpr int productCount = 10000;
inline constexpr int movementCount = 300000;
inline constexpr int receivableCount = 50000;
inline constexpr int customerCount = 5000;

// The password of the table files that carry one.
inline const QString userTablePassword = QStringLiteral("bench-user-table-password");

QString cacheFolder();
// <folder>/<table file>.edb
QString filePath(const QString& folder, const data::TableLayout& layout);

// Makes the cache unless a complete one is there.
void generateShopData();
// The cached table files of the aliases copied into folder, replacing any there.
void copyShopTables(const QString& folder, const QStringList& aliases);
// A new edition 2.2 installation in folder, with the templates of templateFolder,
// whose tables of the aliases are the shop's; the run directory points at it and
// its tables are open as after start-up. Ends the benchmark on failure.
void openShopInstallation(const QString& folder, const QString& templateFolder,
                          const QStringList& aliases);
// A fresh copy of every cached table in cache/work-<name>.
QString freshShopCopy(const QString& name);

// The names the generated records use, by index: customer i, product i (0-based;
// product i is 产品 record i + 1, customer i is 客户 record i + 1).
struct ShopNames {
    static QString customerName(int i);
    static QString customerPhone(int i);
    static QString productColour(int i);
    static QString productName(int i);
    static QString productSpec(int i);
    static QString date(int day); // days since the shop's first day
};

} // namespace bench
