/*
 * Ties three action names to window factories, so that a sales window can be opened by name; this
 * has to run before the first such opening.
 */
#include "sales/SalesActions.h"

#include "data/EditionProfile.h"
#include "platform/WindowRegistry.h"
#include "sales/OrderDetailWindow.h"
#include "sales/OrderQueryWindow.h"
#include "sales/SalesSlipWindow.h"

namespace sales {

void registerSalesWindows() {
    platform::registerWindow(data::action::salesSlip, platform::windowFactory<SalesSlipWindow>());
    platform::registerWindow(data::action::orderQuery, platform::windowFactory<OrderQueryWindow>());
    platform::registerWindow(orderDetailAction, platform::windowFactory<OrderDetailWindow>());
}

} // namespace sales
