#include "BarePosting.h"

#include "PlainSqlite.h"
#include "ShopData.h"

namespace bench {

using platform::omitted;

Slip slipNumber(int n) {
    Slip slip{n * 37 % customerCount + 1, {}};
    for (int r = 0; r < slipRows; ++r)
        slip.products[r] = (n * 101 + r * 769) % productCount + 1;
    return slip;
}

platform::PositionalValues movementValues(int i) {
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

platform::PositionalValues receivableValues(int n) {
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

platform::PositionalValues orderValues(int n) {
    platform::PositionalValues values = {double(202406010000 + n),
                                         QStringLiteral("王伟1"),
                                         QStringLiteral("13900000001"),
                                         QStringLiteral("人民路"),
                                         omitted,
                                         1234.5,
                                         QStringLiteral("2024年6月01日"),
                                         QStringLiteral("小王")};
    for (int k = 0; k < slipRows; ++k)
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

QStringList postingAliases() {
    return {data::alias::customers, data::alias::receivables, data::alias::products,
            data::alias::stockMoves, data::alias::orders};
}

void openPostingTables(const QString& folder) {
    platform::closeAllTables();
    for (const QString& alias : postingAliases())
        if (!platform::openTable(filePath(folder, layoutOf(alias)), alias, {},
                                 layoutOf(alias).fields))
            dieWithRecordError("open");
}

void postBareSlip(int n) {
    const Slip slip = slipNumber(n);
    platform::Posting posting;
    bool ok = true;
    platform::selectTable(data::alias::customers);
    platform::gotoRecord(slip.customer);
    ok &= platform::writeRecordPositional({omitted, omitted, omitted, -4321.0, qint64(n),
                                           QStringLiteral("2024年6月01日")}) == 1;
    platform::selectTable(data::alias::receivables);
    ok &= platform::addRecordPositional(receivableValues(n)) == 1;
    for (int r = 0; r < slipRows; ++r) {
        platform::selectTable(data::alias::products);
        platform::gotoRecord(slip.products[r]);
        const double stock = platform::readField(QStringLiteral("数量")).toDouble() - 3;
        ok &= platform::writeRecordPositional(
                  {omitted, omitted, omitted, omitted, omitted, stock}) == 1;
        platform::selectTable(data::alias::stockMoves);
        ok &= platform::addRecordPositional(movementValues(r)) == 1;
    }
    platform::selectTable(data::alias::orders);
    ok &= platform::addRecordPositional(orderValues(n)) == 1;
    if (!ok || !posting.commit())
        dieWithRecordError("posting");
}

namespace {

void bindAll(sqlite3_stmt* statement, const platform::PositionalValues& values,
             const QString& alias) {
    for (size_t f = 0; f < layoutOf(alias).fields.size(); ++f)
        bind(statement, int(f + 1),
             f < values.size() && !values[f].isOmitted() ? values[f].value() : QVariant());
}

} // namespace

PlainSlipPosting::PlainSlipPosting(const QString& folder)
    : db_(openPlain(filePath(folder, layoutOf(data::alias::customers)))) {
    const std::pair<QString, const char*> schemas[] = {{data::alias::receivables, "p1"},
                                                       {data::alias::products, "p2"},
                                                       {data::alias::stockMoves, "p3"},
                                                       {data::alias::orders, "p4"}};
    for (const auto& [alias, schema] : schemas) {
        sqlite3_stmt* attach = prepare(db_, QStringLiteral("ATTACH ? AS ") + QLatin1String(schema));
        const QByteArray path = filePath(folder, layoutOf(alias)).toUtf8();
        sqlite3_bind_text(attach, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(attach) != SQLITE_DONE)
            die("attach", db_);
        sqlite3_finalize(attach);
        execOrDie(db_, QStringLiteral("PRAGMA %1.synchronous=FULL")
                           .arg(QLatin1String(schema))
                           .toUtf8()
                           .constData());
    }
    customer_ = prepare(db_, QStringLiteral("UPDATE main.records SET \"账款数额\"=?, "
                                            "\"订单数量\"=?, \"最近日期\"=? WHERE id=?"));
    receivable_ = prepare(db_, insertSql(layoutOf(data::alias::receivables), QStringLiteral("p1")));
    stockRead_ = prepare(db_, QStringLiteral("SELECT \"数量\" FROM p2.records WHERE id=?"));
    product_ = prepare(db_, QStringLiteral("UPDATE p2.records SET \"数量\"=? WHERE id=?"));
    movement_ = prepare(db_, insertSql(layoutOf(data::alias::stockMoves), QStringLiteral("p3")));
    order_ = prepare(db_, insertSql(layoutOf(data::alias::orders), QStringLiteral("p4")));
}

PlainSlipPosting::~PlainSlipPosting() {
    for (sqlite3_stmt* statement :
         {customer_, receivable_, stockRead_, product_, movement_, order_})
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void PlainSlipPosting::run(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        die("write", db_);
    sqlite3_reset(statement);
}

void PlainSlipPosting::post(int n) {
    const Slip slip = slipNumber(n);
    execOrDie(db_, "BEGIN");
    bind(customer_, 1, -4321.0);
    bind(customer_, 2, qint64(n));
    bind(customer_, 3, QStringLiteral("2024年6月01日"));
    sqlite3_bind_int64(customer_, 4, slip.customer);
    run(customer_);
    bindAll(receivable_, receivableValues(n), data::alias::receivables);
    run(receivable_);
    for (int r = 0; r < slipRows; ++r) {
        sqlite3_bind_int64(stockRead_, 1, slip.products[r]);
        const double stock =
            sqlite3_step(stockRead_) == SQLITE_ROW ? sqlite3_column_double(stockRead_, 0) - 3 : 0;
        sqlite3_reset(stockRead_);
        bind(product_, 1, stock);
        sqlite3_bind_int64(product_, 2, slip.products[r]);
        run(product_);
        bindAll(movement_, movementValues(r), data::alias::stockMoves);
        run(movement_);
    }
    bindAll(order_, orderValues(n), data::alias::orders);
    run(order_);
    execOrDie(db_, "COMMIT");
}

} // namespace bench
