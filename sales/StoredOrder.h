#pragma once
// A sales order as stored in 订单, read back for the order query and the order
// detail, and the one-field writes of its state.

#include <QString>
#include <QStringList>
#include <array>

namespace sales {

// Positions of the three state fields in an order record.
inline constexpr int orderStatePosition = 23;      // 订单状态
inline constexpr int vatInvoicePosition = 30;      // 增值票
inline constexpr int settlementStatePosition = 31; // 结算情况
inline constexpr int orderItemFieldCount = 12;     // 项目1 … 项目12

inline const QString stateVoided = QStringLiteral("已作废");
inline const QString vatIssued = QStringLiteral("已开税票");
inline const QString settlementChecked = QStringLiteral("已核对");
inline const QString settlementSettled = QStringLiteral("已结算");

struct StoredOrder {
    double number = 0;                              // 订单编号
    QString customerName;                           // 姓名
    QString phone;                                  // 联系电话
    QString address;                                // 地址
    double total = 0;                               // 订单总价格
    QString date;                                   // 订货日期
    QString operatorName;                           // 经手人
    std::array<QString, orderItemFieldCount> items; // 项目1 … 项目12
    QString discount;                               // 项目13
    QString state;                                  // 订单状态
    QString paperLayout;                            // 单据份数
    QString vatInvoice;                             // 增值票
    QString settlement;                             // 结算情况

    bool isVoided() const { return state == stateVoided; }
};

// The current record of the current table read as an order (fields by name).
StoredOrder readStoredOrder();

// The same for many records of one table: the field positions are looked up once.
class StoredOrderReader {
public:
    StoredOrderReader(); // of the current table
    StoredOrder read() const;

private:
    std::array<int, 24> positions_{};
};

// The nine cells of a stored item (parts 1 to 9); missing parts are empty texts, the
// cost part after the ninth backslash is dropped.
QStringList itemCells(const QString& itemText);

// The order number as the windows show it: digits without a fraction.
QString orderNumberText(double number);

// Selects 订单 and positions on the order numbered orderNumber: on record recordNo
// when that record still carries the number, else on the first record from
// recordNo onward, else from the first record. Returns the record number, 0 when no
// record carries the number (then no record is guaranteed current).
int locateOrder(int recordNo, double orderNumber);

// Overwrites one field (position from 1) of 订单 record recordNo, every other
// position unchanged. True when stored; false for a record that does not exist.
bool writeOrderField(int recordNo, int position, const QString& value);

} // namespace sales
