/*
 * Builds the benchmark's shop tables as SQLite files, once per edition and number of years, and
 * hands out copies of them. useShopEdition picks the row shape and the edition profile together,
 * and must come first because row counts, folder names and table layouts all follow from that
 * shared choice. generateShopData then walks the profile's tables, looks up a recipe for each and
 * inserts the rows that ShopGenerator makes from seeded random draws. Names, phones and dates are
 * computed from a plain number, so rows in different tables can point at the same customer or
 * product without a lookup. copyShopTables and freshShopCopy work from the finished cache.
 */
#include "ShopData.h"

#include "PlainSqlite.h"
#include "data/EditionProfile.h"
#include "platform/RecordDatabase.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <cstdio>
#include <random>

namespace bench {

namespace {

// v2: the returns, purchases, payables, suppliers, raw materials and journal
// joined the tables of v1, whose rows stay as they were.
const QString cacheMarker = QStringLiteral("complete-v2");
// Leap days are not modelled: the day count here and the year step in ShopNames::date both use
// years of 365 days, so the two must change together.
constexpr int daysPerYear = 365;

// The data sets by edition: 2.2's first, in its own folder; the older editions'
// in folders named after them.
const ShopShape shopShapes[] = {
    {edition22, 12, 12, false},
    {edition14, 6, 6, true},
    {edition12, 10, 6, true},
};

// Returns a reference to the pointer itself, so useShopEdition can assign through it. Until then
// the first entry, 2.2, is in force.
const ShopShape*& chosenShape() {
    static const ShopShape* shape = &shopShapes[0];
    return shape;
}

using Row = QHash<QString, QVariant>;

// ShopNames indexes the lists with fixed moduli: 20 surnames, 20 given names, 8 colours, 14 goods,
// 8 cities, 5 trades and 8 materials. A shortened list would be read past its end, and an added
// word would not be reached until the modulus there is changed too.
constexpr const char* surnames[] = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴",
                                    "徐", "孙", "胡", "朱", "高", "林", "何", "郭", "马", "罗"};
constexpr const char* givenNames[] = {"伟", "芳", "娜", "秀英", "敏",   "静", "丽",
                                      "强", "磊", "军", "洋",   "勇",   "艳", "杰",
                                      "娟", "涛", "明", "超",   "秀兰", "霞"};
constexpr const char* colours[] = {"黑色", "白色", "红色", "蓝色", "灰色", "米色", "咖啡", "藏青"};
constexpr const char* goods[] = {"运动鞋", "皮鞋",   "凉鞋", "T恤",  "衬衫",   "夹克", "外套",
                                 "牛仔裤", "休闲裤", "卫衣", "毛衣", "羽绒服", "围巾", "帽子"};
// Streets and clerks are reached only through pick, which takes the length from the array. A
// changed length still alters the generated rows, because it changes the range of the draw.
constexpr const char* streets[] = {"人民路", "解放路", "中山路", "建设路", "和平街", "新华街"};
constexpr const char* clerks[] = {"老板", "小王", "小李", "阿芳", "会计"};
constexpr const char* cities[] = {"温州", "泉州", "东莞", "广州", "莆田", "成都", "杭州", "义乌"};
constexpr const char* trades[] = {"鞋材厂", "皮革厂", "鞋底厂", "纺织厂", "五金厂"};
constexpr const char* materials[] = {"牛皮",   "羊皮", "PU革", "网布",
                                     "橡胶底", "鞋带", "胶水", "线"};

// With ten years this is 3650; the days of the data are numbered from 0 to one less.
int shopDays() {
    return daysPerYear * shopYears();
}

// The day of row i of count rows spread evenly over the shop's days.
int spreadDay(int i, int count) {
    // The product is taken in 64 bits: 600000 rows over 7300 days (20 years) already exceed an
    // int. Row 50000 of 100000 over 3650 days falls on day 1825. As i stays below count, the
    // result stays below shopDays.
    return int(qint64(i) * shopDays() / count);
}

// Puts the day in front of a four-digit serial: day 3, serial 2 gives 201401040002. The serial
// must stay below 10000 or it runs into the next day's numbers. Values of this size are exact in a
// double.
double numberOfDay(int day, int serial) {
    return double(20140101 + day) * 10000 + serial;
}

// The older editions' item texts: a sale's nine cells, a return's twelve; a return
// has ten rows.
constexpr int olderSaleParts = 9;
// Both part counts must equal the number of cells that saleItemText and olderReturnItemText write,
// or empty rows would have another width than filled ones.
constexpr int olderReturnParts = 12;
constexpr int olderReturnRows = 10;

// The rest of a slip's rows after its items, as the older editions store them: each
// empty row a backslash per cell, then the total row in words.
void storeEmptyRowsAndTotal(QHash<QString, QVariant>& row, int items, int rows, int parts) {
    // Starts after the last filled row, so a full slip gets no empty rows. With 4 items on six
    // rows, 项目5 and 项目6 become nine backslashes each and the total goes to 项目7.
    for (int k = items + 1; k <= rows; ++k)
        row.insert(QStringLiteral("项目%1").arg(k), QString(parts, QLatin1Char('\\')));
    // The label is the first part, so one backslash fewer follows it than in an empty row. No
    // amount is written into the row.
    row.insert(QStringLiteral("项目%1").arg(rows + 1),
               QStringLiteral("合计（大写）：") + QString(parts - 1, QLatin1Char('\\')));
}

// The generated records. The tables of the first cache draw from one seeded
// sequence in table order, so their rows stay the same; each later table draws
// from a sequence of its own.
class ShopGenerator : private ShopNames {
public:
    // One seed repeats the same rows with the same standard library. The engine's numbers are
    // fixed by the C++ standard, but how uniform_int_distribution maps them to a range is left to
    // the library.
    explicit ShopGenerator(unsigned seed) : random_(seed) {}

    // The row makers are static and take the generator as an argument, so that each fits the plain
    // function pointer in TableRecipe. They return values keyed by field name: generateTable binds
    // an empty QVariant for a field they leave out and ignores a key the layout does not have.
    static Row setting(ShopGenerator&, int) {
        return {{QStringLiteral("发票份数"), QStringLiteral("二等分")}};
    }
    static Row user(ShopGenerator&, int) {
        return {{QStringLiteral("用户名"), QStringLiteral("老板")},
                {QStringLiteral("密码"), QStringLiteral("$argon2id$v=19$m=16384,t=2,p=1$...")},
                {QStringLiteral("权限"), QStringLiteral("管理员")}};
    }
    // Name and phone come from i alone, which is how orders, returns and receivables name an
    // existing customer by drawing a number. The account amount is zero or negative, down to
    // -2000.00.
    static Row customer(ShopGenerator& g, int i) {
        return {{QStringLiteral("姓名"), customerName(i)},
                {QStringLiteral("联系电话"), customerPhone(i)},
                {QStringLiteral("地址"),
                 g.pick(streets) + QString::number(g.uniform(1, 300)) + QStringLiteral("号")},
                {QStringLiteral("账款数额"), double(-g.uniform(0, 200000)) / 100.0},
                {QStringLiteral("订单数量"), qint64(g.uniform(1, 60))},
                {QStringLiteral("最近日期"), date(g.uniform(0, shopDays() - 1))}};
    }
    // The colour, name and model together identify product i, and other tables rebuild them from
    // the number. Both prices are stored as text with two decimals, the sale price at 1.6 times
    // the cost: 100.00 gives 160.00.
    static Row product(ShopGenerator& g, int i) {
        const double cost = g.uniform(1000, 50000) / 100.0;
        return {{QStringLiteral("产品颜色"), productColour(i)},
                {QStringLiteral("产品名称"), productName(i)},
                {QStringLiteral("规格型号"), productSpec(i)},
                {QStringLiteral("单件数量"), double(g.uniform(1, 24))},
                {QStringLiteral("单位"), QStringLiteral("件")},
                {QStringLiteral("数量"), double(g.uniform(0, 500))},
                {QStringLiteral("品名"), productName(i)},
                {QStringLiteral("销售价格"), QString::number(cost * 1.6, 'f', 2)},
                {QStringLiteral("成本价格"), QString::number(cost, 'f', 2)}};
    }
    static Row movement(ShopGenerator& g, int i) {
        const int p = g.uniform(0, productCount - 1);
        // Draws 1, 2 and 3 of 0 to 3 mean out, so about three movements in four leave the stock.
        const bool out = g.uniform(0, 3) != 0;
        // The quantity goes into one of the two quantity columns and the other stays null. The
        // stock figure in the row is a separate draw, not a running balance of the movements.
        const double quantity = g.uniform(1, 40);
        return {{QStringLiteral("产品颜色"), productColour(p)},
                {QStringLiteral("产品名称"), productName(p)},
                {QStringLiteral("规格型号"), productSpec(p)},
                {QStringLiteral("单件数量"), double(g.uniform(1, 24))},
                {QStringLiteral("出库数量"), out ? QVariant(quantity) : QVariant()},
                {QStringLiteral("入库数量"), out ? QVariant() : QVariant(quantity)},
                {QStringLiteral("库存"), double(g.uniform(0, 500))},
                {QStringLiteral("日期"), date(spreadDay(i, rowCount(data::alias::stockMoves)))},
                {QStringLiteral("经手人"), g.pick(clerks)},
                {QStringLiteral("出入库"), out ? QStringLiteral("出库") : QStringLiteral("入库")},
                {QStringLiteral("备注"),
                 out ? QStringLiteral("销售出库") : QStringLiteral("采购入库")}};
    }
    static Row receivable(ShopGenerator& g, int i) {
        const int c = g.uniform(0, customerCount - 1);
        // The receipt number below counts up from the row number, not from the document's day: row
        // 0 gets 201401010001 and each later row 10000 more, so no two receipts share one. The
        // balance is the amount with its sign turned.
        const double amount = g.uniform(1000, 500000) / 100.0;
        return {
            {QStringLiteral("收款单编号"), double(20140101 + i) * 10000 + 1},
            {QStringLiteral("单据日期"), date(spreadDay(i, rowCount(data::alias::receivables)))},
            {QStringLiteral("客户名称"), customerName(c)},
            {QStringLiteral("联系电话"), customerPhone(c)},
            {QStringLiteral("单位名称"), g.pick(streets)},
            {QStringLiteral("经手人"), g.pick(clerks)},
            {QStringLiteral("订单金额"), amount},
            {QStringLiteral("账户余额"), -amount},
            {QStringLiteral("摘要"), QStringLiteral("销售") + customerName(c)},
            {QStringLiteral("借或贷"), QStringLiteral("借")}};
    }
    // Half to all of the edition's item rows; the older editions store the empty
    // rows and the total row after them and keep no paper word.
    static Row order(ShopGenerator& g, int i) {
        const ShopShape& shape = shopShape();
        const int c = g.uniform(0, customerCount - 1);
        // Gives 6 to 12 items for 2.2, 3 to 6 for 1.4 and 5 to 10 for 1.2.
        const int items = g.uniform(shape.orderItemRows / 2, shape.orderItemRows);
        // 10000 orders a year put at most 28 on one day, so the serial i % 30 + 1 does not repeat
        // within a day and order numbers stay unique. More than 30 orders a day would need a
        // longer serial cycle.
        const int day = spreadDay(i, rowCount(data::alias::orders));
        // The order total is a draw of its own and does not add up the item rows. About four
        // orders in five are settled.
        Row row{{QStringLiteral("订单编号"), numberOfDay(day, i % 30 + 1)},
                {QStringLiteral("姓名"), customerName(c)},
                {QStringLiteral("联系电话"), customerPhone(c)},
                {QStringLiteral("地址"), g.pick(streets)},
                {QStringLiteral("订单总价格"), g.uniform(1000, 900000) / 100.0},
                {QStringLiteral("订货日期"), date(day)},
                {QStringLiteral("经手人"), g.pick(clerks)},
                {QStringLiteral("项目13"), QString()},
                {QStringLiteral("单据类型"), QStringLiteral("销售单")},
                {QStringLiteral("单据份数"),
                 items > 6 ? QStringLiteral("二等分") : QStringLiteral("三等分")},
                {QStringLiteral("增值票"), QStringLiteral("未开税票")},
                {QStringLiteral("结算情况"),
                 g.uniform(0, 4) ? QStringLiteral("已结算") : QStringLiteral("未结算")}};
        // These draws come from the sequence shared by the first tables. An added, dropped or
        // moved draw changes the rest of the orders and the shared tables generated after them.
        for (int k = 1; k <= items; ++k)
            row.insert(QStringLiteral("项目%1").arg(k),
                       g.saleItemText(g.uniform(0, productCount - 1), g.uniform(1, 30)));
        if (shape.olderItems)
            storeEmptyRowsAndTotal(row, items, shape.orderItemRows, olderSaleParts);
        // 2.2 begins at 明细2 and leaves 明细1 out; the older editions get all six.
        for (int k = shape.olderItems ? 1 : 2; k <= 6; ++k)
            row.insert(QStringLiteral("明细%1").arg(k), QString());
        return row;
    }
    // One return for every ten sales, half of them restocked, one in 50 voided.
    static Row returned(ShopGenerator& g, int i) {
        const int c = g.uniform(0, customerCount - 1);
        const int items = g.uniform(1, 3);
        // 1000 returns a year make at most three a day, so the serial i % 3 + 1 keeps return
        // numbers unique.
        const int day = spreadDay(i, rowCount(data::alias::returns));
        // Summed up through the reference as the item rows are made, so the total price can only
        // be stored after the loop over the rows.
        double total = 0;
        Row row{{QStringLiteral("订单编号"), numberOfDay(day, i % 3 + 1)},
                {QStringLiteral("姓名"), customerName(c)},
                {QStringLiteral("联系电话"), customerPhone(c)},
                {QStringLiteral("地址"), g.pick(streets)},
                {QStringLiteral("订货日期"), date(day)},
                {QStringLiteral("经手人"), g.pick(clerks)},
                {QStringLiteral("单据类型"), QStringLiteral("退货单")},
                {QStringLiteral("订单状态"), i % 50 == 0 ? QStringLiteral("已作废") : QString()},
                {QStringLiteral("单据份数"), QStringLiteral("二等分")},
                {QStringLiteral("退货处理"),
                 i % 2 ? QStringLiteral("入库") : QStringLiteral("不入库")}};
        // All 13 fields are filled first, those past the items with an empty string.
        for (int k = 1; k <= 13; ++k)
            row.insert(QStringLiteral("项目%1").arg(k),
                       k <= items ? g.returnRowText(total) : QString());
        // Must follow the loop above: insert replaces what is there, so in the older editions'
        // ten-row returns the fields after the items up to 项目10 become backslashes and 项目11 the
        // total row, while 项目12 and 项目13 keep the empty string.
        if (shopShape().olderItems)
            storeEmptyRowsAndTotal(row, items, olderReturnRows, olderReturnParts);
        for (int k = shopShape().olderItems ? 1 : 2; k <= 6; ++k)
            row.insert(QStringLiteral("明细%1").arg(k), QString());
        row.insert(QStringLiteral("订单总价格"), total);
        return row;
    }
    // The address begins with the same city as the supplier's name, since both use i % 8. The
    // phone is padded to seven digits after the prefix: supplier 3 gives 23721 and so 05770023721.
    static Row supplier(ShopGenerator& g, int i) {
        return {{QStringLiteral("供方名称"), supplierName(i)},
                {QStringLiteral("供方地址"), QString::fromUtf8(cities[i % 8]) + g.pick(streets)},
                {QStringLiteral("供方电话"),
                 QStringLiteral("0577%1").arg(i * 7907 % 10000000, 7, 10, QLatin1Char('0'))},
                {QStringLiteral("供方传真"), QString()},
                {QStringLiteral("账款数量"), double(-g.uniform(0, 500000)) / 100.0}};
    }
    // Two purchases a working day, four in five of finished goods.
    static Row purchase(ShopGenerator& g, int i) {
        const int s = g.uniform(0, supplierCount - 1);
        // Three rows up to the full paper, which is 12 rows for 2.2 and 6 for the older editions.
        const int items = g.uniform(3, shopShape().purchaseItemRows);
        // 2000 purchases a year make at most six a day, which the serial i % 6 + 1 just covers
        // without repeating a number.
        const int day = spreadDay(i, rowCount(data::alias::purchases));
        const bool products = g.uniform(0, 4) != 0;
        // purchaseItemText adds each row's amount to this, so the 合计 field is stored after the
        // rows. The arrival date, up to seven days after the purchase, may fall past the last shop
        // day; date simply counts on.
        double total = 0;
        Row row{{QStringLiteral("采购单编号"), numberOfDay(day, i % 6 + 1)},
                {QStringLiteral("单据日期"), date(day)},
                {QStringLiteral("到货日期"), date(day + g.uniform(0, 7))},
                {QStringLiteral("需方名称"), QStringLiteral("本厂")},
                {QStringLiteral("供方名称"), supplierName(s)},
                {QStringLiteral("供方地址"), QString::fromUtf8(cities[s % 8])},
                {QStringLiteral("经手人"), g.pick(clerks)},
                {QStringLiteral("状态"), QString()},
                {QStringLiteral("采购物品"),
                 products ? QStringLiteral("成品") : QStringLiteral("原料")},
                {QStringLiteral("单据份数"), QStringLiteral("二等分")},
                {QStringLiteral("结算情况"),
                 g.uniform(0, 4) ? QStringLiteral("已结算") : QStringLiteral("未结算")}};
        // The older editions store every row of their one paper, an empty one as
        // eight backslashes.
        const QString emptyRow = shopShape().olderItems ? QString(8, QLatin1Char('\\')) : QString();
        for (int k = 1; k <= shopShape().purchaseItemRows; ++k)
            row.insert(QStringLiteral("产品%1").arg(k),
                       k <= items ? g.purchaseItemText(products, total) : emptyRow);
        row.insert(QStringLiteral("合计"), total);
        return row;
    }
    static Row payable(ShopGenerator& g, int i) {
        const int s = g.uniform(0, supplierCount - 1);
        // Purchases and payables have the same row count and serial rule, so payable i carries the
        // day and number of purchase i. Supplier and amount are drawn separately and do not match
        // that purchase.
        const int day = spreadDay(i, rowCount(data::alias::payables));
        const double amount = g.uniform(10000, 2000000) / 100.0;
        return {{QStringLiteral("付款单编号"), numberOfDay(day, i % 6 + 1)},
                {QStringLiteral("单据日期"), date(day)},
                {QStringLiteral("供方名称"), supplierName(s)},
                {QStringLiteral("经手人"), g.pick(clerks)},
                {QStringLiteral("采购金额"), amount},
                {QStringLiteral("账户余额"), -amount},
                {QStringLiteral("摘要"), QStringLiteral("购") + g.pick(goods)},
                {QStringLiteral("借或贷"), QStringLiteral("贷")}};
    }
    // The older editions' sales contracts: up to six goods lines of six parts.
    static Row contract(ShopGenerator& g, int i) {
        const int c = g.uniform(0, customerCount - 1);
        // One to six lines are filled; the rest of the six fields hold bare backslashes.
        const int lines = g.uniform(1, 6);
        const int day = spreadDay(i, rowCount(data::alias::contracts));
        // Both sums grow through references inside contractLineText and are stored after the loop.
        double pieces = 0;
        double total = 0;
        Row row{{QStringLiteral("甲方名称"), QStringLiteral("本厂")},
                {QStringLiteral("签订时间"), date(day)},
                {QStringLiteral("交货时间"), date(day + g.uniform(7, 60))},
                {QStringLiteral("需方名称"), customerName(c)},
                {QStringLiteral("需方地址"), g.pick(streets)},
                {QStringLiteral("需方电话"), customerPhone(c)},
                {QStringLiteral("需方传真"), QString()},
                {QStringLiteral("合同状态"), QString()},
                {QStringLiteral("合同编号"), double(i + 1)}};
        for (int k = 1; k <= 6; ++k)
            row.insert(QStringLiteral("项目%1").arg(k), k <= lines
                                                            ? g.contractLineText(pieces, total)
                                                            : QString(6, QLatin1Char('\\')));
        row.insert(QStringLiteral("合计数量"), pieces);
        row.insert(QStringLiteral("总价格"), total);
        return row;
    }
    // Draws nothing: name and size come from the number and the stock is the same 500 for each
    // material.
    static Row material(ShopGenerator&, int i) {
        return {{QStringLiteral("原料名称"), materialName(i)},
                {QStringLiteral("规格型号"), materialSpec(i)},
                {QStringLiteral("颜色"), QStringLiteral("黑")},
                {QStringLiteral("单位"), QStringLiteral("米")},
                {QStringLiteral("数量"), 500.0}};
    }
    // The workshop's issues, about 14 a day.
    static Row materialMove(ShopGenerator& g, int i) {
        // Draws an existing material by number. The remaining quantity below is a separate draw
        // and does not follow from the issues before it.
        const int m = g.uniform(0, materialCount - 1);
        return {
            {QStringLiteral("原料名称"), materialName(m)},
            {QStringLiteral("原料型号"), materialSpec(m)},
            {QStringLiteral("颜色"), QStringLiteral("黑")},
            {QStringLiteral("单位"), QStringLiteral("米")},
            {QStringLiteral("出库数量"), double(g.uniform(1, 20))},
            {QStringLiteral("剩余数量"), double(g.uniform(0, 500))},
            {QStringLiteral("记录日期"), date(spreadDay(i, rowCount(data::alias::materialMoves)))},
            {QStringLiteral("经手人"), QStringLiteral("库管")},
            {QStringLiteral("出入库"), QStringLiteral("出库")},
            {QStringLiteral("备注"), QStringLiteral("生产出库")}};
    }
    // Receipts, payments and transfers on the cash account and the bank account.
    static Row journalLine(ShopGenerator& g, int i) {
        // Two lines in three are receipts. The account alternates with i % 2, so over six lines
        // both accounts get receipts and payments. The amount fills one of the two columns, and
        // the balance is a plain count from 10000, not a sum of the lines.
        const bool income = i % 3 != 0;
        const double amount = g.uniform(1000, 500000) / 100.0;
        return {{QStringLiteral("账户名称"),
                 i % 2 ? QStringLiteral("工商银行") : QStringLiteral("现金")},
                {QStringLiteral("单据日期"), date(spreadDay(i, rowCount(data::alias::journal)))},
                {QStringLiteral("单据编号"), double(20140101 + i) * 1000 + 1},
                {QStringLiteral("摘要"), (income ? QStringLiteral("收") : QStringLiteral("付")) +
                                             customerName(g.uniform(0, customerCount - 1)) +
                                             QStringLiteral("款")},
                {QStringLiteral("收入款项"), income ? QVariant(amount) : QVariant()},
                {QStringLiteral("支出款项"), income ? QVariant() : QVariant(amount)},
                {QStringLiteral("借或贷"), QStringLiteral("借")},
                {QStringLiteral("余额"), 10000.0 + i}};
    }
    // The recipe asks for two rows, so i is 0 or 1. The names must stay the two that journalLine
    // writes, or its lines would belong to no account.
    static Row accountBalance(ShopGenerator&, int i) {
        return {
            {QStringLiteral("账户名称"), i ? QStringLiteral("工商银行") : QStringLiteral("现金")},
            {QStringLiteral("账户余额"), i ? 90000.0 : 5000.0}};
    }

private:
    std::mt19937 random_;
    // Both ends are included and low must not exceed high. The distribution is made anew for each
    // draw, so the engine is the only state carried from one draw to the next.
    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    // The array's length is deduced, so a draw stays within the list whatever its size. A pointer
    // instead of an array would not compile.
    template <size_t n> QString pick(const char* const (&words)[n]) {
        return QString::fromUtf8(words[uniform(0, int(n) - 1)]);
    }

    // A sales item row: the grid cells, each followed by a backslash, and the cost
    // price; the older editions' nine cells hold the pieces in place of the unit and
    // no cost price.
    QString saleItemText(int p, int quantity) {
        // Draws in cents: 10.00 to 800.00. It is independent of the price in the product table.
        const double price = uniform(1000, 80000) / 100.0;
        const int perPack = uniform(1, 24);
        // The older amount counts pieces, the newer one only the quantity. With 12 per pack,
        // quantity 3 and price 10.00 the older row says 36 pieces and 360.00, the 2.2 row 30.00.
        if (shopShape().olderItems)
            return QStringList({productColour(p), productName(p), productSpec(p),
                                QString::number(perPack), QString::number(quantity),
                                QString::number(perPack * quantity), QString::number(price, 'f', 2),
                                QString::number(price * perPack * quantity, 'f', 2), QString()})
                       .join(QLatin1Char('\\')) +
                   QLatin1Char('\\');
        // The last cell turns the 1.6 mark-up of product() round: a price of 160.00 gives a cost
        // of 100.00.
        return QStringList({productColour(p), productName(p), productSpec(p),
                            QString::number(perPack), QString::number(quantity),
                            QStringLiteral("件"), QString::number(price, 'f', 2),
                            QString::number(price * quantity, 'f', 2), QString(),
                            QString::number(price / 1.6, 'f', 2)})
                   .join(QLatin1Char('\\')) +
               QLatin1Char('\\');
    }
    // Keeps the caller free of the edition: either way one row's text comes back and its amount is
    // added to total.
    QString returnRowText(double& total) {
        return shopShape().olderItems ? olderReturnItemText(total)
                                      : returnItemText(uniform(0, productCount - 1), total);
    }
    // An older edition's return row: 分类 (one in five raw material), the key,
    // 单件数量, 件数, 总数量, 单价, 折扣, 折后单价, 金额 and an empty remark.
    QString olderReturnItemText(double& total) {
        const bool material = uniform(0, 4) == 0;
        const int i = uniform(0, (material ? materialCount : productCount) - 1);
        // A material has no colour, so an empty first cell keeps the key at three cells and the
        // whole row at the twelve of olderReturnParts.
        const QStringList key = material
                                    ? QStringList{QString(), materialName(i), materialSpec(i)}
                                    : QStringList{productColour(i), productName(i), productSpec(i)};
        const int perPack = uniform(1, 12);
        const int packs = uniform(1, 3);
        const double price = uniform(1000, 80000) / 100.0;
        // The discount cell is the fixed 1, so the discounted price repeats the price and the
        // amount needs no further factor.
        const double amount = price * perPack * packs;
        total += amount;
        return (QStringList{material ? QStringLiteral("原料") : QStringLiteral("成品")} + key +
                QStringList{QString::number(perPack), QString::number(packs),
                            QString::number(perPack * packs), QString::number(price, 'f', 2),
                            QStringLiteral("1"), QString::number(price, 'f', 2),
                            QString::number(amount, 'f', 2), QString()})
                   .join(QLatin1Char('\\')) +
               QLatin1Char('\\');
    }
    // A contract line: 品名, 规格, 单位, 数量, 单价, 金额.
    QString contractLineText(double& pieces, double& total) {
        const int p = uniform(0, productCount - 1);
        const int quantity = uniform(10, 300);
        const double price = uniform(1000, 80000) / 100.0;
        // Adds to both of the contract's sums, which the caller starts at zero.
        pieces += quantity;
        total += price * quantity;
        // Unlike the item rows, the parts are only joined, with no backslash after the last one.
        return QStringList{productName(p),
                           productSpec(p),
                           QStringLiteral("双"),
                           QString::number(quantity),
                           QString::number(price, 'f', 2),
                           QString::number(price * quantity, 'f', 2)}
            .join(QLatin1Char('\\'));
    }
    // A return row: key, 单件数量, 件数, 数量, 单价, 金额 and an empty remark.
    QString returnItemText(int p, double& total) {
        // Example: 6 per pack, 2 packs at 15.50 give 12 pieces and 186.00, which is also added to
        // total.
        const int perPack = uniform(1, 12);
        const int packs = uniform(1, 3);
        const double price = uniform(1000, 80000) / 100.0;
        const double amount = price * perPack * packs;
        total += amount;
        return QStringList({productColour(p), productName(p), productSpec(p),
                            QString::number(perPack), QString::number(packs),
                            QString::number(perPack * packs), QString::number(price, 'f', 2),
                            QString::number(amount, 'f', 2), QString()})
                   .join(QLatin1Char('\\')) +
               QLatin1Char('\\');
    }
    // A purchase row: key, 单位, 数量, 单价, 合计金额 and an empty remark.
    QString purchaseItemText(bool product, double& total) {
        // The number must be drawn from the range of the chosen kind, as products and materials
        // have counts of their own.
        const int i = uniform(0, (product ? productCount : materialCount) - 1);
        const int quantity = uniform(10, 500);
        const double price = uniform(200, 30000) / 100.0;
        total += price * quantity;
        // Both kinds give a three-part key, so the row has eight parts either way, the width of
        // the older editions' empty row. Only the 2.2 data names a material's colour.
        const QStringList key =
            product ? QStringList{productColour(i), productName(i), productSpec(i)}
                    : QStringList{materialName(i), materialSpec(i),
                                  shopShape().olderItems ? QString() : QStringLiteral("黑")};
        return (key + QStringList{product ? QStringLiteral("件") : QStringLiteral("米"),
                                  QString::number(quantity), QString::number(price, 'f', 2),
                                  QString::number(price * quantity, 'f', 2), QString()})
                   .join(QLatin1Char('\\')) +
               QLatin1Char('\\');
    }
};

// How many rows a table gets and how they are made: perYear rows for each year
// of data plus fixed rows.
struct TableRecipe {
    // A reference, not a copy: the strings in data::alias must outlive the recipe table.
    const QString& alias;
    int perYear;
    int fixed;
    // Called with row numbers from 0 up to one less than rowCount of the table.
    Row (*row)(ShopGenerator&, int);
    bool firstCache;        // drawn from the shared sequence of the first cache
    // Makes rowCount answer 0 while a 2.2 shape is chosen, so the table's file is created but
    // stays empty.
    bool olderOnly = false; // rows only in the older editions' data
};

// The order here has no effect on the data; the tables are generated in the profile's order. For
// the entries on the shared sequence, a changed count also changes the rows of the shared tables
// after them. With ten years, orders get 100000 rows and stock moves 300000.
const TableRecipe recipes[] = {
    {data::alias::settings, 0, 1, ShopGenerator::setting, true},
    {data::alias::users, 0, 1, ShopGenerator::user, true},
    {data::alias::orders, 10000, 0, ShopGenerator::order, true},
    {data::alias::products, 0, productCount, ShopGenerator::product, true},
    {data::alias::customers, 0, customerCount, ShopGenerator::customer, true},
    {data::alias::receivables, 5000, 0, ShopGenerator::receivable, true},
    {data::alias::stockMoves, 30000, 0, ShopGenerator::movement, true},
    {data::alias::returns, 1000, 0, ShopGenerator::returned, false},
    {data::alias::suppliers, 0, supplierCount, ShopGenerator::supplier, false},
    {data::alias::purchases, 2000, 0, ShopGenerator::purchase, false},
    {data::alias::payables, 2000, 0, ShopGenerator::payable, false},
    {data::alias::materials, 0, materialCount, ShopGenerator::material, false},
    {data::alias::materialMoves, 5000, 0, ShopGenerator::materialMove, false},
    {data::alias::journal, 6000, 0, ShopGenerator::journalLine, false},
    {data::alias::accountBalances, 0, 2, ShopGenerator::accountBalance, false},
    {data::alias::contracts, 1000, 0, ShopGenerator::contract, false, true},
};

// Null means the table has no recipe: it is then created without rows and counts as 0 in rowCount.
const TableRecipe* recipeOf(const QString& alias) {
    for (const TableRecipe& recipe : recipes)
        if (recipe.alias == alias)
            return &recipe;
    return nullptr;
}

// Seeds the shared sequence and is also the base of the later tables' own seeds, so changing it
// changes all random rows.
constexpr unsigned firstCacheSeed = 20240601;

// Creates one table file through the record layer, then fills it with plain SQLite. A failure at
// any step ends the run before the cache is marked complete.
void generateTable(ShopGenerator& shared, unsigned ownSeed, const data::TableLayout& layout) {
    const QString path = filePath(cacheFolder(), layout);
    if (!platform::createTableFile(path, layout.fields,
                                   layout.withPassword ? userTablePassword : QString()))
        dieWithRecordError(qPrintable(path));
    // Looked up after the file is created, so a table without a recipe still exists in the cache,
    // only empty.
    const TableRecipe* recipe = recipeOf(layout.alias);
    if (recipe == nullptr)
        return;
    ShopGenerator own(ownSeed);
    // A reference, so that draws move the caller's shared generator on. A copy would start the
    // next shared table at the same point of the sequence again.
    ShopGenerator& shop = recipe->firstCache ? shared : own;
    sqlite3* db = openPlain(path);
    // One transaction for the whole table: without it SQLite would commit after each insert, far
    // too slow for 300000 rows.
    execOrDie(db, "BEGIN");
    sqlite3_stmt* insert = prepare(db, insertSql(layout));
    for (int i = 0, n = rowCount(layout.alias); i < n; ++i) {
        const Row row = recipe->row(shop, i);
        // SQLite numbers parameters from 1, hence f + 1, and the layout's order of fields must be
        // that of insertSql. Fields the row lacks are bound as well, because a reset statement
        // keeps its old bindings and would repeat the previous row's value.
        for (size_t f = 0; f < layout.fields.size(); ++f)
            bind(insert, int(f + 1), row.value(layout.fields[f].name));
        if (sqlite3_step(insert) != SQLITE_DONE)
            die("insert", db);
        // The statement must be reset before it can take new values and run again.
        sqlite3_reset(insert);
    }
    // Finalized before the close, since sqlite3_close refuses while a statement is still open.
    sqlite3_finalize(insert);
    execOrDie(db, "COMMIT");
    sqlite3_close(db);
}

} // namespace

// Read once and kept for the process, so a later change of the environment variable has no effect.
// Unset, not a number, zero or negative all give 10.
int shopYears() {
    static const int years = [] {
        bool ok = false;
        const int set = qEnvironmentVariableIntValue("MANAGER_BENCH_YEARS", &ok);
        return ok && set > 0 ? set : 10;
    }();
    return years;
}

// Depends on the chosen edition as well as the years: with ten years contracts count 10000 for the
// older editions and 0 for 2.2. The row makers rely on it too, to spread their dates.
int rowCount(const QString& alias) {
    const TableRecipe* recipe = recipeOf(alias);
    if (recipe == nullptr || (recipe->olderOnly && !shopShape().olderItems))
        return 0;
    return recipe->perYear * shopYears() + recipe->fixed;
}

// A reference to the static entry: one kept across a call of useShopEdition goes on describing the
// former edition.
const ShopShape& shopShape() {
    return *chosenShape();
}

void useShopEdition(const QString& edition) {
    for (const ShopShape& shape : shopShapes)
        if (shape.edition == edition) {
            // Checked before anything is switched. Shape and profile are then set together,
            // because generation takes row texts from the shape and the fields from the profile.
            const data::EditionProfile* profile = data::findEditionProfile(edition);
            if (profile == nullptr)
                die(qPrintable(QStringLiteral("edition %1 is not built").arg(edition)));
            chosenShape() = &shape;
            data::useEditionProfile(*profile);
            return;
        }
    die(qPrintable(QStringLiteral("no data set of edition %1").arg(edition)));
}

// Follows the current profile, not the chosen shape; the two agree once useShopEdition has run.
const std::vector<data::TableLayout>& shopTables() {
    return data::currentProfile().tables;
}

// Years and edition are both in the name, so data sets lie side by side: ten years of 2.2 go to
// 10y, another edition's to 10y- followed by its name.
QString cacheFolder() {
    const QString edition =
        shopShape().edition == edition22 ? QString() : "-" + shopShape().edition;
    return QStringLiteral(MANAGER_BENCH_CACHE_DIR "/%1y%2").arg(shopYears()).arg(edition);
}

QString filePath(const QString& folder, const data::TableLayout& layout) {
    return folder + QLatin1Char('/') + layout.file + QStringLiteral(".edb");
}

// Surname, given name and number act as the digits of i, so different customers get different
// names. Number 25 gives 杨芳0; the number at the end rises after 400 customers.
QString ShopNames::customerName(int i) {
    return QString::fromUtf8(surnames[i % 20]) + QString::fromUtf8(givenNames[(i / 20) % 20]) +
           QString::number(i / 400);
}
// The factor shares no divisor with 10000000, so the seven digits do not repeat between customers.
// Number 2 gives 15838, padded to 13900015838. The product fits an int up to about 271000
// customers.
QString ShopNames::customerPhone(int i) {
    return QStringLiteral("1390%1").arg(i * 7919 % 10000000, 7, 10, QLatin1Char('0'));
}
// Colour, name and model split one number: the colour changes fastest, the name after 8 and the
// model after 8 * 14 = 112, so the three together are unique. Product 121 is 白色, 皮鞋, 型号2.
QString ShopNames::productColour(int i) {
    return QString::fromUtf8(colours[i % 8]);
}
QString ShopNames::productName(int i) {
    return QString::fromUtf8(goods[(i / 8) % 14]);
}
QString ShopNames::productSpec(int i) {
    return QStringLiteral("型号%1").arg(i / 112 + 1);
}
// Eight cities by five trades give 40 names before the number rises: supplier 45 is 成都鞋材厂2.
QString ShopNames::supplierName(int i) {
    return QString::fromUtf8(cities[i % 8]) + QString::fromUtf8(trades[(i / 8) % 5]) +
           QString::number(i / 40 + 1);
}
// Eight words by 50 numbers cover 400 materials, after which materialSpec moves on by one; name
// and size together are unique. Material 9 is 羊皮2 in 1mm.
QString ShopNames::materialName(int i) {
    return QString::fromUtf8(materials[i % 8]) + QString::number(i / 8 % 50 + 1);
}
QString ShopNames::materialSpec(int i) {
    return QStringLiteral("%1mm").arg(i / 400 + 1);
}
QString ShopNames::date(int day) {
    // Months are blocks of 31 days and the day is folded into 1 to 28, so the result exists in any
    // month. Different days can give the same text: days 0 and 28 are both 2014年1月01日. Day 400
    // gives 2015年2月01日.
    const int year = 2014 + day / 365, month = day % 365 / 31 + 1, dayOfMonth = day % 31 % 28 + 1;
    return QStringLiteral("%1年%2月%3日")
        .arg(year)
        .arg(month)
        .arg(dayOfMonth, 2, 10, QLatin1Char('0'));
}

// Works for the edition chosen at the call and does nothing when its cache is already marked
// complete.
void generateShopData() {
    const QString folder = cacheFolder();
    if (QFile::exists(folder + QLatin1Char('/') + cacheMarker))
        return;
    std::fprintf(stderr, "Generating %d years of the shop's data into %s ...\n", shopYears(),
                 qPrintable(folder));
    // Clears what an interrupted run or a cache with another marker left behind, including the
    // work copies that freshShopCopy keeps in the same folder.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    ShopGenerator shared(firstCacheSeed);
    // Raised for each table, also those on the shared sequence, so a table's own seed follows from
    // its place in the profile. A table inserted in the middle changes the rows of the self-seeded
    // tables after it.
    unsigned ownSeed = firstCacheSeed;
    for (const data::TableLayout& layout : shopTables())
        generateTable(shared, ++ownSeed, layout);
    // Written last: a run that stops earlier leaves no marker, and the next call starts over
    // instead of using half a cache.
    QFile marker(folder + QLatin1Char('/') + cacheMarker);
    if (!marker.open(QIODevice::WriteOnly))
        die("cannot mark the cache complete");
}

// Needs the cache to be generated first. Tables not named in aliases are left as they are in the
// target folder.
void copyShopTables(const QString& folder, const QStringList& aliases) {
    QDir().mkpath(folder);
    for (const QString& alias : aliases) {
        const data::TableLayout& layout = layoutOf(alias);
        // QFile::copy does not overwrite, so an older copy has to go first.
        QFile::remove(filePath(folder, layout));
        if (!QFile::copy(filePath(cacheFolder(), layout), filePath(folder, layout)))
            die(qPrintable(QStringLiteral("cannot copy %1").arg(layout.file)));
    }
}

// Leaves out the settings and tables with a password, so copying by this list keeps those files of
// the target folder untouched.
QStringList shopDataAliases() {
    QStringList aliases;
    for (const data::TableLayout& layout : shopTables())
        if (!layout.withPassword && layout.alias != data::alias::settings)
            aliases << layout.alias;
    return aliases;
}

// The folder of that name is emptied first, so an earlier copy under the same name is lost and its
// files should be closed by then. An empty alias list means all tables of the edition.
QString freshShopCopy(const QString& name, const QStringList& aliases) {
    const QString folder = cacheFolder() + QStringLiteral("/work-") + name;
    QDir(folder).removeRecursively();
    QStringList all;
    for (const data::TableLayout& layout : shopTables())
        all << layout.alias;
    copyShopTables(folder, aliases.isEmpty() ? all : aliases);
    return folder;
}

} // namespace bench
