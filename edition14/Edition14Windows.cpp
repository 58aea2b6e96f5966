#include "edition14/Edition14Windows.h"

#include "accounts/AccountActions.h"
#include "app/DocumentWindows.h"
#include "data/EditionProfile.h"
#include "edition14/CustomerMaintenanceWindow.h"
#include "edition14/MaterialStockWindow.h"
#include "edition14/OrderDetailWindow.h"
#include "edition14/OrderQueryWindow.h"
#include "edition14/ProductStockInWindow.h"
#include "edition14/ReturnDetailWindow.h"
#include "edition14/ReturnSlipWindow.h"
#include "edition14/SalesContractWindow.h"
#include "edition14/SalesSlipWindow.h"
#include "edition14/StatisticsWindow.h"
#include "edition14/UserSettingsWindow.h"
#include "platform/WindowRegistry.h"
#include "returns/ReturnActions.h"
#include "returns/ReturnQueryWindow.h"
#include "sales/SalesActions.h"
#include "stock/StockActions.h"

namespace edition14 {

void registerEdition14Windows() {
    accounts::registerAccountWindows();
    app::registerDocumentWindow(data::action::userSettings, [](QWidget* parent) {
        return std::make_unique<UserSettingsWindow>(parent);
    });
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
    platform::registerWindow(returns::returnQueryAction,
                             platform::windowFactory<returns::ReturnQueryWindow>());
    platform::registerWindow(returns::returnDetailAction,
                             platform::windowFactory<ReturnDetailWindow>());
    platform::registerWindow(stock::materialStockAction,
                             platform::windowFactory<MaterialStockWindow>());
    platform::registerWindow(stock::productStockInAction,
                             platform::windowFactory<ProductStockInWindow>());
}

} // namespace edition14
