#pragma once
// The state actions of the order detail on the stored order: VAT mark, check-off,
// void and settlement. Each runs its look-ups and checks first and then all its
// writes in one posting, so an order is changed whole or not at all.

#include "sales/OrderStates.h"

#include <QString>

namespace sales {

// The order a detail window acts on: the handed-over record number and the order
// number that record must carry (the order is found again by number when the
// record number has gone stale).
struct OrderReference {
    int recordNo = 0;
    double orderNumber = 0;
};

enum class OrderActionOutcome {
    done,                // every write stored
    orderMissing,        // no 订单 record carries the number
    notAllowed,          // the stored state (or an unknown paper layout) forbids it
    customerMissing,     // void, settlement: no customer with the order's name and phone
    stockWriteFailed,    // void: a 产品 or 库记录 write failed
    customerWriteFailed, // void, settlement: the 客户 or 应收 write failed
    stateWriteFailed,    // the state field or the posting's commit failed
};

// Runs one state action (every action but the reprint) on the order:
// - markVatInvoiced: 增值票 ← "已开税票";
// - markChecked: 结算情况 ← "已核对";
// - voidOrder: every item row back into stock (each product with the key, one
//   库记录 row each, dated with the order's date and signed by user), the customer
//   +total and one order fewer, an 应收 row "作废" + name, 订单状态 ← "已作废";
// - settleOrder: the customer +total, an 应收 row "结算" + name (+ "优惠" +
//   discount text when the order has one), 结算情况 ← "已结算".
// Refused when the stored state forbids the action.
OrderActionOutcome postOrderAction(OrderAction action, const OrderReference& order,
                                   const QString& user);

} // namespace sales
