#pragma once
// Finished goods taken into stock: the look-ups of the stock-in window and the
// booking itself. Windows call these; they never touch the tables.

#include "data/ProductRecord.h"
#include "platform/Message.h"

#include <QString>
#include <optional>
#include <vector>

namespace stock {

// What the stock-in window books, as its boxes hold it.
struct StockInEntry {
    QString colour;        // 颜色组合框 edit text (产品颜色)
    QString name;          // 产品名称组合框 edit text
    QString sizeSpec;      // 规格型号组合框 edit text
    QString unitsPerPiece; // 单件数量编辑框
    QString unit;          // 单位编辑框
    QString quantity;      // 数量编辑框; empty counts as 0
    QString productCode;   // 品名编辑框
    QString salePrice;     // 销售价编辑框; also the movement row's 备注
    QString costPrice;     // 成本价编辑框
    QString date;          // 日期编辑框
    QString operatorName;  // 经手人编辑框
};

enum class StockInResult {
    booked,
    badNumber,   // 单件数量, 数量, 销售价 or 成本价 is no number: nothing written
    badDate,     // 日期 names no day: nothing written
    incomplete,  // 产品名称, 规格型号 or 单位 empty: nothing written
    writeFailed, // a write was refused: nothing written
};

// Checks the entry, then in one posting raises 数量 of EVERY 产品 record with
// the entry's key by the quantity (not truncated), overwrites its 品名, 销售价格
// and 成本价格 with the boxes that are not empty, and appends one 库记录 row
// "入库" per record (库存 = its new 数量, 备注 = the sale price text). A key no
// product carries makes a new product holding the quantity, with its row. A booked
// entry sets *raisedStored (when given) to whether stored products were raised
// rather than a product made.
StockInResult postProductStockIn(const StockInEntry& entry, bool* raisedStored = nullptr);

// The message of a booking that was not made; an empty message for a booked one.
platform::Message stockInFailureMessage(StockInResult result);

// One 产品 record as the stock-in window fills its boxes from it, with its number.
struct StockInProduct : data::ProductRecord {
    int recordNo = 0;
};

// The 产品 records whose 产品颜色 + 产品名称 equals colour + name (joined, exact),
// in record order; empty when none.
std::vector<StockInProduct> productsOfColourAndName(const QString& colour, const QString& name);
// The 产品 record of the number; nullopt outside the table.
std::optional<StockInProduct> productAt(int recordNo);
// The first 产品 record whose 品名 equals productCode exactly; nullopt when none.
std::optional<StockInProduct> productWithCode(const QString& productCode);

} // namespace stock
