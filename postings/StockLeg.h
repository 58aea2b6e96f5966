#pragma once
// The finished-goods stock leg: each product of an item row lowered or raised, one
// 库记录 row per changed product. Works inside the caller's platform::Posting.

#include "data/StockMovementRow.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace postings {

using StockMovementKind = data::StockMovementKind;
inline const StockMovementKind saleStockOut{QStringLiteral("出库"), QStringLiteral("销售出库")};
inline const StockMovementKind purchaseStockIn{QStringLiteral("入库"), QStringLiteral("采购入库")};
// A purchase modification taking back the old quantity and booking the new one.
inline const StockMovementKind revisedStockOut{QStringLiteral("出库"), QStringLiteral("采购修改")};
inline const StockMovementKind revisedStockIn{QStringLiteral("入库"), QStringLiteral("采购修改")};

// One item row as the stock leg needs it.
struct StockLine {
    QString colour;           // 产品颜色 (item column 0)
    QString name;             // 产品名称 (item column 1)
    QString sizeSpec;         // 规格型号 (item column 2)
    double unitsPerPiece = 0; // 单件数量 (column 3), copied into the movement row
    double pieces = 0;        // 件数 (column 4): the quantity moved
};

// The line of the first five cells of an item row.
StockLine stockLineOf(const QStringList& cells);

// One purchased item row: key, 单位 (column 3) and 数量 (column 4). Its movement
// rows carry the unit and no 单件数量.
struct PurchasedProductLine {
    QString colour;
    QString name;
    QString sizeSpec;
    QString unit;
    double quantity = 0;
};

// A finished good named by 产品名称 and 规格型号 alone, as the raw-material
// window moves it: its movement row has no colour and no 单件数量.
struct NamedProductLine {
    QString name;
    QString sizeSpec;
    QString unit; // 单位 of the movement row
    double quantity = 0;
};

enum class MissingProduct {
    skip,   // a key no product has changes nothing
    create, // it is added: key, 单位 and the quantity as 数量, with its movement row
};

enum class StockPostResult {
    posted,              // every product with the key changed (or none has it)
    productWriteFailed,  // a 数量 write failed; nothing after it was written
    movementWriteFailed, // a 库记录 add failed
    productAddFailed,    // adding a new product was refused (purchases)
};

// Changes 数量 of EVERY 产品 record whose ItemKey equals the line's by the pieces
// (lowered for "出库", raised otherwise) and appends one 库记录 row per changed
// record: key, 单件数量, 出库数量 or 入库数量, 库存 = the new 数量, date, user, kind.
// A key that no product has changes nothing. Stops at the first failed write.
StockPostResult bookProductMovement(const StockLine& line, const StockMovementKind& kind,
                                    const QString& date, const QString& user);
// bookProductMovement for the stock-in: the movement rows carry the unit as well as the
// units per piece. A key no product has changes nothing.
StockPostResult bookProductMovement(const StockLine& line, const QString& unit,
                                    const StockMovementKind& kind, const QString& date,
                                    const QString& user);
// bookProductMovement for each line in turn, with the products of every line's key found
// in one pass over 产品 before the first write.
StockPostResult bookProductMovement(const std::vector<StockLine>& lines,
                                    const StockMovementKind& kind, const QString& date,
                                    const QString& user);
// The same for purchased rows. A key created by one line is raised by a later line
// with the same key.
StockPostResult bookProductMovement(const std::vector<PurchasedProductLine>& lines,
                                    const StockMovementKind& kind, const QString& date,
                                    const QString& user, MissingProduct whenMissing);
// Books the line on the one 产品 record recordNo, the first with the line's 产品名称
// + 规格型号 as the caller found it before the posting: its 数量 changed from what
// it holds now, and its 库记录 row. Other colours of the product are left alone.
StockPostResult bookFirstProductMovement(int recordNo, const NamedProductLine& line,
                                         const StockMovementKind& kind, const QString& date,
                                         const QString& user);

} // namespace postings
