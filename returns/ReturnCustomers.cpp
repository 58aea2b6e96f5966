/*
 * Reads customers straight from their table to fill a combo box and to find one customer's contact
 * by name. Both readers select the customers table and move its current record, so a caller must
 * not rely on its earlier position.
 */
#include "returns/ReturnCustomers.h"

#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/Windows.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace returns {

QStringList customerNames() {
    platform::selectTable(data::alias::customers);
    const int nameField = platform::fieldIndex(QStringLiteral("姓名"));
    const int count = platform::recordCount();
    QStringList names;
    names.reserve(count);
    // Record numbers run from 1 up to and including the count.
    for (int i = 1; i <= count; ++i) {
        platform::gotoRecord(i);
        names << platform::readField(nameField).toString();
    }
    return names;
}

void refillCustomerCombo(QComboBox& combo) {
    const QSignalBlocker blocker(&combo);
    // Read before the clear, so that the typed text can be put back afterwards.
    const QString typed = platform::getComboText(combo);
    platform::comboClear(combo);
    for (const QString& name : customerNames()) {
        platform::comboAddItem(combo, name);
    }
    platform::setComboText(combo, typed);
}

std::optional<CustomerContact> findCustomerByName(const QString& name) {
    platform::selectTable(data::alias::customers);
    const int nameField = platform::fieldIndex(QStringLiteral("姓名"));
    // The search starts at the first record, and the reads below take their fields from the record
    // it stops on.
    platform::gotoFirstRecord();
    const bool found = platform::findRecord([&](const platform::RecordView& customer) {
        return customer.fieldEquals(nameField, name);
    });
    if (!found) {
        return std::nullopt;
    }
    return CustomerContact{platform::readField(QStringLiteral("联系电话")).toString(),
                           platform::readField(QStringLiteral("地址")).toString()};
}

} // namespace returns
