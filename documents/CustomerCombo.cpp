/*
 * Offers customer names in two ways: a combo box holding all of them, and a drop-over list
 * narrowed to those that begin with the typed text.
 */
#include "documents/CustomerCombo.h"

#include "data/CustomerRecord.h"
#include "platform/DropOverList.h"
#include "platform/Windows.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace documents {

void fillCustomerNames(QComboBox& combo) {
    const QSignalBlocker blocker(&combo);
    // Read before the clear and put back after filling, so rebuilding the list cannot lose it.
    const QString typed = platform::getComboText(combo);
    platform::comboClear(combo);
    for (const QString& name : data::customerNames()) {
        platform::comboAddItem(combo, name);
    }
    platform::setComboText(combo, typed);
}

void suggestCustomerNames(platform::DropOverList& list, const QString& typed) {
    const QStringList names =
        typed.isEmpty() ? QStringList() : data::customerNamesStartingWith(typed);
    if (names.isEmpty()) {
        list.clear();
        list.hide();
        return;
    }
    list.dropDown(names);
}

} // namespace documents
