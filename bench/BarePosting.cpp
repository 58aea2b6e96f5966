/*
 * Posts the same sales slip in two ways, through the record database and through prepared SQLite
 * statements, so that their costs can be compared. Customer, products and field values are
 * computed from the slip number, which makes both ways touch the same records with the same
 * contents. The value builders list fields by position, with omitted for a field not given.
 * postBareSlip needs the posting's tables open under their aliases, while PlainSlipPosting works
 * on its own connection.
 */
#include "BarePosting.h"

#include "PlainSqlite.h"
#include "ShopData.h"
#include "data/EditionProfile.h"

namespace bench {

using platform::omitted;

Slip slipNumber(int n) {
    // The remainder runs from 0 to the count less one, and adding 1 makes it a record number; slip
    // 0 gets customer 1 and product 1 first. n must not be negative, or the number could fall
    // below 1.
    Slip slip{n * 37 % customerCount + 1, {}};
    for (int r = 0; r < slipRows; ++r)
        slip.products[r] = (n * 101 + r * 769) % productCount + 1;
    return slip;
}

// The values repeat in cycles: i % 30 + 1 gives 1 for i = 0, 30 for i = 29 and 1 again for i = 30.
// Both postings pass the row index, so every slip adds the same movement rows.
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
    // The sum is too large for a 32-bit int but exact in a double; slip 5 gets 202406010005.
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

// Returns 31 values whatever itemRows is, as long as it is at most 12: 8 leading fields, 13 for
// items and total, 10 trailing ones. More item rows would push the trailing values into the wrong
// fields.
platform::PositionalValues orderValues(int n, int itemRows) {
    platform::PositionalValues values = {double(202406010000 + n),
                                         QStringLiteral("王伟1"),
                                         QStringLiteral("13900000001"),
                                         QStringLiteral("人民路"),
                                         omitted,
                                         1234.5,
                                         QStringLiteral("2024年6月01日"),
                                         QStringLiteral("小王")};
    // Carries its own trailing separator, so an edition without the cost price simply gets one
    // part fewer in each row.
    const QString cost =
        data::currentProfile().orderLayout.storesCostPrice ? QStringLiteral("55.00\\") : QString();
    for (int k = 0; k < itemRows; ++k)
        values.push_back(
            QStringLiteral("黑色\\运动鞋\\型号%1\\12\\3\\件\\88.00\\264.00\\\\").arg(k) + cost);
    // The total row, as the window stores it, and the fields after it up to 项目13.
    values.push_back(QStringLiteral("合计：\\\\\\\\\\\\\\1234.50\\\\\\"));
    // With 12 item rows the total row fills the 13th field and this loop does not run; with 3 it
    // is the 4th, and fields 5 to 13 are left blank.
    for (int k = itemRows + 2; k <= 13; ++k)
        values.push_back(QString());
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
    // Tables already open, possibly from another folder, are closed first so that the aliases are
    // free again.
    platform::closeAllTables();
    for (const QString& alias : postingAliases())
        if (!platform::openTable(filePath(folder, layoutOf(alias)), alias, {},
                                 layoutOf(alias).fields))
            dieWithRecordError("open");
}

void postBareSlip(int n) {
    const Slip slip = slipNumber(n);
    platform::Posting posting;
    // Collects the result of every write. &= still evaluates its right side after a failure, so
    // the single test at the end covers them all.
    bool ok = true;
    platform::selectTable(data::alias::customers);
    platform::gotoRecord(slip.customer);
    ok &= platform::writeRecordPositional({omitted, omitted, omitted, -4321.0, qint64(n),
                                           QStringLiteral("2024年6月01日")}) == 1;
    platform::selectTable(data::alias::receivables);
    ok &= platform::addRecordPositional(receivableValues(n)) == 1;
    for (int r = 0; r < slipRows; ++r) {
        // Selected again in each round, because the movement row below switches the current table
        // and positioning, reading and writing follow it.
        platform::selectTable(data::alias::products);
        platform::gotoRecord(slip.products[r]);
        // The stock is read before it is written, so each posting takes 3 off the value then
        // stored: 10 becomes 7.
        const double stock = platform::readField(QStringLiteral("数量")).toDouble() - 3;
        ok &= platform::writeRecordPositional(
                  {omitted, omitted, omitted, omitted, omitted, stock}) == 1;
        platform::selectTable(data::alias::stockMoves);
        ok &= platform::addRecordPositional(movementValues(r)) == 1;
    }
    platform::selectTable(data::alias::orders);
    ok &= platform::addRecordPositional(orderValues(n)) == 1;
    // commit is reached only when every write reported one record; otherwise the benchmark ends
    // here.
    if (!ok || !posting.commit())
        dieWithRecordError("posting");
}

namespace {

// Gives exactly one value per field of the layout: fields omitted or beyond the end of the list
// are bound as null, which keeps the later ones in their places.
QVariantList valuesOf(const platform::PositionalValues& values, const QString& alias) {
    QVariantList bound;
    for (size_t f = 0; f < layoutOf(alias).fields.size(); ++f)
        bound << (f < values.size() && !values[f].isOmitted() ? values[f].value() : QVariant());
    return bound;
}

} // namespace

// The statements are prepared on plain_, which must therefore stay declared before them in the
// class, as members are initialised in that order. The customers file is listed first and is
// reached as main; the others go by their own schema names.
PlainSlipPosting::PlainSlipPosting(const QString& folder, int itemRows)
    : plain_(folder, {data::alias::customers, data::alias::receivables, data::alias::products,
                      data::alias::stockMoves, data::alias::orders}),
      itemRows_(itemRows),
      customer_(plain_.statement(QStringLiteral("UPDATE main.records SET \"账款数额\"=?, "
                                                "\"订单数量\"=?, \"最近日期\"=? WHERE id=?"))),
      receivable_(
          plain_.statement(insertSql(layoutOf(data::alias::receivables), QStringLiteral("shouk")))),
      stockRead_(plain_.statement(QStringLiteral("SELECT \"数量\" FROM cping.records WHERE id=?"))),
      product_(plain_.statement(QStringLiteral("UPDATE cping.records SET \"数量\"=? WHERE id=?"))),
      movement_(
          plain_.statement(insertSql(layoutOf(data::alias::stockMoves), QStringLiteral("kujilu")))),
      order_(plain_.statement(insertSql(layoutOf(data::alias::orders), QStringLiteral("ddan")))) {}

void PlainSlipPosting::post(int n) {
    const Slip slip = slipNumber(n);
    // Without this, SQLite would commit each statement on its own instead of the slip as a whole.
    plain_.exec("BEGIN");
    plain_.run(customer_, {-4321.0, qint64(n), QStringLiteral("2024年6月01日"), slip.customer});
    plain_.run(receivable_, valuesOf(receivableValues(n), data::alias::receivables));
    // Indexes slip.products, which has slipRows entries, so itemRows must not exceed 12.
    for (int r = 0; r < itemRows_; ++r) {
        sqlite3_bind_int64(stockRead_, 1, slip.products[r]);
        // A missing product row gives a stock of 0, not -3.
        const double stock =
            sqlite3_step(stockRead_) == SQLITE_ROW ? sqlite3_column_double(stockRead_, 0) - 3 : 0;
        // The value has been read by now. Without the reset, binding the next product to this
        // statement would fail.
        sqlite3_reset(stockRead_);
        plain_.run(product_, {stock, slip.products[r]});
        plain_.run(movement_, valuesOf(movementValues(r), data::alias::stockMoves));
    }
    plain_.run(order_, valuesOf(orderValues(n, itemRows_), data::alias::orders));
    plain_.exec("COMMIT");
}

} // namespace bench
