#pragma once
// 采购: one saved purchase. After the save only the modification writes it again
// (经手人, the item texts and 合计); no routine deletes a purchase.

#include "data/RecordScan.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace data {

inline const QString goodsMaterial = QStringLiteral("原料");     // GoodsKind: stock in 原料
inline const QString goodsProduct = QStringLiteral("成品");      // GoodsKind: stock in 产品
inline const QString purchaseStocked = QStringLiteral("已入库"); // 状态 that locks a purchase

struct PurchaseRecord {
    qint64 number = 0;       // 采购单编号 (PurchaseNumber)
    QString date;            // 单据日期
    QString arrivalDate;     // 到货日期
    QString buyerName;       // 需方名称
    QString supplierName;    // 供方名称
    QString supplierAddress; // 供方地址
    QString supplierPhone;   // 供方电话
    QString supplierFax;     // 供方传真
    QString operatorName;    // 经手人
    QString remark;          // 备注 (never written by a save)
    QStringList items;       // ItemText of 产品1 …; missing ones stay empty
    double total = 0;        // 合计
    QString state;           // 状态 (never written by a save)
    QString goodsKind;       // 采购物品
    QString paperLayout;     // 单据份数
    QString settlement;      // 结算情况
};

// How many item fields (产品1 …) a purchase has in the running edition.
int purchaseItemFieldCount();
// Appends the purchase (remark and state left empty); false when the add failed.
bool addPurchaseRecord(const PurchaseRecord& purchase);
// The record; nullopt outside 1..count.
std::optional<PurchaseRecord> readPurchase(int recordNo);
// The purchases whose 单据日期 lies within the filter's days and, with a word, whose
// 供方名称 equals it, in record order, handed to visit with their record numbers.
void forEachPurchase(const DatedFilter& filter,
                     const std::function<void(int recordNo, PurchaseRecord&& purchase)>& visit);
// A purchase's goods as the item reports read them.
struct PurchaseItems {
    QString supplierName;
    QString date;
    QStringList items; // 产品1 …
};
// The same purchases, each read for its goods only.
void forEachPurchaseItems(const DatedFilter& filter,
                          const std::function<void(int recordNo, PurchaseItems&& purchase)>& visit);
// Rewrites 经手人, the item fields (one per given text, from 产品1) and 合计;
// every other field keeps its value. False when the record does not exist or
// the write failed.
bool writePurchaseRevision(int recordNo, const QString& operatorName, const QStringList& items,
                           double total);

// What a purchase list shows of one purchase.
struct PurchaseSummary {
    int recordNo = 0;
    double number = 0; // 采购单编号
    QString supplierName;
    QString date;
    QString arrivalDate;
    double total = 0;
    QString operatorName;
    QString state;
};
// The purchases, in record order, whose 单据日期 names a day of the filter's days
// and, unless its word is empty, whose 供方名称 equals that word.
std::vector<PurchaseSummary> listPurchases(const DatedFilter& filter);
// Number of the first purchase from record fromRecordNo on whose 采购单编号 lies
// within 1e-7 of number; 0 when none (or fromRecordNo is outside the table).
int findPurchaseFrom(int fromRecordNo, double number);

} // namespace data
