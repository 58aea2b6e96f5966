#pragma once
// Which stored orders the order query lists, and which of their items the customer
// statement shows.

#include "data/OrderRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace sales {

struct OrderQueryFilter {
    QDate firstDay; // both ends included; whole days
    QDate lastDay;  // before firstDay: nothing is listed
    bool skipVoided = false;
    bool statementMode = false; // only unsettled, not voided orders
    QString customerName;       // empty: every customer; else 姓名 equal to it
};

struct FoundOrder {
    int recordNo = 0;
    data::OrderRecord order;
};

// The 订单 records the filter keeps, in record order.
std::vector<FoundOrder> selectOrders(const OrderQueryFilter& filter);
// The same orders as the order list shows them, read without their items.
std::vector<data::OrderSummary> selectOrderSummaries(const OrderQueryFilter& filter);

// The item texts of an order that hold goods, in field order: empty items and empty
// grid rows (a leading run of eight backslashes) are left out, and so is the stored
// total row of a three-part order (项目7), by its position, whatever it holds.
QStringList statementItems(const data::OrderRecord& order);

} // namespace sales
