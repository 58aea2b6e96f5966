#pragma once
// Posting a return slip and voiding a stored return: customer credit with its
// receivable row, the goods back into (or out of) stock with movement rows, and
// the 退单 record, each stored whole or not at all.

#include "documents/ItemGridLayout.h"
#include "platform/Message.h"
#include "postings/CustomerLeg.h"
#include "postings/MaterialStockLeg.h"
#include "postings/ReceivableRows.h"
#include "postings/StockLeg.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace data {
struct ReturnRecord;
}

namespace returns {

// What a return puts back into stock under "入库": finished goods into 产品 and
// raw materials into 原料, one line per item row with goods.
struct ReturnGoods {
    std::vector<postings::StockLine> products;
    std::vector<postings::MaterialLine> materials;
};

// The goods of nine-column item rows (key cells 0-2, 单件数量 cell 3, pieces cell
// 4): finished goods only; a row whose three key cells are empty is no goods.
ReturnGoods itemRowGoods(const std::vector<QStringList>& rows);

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
    std::vector<QStringList> itemRows; // the cells of each item row
    QStringList storedItems;           // ItemText of each stored row (项目1 …)
    ReturnGoods goods;                 // restocked under "入库"
    // The cells of an item row that hold figures (an empty one counts 0).
    std::span<const int> figureColumns = documents::figureColumns;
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
    stockWrite,      // a product's or raw material's 数量
    movementAdd,     // a 库记录 or 原料记录 row
    returnAdd,       // the 退单 record, or storing the whole posting (save)
    stateWrite,      // 订单状态, or storing the whole posting (void)
    returnDelete,    // deleting the 退单 record or purging the table
};

// Refuses first a figure that is no number and a date that names no day.
// Finds the customer by name and phone, then in one posting credits it with the
// total (one document more, the return's date) and appends its 应收 row "退货" +
// name; under "入库" raises every product of each finished-goods line's key by its
// pieces and every raw material of each material line's key by its quantity, with
// one 库记录 or 原料记录 row each (the edition's restock movement); appends the
// 退单 record. On any failure nothing is stored and the failed step is returned.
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

// The failure of a return's customer leg; none when it posted.
ReturnFailure customerLegFailure(postings::CustomerLegResult result);
// A stored return as its 应收 rows name it.
postings::DocumentParty storedReturnParty(const data::ReturnRecord& record);

// The message shown for a failed save or void; an empty text shows nothing.
platform::Message returnSaveMessage(ReturnFailure failure);
platform::Message returnVoidMessage(ReturnFailure failure);

} // namespace returns
