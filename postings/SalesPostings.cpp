/*
 * Writes the customer, receivable and finished-goods changes of a document through the database
 * layer's currently selected table and record. Each step therefore selects its own table first and
 * leaves it selected, so a following step cannot rely on the earlier selection. The public stock
 * functions convert their lines to one common form and meet in bookLines, which finds the
 * products, then moves or creates them and appends a movement row for each. Failed steps report
 * back without undoing earlier writes.
 */
#include "postings/SalesPostings.h"

#include "data/NamedValues.h"
#include "data/ProductKey.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace postings {

namespace {

using data::optionalNumber;
using platform::omitted;
using platform::PositionalValue;

// Every direction test in this file compares with this exact text, so any other word raises the
// stock.
const QString stockOutWord = QStringLiteral("出库");

// Reads from the current record of the selected table; the caller must have selected and
// positioned it already.
double numberField(const char* name) {
    return platform::toNumber(platform::readField(QString::fromUtf8(name)));
}

// One movement to book: the key, what the movement row carries beside it and the
// quantity moved.
struct MovementLine {
    QString colour;
    QString name;
    QString sizeSpec;
    // Empty for purchased goods, whose movement rows leave this position blank.
    std::optional<double> unitsPerPiece; // 单件数量 of the movement row
    QString unit;                        // 单位 of the movement row and of a new product
    double quantity = 0;
};

bool appendMovement(const MovementLine& line, const StockMovementKind& kind, double stock,
                    const QString& date, const QString& user) {
    const bool goesOut = kind.direction == stockOutWord;
    // Values are matched to fields by position, so a blank field still needs an entry to hold its
    // place; this one does that for the unit and for the unused quantity.
    const QVariant empty;
    platform::selectTable(data::alias::stockMoves);
    const int added = platform::addRecordPositional(
        {line.colour, line.name, line.sizeSpec, optionalNumber(line.unitsPerPiece),
         line.unit.isEmpty() ? PositionalValue(empty) : PositionalValue(line.unit),
         goesOut ? PositionalValue(line.quantity) : PositionalValue(empty),
         goesOut ? PositionalValue(empty) : PositionalValue(line.quantity), stock, date, user,
         kind.direction, kind.reason});
    // Exactly one added record counts as success.
    return added == 1;
}

// Lowers or raises product recordNo and appends its movement row.
StockPostResult moveOneProduct(int recordNo, const MovementLine& line,
                               const StockMovementKind& kind, const QString& date,
                               const QString& user) {
    // Selected again on every call, because the movement row of the previous product left the
    // movements table current.
    platform::selectTable(data::alias::products);
    platform::gotoRecord(recordNo);
    const double change = kind.direction == stockOutWord ? -line.quantity : line.quantity;
    // A stock of 40 with 12 going out becomes 28, and the movement row below records that same 28.
    const double newStock = numberField("数量") + change;
    // The five omitted entries leave the key, the unit and the field before it untouched; only the
    // sixth position is rewritten.
    if (platform::writeRecordPositional({omitted, omitted, omitted, omitted, omitted, newStock}) !=
        1) {
        return StockPostResult::productWriteFailed;
    }
    // The new stock is already written at this point, so a failed movement row leaves it changed
    // unless the caller's posting undoes it.
    return appendMovement(line, kind, newStock, date, user) ? StockPostResult::posted
                                                            : StockPostResult::movementWriteFailed;
}

// Adds the line's product with its quantity as 数量 (six values) and its movement
// row; the new record number, 0 when the add was refused.
int createProduct(const MovementLine& line, const StockMovementKind& kind, const QString& date,
                  const QString& user, StockPostResult& result) {
    platform::selectTable(data::alias::products);
    if (platform::addRecordPositional(
            {line.colour, line.name, line.sizeSpec, QVariant(), line.unit, line.quantity}) != 1) {
        result = StockPostResult::productAddFailed;
        return 0;
    }
    // Must be taken before appendMovement, which makes another table current and would change what
    // this call refers to.
    const int recordNo = platform::currentRecordNo();
    if (!appendMovement(line, kind, line.quantity, date, user)) {
        result = StockPostResult::movementWriteFailed;
    }
    // Returned even when the movement row failed, so bookLines tests result before using the
    // number.
    return recordNo;
}

StockPostResult bookLines(const std::vector<MovementLine>& lines, const StockMovementKind& kind,
                          const QString& date, const QString& user, MissingProduct whenMissing) {
    std::vector<QString> keys;
    keys.reserve(lines.size());
    for (const MovementLine& line : lines) {
        // keys, matches and lines share one index throughout the function, so exactly one key is
        // added per line.
        keys.push_back(data::itemKey(line.colour, line.name, line.sizeSpec));
    }
    // Numbers first: the writes below change only 数量, the movement rows they
    // append do not shift 产品 and a new product goes to the end, so the numbers
    // stay valid.
    std::vector<std::vector<int>> matches = data::findProductsByKeys(keys);
    for (size_t i = 0; i < lines.size(); ++i) {
        // With skip, a line without matches falls through to the loop below, which then runs zero
        // times and changes nothing.
        if (matches[i].empty() && whenMissing == MissingProduct::create) {
            StockPostResult result = StockPostResult::posted;
            const int created = createProduct(lines[i], kind, date, user, result);
            if (result != StockPostResult::posted) {
                return result;
            }
            for (size_t later = i + 1; later < lines.size(); ++later) {
                if (keys[later] == keys[i]) {
                    // The lookup ran before this product existed, so later lines with its key must
                    // be pointed at it or they would create duplicates. Two new lines of 5 and 3
                    // thus give one product with 5, then 8, and two movement rows.
                    matches[later] = {created};
                }
            }
            continue;
        }
        // Products sharing a key each move by the full quantity; it is not divided among them.
        for (const int recordNo : matches[i]) {
            const StockPostResult result = moveOneProduct(recordNo, lines[i], kind, date, user);
            if (result != StockPostResult::posted) {
                return result;
            }
        }
    }
    return StockPostResult::posted;
}

} // namespace

int findCustomerByNameAndPhone(const QString& name, const QString& phone) {
    platform::selectTable(data::alias::customers);
    const int phoneField = platform::fieldIndex(QStringLiteral("联系电话"));
    const int nameField = platform::fieldIndex(QStringLiteral("姓名"));
    // Converted once, outside the search. The views compared for each record point into these
    // arrays, so they must live until the search ends.
    const QByteArray phoneText = phone.toUtf8();
    const QByteArray nameText = name.toUtf8();
    // Earlier steps may have left the table at any record, so the position is reset before
    // searching.
    platform::gotoFirstRecord();
    const bool found = platform::findRecord([&](const platform::RecordView& customer) {
        return customer.fieldEquals(phoneField, QUtf8StringView(phoneText)) &&
               customer.fieldEquals(nameField, QUtf8StringView(nameText));
    });
    return found ? platform::currentRecordNo() : 0;
}

QString deriveSideWord(double balance) {
    return platform::customerSideWord(balance);
}

std::optional<double> postCustomerEntry(int customerRecordNo, const CustomerChange& change) {
    platform::selectTable(data::alias::customers);
    // Also turns the 0 that findCustomerByNameAndPhone gives for no match into a plain failure
    // before anything is read or written.
    if (customerRecordNo < 1 || customerRecordNo > platform::recordCount()) {
        return std::nullopt;
    }
    platform::gotoRecord(customerRecordNo);
    // The change is signed: a balance of 100 with a change of -250 becomes -150. The returned
    // value is the one written, so a caller can put it in the receivable row.
    const double balance = numberField("账款数额") + change.balanceChange;
    const PositionalValue count =
        change.countChange
            ? PositionalValue(static_cast<int>(numberField("订单数量")) + *change.countChange)
            : PositionalValue(omitted);
    const PositionalValue lastDate =
        change.lastDate ? PositionalValue(*change.lastDate) : PositionalValue(omitted);
    if (platform::writeRecordPositional({omitted, omitted, omitted, balance, count, lastDate}) !=
        1) {
        return std::nullopt;
    }
    return balance;
}

bool addCustomerRecord(const NewCustomer& customer) {
    platform::selectTable(data::alias::customers);
    return platform::addRecordPositional({customer.name, customer.phone, customer.address,
                                          customer.balance, customer.documentCount,
                                          customer.lastDate}) == 1;
}

// The side word is worked out from the row's balance at the moment of writing, so the two stored
// fields cannot disagree.
bool appendReceivableRow(const ReceivableRow& row) {
    platform::selectTable(data::alias::receivables);
    return platform::addRecordPositional(
               {row.documentNumber, row.documentDate, row.customerName, row.phone, row.address,
                row.operatorName, row.accountName, optionalNumber(row.receivedAmount),
                optionalNumber(row.discountAmount), optionalNumber(row.orderAmount), row.balance,
                row.summary, deriveSideWord(row.balance)}) == 1;
}

StockPostResult bookProductMovement(const StockLine& line, const StockMovementKind& kind,
                                    const QString& date, const QString& user) {
    return bookProductMovements({line}, kind, date, user);
}

StockPostResult bookProductMovements(const std::vector<StockLine>& lines,
                                     const StockMovementKind& kind, const QString& date,
                                     const QString& user) {
    std::vector<MovementLine> moved;
    moved.reserve(lines.size());
    for (const StockLine& line : lines) {
        // The empty unit makes appendMovement leave that field blank; the pieces become the
        // quantity moved.
        moved.push_back(
            {line.colour, line.name, line.sizeSpec, line.unitsPerPiece, QString(), line.pieces});
    }
    return bookLines(moved, kind, date, user, MissingProduct::skip);
}

StockPostResult bookProductStockInMovement(const StockLine& line, const QString& unit,
                                           const StockMovementKind& kind, const QString& date,
                                           const QString& user) {
    // Differs from bookProductMovement only in passing the unit on to the movement row.
    return bookLines({{line.colour, line.name, line.sizeSpec, line.unitsPerPiece, unit, line.pieces}},
                     kind, date, user, MissingProduct::skip);
}

StockPostResult bookPurchasedProducts(const std::vector<PurchasedProductLine>& lines,
                                      const StockMovementKind& kind, const QString& date,
                                      const QString& user, MissingProduct whenMissing) {
    std::vector<MovementLine> moved;
    moved.reserve(lines.size());
    for (const PurchasedProductLine& line : lines) {
        moved.push_back(
            {line.colour, line.name, line.sizeSpec, std::nullopt, line.unit, line.quantity});
    }
    // The one route that lets its caller choose to create products; the other stock functions
    // always skip unknown keys.
    return bookLines(moved, kind, date, user, whenMissing);
}

} // namespace postings
