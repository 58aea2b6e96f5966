#pragma once
// 采购录入窗口 of edition 1.4: the 2.2 purchase entry on the 1.4 profile, where a
// picked supplier name shows its first record and a save asks for the goods kind
// alone (the supplier may be any text, an empty one too, and is added when new).

#include "purchasing/PurchaseEntryWindow.h"

namespace edition14 {

class PurchaseEntryWindow : public purchasing::PurchaseEntryWindow {
    Q_OBJECT
public:
    using purchasing::PurchaseEntryWindow::PurchaseEntryWindow;

    // The boxes show the first 供应商 record with the picked name.
    void onPurchaseSupplierChosen(int index) override;
    // The goods kind, then the posting, print and reset of 2.2.
    void savePurchase() override;
};

} // namespace edition14
