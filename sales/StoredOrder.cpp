/*
 * Reads stored orders into StoredOrder values, finds an order again after its record has moved,
 * and overwrites single fields. Reading works on the current record of the current table, so the
 * caller selects and positions first. locateOrder and writeOrderField select the order table
 * themselves and leave it selected, with the position changed.
 */
#include "sales/StoredOrder.h"

#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace sales {

namespace {

// The fields of an order in the order StoredOrderReader::read takes them.
const std::array<QString, 24>& orderFieldNames() {
    // The order here is a contract with StoredOrderReader::read, which takes values by index and
    // not by name. A name added, removed or moved needs the same change there.
    static const std::array<QString, 24> names = {
        QStringLiteral("订单编号"), QStringLiteral("姓名"),       QStringLiteral("联系电话"),
        QStringLiteral("地址"),     QStringLiteral("订单总价格"), QStringLiteral("订货日期"),
        QStringLiteral("经手人"),   QStringLiteral("项目1"),      QStringLiteral("项目2"),
        QStringLiteral("项目3"),    QStringLiteral("项目4"),      QStringLiteral("项目5"),
        QStringLiteral("项目6"),    QStringLiteral("项目7"),      QStringLiteral("项目8"),
        QStringLiteral("项目9"),    QStringLiteral("项目10"),     QStringLiteral("项目11"),
        QStringLiteral("项目12"),   QStringLiteral("项目13"),     QStringLiteral("订单状态"),
        QStringLiteral("单据份数"), QStringLiteral("增值票"),     QStringLiteral("结算情况")};
    return names;
}

double numberField(const char* name) {
    return platform::toNumber(platform::readField(QString::fromUtf8(name)));
}

bool carriesNumber(const platform::RecordView& record, double orderNumber) {
    return platform::isAmountEqual(platform::toNumber(record.field(QStringLiteral("订单编号"))),
                                   orderNumber);
}

bool currentCarriesNumber(double orderNumber) {
    // The record number is tested first, so no field is read while no record is current.
    return platform::currentRecordNo() > 0 &&
           platform::isAmountEqual(numberField("订单编号"), orderNumber);
}

bool findFrom(int recordNo, double orderNumber) {
    platform::gotoRecord(recordNo);
    if (platform::currentRecordNo() == 0) {
        return false;
    }
    return platform::findRecord([orderNumber](const platform::RecordView& record) {
        return carriesNumber(record, orderNumber);
    });
}

} // namespace

StoredOrderReader::StoredOrderReader() {
    // The positions belong to the table selected at this moment; read() must run with that same
    // table current.
    for (std::size_t i = 0; i < orderFieldNames().size(); ++i)
        positions_[i] = platform::fieldIndex(orderFieldNames()[i]);
}

StoredOrder StoredOrderReader::read() const {
    // Both lambdas share this index and advance it, so the sequence of the assignments below is
    // the mapping to the field names. Swapping two of them swaps the values.
    std::size_t next = 0;
    const auto text = [&] { return platform::readField(positions_[next++]).toString(); };
    const auto number = [&] { return platform::toNumber(platform::readField(positions_[next++])); };
    StoredOrder order;
    order.number = number();
    order.customerName = text();
    order.phone = text();
    order.address = text();
    order.total = number();
    order.date = text();
    order.operatorName = text();
    // Takes indices 7 to 18, which leaves index 19, 项目13, for the discount.
    for (QString& item : order.items)
        item = text();
    order.discount = text();
    order.state = text();
    order.paperLayout = text();
    order.vatInvoice = text();
    order.settlement = text();
    return order;
}

StoredOrder readStoredOrder() {
    return StoredOrderReader().read();
}

QStringList itemCells(const QString& itemText) {
    constexpr int cellCount = 9;
    QStringList cells = platform::splitText(itemText, QStringLiteral("\\"), cellCount);
    // Padding lets callers index cells 0 to 8 without a size check: "a\b" gives two filled cells
    // and seven empty ones.
    while (cells.size() < cellCount) {
        cells << QString();
    }
    return cells;
}

QString orderNumberText(double number) {
    return platform::toText(number);
}

int locateOrder(int recordNo, double orderNumber) {
    platform::selectTable(data::alias::orders);
    platform::gotoRecord(recordNo);
    if (currentCarriesNumber(orderNumber)) {
        return recordNo;
    }
    // The list was made before records moved: search on from the old place first,
    // then the whole table.
    if (findFrom(recordNo, orderNumber) || findFrom(1, orderNumber)) {
        return platform::currentRecordNo();
    }
    return 0;
}

bool writeOrderField(int recordNo, int position, const QString& value) {
    platform::selectTable(data::alias::orders);
    platform::gotoRecord(recordNo);
    // The test for 0 is needed on its own: with no current record both numbers would be 0 and
    // compare equal.
    if (platform::currentRecordNo() != recordNo || recordNo == 0) {
        return false;
    }
    // The list ends at the field to be written: position 23 gives 22 omitted values followed by
    // the new one.
    platform::PositionalValues values(static_cast<std::size_t>(position),
                                      platform::PositionalValue(platform::omitted));
    values.back() = platform::PositionalValue(value);
    return platform::writeRecordPositional(values) == 1;
}

} // namespace sales
