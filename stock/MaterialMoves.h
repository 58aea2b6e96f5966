#pragma once
// Raw materials issued to production or moved in and out by other reasons, as
// the raw-material window books its grids: every row at once or none.

#include "data/RawMaterialRecord.h"
#include "postings/MaterialStockLeg.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace stock {

// The date text of the raw-material window: month and day in two digits,
// "2024年03月05日".
QString paddedDateText(const QDate& date);

// One grid row to book: its row number and the cells read.
struct MaterialMoveRow {
    int gridRow = 0;
    QString name;     // 原料名称 (产品名称 for finished goods)
    QString sizeSpec; // 规格型号
    QString colour;   // 颜色; empty where the key has none
    QString unit;
    QString quantity;    // empty counts as 0
    QString remark = {}; // 备注
};

// True when the row's key cells are all empty: such a row is passed over.
bool namesNoItem(const MaterialMoveRow& row);

enum class MaterialMoveResult {
    booked,
    badNumber,       // a booked row's quantity is no number: nothing written
    badDate,         // the date names no day: nothing written
    unknownMaterial, // a row's key is carried by no 原料 record: nothing written
    writeFailed,     // a write was refused: nothing written
};

struct MaterialMoveOutcome {
    MaterialMoveResult result = MaterialMoveResult::booked;
    int gridRow = 0; // the row of an unknown material
};

// Refuses first a quantity that is no number and a date that names no day.
// Books the rows that name a material (rows whose three key cells are empty are
// passed over) in one posting: EVERY 原料 record with a row's key changes by
// the row's quantity in the kind's direction, each with its own 原料记录 row
// dated date. Negative stock is allowed. Nothing is written when a row's key
// matches no record or a write is refused.
MaterialMoveOutcome postMaterialMoves(const std::vector<MaterialMoveRow>& rows,
                                      const postings::MaterialMoveKind& kind, const QString& date,
                                      const QString& user);

// The first 原料 record (record order) whose joined key equals the parts
// joined; nullopt when none.
std::optional<data::RawMaterialRecord>
firstMaterialWithKey(const QString& name, const QString& sizeSpec, const QString& colour);

} // namespace stock
