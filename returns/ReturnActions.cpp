#include "returns/ReturnActions.h"

#include "data/EditionProfile.h"
#include "platform/WindowRegistry.h"
#include "returns/ReturnDetailWindow.h"
#include "returns/ReturnQueryWindow.h"
#include "returns/ReturnSlipWindow.h"

namespace returns {

namespace {

template <class Window> platform::WindowFactory windowOf() {
    return [](QWidget* parent) { return platform::createWindow<Window>(parent); };
}

} // namespace

void registerReturnWindows() {
    platform::registerWindow(data::action::returnSlip, windowOf<ReturnSlipWindow>());
    platform::registerWindow(returnQueryAction, windowOf<ReturnQueryWindow>());
    platform::registerWindow(returnDetailAction, windowOf<ReturnDetailWindow>());
}

} // namespace returns
