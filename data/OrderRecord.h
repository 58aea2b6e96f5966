#pragma once
// 订单: one sales order as stored. This module reads and writes the table, with
// the item fields, the discount field and the state fields of the current edition.

#include "data/DocumentDates.h"
#include "data/RecordScan.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace data {

inline const QString stateVoided = QStringLiteral("已作废");
inline const QString vatIssued = QStringLiteral("已开税票");
inline const QString vatNotIssued = QStringLiteral("未开税票");
inline const QString settlementChecked = QStringLiteral("已核对");
inline const QString settlementSettled = QStringLiteral("已结算");
inline const QString settlementUnsettled = QStringLiteral("未结算");

struct OrderRecord {
    double number = 0;    // 订单编号
    QString customerName; // 姓名
    QString phone;        // 联系电话
    QString address;      // 地址
    double total = 0;     // 订单总价格
    QString date;         // 订货日期
    QString operatorName; // 经手人
    QStringList items;    // 项目1 …: as many as the edition's order has item fields
    QString discount;     // the edition's discount field
    QString documentType; // 单据类型
    QString state;        // 订单状态
    QString paperLayout;  // 单据份数
    QString vatInvoice;   // 增值票
    QString settlement;   // 结算情况
    // The edition's piece-detail fields (明细1 …), if any.
    QStringList pieceDetails;

    bool isVoided() const { return state == stateVoided; }
    // Item text n (from 1); empty beyond the stored items.
    QString item(int n) const { return items.value(n - 1); }
    // The piece list of item row n (from 1); empty for a row without one.
    QString pieceDetail(int n) const { return n >= 1 ? pieceDetails.value(n - 1) : QString(); }
};

// The state fields an order action writes.
enum class OrderStateField { orderState, vatInvoice, settlement };

// What the order detail does to a stored order.
enum class OrderAction { markVatInvoiced, voidOrder, reprintOrder, settleOrder, markChecked };

// Reads orders of 订单 with the field positions looked up once (many records of one
// scan); read() takes the current record of 订单.
class OrderReader {
public:
    OrderReader();
    OrderRecord read() const;

private:
    FieldPositions fields_;
};

// Which orders a list keeps, tested on the stored values before an order is read
// whole.
struct OrderFilter {
    DayRange days;
    bool skipVoided = false;
    bool unsettledOnly = false; // 结算情况 "未结算" and not voided
    QString customerName;       // empty: every customer; else 姓名 equal to it
};

// The order of the record; nullopt for a record that does not exist.
std::optional<OrderRecord> readOrder(int recordNo);
// Every order in record order, handed to visit with its record number.
void forEachOrder(const std::function<void(int recordNo, OrderRecord&& order)>& visit);
// The orders the filter keeps, in record order, each read whole for visit.
void forEachOrder(const OrderFilter& filter,
                  const std::function<void(int recordNo, OrderRecord&& order)>& visit);

// An order's goods as the item reports read them.
struct OrderItems {
    QString customerName;
    QString date;
    QStringList items; // 项目1 …
};
// The orders the filter keeps, in record order, each read for its goods only.
void forEachOrderItems(const OrderFilter& filter,
                       const std::function<void(int recordNo, OrderItems&& order)>& visit);

// An order as the order lists show it, read without its items.
struct OrderSummary {
    int recordNo = 0;
    double number = 0;
    QString customerName, phone, address;
    double total = 0;
    QString date, operatorName, vatInvoice, settlement;
    bool voided = false;
};
// The orders the filter keeps, in record order, without their items.
std::vector<OrderSummary> listOrderSummaries(const OrderFilter& filter);

// The record that carries orderNumber: recordNo when it still does, else the first
// from recordNo onward, else the first from the start; 0 when none does.
int locateOrder(int recordNo, double orderNumber);

// Overwrites one field (position from 1) of the record, every other position
// unchanged. False for a record that does not exist or a refused write.
bool writeOrderField(int recordNo, int position, const QString& value);
// The same for one of the state fields, at the edition's position.
bool writeOrderState(int recordNo, OrderStateField field, const QString& value);

// Appends the order: every member at its field, items beyond the stored ones and
// 备用1 empty, the spare 明细 fields as empty texts. False when the add failed.
bool addOrderRecord(const OrderRecord& order);

// The order number as the windows show it: digits without a fraction.
QString orderNumberText(double number);

} // namespace data
