#pragma once
// Posting one purchase: the supplier (created when new) and its 应付 row, the
// stock of every item row with one movement row per changed record (items not
// yet stored are created), and the 采购 record, stored whole or not at all.

#include "data/SupplierRecord.h"
#include "platform/Message.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace purchasing {

// What the entry window holds at the save.
struct PurchaseEntry {
    QString numberText;                // 编号编辑框
    QString date;                      // 单据日期编辑框
    QString arrivalDate;               // 到货日期编辑框
    QString buyerName;                 // 需方编辑框
    data::SupplierRecord supplier;     // edit text of 供方组合框 and the three supplier boxes
    QString goodsKind;                 // 原料 or 成品
    QString settlement;                // 未结算 or 已结算
    QString paperLayout;               // 发票份数 at the save
    double total = 0;                  // the total cell
    std::vector<QStringList> itemRows; // eight cells of each item row
};

enum class PurchaseFailure {
    none,
    badNumber,     // the total or an item row's 数量, 单价 or 合计金额 is no number
    badDate,       // 单据日期, or a 到货日期 given, names no day
    supplierWrite, // the supplier's balance, or adding a new supplier
    payableAdd,    // the 应付 row
    productWrite,  // raising a product
    materialWrite, // raising a raw material
    itemAdd,       // adding a product or raw material not yet stored
    movementAdd,   // a 库记录 or 原料记录 row
    purchaseAdd,   // the 采购 record, or storing the whole posting
};

// "购" followed by the column-0 texts of the rows, each left out when it occurs
// in the texts taken before it: A, AB, A give 购AAB; AB, A give 购AB.
QString purchaseSummary(const std::vector<QStringList>& itemRows);

// Checks the figures and dates, then posts the purchase in one platform::Posting
// (rows whose first key part is empty are not booked to stock, but stored). On
// failure nothing is stored.
PurchaseFailure postPurchase(const PurchaseEntry& entry, const QString& user);

platform::Message purchaseFailureMessage(PurchaseFailure failure);

} // namespace purchasing
