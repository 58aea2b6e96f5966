/*
 * Moves raw-material stock and writes a movement row for each record it touches. A batch is turned
 * into keys, the records for those keys are looked up, and postKeyedLines then calls back here to
 * move an existing record or create one. In both cases the stock is written before its movement
 * row, since the row carries the resulting stock. Nothing is rolled back here when a later write
 * fails.
 */
#include "postings/MaterialStockLeg.h"

#include "data/MaterialMoveRecord.h"
#include "data/RawMaterialRecord.h"
#include "postings/KeyedLines.h"

namespace postings {

namespace {

// Compared by exact text; any other direction counts as stock in, for the sign as well as for the
// column filled.
const QString stockOutWord = QStringLiteral("出库");

bool appendMove(const MaterialLine& line, const MaterialMoveKind& kind, double remaining,
                const QString& date, const QString& user) {
    // Both quantities start empty and just the one matching the direction is filled afterwards,
    // with the unsigned quantity.
    data::MaterialMoveRecord move{line.name,  line.sizeSpec, line.colour, line.unit, {},
                                  {},         remaining,     date,        user,      kind.direction,
                                  kind.reason};
    (kind.direction == stockOutWord ? move.quantityOut : move.quantityIn) = line.quantity;
    return data::appendMaterialMoveRecord(move);
}

double signedChange(const MaterialLine& line, const MaterialMoveKind& kind) {
    return kind.direction == stockOutWord ? -line.quantity : line.quantity;
}

MaterialPostResult moveOneMaterial(int recordNo, const MaterialLine& line,
                                   const MaterialMoveKind& kind, const QString& date,
                                   const QString& user) {
    // The stock is read at the moment of the move, so lines sharing a record add up: from 100,
    // incoming 10 and then 5 give 110 and 115.
    const double stock = data::readRawMaterial(recordNo)->quantity + signedChange(line, kind);
    if (!data::writeMaterialQuantity(recordNo, stock)) {
        return MaterialPostResult::materialWriteFailed;
    }
    return appendMove(line, kind, stock, date, user) ? MaterialPostResult::posted
                                                     : MaterialPostResult::movementWriteFailed;
}

// Adds the line's material with its quantity; its record number, 0 when refused.
int createMaterial(const MaterialLine& line, const MaterialMoveKind& kind, const QString& date,
                   const QString& user, MaterialPostResult& result) {
    // The sign applies to a new material as well: an outgoing 5 would create it with -5.
    const double stock = signedChange(line, kind);
    const int recordNo =
        data::addRawMaterialRecord({line.name, line.sizeSpec, line.colour, line.unit, stock, {}});
    if (recordNo == 0) {
        result = MaterialPostResult::materialAddFailed;
    } else if (!appendMove(line, kind, stock, date, user)) {
        // The record number is still returned in this case, so the caller has to look at result
        // before using it.
        result = MaterialPostResult::movementWriteFailed;
    }
    return recordNo;
}

} // namespace

// Does no key search: recordNo alone decides which stock changes, while the line's texts go only
// into the movement row.
MaterialPostResult bookFirstMaterialMovement(int recordNo, const MaterialLine& line,
                                             const MaterialMoveKind& kind, const QString& date,
                                             const QString& user) {
    return moveOneMaterial(recordNo, line, kind, date, user);
}

MaterialPostResult bookMaterialMovement(const MaterialLine& line, const MaterialMoveKind& kind,
                                        const QString& date, const QString& user,
                                        MissingMaterial whenMissing) {
    return bookMaterialMovements({line}, kind, date, user, whenMissing);
}

MaterialPostResult bookMaterialMovements(const std::vector<MaterialLine>& lines,
                                         const MaterialMoveKind& kind, const QString& date,
                                         const QString& user, MissingMaterial whenMissing) {
    std::vector<QString> keys;
    keys.reserve(lines.size());
    for (const MaterialLine& line : lines) {
        // The unit is not part of the key, so lines that differ only in unit move the same record.
        // Keys must stay in line order, because the callbacks below use the key's index to pick
        // the line.
        keys.push_back(data::materialKey(line.name, line.sizeSpec, line.colour));
    }
    // Numbers first: the writes change only 数量, and an added material goes to
    // the end, so the numbers found stay valid.
    return postKeyedLines<MaterialPostResult>(
        keys, data::findMaterialsByKeys(keys), whenMissing == MissingMaterial::create,
        [&](std::size_t i, MaterialPostResult& result) {
            return createMaterial(lines[i], kind, date, user, result);
        },
        [&](int recordNo, std::size_t i) {
            return moveOneMaterial(recordNo, lines[i], kind, date, user);
        });
}

} // namespace postings
