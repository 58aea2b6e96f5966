/*
 * Ties action texts to window factories, so that other code opens a window by its action and need
 * not know its class. One call adds the shared account windows, then the sales, return, purchase
 * and stock windows of this edition. Which class an action gets depends on the qualifier: an
 * unqualified name is this namespace's own class, while purchasing::, returns:: and stock:: names
 * are the shared ones, used as they are.
 */
#include "edition14/Edition14Windows.h"

#include "accounts/AccountActions.h"
#include "app/DocumentWindows.h"
#include "data/EditionProfile.h"
#include "edition14/CustomerMaintenanceWindow.h"
#include "edition14/MaterialStockWindow.h"
#include "edition14/OrderDetailWindow.h"
#include "edition14/OrderQueryWindow.h"
#include "edition14/ProductStockInWindow.h"
#include "edition14/PurchaseEntryWindow.h"
#include "edition14/ReturnDetailWindow.h"
#include "edition14/ReturnSlipWindow.h"
#include "edition14/SalesContractWindow.h"
#include "edition14/SalesSlipWindow.h"
#include "edition14/StatisticsWindow.h"
#include "edition14/StockViewWindow.h"
#include "edition14/UserSettingsWindow.h"
#include "platform/WindowRegistry.h"
#include "purchasing/PurchaseActions.h"
#include "purchasing/PurchaseDetailWindow.h"
#include "purchasing/PurchaseListWindow.h"
#include "returns/ReturnActions.h"
#include "returns/ReturnQueryWindow.h"
#include "sales/SalesActions.h"
#include "stock/StockActions.h"
#include "stock/StockEditWindow.h"

namespace edition14 {

// Has to run before anything opens a window by action, since an action finds only what is
// registered by then.
void registerEdition14Windows() {
    accounts::registerAccountWindows();
    // The lambda captures nothing, so it stays valid after this function returns. Each call makes
    // a new window under the caller's parent and hands its ownership back through the unique_ptr.
    app::registerDocumentWindow(data::action::userSettings, [](QWidget* parent) {
        return std::make_unique<UserSettingsWindow>(parent);
    });
    // The action text is spelled out here, so the code that opens this window must use exactly the
    // same characters.
    app::registerDocumentWindow(QStringLiteral("客户维护"), [](QWidget* parent) {
        return std::make_unique<CustomerMaintenanceWindow>(parent);
    });
    platform::registerWindow(data::action::salesSlip, platform::windowFactory<SalesSlipWindow>());
    platform::registerWindow(data::action::orderQuery, platform::windowFactory<OrderQueryWindow>());
    platform::registerWindow(sales::orderDetailAction,
                             platform::windowFactory<OrderDetailWindow>());
    platform::registerWindow(QStringLiteral("销售合同"),
                             platform::windowFactory<SalesContractWindow>());
    app::registerDocumentWindow(QStringLiteral("统计表"),
                                platform::windowFactory<StatisticsWindow>());
    platform::registerWindow(data::action::returnSlip, platform::windowFactory<ReturnSlipWindow>());
    // The query is the shared class, but the detail registered next is this namespace's
    // ReturnDetailWindow, which has its own delete path.
    platform::registerWindow(returns::returnQueryAction,
                             platform::windowFactory<returns::ReturnQueryWindow>());
    platform::registerWindow(returns::returnDetailAction,
                             platform::windowFactory<ReturnDetailWindow>());
    // Purchases: the list and the detail are 2.2's on the 1.4 profile.
    platform::registerWindow(purchasing::purchaseEntryAction,
                             platform::windowFactory<PurchaseEntryWindow>());
    platform::registerWindow(purchasing::purchaseListAction,
                             platform::windowFactory<purchasing::PurchaseListWindow>());
    platform::registerWindow(purchasing::purchaseDetailAction,
                             platform::windowFactory<purchasing::PurchaseDetailWindow>());
    platform::registerWindow(stock::materialStockAction,
                             platform::windowFactory<MaterialStockWindow>());
    platform::registerWindow(stock::productStockInAction,
                             platform::windowFactory<ProductStockInWindow>());
    // The stock edit is 2.2's, run from the 1.4 profile's fields and captions.
    platform::registerWindow(stock::stockViewAction, platform::windowFactory<StockViewWindow>());
    platform::registerWindow(stock::stockEditAction,
                             platform::windowFactory<stock::StockEditWindow>());
}

} // namespace edition14
