/*
 * Reads, filters, finds, changes and appends orders in the order table. Most of the work goes
 * through the platform's single current record: a function selects the table and a record, and the
 * field reads that follow apply to that record. Whole orders are read by position, in one fixed
 * field sequence shared by the name list and the reader. The filtered listings all pass through
 * one scan and differ only in what they read from a kept record. Both writing paths take the
 * table's generation before the change and report the record to the item index after it succeeds.
 */
#include "data/OrderRecord.h"

#include "data/EditionProfile.h"
#include "data/NamedValues.h"
#include "data/OrderItemIndex.h"
#include "data/RecordAccess.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace data {

namespace {

// Reads from whichever record is current, so the caller must have selected the table and moved to
// an existing record first.
double number(const char* field) {
    return platform::toNumber(platform::readField(QString::fromUtf8(field)));
}

QString itemField(int n) {
    return QStringLiteral("项目") + QString::number(n);
}

// The fields OrderReader reads, in the order it takes them.
QStringList orderFieldNames() {
    // The sequence here is a contract with OrderReader::read(), which takes values by counting and
    // not by name. The seven fixed names hold indexes 0 to 6, so with three item fields the items
    // are at 7 to 9 and the discount at 10. A name added or moved here needs the same change
    // there.
    const OrderLayout& layout = currentProfile().orderLayout;
    QStringList names{QStringLiteral("订单编号"), QStringLiteral("姓名"),
                      QStringLiteral("联系电话"), QStringLiteral("地址"),
                      layout.totalField,          QStringLiteral("订货日期"),
                      QStringLiteral("经手人")};
    for (int n = 1; n <= layout.itemFieldCount; ++n) {
        names << itemField(n);
    }
    names << layout.discountField << QStringLiteral("单据类型") << QStringLiteral("订单状态")
          << QStringLiteral("单据份数") << QStringLiteral("增值票") << QStringLiteral("结算情况")
          << layout.pieceDetailFields;
    return names;
}

// Looks the field positions up anew on each call, which suits a single order; a scan keeps one
// OrderReader instead.
OrderRecord readCurrentOrder() {
    return OrderReader().read();
}

bool selectOrder(int recordNo) {
    return selectRecord(alias::orders, recordNo);
}

bool carriesNumber(const platform::RecordView& record, double orderNumber) {
    return platform::isAmountEqual(platform::toNumber(record.field(QStringLiteral("订单编号"))),
                                   orderNumber);
}

// Leaves the found record current, which locateOrder relies on. When the move lands on no record,
// it gives up before searching.
bool findFrom(int recordNo, double orderNumber) {
    platform::gotoRecord(recordNo);
    if (platform::currentRecordNo() == 0) {
        return false;
    }
    return platform::findRecord([orderNumber](const platform::RecordView& record) {
        return carriesNumber(record, orderNumber);
    });
}

// A value outside the enum gives 0, which writeOrderField refuses because positions start at 1.
int statePosition(OrderStateField field) {
    const OrderLayout& layout = currentProfile().orderLayout;
    switch (field) {
    case OrderStateField::orderState:
        return layout.statePosition;
    case OrderStateField::vatInvoice:
        return layout.vatPosition;
    case OrderStateField::settlement:
        return layout.settlementPosition;
    }
    return 0;
}

} // namespace

// The positions follow the edition that is current now, while read() asks the current profile
// again for the item and piece-detail counts. The edition must therefore stay the same while a
// reader is in use.
OrderReader::OrderReader() : fields_(alias::orders, orderFieldNames()) {}

OrderRecord OrderReader::read() const {
    std::size_t next = 0;
    // Each call to text or number moves next on by one, so the statements below must run in the
    // sequence of orderFieldNames(). Swapping two of them would put values into the wrong members.
    const auto text = [&] { return fields_.text(next++); };
    const auto number = [&] { return fields_.number(next++); };
    const int itemFieldCount = currentProfile().orderLayout.itemFieldCount;
    OrderRecord order;
    order.number = number();
    order.customerName = text();
    order.phone = text();
    order.address = text();
    order.total = number();
    order.date = text();
    order.operatorName = text();
    for (int n = 1; n <= itemFieldCount; ++n) {
        order.items << text();
    }
    order.discount = text();
    order.documentType = text();
    order.state = text();
    order.paperLayout = text();
    order.vatInvoice = text();
    order.settlement = text();
    for (qsizetype n = 0; n < currentProfile().orderLayout.pieceDetailFields.size(); ++n) {
        order.pieceDetails << text();
    }
    return order;
}

std::optional<OrderRecord> readOrder(int recordNo) {
    if (!selectOrder(recordNo)) {
        return std::nullopt;
    }
    return readCurrentOrder();
}

void forEachOrder(const std::function<void(int recordNo, OrderRecord&& order)>& visit) {
    const OrderReader reader;
    // The count is taken once, so orders appended by visit during the loop are not visited.
    const int count = platform::recordCount();
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        // Table and record are set again on each pass because visit may have moved to another
        // record or table.
        platform::selectTable(alias::orders);
        platform::gotoRecord(recordNo);
        visit(recordNo, reader.read());
    }
}

namespace {

// Visits the records the filter keeps, tested on their stored values: the date
// first, so that no order is read before it is known to be kept.
void scanKeptOrders(const OrderFilter& filter, const std::function<void(int recordNo)>& take) {
    // A range without days keeps no order, so the table is not scanned at all.
    if (filter.days.isEmpty()) {
        return;
    }
    const FieldPositions fields(alias::orders,
                                {QStringLiteral("订货日期"), QStringLiteral("订单状态"),
                                 QStringLiteral("结算情况"), QStringLiteral("姓名")});
    const int date = fields.at(0), state = fields.at(1), settlement = fields.at(2),
              customer = fields.at(3);
    const auto kept = [&](const platform::RecordView& record) {
        if (!filter.days.contains(record.fieldUtf8(date))) {
            return false;
        }
        const bool voided = record.fieldEquals(state, stateVoided);
        // unsettledOnly implies skipVoided: a voided order still marked 未结算 is dropped here even
        // when skipVoided is false.
        if ((filter.skipVoided || filter.unsettledOnly) && voided) {
            return false;
        }
        if (filter.unsettledOnly && !record.fieldEquals(settlement, settlementUnsettled)) {
            return false;
        }
        return filter.customerName.isEmpty() || record.fieldEquals(customer, filter.customerName);
    };
    scanRecords(alias::orders, kept, take);
}

} // namespace

void forEachOrder(const OrderFilter& filter,
                  const std::function<void(int recordNo, OrderRecord&& order)>& visit) {
    const OrderReader reader;
    // The reader takes the current record, so this depends on the scan having the kept record
    // current when it calls back.
    scanKeptOrders(filter, [&](int recordNo) { visit(recordNo, reader.read()); });
}

void forEachOrderItems(const OrderFilter& filter,
                       const std::function<void(int recordNo, OrderItems&& order)>& visit) {
    const int itemFieldCount = currentProfile().orderLayout.itemFieldCount;
    QStringList names{QStringLiteral("姓名"), QStringLiteral("订货日期")};
    for (int n = 1; n <= itemFieldCount; ++n) {
        names << itemField(n);
    }
    const FieldPositions fields(alias::orders, names);
    scanKeptOrders(filter, [&](int recordNo) {
        OrderItems order{fields.text(0), fields.text(1), {}};
        for (int n = 1; n <= itemFieldCount; ++n) {
            // Name and date hold indexes 0 and 1, so item n is at n + 1: 项目1 at 2, 项目2 at 3.
            order.items << fields.text(std::size_t(n) + 1);
        }
        visit(recordNo, std::move(order));
    });
}

std::vector<OrderSummary> listOrderSummaries(const OrderFilter& filter) {
    const FieldPositions fields(
        alias::orders,
        {QStringLiteral("订单编号"), QStringLiteral("姓名"), QStringLiteral("联系电话"),
         QStringLiteral("地址"), currentProfile().orderLayout.totalField,
         QStringLiteral("订货日期"), QStringLiteral("经手人"), QStringLiteral("增值票"),
         QStringLiteral("结算情况"), QStringLiteral("订单状态")});
    std::vector<OrderSummary> orders;
    scanKeptOrders(filter, [&](int recordNo) {
        // The indexes follow the name list above, and the values follow the member order of
        // OrderSummary; a change to either has to be made here too.
        orders.push_back({recordNo, fields.number(0), fields.text(1), fields.text(2),
                          fields.text(3), fields.number(4), fields.text(5), fields.text(6),
                          fields.text(7), fields.text(8), fields.text(9) == stateVoided});
    });
    return orders;
}

int locateOrder(int recordNo, double orderNumber) {
    platform::selectTable(alias::orders);
    platform::gotoRecord(recordNo);
    // The record number is tested first, so that no field is read when the move found no record.
    if (platform::currentRecordNo() > 0 &&
        platform::isAmountEqual(number("订单编号"), orderNumber)) {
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
    if (position < 1 || !selectOrder(recordNo)) {
        return false;
    }
    // The list ends at the target position: for position 3 it is omitted, omitted, value. Omitted
    // entries leave their fields as stored, whereas an empty text would overwrite them.
    platform::PositionalValues values(static_cast<std::size_t>(position),
                                      platform::PositionalValue(platform::omitted));
    values.back() = platform::PositionalValue(value);
    // Must be read before the write, since the index expects the generation from just before the
    // change.
    const quint64 generation = platform::tableGeneration(alias::orders);
    if (platform::writeRecordPositional(values) != 1) {
        logRecordFailure(QStringLiteral("order field write"));
        return false;
    }
    noteOrderWritten(recordNo, generation);
    return true;
}

bool writeOrderState(int recordNo, OrderStateField field, const QString& value) {
    // A state field whose position is 0 in this edition is refused there, and the result is false.
    return writeOrderField(recordNo, statePosition(field), value);
}

bool addOrderRecord(const OrderRecord& order) {
    const OrderLayout& layout = currentProfile().orderLayout;
    std::vector<NamedValue> values{{QStringLiteral("订单编号"), order.number},
                                   {QStringLiteral("姓名"), order.customerName},
                                   {QStringLiteral("联系电话"), order.phone},
                                   {QStringLiteral("地址"), order.address},
                                   {layout.totalField, order.total},
                                   {QStringLiteral("订货日期"), order.date},
                                   {QStringLiteral("经手人"), order.operatorName}};
    // Bounded by both counts: with eight item fields and five items, 项目1 to 项目5 are given values;
    // items beyond the edition's fields are not stored.
    for (int n = 1; n <= layout.itemFieldCount && n <= order.items.size(); ++n) {
        values.emplace_back(itemField(n), order.item(n));
    }
    values.emplace_back(layout.discountField, order.discount);
    values.emplace_back(QStringLiteral("单据类型"), order.documentType);
    // An empty state is left out of the list instead of being passed as an empty text.
    if (!order.state.isEmpty()) {
        values.emplace_back(QStringLiteral("订单状态"), order.state);
    }
    values.emplace_back(QStringLiteral("单据份数"), order.paperLayout);
    for (const QString& spare : layout.spareTextFields) {
        // QString("") is empty but not null, unlike a default QString().
        values.emplace_back(spare, QString(""));
    }
    values.emplace_back(QStringLiteral("增值票"), order.vatInvoice);
    values.emplace_back(QStringLiteral("结算情况"), order.settlement);
    const platform::PositionalValues positional = valuesByName(alias::orders, values);
    // Selected after the values are built, so the add goes to this table whatever the lookup by
    // name left selected.
    platform::selectTable(alias::orders);
    const quint64 generation = platform::tableGeneration(alias::orders);
    if (platform::addRecordPositional(positional) != 1) {
        logRecordFailure(QStringLiteral("order add"));
        return false;
    }
    // The current record is taken to be the one just added, so nothing may move the record between
    // the add and this report.
    noteOrderWritten(platform::currentRecordNo(), generation);
    return true;
}

QString orderNumberText(double number) {
    return platform::toText(number);
}

} // namespace data
