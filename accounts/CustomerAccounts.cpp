/*
 * Reads and changes 客户 through the platform's current table and current record. Field reads,
 * writes and deletes act on wherever the table stands, so the table is selected and the record
 * reached before any of them. The changes open a Posting before touching the table and commit only
 * after each step reported success.
 */
#include "accounts/CustomerAccounts.h"

#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace accounts {

namespace {

const QString nameField = QStringLiteral("姓名");

QString textField(const char* name) {
    return platform::readField(QString::fromUtf8(name)).toString();
}

// Positions 客户 on record recordNo when it still carries name.
bool gotoCustomerNamed(int recordNo, const QString& name) {
    platform::selectTable(data::alias::customers);
    // Record numbers run from 1 to recordCount(). The 0 that findCustomerByName gives for no match
    // is therefore refused, and in an empty table every number is.
    if (recordNo < 1 || recordNo > platform::recordCount()) {
        return false;
    }
    platform::gotoRecord(recordNo);
    return platform::readField(nameField).toString() == name;
}

} // namespace

std::vector<NamedRecord> customerNames() {
    std::vector<NamedRecord> names;
    platform::selectTable(data::alias::customers);
    const int count = platform::recordCount();
    names.reserve(static_cast<size_t>(count));
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        platform::gotoRecord(recordNo);
        names.push_back({platform::readField(nameField).toString(), recordNo});
    }
    return names;
}

QStringList customersBeginningWith(const QString& prefix) {
    QStringList names;
    // Every name begins with the empty string, so without this test an empty prefix would list the
    // whole table.
    if (prefix.isEmpty()) {
        return names;
    }
    for (const NamedRecord& customer : customerNames()) {
        if (customer.name.startsWith(prefix)) {
            names << customer.name;
        }
    }
    return names;
}

std::optional<CustomerAccount> readCustomerAccount(int recordNo) {
    platform::selectTable(data::alias::customers);
    if (recordNo < 1 || recordNo > platform::recordCount()) {
        return std::nullopt;
    }
    platform::gotoRecord(recordNo);
    return CustomerAccount{textField("姓名"), textField("联系电话"), textField("地址"),
                           platform::toNumber(platform::readField(QStringLiteral("账款数额")))};
}

int findCustomerByName(const QString& name) {
    platform::selectTable(data::alias::customers);
    // The field's index is looked up once here rather than again for each record the search
    // compares.
    const int nameIndex = platform::fieldIndex(nameField);
    platform::gotoFirstRecord();
    const bool found = platform::findRecord(
        [&](const platform::RecordView& record) { return record.fieldEquals(nameIndex, name); });
    return found ? platform::currentRecordNo() : 0;
}

int addCustomerAccount(const CustomerAccount& customer, const QString& setUpDate) {
    platform::Posting posting;
    platform::selectTable(data::alias::customers);
    // Values go in by field order. The empty QVariant holds the place of the document count;
    // without it the set-up date would land in that field.
    if (platform::addRecordPositional({customer.name, customer.phone, customer.address,
                                       customer.balance, QVariant(), setUpDate}) != 1) {
        return 0;
    }
    // The number is read while the added record is still the current one.
    const int recordNo = platform::currentRecordNo();
    return posting.commit() ? recordNo : 0;
}

bool updateCustomerAccount(int recordNo, const QString& pickedName,
                           const CustomerAccount& customer) {
    platform::Posting posting;
    // The chain stops at the first step that fails, so commit() is never reached after a failed
    // name check or write. Four values are given, which leaves the fields behind them alone.
    return gotoCustomerNamed(recordNo, pickedName) &&
           platform::writeRecordPositional(
               {customer.name, customer.phone, customer.address, customer.balance}) == 1 &&
           posting.commit();
}

bool deleteCustomerAccount(int recordNo, const QString& pickedName) {
    platform::Posting posting;
    // The name check must come first because it also moves to the record: deleteRecord() takes no
    // number and acts on the current one.
    return gotoCustomerNamed(recordNo, pickedName) && platform::deleteRecord() == 1 &&
           platform::purgeDeletedRecords() == 1 && posting.commit();
}

} // namespace accounts
