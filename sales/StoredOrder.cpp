#include "sales/StoredOrder.h"

#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace sales {

namespace {

QString textField(const char* name) {
    return platform::readField(QString::fromUtf8(name)).toString();
}

double numberField(const char* name) {
    return platform::toNumber(platform::readField(QString::fromUtf8(name)));
}

bool carriesNumber(const platform::RecordView& record, double orderNumber) {
    return platform::isAmountEqual(platform::toNumber(record.field(QStringLiteral("订单编号"))),
                                   orderNumber);
}

bool currentCarriesNumber(double orderNumber) {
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

StoredOrder readStoredOrder() {
    StoredOrder order;
    order.number = numberField("订单编号");
    order.customerName = textField("姓名");
    order.phone = textField("联系电话");
    order.address = textField("地址");
    order.total = numberField("订单总价格");
    order.date = textField("订货日期");
    order.operatorName = textField("经手人");
    for (int i = 0; i < orderItemFieldCount; ++i) {
        order.items[static_cast<std::size_t>(i)] =
            platform::readField(QStringLiteral("项目") + QString::number(i + 1)).toString();
    }
    order.discount = textField("项目13");
    order.state = textField("订单状态");
    order.paperLayout = textField("单据份数");
    order.vatInvoice = textField("增值票");
    order.settlement = textField("结算情况");
    return order;
}

QStringList itemCells(const QString& itemText) {
    constexpr int cellCount = 9;
    QStringList cells = platform::splitText(itemText, QStringLiteral("\\"), cellCount);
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
    if (platform::currentRecordNo() != recordNo || recordNo == 0) {
        return false;
    }
    platform::PositionalValues values(static_cast<std::size_t>(position),
                                      platform::PositionalValue(platform::omitted));
    values.back() = platform::PositionalValue(value);
    return platform::writeRecordPositional(values) == 1;
}

} // namespace sales
