#include "ShopData.h"

#include "PlainSqlite.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <cstdio>

namespace bench {

namespace {

const QString cacheMarker = QStringLiteral("complete-v1");

const QString orders = data::alias::orders;
const QString customers = data::alias::customers;
const QString products = data::alias::products;
const QString movements = data::alias::stockMoves;
const QString receivables = data::alias::receivables;

using Row = QHash<QString, QVariant>;

constexpr const char* surnames[] = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴",
                                    "徐", "孙", "胡", "朱", "高", "林", "何", "郭", "马", "罗"};
constexpr const char* givenNames[] = {"伟", "芳", "娜", "秀英", "敏",   "静", "丽",
                                      "强", "磊", "军", "洋",   "勇",   "艳", "杰",
                                      "娟", "涛", "明", "超",   "秀兰", "霞"};
constexpr const char* colours[] = {"黑色", "白色", "红色", "蓝色", "灰色", "米色", "咖啡", "藏青"};
constexpr const char* goods[] = {"运动鞋", "皮鞋",   "凉鞋", "T恤",  "衬衫",   "夹克", "外套",
                                 "牛仔裤", "休闲裤", "卫衣", "毛衣", "羽绒服", "围巾", "帽子"};
constexpr const char* streets[] = {"人民路", "解放路", "中山路", "建设路", "和平街", "新华街"};
constexpr const char* clerks[] = {"老板", "小王", "小李", "阿芳", "会计"};

// The generated records, drawn from one seeded sequence so every cache is the same.
class ShopGenerator : private ShopNames {
public:
    Row rowFor(const QString& alias, int i) {
        if (alias == orders)
            return order(i);
        if (alias == products)
            return product(i);
        if (alias == movements)
            return movement(i);
        if (alias == receivables)
            return receivable(i);
        if (alias == customers)
            return customer(i);
        if (alias == data::alias::settings)
            return setting();
        return user();
    }

private:
    std::mt19937 random_{20240601};
    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    template <size_t n> QString pick(const char* const (&words)[n]) {
        return QString::fromUtf8(words[uniform(0, int(n) - 1)]);
    }

    static Row setting() { return {{QStringLiteral("发票份数"), QStringLiteral("二等分")}}; }
    static Row user() {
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

void generateTable(ShopGenerator& shop, const data::TableLayout& layout) {
    const QString path = filePath(cacheFolder(), layout);
    if (!platform::createTableFile(path, layout.fields,
                                   layout.withPassword ? userTablePassword : QString()))
        dieWithRecordError(qPrintable(path));
    sqlite3* db = openPlain(path);
    execOrDie(db, "BEGIN");
    sqlite3_stmt* insert = prepare(db, insertSql(layout));
    for (int i = 0, n = rowsFor(layout.alias); i < n; ++i) {
        const Row row = shop.rowFor(layout.alias, i);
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

} // namespace

QString cacheFolder() {
    return QStringLiteral(MANAGER_BENCH_CACHE_DIR);
}

QString filePath(const QString& folder, const data::TableLayout& layout) {
    return folder + QLatin1Char('/') + layout.file + QStringLiteral(".edb");
}

QString ShopNames::customerName(int i) {
    return QString::fromUtf8(surnames[i % 20]) + QString::fromUtf8(givenNames[(i / 20) % 20]) +
           QString::number(i / 400);
}
QString ShopNames::customerPhone(int i) {
    return QStringLiteral("1390%1").arg(i * 7919 % 10000000, 7, 10, QLatin1Char('0'));
}
QString ShopNames::productColour(int i) {
    return QString::fromUtf8(colours[i % 8]);
}
QString ShopNames::productName(int i) {
    return QString::fromUtf8(goods[(i / 8) % 14]);
}
QString ShopNames::productSpec(int i) {
    return QStringLiteral("型号%1").arg(i / 112 + 1);
}
QString ShopNames::date(int day) {
    const int year = 2014 + day / 365, month = day % 365 / 31 + 1, dayOfMonth = day % 31 % 28 + 1;
    return QStringLiteral("%1年%2月%3日")
        .arg(year)
        .arg(month)
        .arg(dayOfMonth, 2, 10, QLatin1Char('0'));
}

void generateShopData() {
    const QString folder = cacheFolder();
    if (QFile::exists(folder + QLatin1Char('/') + cacheMarker))
        return;
    std::fprintf(stderr, "Generating the shop's data into %s ...\n", qPrintable(folder));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    ShopGenerator shop;
    for (const data::TableLayout& layout : data::edition22Tables())
        generateTable(shop, layout);
    QFile marker(folder + QLatin1Char('/') + cacheMarker);
    if (!marker.open(QIODevice::WriteOnly))
        die("cannot mark the cache complete");
}

void copyShopTables(const QString& folder, const QStringList& aliases) {
    QDir().mkpath(folder);
    for (const QString& alias : aliases) {
        const data::TableLayout& layout = layoutOf(alias);
        QFile::remove(filePath(folder, layout));
        if (!QFile::copy(filePath(cacheFolder(), layout), filePath(folder, layout)))
            die(qPrintable(QStringLiteral("cannot copy %1").arg(layout.file)));
    }
}

void openShopInstallation(const QString& folder, const QString& templateFolder,
                          const QStringList& aliases) {
    data::InstallationRequest request;
    request.directory = folder;
    request.adminName = QStringLiteral("老板");
    request.adminPassword = QStringLiteral("bench-admin-1");
    request.templateSourceDirectory = templateFolder;
    QString error;
    if (!data::createInstallation(request, &error))
        die(qPrintable(error));
    copyShopTables(folder + QStringLiteral("/sover"), aliases);
    platform::setRunDirectory(folder);
    data::resetProgram();
    data::openAllTables(folder);
    data::loadSettings();
}

QString freshShopCopy(const QString& name) {
    const QString folder = cacheFolder() + QStringLiteral("/work-") + name;
    QDir(folder).removeRecursively();
    QStringList aliases;
    for (const data::TableLayout& layout : data::edition22Tables())
        aliases << layout.alias;
    copyShopTables(folder, aliases);
    return folder;
}

} // namespace bench
