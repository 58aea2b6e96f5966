#pragma once
// "确认修改" of the stock edit: the corrected boxes written back to the record,
// once its figures are numbers.

#include "data/StockRecords.h"

#include <array>

namespace stock {

// The boxes that hold figures: 单件数量, 库存数量 and 成本价格.
inline constexpr std::array<data::StockEditBox, 3> stockEditNumberBoxes{
    data::unitsPerPieceBox, data::quantityBox, data::costPriceBox};

enum class StockEditResult {
    saved,
    badNumber, // a figure box holds no number within the bound: nothing written
    refused,   // the record no longer carries its key, or the write failed
};

// Checks the figure boxes (empty counts as 0), then rewrites the record, which
// must still carry expectedKey.
StockEditResult saveStockEditBoxes(const data::StockViewLayout& layout, int recordNo,
                                   const QString& expectedKey, const data::StockEditBoxes& boxes);

} // namespace stock
