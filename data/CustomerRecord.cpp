/*
 * Looks up, reads, adds, changes and deletes customers, addressed by record number from 1, with 0
 * meaning not found. Lookups build a condition and let findCustomer search from the first record.
 * Writes assemble a list of named values, and each list covers only the fields its caller is
 * concerned with. Table selection and current record are shared platform state, so every operation
 * selects before it acts; changes to contact or details and deletions also check the name the
 * caller last saw.
 */
#include "data/CustomerRecord.h"

#include "data/NamedValues.h"
#include "data/RecordAccess.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace data {

namespace {

const QString nameField = QStringLiteral("姓名");
const QString phoneField = QStringLiteral("联系电话");
const QString faxField = QStringLiteral("传真");

// First customer for which matches holds; 0 when none.
int findCustomer(const platform::Condition& matches) {
    // Going back to the first record makes the result independent of where an earlier call left
    // the table.
    platform::selectTable(alias::customers);
    platform::gotoFirstRecord();
    return platform::findRecord(matches) ? platform::currentRecordNo() : 0;
}

int findCustomerBy(const QString& field, const QString& value) {
    // The field index is looked up in the selected table, so selecting cannot wait for
    // findCustomer.
    platform::selectTable(alias::customers);
    const int index = platform::fieldIndex(field);
    // Converted once, outside the condition that runs per record. The view in the condition points
    // into this array, which therefore has to live until the search ends.
    const QByteArray text = value.toUtf8();
    return findCustomer([&](const platform::RecordView& customer) {
        return customer.fieldEquals(index, QUtf8StringView(text));
    });
}

bool selectCustomer(int recordNo) {
    return selectRecord(alias::customers, recordNo);
}

// Positions 客户 on the record when it still carries heldName.
bool selectCustomerNamed(int recordNo, const QString& heldName) {
    // The name is read only after the selection succeeds; otherwise it would come from whatever
    // record was current.
    return selectCustomer(recordNo) && platform::readField(nameField).toString() == heldName;
}

std::vector<NamedValue> detailValues(const CustomerRecord& customer) {
    // Shared by both customer adds and the details write. It leaves out fax, order count and last
    // date, so a caller that wants one of those must append it.
    return {{nameField, customer.name},
            {phoneField, customer.phone},
            {QStringLiteral("地址"), customer.address},
            {QStringLiteral("账款数额"), customer.balance}};
}

// What the customer maintenance writes: the fields 1 to 3 and 7.
std::vector<NamedValue> contactValues(const CustomerRecord& customer) {
    // Holds no balance, order count or last date, so contact maintenance passes none of the
    // account figures on.
    return {{nameField, customer.name},
            {phoneField, customer.phone},
            {QStringLiteral("地址"), customer.address},
            {faxField, customer.fax}};
}

// Rewrites the named fields of the record, which must still carry heldName.
bool writeCustomerNamed(int recordNo, const QString& heldName,
                        const std::vector<NamedValue>& values, const QString& context) {
    // A record number alone may now belong to another customer; comparing the name keeps the
    // values from landing there. A mismatch returns false without a log entry, unlike a failed
    // write.
    if (!selectCustomerNamed(recordNo, heldName)) {
        return false;
    }
    if (platform::writeRecordPositional(valuesByName(alias::customers, values)) != 1) {
        logRecordFailure(context);
        return false;
    }
    return true;
}

QString text(const QString& field) {
    return platform::readField(field).toString();
}

double number(const char* field) {
    return platform::toNumber(platform::readField(QString::fromUtf8(field)));
}

} // namespace

int findCustomerByName(const QString& name) {
    return findCustomerBy(nameField, name);
}

int findCustomerByPhone(const QString& phone) {
    return findCustomerBy(phoneField, phone);
}

int findCustomerByNameAndPhone(const QString& name, const QString& phone) {
    platform::selectTable(alias::customers);
    const int phoneIndex = platform::fieldIndex(phoneField);
    const int nameIndex = platform::fieldIndex(nameField);
    const QByteArray phoneText = phone.toUtf8();
    const QByteArray nameText = name.toUtf8();
    return findCustomer([&](const platform::RecordView& customer) {
        // Both fields must match in the same record. Searching for each separately could pair one
        // customer's name with another's phone.
        return customer.fieldEquals(phoneIndex, QUtf8StringView(phoneText)) &&
               customer.fieldEquals(nameIndex, QUtf8StringView(nameText));
    });
}

std::optional<CustomerRecord> readCustomer(int recordNo) {
    if (!selectCustomer(recordNo)) {
        return std::nullopt;
    }
    // The values follow the member order of CustomerRecord, so reordering its members means
    // reordering these.
    return CustomerRecord{text(nameField),
                          text(phoneField),
                          text(QStringLiteral("地址")),
                          number("账款数额"),
                          static_cast<int>(number("订单数量")),
                          text(QStringLiteral("最近日期")),
                          platform::hasField(faxField) ? text(faxField) : QString()};
}

std::vector<CustomerRecord> readAllCustomers() {
    std::vector<CustomerRecord> customers;
    platform::selectTable(alias::customers);
    const int count = platform::recordCount();
    customers.reserve(static_cast<size_t>(count));
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        // Entry i of the result is the customer of record i + 1.
        customers.push_back(*readCustomer(recordNo));
    }
    return customers;
}

QStringList customerNamesStartingWith(const QString& prefix) {
    QStringList names;
    platform::selectTable(alias::customers);
    const int count = platform::recordCount();
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        platform::gotoRecord(recordNo);
        const QString name = text(nameField);
        // The comparison is case-sensitive. Names are neither sorted nor made unique, so two
        // customers of one name appear twice.
        if (name.startsWith(prefix)) {
            names << name;
        }
    }
    return names;
}

QStringList customerNames() {
    // A null prefix matches every name, which turns the prefix search into the full list.
    return customerNamesStartingWith(QString());
}

bool writeCustomerAccount(int recordNo, double balance, std::optional<int> orderCount,
                          const std::optional<QString>& lastDate) {
    // Only the record number is checked here, not the name, so the caller must pass a current one.
    if (!selectCustomer(recordNo)) {
        return false;
    }
    std::vector<NamedValue> values{{QStringLiteral("账款数额"), balance}};
    // An absent count or date is left out of the values instead of being passed as zero or empty
    // text.
    if (orderCount) {
        values.emplace_back(QStringLiteral("订单数量"), *orderCount);
    }
    if (lastDate) {
        values.emplace_back(QStringLiteral("最近日期"), *lastDate);
    }
    if (platform::writeRecordPositional(valuesByName(alias::customers, values)) != 1) {
        logRecordFailure(QStringLiteral("customer account write"));
        return false;
    }
    return true;
}

bool addCustomer(const CustomerRecord& customer) {
    std::vector<NamedValue> values = detailValues(customer);
    // Completes the detail fields with both account figures; the customer's fax is not passed on.
    values.emplace_back(QStringLiteral("订单数量"), customer.orderCount);
    values.emplace_back(QStringLiteral("最近日期"), customer.lastDate);
    return addRecordByName(alias::customers, values) != 0;
}

bool addCustomerContact(const CustomerRecord& customer) {
    return addRecordByName(alias::customers, contactValues(customer)) != 0;
}

bool writeCustomerContact(int recordNo, const QString& heldName, const CustomerRecord& contact) {
    return writeCustomerNamed(recordNo, heldName, contactValues(contact),
                              QStringLiteral("customer contact write"));
}

int addOpeningCustomer(const CustomerRecord& customer) {
    std::vector<NamedValue> values = detailValues(customer);
    // Differs from addCustomer in passing no order count and in returning the new record number, 0
    // when the add failed.
    values.emplace_back(QStringLiteral("最近日期"), customer.lastDate);
    return addRecordByName(alias::customers, values);
}

bool writeCustomerDetails(int recordNo, const QString& heldName, const CustomerRecord& details) {
    return writeCustomerNamed(recordNo, heldName, detailValues(details),
                              QStringLiteral("customer details write"));
}

bool deleteCustomer(int recordNo, const QString& heldName) {
    if (!selectCustomerNamed(recordNo, heldName)) {
        return false;
    }
    // The purge runs only after the delete reported 1. A false result can therefore also mean that
    // the delete went through and the purge did not.
    if (platform::deleteRecord() != 1 || platform::purgeDeletedRecords() != 1) {
        logRecordFailure(QStringLiteral("customer delete"));
        return false;
    }
    return true;
}

} // namespace data
