// manager-2.2: the fullest edition, with its settings table and backup on exit.

#include "app/DocumentWindows.h"
#include "app/StartUp.h"
#include "platform/WindowSeam.h"
#include "sales/OrderQueryWindow.h"
#include "sales/SalesSlipWindow.h"
#include "stock/MaterialStockWindow.h"
#include "stock/ProductStockInWindow.h"
#include "stock/StockViewWindow.h"

#include <QApplication>
#include <memory>

namespace {

template <class Window> app::WindowFactory windowOf() {
    return [](QWidget* parent) { return std::make_unique<Window>(parent); };
}

// Windows made in two phases: built, then their created handler run.
template <class Window> app::WindowFactory documentWindowOf() {
    return [](QWidget* parent) { return platform::createWindow<Window>(parent); };
}

// The document windows of this edition by main-toolbar index; a button without a
// window here does nothing.
void registerDocumentWindows() {
    app::registerDocumentWindow(1, windowOf<sales::SalesSlipWindow>());
    app::registerDocumentWindow(3, windowOf<sales::OrderQueryWindow>());
    app::registerDocumentWindow(15, documentWindowOf<stock::MaterialStockWindow>());
    app::registerDocumentWindow(17, documentWindowOf<stock::ProductStockInWindow>());
    app::registerDocumentWindow(19, documentWindowOf<stock::StockViewWindow>());
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    registerDocumentWindows();
    return app::startApplication();
}
