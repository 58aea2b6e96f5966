/*
 * Ties each purchase action text to a factory for its window; registerPurchaseWindows has to run
 * before the registry is asked to open one of them.
 */
#include "purchasing/PurchaseActions.h"

#include "platform/WindowRegistry.h"
#include "purchasing/PurchaseDetailWindow.h"
#include "purchasing/PurchaseEntryWindow.h"
#include "purchasing/PurchaseListWindow.h"

namespace purchasing {

void registerPurchaseWindows() {
    platform::registerWindow(purchaseEntryAction, platform::windowFactory<PurchaseEntryWindow>());
    platform::registerWindow(purchaseListAction, platform::windowFactory<PurchaseListWindow>());
    platform::registerWindow(purchaseDetailAction, platform::windowFactory<PurchaseDetailWindow>());
}

} // namespace purchasing
