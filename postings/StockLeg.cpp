/*
 * Books finished-goods movements by turning each kind of input line into a MovementLine, so that
 * one path serves sales, stock-in and purchases. The bookProductMovement overloads go through
 * postLines, which finds the products by key and hands every match to moveOneProduct, or a key
 * without a product to createProduct when that is asked for. bookFirstProductMovement already has
 * its record number and goes straight to moveOneProduct. The product is written before its
 * movement row, and a failure is returned as a StockPostResult without anything being undone here.
 */
#include "postings/StockLeg.h"

#include "data/ProductKey.h"
#include "data/ProductRecord.h"
#include "data/StockMovementRow.h"
#include "platform/TextServices.h"
#include "postings/KeyedLines.h"

#include <optional>

namespace postings {

namespace {

// Compared with the kind's direction in two places, for the sign of the change and for the
// quantity column, which have to agree. Any other direction counts as stock-in.
const QString stockOutWord = QStringLiteral("出库");

// One movement to book: the key, what the movement row carries beside it and the
// quantity moved.
struct MovementLine {
    QString colour;
    QString name;
    QString sizeSpec;
    // No value for purchased and named lines, which know no such figure; a StockLine always sets
    // one, even when it is 0.
    std::optional<double> unitsPerPiece; // 单件数量 of the movement row
    QString unit;                        // 单位 of the movement row and of a new product
    double quantity = 0;
};

// Writes the movement row only. The caller passes the stock as it stands after the movement,
// because the product itself is not read here.
bool appendMovement(const MovementLine& line, const StockMovementKind& kind, double stock,
                    const QString& date, const QString& user) {
    data::StockMovementRow row;
    row.colour = line.colour;
    row.name = line.name;
    row.sizeSpec = line.sizeSpec;
    row.unitsPerPiece = line.unitsPerPiece;
    row.unit = line.unit;
    (kind.direction == stockOutWord ? row.outQuantity : row.inQuantity) = line.quantity;
    row.stock = stock;
    row.date = date;
    row.user = user;
    row.direction = kind.direction;
    row.reason = kind.reason;
    return data::addStockMovementRow(row);
}

// Lowers or raises one product and appends its movement row.
StockPostResult moveOneProduct(int recordNo, const MovementLine& line,
                               const StockMovementKind& kind, const QString& date,
                               const QString& user) {
    // The quantity is given as a plain amount and the direction supplies the sign: 5 out of a
    // stock of 12 is a change of -5, a new stock of 7, and a row with outQuantity 5 and stock 7.
    const double change = kind.direction == stockOutWord ? -line.quantity : line.quantity;
    // The stock is read at the moment of the change, not when the keys were looked up, so two
    // lines for the same product add up: 12 less 5 less 3 ends at 4. A stock without a value
    // counts as 0.
    const double newStock = data::productStock(recordNo).value_or(0) + change;
    // A refused write returns before the row is appended, so no movement is recorded for a stock
    // that did not change.
    if (!data::writeProductStock(recordNo, newStock)) {
        return StockPostResult::productWriteFailed;
    }
    return appendMovement(line, kind, newStock, date, user) ? StockPostResult::posted
                                                            : StockPostResult::movementWriteFailed;
}

// Adds the line's product with its quantity as 数量 and its movement row; the new
// record number, 0 when the add was refused.
int createProduct(const MovementLine& line, const StockMovementKind& kind, const QString& date,
                  const QString& user, StockPostResult& result) {
    // The product is added with the quantity already in it, so no separate stock write follows and
    // the movement row shows that same quantity as its stock.
    const int recordNo =
        data::addNewProduct(line.colour, line.name, line.sizeSpec, line.unit, line.quantity);
    if (recordNo == 0) {
        result = StockPostResult::productAddFailed;
        return 0;
    }
    // The record number is returned even when this fails, since the product does exist by then;
    // the failure travels in result, which is left untouched on success.
    if (!appendMovement(line, kind, line.quantity, date, user)) {
        result = StockPostResult::movementWriteFailed;
    }
    return recordNo;
}

StockPostResult postLines(const std::vector<MovementLine>& lines, const StockMovementKind& kind,
                          const QString& date, const QString& user, MissingProduct whenMissing) {
    // Kept in the order of the lines: the index i given to the callbacks below picks the line that
    // belongs to a key.
    std::vector<QString> keys;
    keys.reserve(lines.size());
    for (const MovementLine& line : lines) {
        keys.push_back(data::itemKey(line.colour, line.name, line.sizeSpec));
    }
    // Numbers first: the writes below change only 数量, the movement rows they
    // append do not shift 产品 and a new product goes to the end, so the numbers
    // stay valid.
    return postKeyedLines<StockPostResult>(
        keys, data::findProductsByKeys(keys), whenMissing == MissingProduct::create,
        [&](std::size_t i, StockPostResult& result) {
            return createProduct(lines[i], kind, date, user, result);
        },
        [&](int recordNo, std::size_t i) {
            return moveOneProduct(recordNo, lines[i], kind, date, user);
        });
}

} // namespace

// QStringList::value gives an empty text for a column the row lacks, so a short row needs no
// length check.
StockLine stockLineOf(const QStringList& cells) {
    return {cells.value(0), cells.value(1), cells.value(2), platform::toNumber(cells.value(3)),
            platform::toNumber(cells.value(4))};
}

StockPostResult bookProductMovement(const StockLine& line, const StockMovementKind& kind,
                                    const QString& date, const QString& user) {
    // Naming the vector type selects the list overload, so a single line follows the same path as
    // many.
    return bookProductMovement(std::vector<StockLine>{line}, kind, date, user);
}

StockPostResult bookProductMovement(const StockLine& line, const QString& unit,
                                    const StockMovementKind& kind, const QString& date,
                                    const QString& user) {
    // Built here and not through the list overload, because a StockLine has no place for the unit.
    return postLines(
        {{line.colour, line.name, line.sizeSpec, line.unitsPerPiece, unit, line.pieces}}, kind,
        date, user, MissingProduct::skip);
}

StockPostResult bookProductMovement(const std::vector<StockLine>& lines,
                                    const StockMovementKind& kind, const QString& date,
                                    const QString& user) {
    std::vector<MovementLine> moved;
    moved.reserve(lines.size());
    for (const StockLine& line : lines) {
        // The empty text is the unit: movement rows booked from plain stock lines carry none.
        moved.push_back(
            {line.colour, line.name, line.sizeSpec, line.unitsPerPiece, QString(), line.pieces});
    }
    return postLines(moved, kind, date, user, MissingProduct::skip);
}

StockPostResult bookProductMovement(const std::vector<PurchasedProductLine>& lines,
                                    const StockMovementKind& kind, const QString& date,
                                    const QString& user, MissingProduct whenMissing) {
    std::vector<MovementLine> moved;
    moved.reserve(lines.size());
    for (const PurchasedProductLine& line : lines) {
        moved.push_back(
            {line.colour, line.name, line.sizeSpec, std::nullopt, line.unit, line.quantity});
    }
    return postLines(moved, kind, date, user, whenMissing);
}

// No key is searched, so recordNo must still point at the intended product when this runs. The
// empty colour goes into the movement row only and plays no part in choosing the record.
StockPostResult bookFirstProductMovement(int recordNo, const NamedProductLine& line,
                                         const StockMovementKind& kind, const QString& date,
                                         const QString& user) {
    return moveOneProduct(
        recordNo, {QString(), line.name, line.sizeSpec, std::nullopt, line.unit, line.quantity},
        kind, date, user);
}

} // namespace postings
