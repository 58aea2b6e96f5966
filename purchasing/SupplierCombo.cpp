/*
 * Rebuilds a combo box's list while keeping what the user typed.
 */
#include "purchasing/SupplierCombo.h"

#include "data/SupplierRecord.h"
#include "platform/Windows.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace purchasing {

void fillSupplierNames(QComboBox& combo) {
    // Signals stay blocked so that clearing and refilling do not look like user edits.
    const QSignalBlocker blocker(&combo);
    const QString typed = platform::getComboText(combo);
    platform::comboClear(combo);
    for (const QString& name : data::supplierNames()) {
        platform::comboAddItem(combo, name);
    }
    platform::setComboText(combo, typed);
}

} // namespace purchasing
