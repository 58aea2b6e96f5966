// The record database against plain SQLite on the same files: a busy shop's ten
// years (100,000 sales slips, 10,000 products, 300,000 stock movements, 50,000
// receivable rows) in the edition 2.2 table layouts.
//
// Both sides run with the same durability: rollback journal, synchronous=FULL.
// The data is generated once into a cache folder under the build folder; the
// write benchmarks work on copies of it, one per side.

#include "data/Tables.h"
#include "platform/RecordDatabase.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sqlite3.h>

using platform::omitted;
using platform::PositionalValues;

namespace {

const QString cacheFolder = QStringLiteral(MANAGER_BENCH_CACHE_DIR);
const QString cacheMarker = QStringLiteral("complete-v1");
const QString userTablePassword = QStringLiteral("bench-user-table-password");

constexpr int orderCount = 100000;
constexpr int productCount = 10000;
constexpr int movementCount = 300000;
constexpr int receivableCount = 50000;
constexpr int customerCount = 5000;

const QString orders = data::alias::orders;
const QString customers = data::alias::customers;
const QString products = data::alias::products;
const QString movements = data::alias::stockMoves;
const QString receivables = data::alias::receivables;

QString filePath(const QString& folder, const data::TableLayout& layout) {
    return folder + QLatin1Char('/') + layout.file + QStringLiteral(".edb");
}

const data::TableLayout& layoutOf(const QString& alias) {
    const data::TableLayout* layout = data::findTableLayout(alias);
    if (layout == nullptr) {
        std::fprintf(stderr, "no layout for %s\n", qPrintable(alias));
        std::exit(1);
    }
    return *layout;
}

[[noreturn]] void die(const char* what, sqlite3* db) {
    std::fprintf(stderr, "%s: %s\n", what, db ? sqlite3_errmsg(db) : "");
    std::exit(1);
}

sqlite3* openPlain(const QString& path) {
    sqlite3* db = nullptr;
    // The same open flags and pragmas as the record database uses.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        die("open", db);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return db;
}

sqlite3_stmt* prepare(sqlite3* db, const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &statement, nullptr) != SQLITE_OK)
        die(text.constData(), db);
    return statement;
}

void execOrDie(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        die(sql, db);
}

QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

void bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (!value.isValid()) {
        sqlite3_bind_null(statement, index);
    } else if (value.typeId() == QMetaType::Double) {
        sqlite3_bind_double(statement, index, value.toDouble());
    } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        sqlite3_bind_int64(statement, index, value.toLongLong());
    } else {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
}

// INSERT of every field of a layout, in field order.
QString insertSql(const data::TableLayout& layout, const QString& schema = QStringLiteral("main")) {
    QString sql = QStringLiteral("INSERT INTO %1.records(deleted").arg(schema);
    for (const auto& field : layout.fields)
        sql += QLatin1Char(',') + quoted(field.name);
    sql += QStringLiteral(") VALUES(0");
    for (size_t i = 0; i < layout.fields.size(); ++i)
        sql += QStringLiteral(",?");
    return sql + QLatin1Char(')');
}

// ---------------------------------------------------------------------------
// The shop's data.

using Row = QHash<QString, QVariant>;

struct Shop {
    std::mt19937 random{20240601};
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    template <size_t n> QString pick(const char* const (&words)[n]) {
        return QString::fromUtf8(words[uniform(0, int(n) - 1)]);
    }

    static constexpr const char* surnames[] = {"王", "李", "张", "刘", "陈", "杨", "赵",
                                               "黄", "周", "吴", "徐", "孙", "胡", "朱",
                                               "高", "林", "何", "郭", "马", "罗"};
    static constexpr const char* givenNames[] = {"伟", "芳", "娜", "秀英", "敏",   "静", "丽",
                                                 "强", "磊", "军", "洋",   "勇",   "艳", "杰",
                                                 "娟", "涛", "明", "超",   "秀兰", "霞"};
    static constexpr const char* colours[] = {"黑色", "白色", "红色", "蓝色",
                                              "灰色", "米色", "咖啡", "藏青"};
    static constexpr const char* goods[] = {"运动鞋", "皮鞋",   "凉鞋",   "T恤",    "衬衫",
                                            "夹克",   "外套",   "牛仔裤", "休闲裤", "卫衣",
                                            "毛衣",   "羽绒服", "围巾",   "帽子"};
    static constexpr const char* streets[] = {"人民路", "解放路", "中山路",
                                              "建设路", "和平街", "新华街"};
    static constexpr const char* clerks[] = {"老板", "小王", "小李", "阿芳", "会计"};

    QString customerName(int i) const {
        return QString::fromUtf8(surnames[i % 20]) + QString::fromUtf8(givenNames[(i / 20) % 20]) +
               QString::number(i / 400);
    }
    QString customerPhone(int i) const {
        return QStringLiteral("1390%1").arg(i * 7919 % 10000000, 7, 10, QLatin1Char('0'));
    }
    QString productColour(int i) const { return QString::fromUtf8(colours[i % 8]); }
    QString productName(int i) const { return QString::fromUtf8(goods[(i / 8) % 14]); }
    QString productSpec(int i) const { return QStringLiteral("型号%1").arg(i / 112 + 1); }
    QString date(int day) const {
        const int year = 2014 + day / 365, month = day % 365 / 31 + 1,
                  dayOfMonth = day % 31 % 28 + 1;
        return QStringLiteral("%1年%2月%3日")
            .arg(year)
            .arg(month)
            .arg(dayOfMonth, 2, 10, QLatin1Char('0'));
    }

    Row setting(int) { return {{QStringLiteral("发票份数"), QStringLiteral("二等分")}}; }
    Row user(int) {
        return {{QStringLiteral("用户名"), QStringLiteral("老板")},
                {QStringLiteral("密码"), QStringLiteral("$argon2id$v=19$m=16384,t=2,p=1$...")},
                {QStringLiteral("权限"), QStringLiteral("管理员")}};
    }
    Row customer(int i) {
        return {{QStringLiteral("姓名"), customerName(i)},
                {QStringLiteral("联系电话"), customerPhone(i)},
                {QStringLiteral("地址"),
                 pick(streets) + QString::number(uniform(1, 300)) + QStringLiteral("号")},
                {QStringLiteral("账款数额"), double(-uniform(0, 200000)) / 100.0},
                {QStringLiteral("订单数量"), qint64(uniform(1, 60))},
                {QStringLiteral("最近日期"), date(uniform(0, 3649))}};
    }
    Row product(int i) {
        const double cost = uniform(1000, 50000) / 100.0;
        return {{QStringLiteral("产品颜色"), productColour(i)},
                {QStringLiteral("产品名称"), productName(i)},
                {QStringLiteral("规格型号"), productSpec(i)},
                {QStringLiteral("单件数量"), double(uniform(1, 24))},
                {QStringLiteral("单位"), QStringLiteral("件")},
                {QStringLiteral("数量"), double(uniform(0, 500))},
                {QStringLiteral("品名"), productName(i)},
                {QStringLiteral("销售价格"), QString::number(cost * 1.6, 'f', 2)},
                {QStringLiteral("成本价格"), QString::number(cost, 'f', 2)}};
    }
    Row movement(int i) {
        const int p = uniform(0, productCount - 1);
        const bool out = uniform(0, 3) != 0;
        const double quantity = uniform(1, 40);
        return {{QStringLiteral("产品颜色"), productColour(p)},
                {QStringLiteral("产品名称"), productName(p)},
                {QStringLiteral("规格型号"), productSpec(p)},
                {QStringLiteral("单件数量"), double(uniform(1, 24))},
                {QStringLiteral("出库数量"), out ? QVariant(quantity) : QVariant()},
                {QStringLiteral("入库数量"), out ? QVariant() : QVariant(quantity)},
                {QStringLiteral("库存"), double(uniform(0, 500))},
                {QStringLiteral("日期"), date(i * 3650 / movementCount)},
                {QStringLiteral("经手人"), pick(clerks)},
                {QStringLiteral("出入库"), out ? QStringLiteral("出库") : QStringLiteral("入库")},
                {QStringLiteral("备注"),
                 out ? QStringLiteral("销售出库") : QStringLiteral("采购入库")}};
    }
    Row receivable(int i) {
        const int c = uniform(0, customerCount - 1);
        const double amount = uniform(1000, 500000) / 100.0;
        return {{QStringLiteral("收款单编号"), double(20140101 + i) * 10000 + 1},
                {QStringLiteral("单据日期"), date(i * 3650 / receivableCount)},
                {QStringLiteral("客户名称"), customerName(c)},
                {QStringLiteral("联系电话"), customerPhone(c)},
                {QStringLiteral("单位名称"), pick(streets)},
                {QStringLiteral("经手人"), pick(clerks)},
                {QStringLiteral("订单金额"), amount},
                {QStringLiteral("账户余额"), -amount},
                {QStringLiteral("摘要"), QStringLiteral("销售") + customerName(c)},
                {QStringLiteral("借或贷"), QStringLiteral("借")}};
    }
    // One item row: the grid cells, each followed by a backslash, and the cost price.
    QString itemText(int p, int quantity) {
        const double price = uniform(1000, 80000) / 100.0;
        return QStringList({productColour(p), productName(p), productSpec(p),
                            QString::number(uniform(1, 24)), QString::number(quantity),
                            QStringLiteral("件"), QString::number(price, 'f', 2),
                            QString::number(price * quantity, 'f', 2), QString(),
                            QString::number(price / 1.6, 'f', 2)})
                   .join(QLatin1Char('\\')) +
               QLatin1Char('\\');
    }
    Row order(int i) {
        const int c = uniform(0, customerCount - 1);
        const int items = uniform(6, 12);
        const int day = i * 3650 / orderCount;
        Row row{{QStringLiteral("订单编号"), double(20140101 + day) * 10000 + i % 30 + 1},
                {QStringLiteral("姓名"), customerName(c)},
                {QStringLiteral("联系电话"), customerPhone(c)},
                {QStringLiteral("地址"), pick(streets)},
                {QStringLiteral("订单总价格"), uniform(1000, 900000) / 100.0},
                {QStringLiteral("订货日期"), date(day)},
                {QStringLiteral("经手人"), pick(clerks)},
                {QStringLiteral("项目13"), QString()},
                {QStringLiteral("单据类型"), QStringLiteral("销售单")},
                {QStringLiteral("单据份数"),
                 items > 6 ? QStringLiteral("二等分") : QStringLiteral("三等分")},
                {QStringLiteral("增值票"), QStringLiteral("未开税票")},
                {QStringLiteral("结算情况"),
                 uniform(0, 4) ? QStringLiteral("已结算") : QStringLiteral("未结算")}};
        for (int k = 1; k <= items; ++k)
            row.insert(QStringLiteral("项目%1").arg(k),
                       itemText(uniform(0, productCount - 1), uniform(1, 30)));
        for (int k = 2; k <= 6; ++k)
            row.insert(QStringLiteral("明细%1").arg(k), QString());
        return row;
    }
};

int rowsFor(const QString& alias) {
    if (alias == orders)
        return orderCount;
    if (alias == products)
        return productCount;
    if (alias == movements)
        return movementCount;
    if (alias == receivables)
        return receivableCount;
    if (alias == customers)
        return customerCount;
    if (alias == data::alias::settings || alias == data::alias::users)
        return 1;
    return 0;
}

Row rowFor(Shop& shop, const QString& alias, int i) {
    if (alias == orders)
        return shop.order(i);
    if (alias == products)
        return shop.product(i);
    if (alias == movements)
        return shop.movement(i);
    if (alias == receivables)
        return shop.receivable(i);
    if (alias == customers)
        return shop.customer(i);
    if (alias == data::alias::settings)
        return shop.setting(i);
    return shop.user(i);
}

void generateCache() {
    if (QFile::exists(cacheFolder + QLatin1Char('/') + cacheMarker))
        return;
    std::fprintf(stderr, "Generating the shop's data into %s ...\n", qPrintable(cacheFolder));
    QDir(cacheFolder).removeRecursively();
    QDir().mkpath(cacheFolder);
    Shop shop;
    for (const data::TableLayout& layout : data::edition22Tables()) {
        const QString path = filePath(cacheFolder, layout);
        if (!platform::createTableFile(path, layout.fields,
                                       layout.withPassword ? userTablePassword : QString()))
            die(qPrintable(platform::lastRecordError()), nullptr);
        sqlite3* db = openPlain(path);
        execOrDie(db, "BEGIN");
        sqlite3_stmt* insert = prepare(db, insertSql(layout));
        for (int i = 0, n = rowsFor(layout.alias); i < n; ++i) {
            const Row row = rowFor(shop, layout.alias, i);
            for (size_t f = 0; f < layout.fields.size(); ++f)
                bind(insert, int(f + 1), row.value(layout.fields[f].name));
            if (sqlite3_step(insert) != SQLITE_DONE)
                die("insert", db);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        execOrDie(db, "COMMIT");
        sqlite3_close(db);
    }
    QFile marker(cacheFolder + QLatin1Char('/') + cacheMarker);
    marker.open(QIODevice::WriteOnly);
}

// A fresh copy of the cache for the write benchmarks of one side.
QString freshCopy(const QString& name) {
    const QString folder = cacheFolder + QStringLiteral("/work-") + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const data::TableLayout& layout : data::edition22Tables())
        QFile::copy(filePath(cacheFolder, layout), filePath(folder, layout));
    return folder;
}

QString oursFolder;
QString plainFolder;

// ---------------------------------------------------------------------------
// Opening every table of the edition.

void openAllRecordDatabase(benchmark::State& state) {
    platform::closeAllTables();
    for (auto _ : state) {
        for (const data::TableLayout& layout : data::edition22Tables())
            if (!platform::openTable(filePath(cacheFolder, layout), layout.alias,
                                     layout.withPassword ? userTablePassword : QString()))
                die(qPrintable(platform::lastRecordError()), nullptr);
        state.PauseTiming();
        platform::closeAllTables();
        state.ResumeTiming();
    }
}

void openAllPlain(benchmark::State& state) {
    for (auto _ : state) {
        qint64 touched = 0;
        for (const data::TableLayout& layout : data::edition22Tables()) {
            sqlite3* db = openPlain(filePath(cacheFolder, layout));
            sqlite3_stmt* select = prepare(db, QStringLiteral("SELECT * FROM records ORDER BY id"));
            while (sqlite3_step(select) == SQLITE_ROW) {
                // Every value fetched, the cheapest way the API offers.
                for (int c = 0, n = sqlite3_column_count(select); c < n; ++c) {
                    sqlite3_value* value = sqlite3_column_value(select, c);
                    switch (sqlite3_value_type(value)) {
                    case SQLITE_INTEGER:
                        touched += sqlite3_value_int64(value);
                        break;
                    case SQLITE_FLOAT:
                        touched += qint64(sqlite3_value_double(value));
                        break;
                    case SQLITE_TEXT:
                        benchmark::DoNotOptimize(sqlite3_value_text(value));
                        touched += sqlite3_value_bytes(value);
                        break;
                    default:
                        break;
                    }
                }
            }
            sqlite3_finalize(select);
            sqlite3_close(db);
        }
        benchmark::DoNotOptimize(touched);
    }
}

// ---------------------------------------------------------------------------
// A full scan of 订单 for an item text that no slip holds.

const QString missingText = QStringLiteral("无此品名");
const QString firstItem = QStringLiteral("项目1");

void scanOrdersRecordDatabase(benchmark::State& state) {
    if (!platform::isTableOpen(orders) &&
        !platform::openTable(filePath(cacheFolder, layoutOf(orders)), orders))
        die("open 订单", nullptr);
    for (auto _ : state) {
        platform::selectTable(orders);
        platform::gotoFirstRecord();
        const bool found = platform::findRecord([](const platform::RecordView& record) {
            return record.field(firstItem).toString().contains(missingText);
        });
        benchmark::DoNotOptimize(found);
    }
    state.counters["records"] = orderCount;
}

void scanOrdersPlain(benchmark::State& state) {
    sqlite3* db = openPlain(filePath(cacheFolder, layoutOf(orders)));
    sqlite3_stmt* select = prepare(
        db, QStringLiteral(
                "SELECT id FROM records WHERE instr(\"项目1\", ?1) > 0 ORDER BY id LIMIT 1"));
    const QByteArray needle = missingText.toUtf8();
    sqlite3_bind_text(select, 1, needle.constData(), int(needle.size()), SQLITE_STATIC);
    for (auto _ : state) {
        const bool found = sqlite3_step(select) == SQLITE_ROW;
        sqlite3_reset(select);
        benchmark::DoNotOptimize(found);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
}

// ---------------------------------------------------------------------------
// 1,000 positional adds to 库记录, each stored on its own.

constexpr int addsPerRun = 1000;

PositionalValues movementValues(int i) {
    return {QStringLiteral("黑色"),
            QStringLiteral("运动鞋"),
            QStringLiteral("型号%1").arg(i % 90),
            12.0,
            omitted,
            double(i % 30 + 1),
            omitted,
            double(i % 500),
            QStringLiteral("2024年6月01日"),
            QStringLiteral("小王"),
            QStringLiteral("出库"),
            QStringLiteral("销售出库")};
}

void addsRecordDatabase(benchmark::State& state) {
    const data::TableLayout& layout = layoutOf(movements);
    platform::closeAllTables();
    if (!platform::openTable(filePath(oursFolder, layout), movements))
        die("open 库记录", nullptr);
    for (auto _ : state) {
        platform::selectTable(movements);
        for (int i = 0; i < addsPerRun; ++i)
            if (platform::addRecordPositional(movementValues(i)) != 1)
                die(qPrintable(platform::lastRecordError()), nullptr);
    }
    platform::closeAllTables();
}

void addsPlain(benchmark::State& state) {
    const data::TableLayout& layout = layoutOf(movements);
    sqlite3* db = openPlain(filePath(plainFolder, layout));
    sqlite3_stmt* insert = prepare(db, insertSql(layout));
    for (auto _ : state) {
        for (int i = 0; i < addsPerRun; ++i) {
            const PositionalValues values = movementValues(i);
            for (size_t f = 0; f < layout.fields.size(); ++f)
                bind(insert, int(f + 1), f < values.size() ? values[f].value() : QVariant());
            if (sqlite3_step(insert) != SQLITE_DONE)
                die("insert", db);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// ---------------------------------------------------------------------------
// The posting of one 12-row sales slip: the customer's balance, a receivable row,
// 12 products' stock with 12 movement rows, and the order.

constexpr int slipRows = 12;

struct Slip {
    int customer;
    int products[slipRows];
};

Slip slipNumber(int n) {
    Slip slip{n * 37 % customerCount + 1, {}};
    for (int r = 0; r < slipRows; ++r)
        slip.products[r] = (n * 101 + r * 769) % productCount + 1;
    return slip;
}

PositionalValues receivableValues(int n) {
    return {double(202406010000 + n),
            QStringLiteral("2024年6月01日"),
            QStringLiteral("王伟1"),
            QStringLiteral("13900000001"),
            QStringLiteral("人民路"),
            QStringLiteral("小王"),
            omitted,
            omitted,
            omitted,
            1234.5,
            -4321.0,
            QStringLiteral("销售王伟1"),
            QStringLiteral("借")};
}

PositionalValues orderValues(int n) {
    PositionalValues values = {double(202406010000 + n),
                               QStringLiteral("王伟1"),
                               QStringLiteral("13900000001"),
                               QStringLiteral("人民路"),
                               omitted,
                               1234.5,
                               QStringLiteral("2024年6月01日"),
                               QStringLiteral("小王")};
    for (int k = 0; k < 12; ++k)
        values.push_back(
            QStringLiteral("黑色\\运动鞋\\型号%1\\12\\3\\件\\88.00\\264.00\\\\55.00\\").arg(k));
    values.push_back(QStringLiteral("10"));
    values.push_back(QStringLiteral("销售单"));
    values.push_back(omitted);
    values.push_back(QStringLiteral("二等分"));
    for (int k = 0; k < 5; ++k)
        values.push_back(QString());
    values.push_back(QStringLiteral("未开税票"));
    values.push_back(QStringLiteral("未结算"));
    return values;
}

void postingRecordDatabase(benchmark::State& state) {
    platform::closeAllTables();
    for (const QString& alias : {customers, receivables, products, movements, orders})
        if (!platform::openTable(filePath(oursFolder, layoutOf(alias)), alias))
            die("open", nullptr);
    int n = 0;
    for (auto _ : state) {
        const Slip slip = slipNumber(++n);
        platform::Posting posting;
        bool ok = true;
        platform::selectTable(customers);
        platform::gotoRecord(slip.customer);
        ok &= platform::writeRecordPositional({omitted, omitted, omitted, -4321.0, qint64(n),
                                               QStringLiteral("2024年6月01日")}) == 1;
        platform::selectTable(receivables);
        ok &= platform::addRecordPositional(receivableValues(n)) == 1;
        for (int r = 0; r < slipRows; ++r) {
            platform::selectTable(products);
            platform::gotoRecord(slip.products[r]);
            const double stock = platform::readField(QStringLiteral("数量")).toDouble() - 3;
            ok &= platform::writeRecordPositional(
                      {omitted, omitted, omitted, omitted, omitted, stock}) == 1;
            platform::selectTable(movements);
            ok &= platform::addRecordPositional(movementValues(r)) == 1;
        }
        platform::selectTable(orders);
        ok &= platform::addRecordPositional(orderValues(n)) == 1;
        if (!ok || !posting.commit())
            die(qPrintable(platform::lastRecordError()), nullptr);
    }
    platform::closeAllTables();
}

void postingPlain(benchmark::State& state) {
    sqlite3* db = openPlain(filePath(plainFolder, layoutOf(customers)));
    const std::map<QString, QString> schemas = {{receivables, QStringLiteral("p1")},
                                                {products, QStringLiteral("p2")},
                                                {movements, QStringLiteral("p3")},
                                                {orders, QStringLiteral("p4")}};
    for (const auto& [alias, schema] : schemas) {
        sqlite3_stmt* attach = prepare(db, QStringLiteral("ATTACH ? AS ") + schema);
        const QByteArray path = filePath(plainFolder, layoutOf(alias)).toUtf8();
        sqlite3_bind_text(attach, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(attach) != SQLITE_DONE)
            die("attach", db);
        sqlite3_finalize(attach);
        execOrDie(db,
                  QStringLiteral("PRAGMA %1.synchronous=FULL").arg(schema).toUtf8().constData());
    }
    sqlite3_stmt* customer = prepare(
        db,
        QStringLiteral(
            "UPDATE main.records SET \"账款数额\"=?, \"订单数量\"=?, \"最近日期\"=? WHERE id=?"));
    sqlite3_stmt* receivable = prepare(db, insertSql(layoutOf(receivables), QStringLiteral("p1")));
    sqlite3_stmt* stockRead =
        prepare(db, QStringLiteral("SELECT \"数量\" FROM p2.records WHERE id=?"));
    sqlite3_stmt* product =
        prepare(db, QStringLiteral("UPDATE p2.records SET \"数量\"=? WHERE id=?"));
    sqlite3_stmt* movement = prepare(db, insertSql(layoutOf(movements), QStringLiteral("p3")));
    sqlite3_stmt* order = prepare(db, insertSql(layoutOf(orders), QStringLiteral("p4")));
    const auto run = [db](sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE)
            die("write", db);
        sqlite3_reset(statement);
    };
    const auto bindAll = [](sqlite3_stmt* statement, const PositionalValues& values,
                            size_t fields) {
        for (size_t f = 0; f < fields; ++f)
            bind(statement, int(f + 1),
                 f < values.size() && !values[f].isOmitted() ? values[f].value() : QVariant());
    };
    int n = 0;
    for (auto _ : state) {
        const Slip slip = slipNumber(++n);
        execOrDie(db, "BEGIN");
        bind(customer, 1, -4321.0);
        bind(customer, 2, qint64(n));
        bind(customer, 3, QStringLiteral("2024年6月01日"));
        sqlite3_bind_int64(customer, 4, slip.customer);
        run(customer);
        bindAll(receivable, receivableValues(n), layoutOf(receivables).fields.size());
        run(receivable);
        for (int r = 0; r < slipRows; ++r) {
            sqlite3_bind_int64(stockRead, 1, slip.products[r]);
            const double stock =
                sqlite3_step(stockRead) == SQLITE_ROW ? sqlite3_column_double(stockRead, 0) - 3 : 0;
            sqlite3_reset(stockRead);
            bind(product, 1, stock);
            sqlite3_bind_int64(product, 2, slip.products[r]);
            run(product);
            bindAll(movement, movementValues(r), layoutOf(movements).fields.size());
            run(movement);
        }
        bindAll(order, orderValues(n), layoutOf(orders).fields.size());
        run(order);
        execOrDie(db, "COMMIT");
    }
    for (sqlite3_stmt* statement : {customer, receivable, stockRead, product, movement, order})
        sqlite3_finalize(statement);
    sqlite3_close(db);
}

// ---------------------------------------------------------------------------
// Prints each measurement of the record database beside plain SQLite.

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The fastest repetition of each: other work on the machine only ever adds time.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            const bool isMin = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (isMin || (run.run_type == Run::RT_Iteration && times_.count(name) == 0))
                times_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                times_[name] = std::min(times_[name], run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios(const std::vector<std::pair<std::string, double>>& targets) const {
        std::printf("\n%-18s %14s %14s %8s %8s\n", "work", "RecordDatabase", "plain SQLite",
                    "ratio", "target");
        for (const auto& [work, target] : targets) {
            const auto ours = find(work + "/RecordDatabase");
            const auto plain = find(work + "/PlainSqlite");
            if (ours <= 0 || plain <= 0)
                continue;
            std::printf("%-18s %11.3f ms %11.3f ms %7.2fx %7s\n", work.c_str(), ours, plain,
                        ours / plain,
                        target > 0 ? (QByteArray::number(target, 'f', 1) + "x").constData() : "-");
        }
    }

private:
    double find(const std::string& prefix) const {
        for (const auto& [name, time] : times_)
            if (name.rfind(prefix, 0) == 0)
                return time;
        return 0;
    }
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    generateCache();
    oursFolder = freshCopy(QStringLiteral("ours"));
    plainFolder = freshCopy(QStringLiteral("plain"));

    // Each measurement is repeated, the repetitions of both sides interleaved, and
    // the ratio taken of the fastest repetitions.
    const auto minimum = [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    };
    const auto add = [&](const char* name, void (*function)(benchmark::State&), int iterations) {
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(true)
            ->ComputeStatistics("min", minimum);
    };
    add("OpenAllTables/RecordDatabase", openAllRecordDatabase, 3);
    add("OpenAllTables/PlainSqlite", openAllPlain, 3);
    add("ScanOrders/RecordDatabase", scanOrdersRecordDatabase, 20);
    add("ScanOrders/PlainSqlite", scanOrdersPlain, 20);
    add("Adds1000/RecordDatabase", addsRecordDatabase, 1);
    add("Adds1000/PlainSqlite", addsPlain, 1);
    add("PostingSlip/RecordDatabase", postingRecordDatabase, 100);
    add("PostingSlip/PlainSqlite", postingPlain, 100);

    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(
        {{"OpenAllTables", 1.5}, {"ScanOrders", 1.5}, {"Adds1000", 0}, {"PostingSlip", 1.5}});
    benchmark::Shutdown();
    platform::closeAllTables();
    return 0;
}
