#pragma once
// Posting a return slip and voiding a stored return: customer credit with its
// receivable row, the goods back into (or out of) stock with movement rows, and
// the 退单 record, each stored whole or not at all.

#include "platform/Message.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace returns {

// What the return-slip window holds at the save.
struct ReturnSlip {
    QString numberText; // 订单编号 as shown
    QString date;       // DocumentDate
    QString customerName;
    QString phone;
    QString address;
    QString operatorName;              // 经手人
    QString treatment;                 // 退货处理: "入库" restocks
    QString paperLayout;               // 发票份数 at the save
    double total = 0;                  // the total cell
    std::vector<QStringList> itemRows; // nine cells of each item row
    QStringList storedItems;           // ItemText of each stored row (项目1 …)
};

enum class ReturnFailure {
    none,
    badNumber,       // the total or an item row's figure is no number
    badDate,         // the return's date names no day
    notApplicable,   // a stored layout or treatment the void does not know: nothing to do
    returnMissing,   // no 退单 record carries the number
    alreadyVoided,   // the stored return is voided already
    customerMissing, // no 客户 record with the name and phone
    customerWrite,   // rewriting the customer
    receivableAdd,   // appending the 应收 row
    stockWrite,      // a product's 数量
    movementAdd,     // a 库记录 row
    returnAdd,       // the 退单 record, or storing the whole posting (save)
    stateWrite,      // 订单状态, or storing the whole posting (void)
};

// Refuses first a figure that is no number and a date that names no day.
// Finds the customer by name and phone, then in one posting credits it with the
// total (one document more, the return's date) and appends its 应收 row "退货" +
// name; under "入库" raises every product of each row's key by the row's pieces
// with one 库记录 row each (rows with an empty key are skipped); appends the 退单
// record. On any failure nothing is stored and the failed step is returned.
ReturnFailure postReturnSlip(const ReturnSlip& slip, const QString& user);

// A stored return as a detail window knows it: the handed-over record number and
// the return number that record must carry.
struct ReturnReference {
    int recordNo = 0;
    double number = 0;
};

// Voids the stored return in one posting, from what the record holds: under
// "入库" the goods of every non-empty item row go out of stock again (one 库记录
// row each, dated with the return's date and signed by user); the customer loses
// the stored total and one document, with an 应收 row "作废退单" + name; then
// 订单状态 ← "已作废". The state is checked inside the posting, so a return is
// voided once only.
ReturnFailure postReturnVoid(const ReturnReference& reference, const QString& user);

// The message shown for a failed save or void; an empty text shows nothing.
platform::Message returnSaveMessage(ReturnFailure failure);
platform::Message returnVoidMessage(ReturnFailure failure);

} // namespace returns
