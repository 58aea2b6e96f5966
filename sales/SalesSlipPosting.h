#pragma once
// Posting one sales slip: customer, receivables, stock with movement rows and
// the order record, stored whole or not at all.

#include "data/OrderRecord.h"
#include "platform/Message.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sales {

using data::settlementUnsettled;

// What the slip window holds at the save.
struct SalesSlip {
    QString numberText; // 订单编号 as shown
    QString date;       // DocumentDate
    QString customerName;
    QString phone;
    QString address;
    QString operatorName;              // 经手人
    QString discountText;              // stored as typed
    QString settlement;                // "未结算" posts the customer leg, "已结算" does not
    QString paperLayout;               // 发票份数 at the save
    double total = 0;                  // the total cell, after discount
    std::vector<QStringList> itemRows; // nine cells of each item row, posted to stock
    QStringList storedItems;           // ItemText of each stored row (项目1 …)
};

enum class SaleFailure {
    none,
    badNumber,     // the total, the discount or an item row's figure is no number
    badDate,       // the slip's date names no day
    customerWrite, // rewriting the found customer
    customerAdd,   // adding a new customer
    receivableAdd, // appending the 应收 row
    stockWrite,    // lowering a product
    movementAdd,   // appending a 库记录 row
    orderAdd,      // appending the 订单 record, or storing the whole posting
};

// Refuses first a figure that is no number and a date that names no day.
// Posts the slip in one platform::Posting: the customer leg and its 应收 row
// (only when 未结算), every product with each row's key lowered by the row's
// 件数 with one 库记录 row each, and the 订单 record of 31 values. On any failure
// nothing is stored and the failed step is returned.
SaleFailure postSalesSlip(const SalesSlip& slip, const QString& user);

// The message shown for a failed step.
platform::Message saleFailureMessage(SaleFailure failure);

} // namespace sales
