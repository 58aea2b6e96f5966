// manager-2.2: the fullest edition, with its settings table and backup on exit.

#include "app/DocumentWindows.h"
#include "app/StartUp.h"
#include "platform/WindowRegistry.h"
#include "returns/ReturnActions.h"
#include "sales/OrderQueryWindow.h"
#include "sales/SalesSlipWindow.h"

#include <QApplication>
#include <memory>

namespace {

template <class Window> app::WindowFactory windowOf() {
    return [](QWidget* parent) { return std::make_unique<Window>(parent); };
}

// The document windows of this edition by main-toolbar index; a button without a
// window here does nothing.
void registerDocumentWindows() {
    app::registerDocumentWindow(1, windowOf<sales::SalesSlipWindow>());
    app::registerDocumentWindow(3, windowOf<sales::OrderQueryWindow>());
    returns::registerReturnWindows();
    // The sales slip's "退货单" opens the return slip by its action.
    sales::registerReturnSlipWindow([](QWidget* parent) {
        return platform::makeRegisteredWindow(returns::returnSlipAction, parent);
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    registerDocumentWindows();
    return app::startApplication();
}
