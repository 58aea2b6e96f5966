#pragma once
// 库记录: one movement of a finished product. This module appends the rows.

#include "data/RecordScan.h"

#include <QString>
#include <functional>
#include <optional>

namespace data {

// The 出入库 / 备注 pair of a 库记录 row. "出库" lowers the stock and fills
// 出库数量; any other direction raises it and fills 入库数量.
struct StockMovementKind {
    QString direction; // 出入库: "出库" or "入库"
    QString reason;    // 备注
};

struct StockMovementRow {
    QString colour;                      // 产品颜色
    QString name;                        // 产品名称
    QString sizeSpec;                    // 规格型号
    std::optional<double> unitsPerPiece; // 单件数量 (purchased goods: none)
    QString unit;                        // 单位 (empty: left empty)
    std::optional<double> outQuantity;   // 出库数量
    std::optional<double> inQuantity;    // 入库数量
    double stock = 0;                    // 库存: the product's 数量 after the move
    QString date;                        // 日期
    QString user;                        // 经手人
    QString direction;                   // 出入库: "出库" or "入库"
    QString reason;                      // 备注
};

// Appends the row; false when the add failed.
bool addStockMovementRow(const StockMovementRow& row);
// The rows dated within the filter's days and, with a word, of that 出入库, in
// record order, handed to visit with their record numbers.
void forEachStockMovement(const DatedFilter& filter,
                          const std::function<void(int recordNo, StockMovementRow&& row)>& visit);

} // namespace data
