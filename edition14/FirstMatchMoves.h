#pragma once
// The bookings of the older raw-material window: each row moves the FIRST record
// of its key only (raw materials by 原料名称 + 规格型号, finished goods by 产品名称
// + 规格型号, whatever their colour), the rows whose key no record carries are
// left for the user to mend, and the rows that were booked are stored in one
// posting.

#include "data/StockProfile.h"
#include "stock/MaterialMoves.h"

#include <QString>
#include <vector>

namespace edition14 {

// What one press books: the goods of its rows and their movement pair.
struct FirstMatchMove {
    data::StockGoods goods = data::StockGoods::materials;
    data::StockMovementKind movement;
    bool remarkFromRow = false; // each movement row's 备注 is the row's 备注 cell
};

struct FirstMatchOutcome {
    // booked: the rows of bookedRows are stored (there may be none); badNumber,
    // badDate, writeFailed: nothing written. Never unknownMaterial: those rows are
    // in unknownRows.
    stock::MaterialMoveResult result = stock::MaterialMoveResult::booked;
    std::vector<int> bookedRows;  // grid rows stored
    std::vector<int> unknownRows; // grid rows whose key no record carries
};

// Refuses first a quantity that is no number and a date that names no day. Rows
// whose key cells are all empty are passed over. Every row whose key a record
// carries changes that first record's 数量 by its quantity (from what the rows
// above left; negative stock allowed, an empty quantity moves 0) and adds its
// movement row dated date, all in one posting; nothing is written when a write
// is refused.
FirstMatchOutcome postFirstMatchMoves(const std::vector<stock::MaterialMoveRow>& rows,
                                      const FirstMatchMove& move, const QString& date,
                                      const QString& user);

} // namespace edition14
