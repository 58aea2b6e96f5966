/*
 * Finds, lists, appends and updates supplier rows through the record database, which works on one
 * selected table and one current record. Each public function selects the suppliers table itself,
 * directly or through selectRecord, so callers need no preparation. The selection and current
 * record it leaves behind stay changed for whatever runs next. Record numbers start at 1, which
 * leaves 0 free to mean no match.
 */
#include "data/SupplierRecord.h"

#include "data/NamedValues.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace data {

namespace {

const QString nameField = QStringLiteral("供方名称");
const QString balanceField = QStringLiteral("账款数量");

using Search = bool (*)(const platform::Condition&);

// The search passed in sets the direction: with the same name in records 2 and 5, findRecord ends
// on 2 and findRecordBackward on 5.
int findByName(const QString& name, Search search) {
    platform::selectTable(alias::suppliers);
    const int field = platform::fieldIndex(nameField);
    platform::gotoRecord(0); // no record current: the search starts at an end
    // Converted once, outside the condition, which only holds a view of these bytes; they must
    // outlive the search.
    const QByteArray wanted = name.toUtf8();
    const bool found = search([&](const platform::RecordView& supplier) {
        return supplier.fieldEquals(field, QUtf8StringView(wanted));
    });
    return found ? platform::currentRecordNo() : 0;
}

QString text(const char* field) {
    return platform::readField(QString::fromUtf8(field)).toString();
}

} // namespace

int findSupplierByName(const QString& name) {
    return findByName(name, &platform::findRecord);
}

int findLastSupplierByName(const QString& name) {
    return findByName(name, &platform::findRecordBackward);
}

std::optional<SupplierRecord> readSupplier(int recordNo) {
    // Must succeed before the reads below, since text() and readField take their values from
    // whichever record is current.
    if (!selectRecord(alias::suppliers, recordNo)) {
        return std::nullopt;
    }
    return SupplierRecord{text("供方名称"), text("供方地址"), text("供方电话"), text("供方传真"),
                          platform::toNumber(platform::readField(balanceField))};
}

QStringList supplierNames() {
    platform::selectTable(alias::suppliers);
    const int field = platform::fieldIndex(nameField);
    const int count = platform::recordCount();
    QStringList names;
    names.reserve(count);
    // Moves the current record along; an empty table skips the loop and gives an empty list.
    for (int i = 1; i <= count; ++i) {
        platform::gotoRecord(i);
        names << platform::readField(field).toString();
    }
    return names;
}

bool addSupplierRecord(const SupplierRecord& supplier) {
    platform::selectTable(alias::suppliers);
    return platform::addRecordPositional(
               valuesByName(alias::suppliers, {{nameField, supplier.name},
                                               {QStringLiteral("供方地址"), supplier.address},
                                               {QStringLiteral("供方电话"), supplier.phone},
                                               {QStringLiteral("供方传真"), supplier.fax},
                                               {balanceField, supplier.balance}})) == 1;
}

bool writeSupplierBalance(int recordNo, double balance) {
    // The && keeps the write from running when the record cannot be selected, so the balance
    // cannot land on another record.
    return selectRecord(alias::suppliers, recordNo) &&
           platform::writeRecordPositional(
               valuesByName(alias::suppliers, {{balanceField, balance}})) == 1;
}

} // namespace data
