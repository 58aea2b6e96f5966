/*
 * Narrows two steps: a chosen supplier is shown only when its name is found, and a purchase is
 * stored only after the goods kind check passes.
 */
#include "edition14/PurchaseEntryWindow.h"

#include "data/SupplierRecord.h"
#include "platform/DropDownComboBox.h"
#include "platform/Windows.h"

namespace edition14 {

void PurchaseEntryWindow::onPurchaseSupplierChosen(int index) {
    const int found = data::findSupplierByName(platform::comboItemText(*supplierCombo_, index));
    if (found > 0) {
        showSupplier(*data::readSupplier(found));
    }
}

void PurchaseEntryWindow::savePurchase() {
    if (checkGoodsKind()) {
        storePurchase();
    }
}

} // namespace edition14
