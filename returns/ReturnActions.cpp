/*
 * Binds the action names of the return windows to factories for them, so that code opening one
 * needs the action and not the window class.
 */
#include "returns/ReturnActions.h"

#include "data/EditionProfile.h"
#include "platform/WindowRegistry.h"
#include "returns/ReturnDetailWindow.h"
#include "returns/ReturnQueryWindow.h"
#include "returns/ReturnSlipWindow.h"

namespace returns {

void registerReturnWindows() {
    platform::registerWindow(data::action::returnSlip, platform::windowFactory<ReturnSlipWindow>());
    platform::registerWindow(returnQueryAction, platform::windowFactory<ReturnQueryWindow>());
    platform::registerWindow(returnDetailAction, platform::windowFactory<ReturnDetailWindow>());
}

} // namespace returns
