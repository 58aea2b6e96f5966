#include "postings/SalesPostings.h"

#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "data/ProductKey.h"

namespace postings {

namespace {

using platform::omitted;
using platform::PositionalValue;

const QString stockOutWord = QStringLiteral("出库");

double numberField(const char* name) {
    return platform::toNumber(platform::readField(QString::fromUtf8(name)));
}

PositionalValue optionalNumber(const std::optional<double>& value) {
    return value ? PositionalValue(*value) : PositionalValue(QVariant());
}

// Lowers or raises the current 产品 record and appends its movement row; false
// with the failed step when a write is refused.
StockPostResult moveOneProduct(const StockLine& line, const StockMovementKind& kind,
                               const QString& date, const QString& user, const QString& unit) {
    const bool goesOut = kind.direction == stockOutWord;
    const double change = goesOut ? -line.pieces : line.pieces;
    const double newStock = numberField("数量") + change;
    if (platform::writeRecordPositional({omitted, omitted, omitted, omitted, omitted, newStock}) !=
        1) {
        return StockPostResult::productWriteFailed;
    }
    const QVariant empty;
    platform::selectTable(data::alias::stockMoves);
    const int added = platform::addRecordPositional(
        {line.colour, line.name, line.sizeSpec, line.unitsPerPiece,
         unit.isEmpty() ? PositionalValue(empty) : PositionalValue(unit),
         goesOut ? PositionalValue(line.pieces) : PositionalValue(empty),
         goesOut ? PositionalValue(empty) : PositionalValue(line.pieces), newStock, date, user,
         kind.direction, kind.reason});
    platform::selectTable(data::alias::products);
    return added == 1 ? StockPostResult::posted : StockPostResult::movementWriteFailed;
}

StockPostResult bookLines(const std::vector<StockLine>& lines, const StockMovementKind& kind,
                          const QString& date, const QString& user, const QString& unit) {
    std::vector<QString> keys;
    keys.reserve(lines.size());
    for (const StockLine& line : lines) {
        keys.push_back(data::itemKey(line.colour, line.name, line.sizeSpec));
    }
    // Numbers first: the writes below change only 数量 and the movement rows
    // they append do not shift 产品, so the numbers stay valid.
    const std::vector<std::vector<int>> matches = data::findProductsByKeys(keys);
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const int recordNo : matches[i]) {
            platform::selectTable(data::alias::products);
            platform::gotoRecord(recordNo);
            const StockPostResult result = moveOneProduct(lines[i], kind, date, user, unit);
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
    const QByteArray phoneText = phone.toUtf8();
    const QByteArray nameText = name.toUtf8();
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
    if (customerRecordNo < 1 || customerRecordNo > platform::recordCount()) {
        return std::nullopt;
    }
    platform::gotoRecord(customerRecordNo);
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

bool appendReceivableRow(const ReceivableRow& row) {
    platform::selectTable(data::alias::receivables);
    return platform::addRecordPositional(
               {row.documentNumber, row.documentDate, row.customerName, row.phone, row.address,
                row.operatorName, row.accountName, optionalNumber(row.receivedAmount),
                optionalNumber(row.discountAmount), optionalNumber(row.orderAmount), row.balance,
                row.summary, deriveSideWord(row.balance)}) == 1;
}

StockPostResult bookProductMovement(const StockLine& line, const StockMovementKind& kind,
                                    const QString& date, const QString& user, const QString& unit) {
    return bookLines({line}, kind, date, user, unit);
}

StockPostResult bookProductMovements(const std::vector<StockLine>& lines,
                                     const StockMovementKind& kind, const QString& date,
                                     const QString& user) {
    return bookLines(lines, kind, date, user, {});
}

} // namespace postings
