// manager-2.2: the fullest edition, with its settings table and backup on exit.

#include "accounts/FundTransferWindow.h"
#include "accounts/LedgerQueryWindow.h"
#include "accounts/PaymentSlipWindow.h"
#include "accounts/ReceiptSlipWindow.h"
#include "app/DocumentWindows.h"
#include "app/StartUp.h"
#include "platform/WindowRegistry.h"
#include "platform/WindowSeam.h"
#include "purchasing/PurchaseEntryWindow.h"
#include "returns/ReturnActions.h"
#include "sales/OrderQueryWindow.h"
#include "sales/SalesSlipWindow.h"
#include "statistics/StatisticsWindow.h"
#include "stock/MaterialStockWindow.h"
#include "stock/ProductStockInWindow.h"
#include "stock/StockViewWindow.h"

#include <QApplication>
#include <memory>

namespace {

template <class Window> app::WindowFactory windowOf() {
    return [](QWidget* parent) { return std::make_unique<Window>(parent); };
}

// Windows whose created handler runs after construction.
template <class Window> app::WindowFactory documentWindowOf() {
    return [](QWidget* parent) { return platform::createWindow<Window>(parent); };
}

// The document windows of this edition by main-toolbar index; a button without a
// window here does nothing.
void registerDocumentWindows() {
    app::registerDocumentWindow(1, windowOf<sales::SalesSlipWindow>());
    app::registerDocumentWindow(3, windowOf<sales::OrderQueryWindow>());
    app::registerDocumentWindow(5, documentWindowOf<accounts::ReceiptSlipWindow>());
    app::registerDocumentWindow(7, documentWindowOf<accounts::PaymentSlipWindow>());
    app::registerDocumentWindow(9, documentWindowOf<accounts::FundTransferWindow>());
    app::registerDocumentWindow(11, documentWindowOf<accounts::LedgerQueryWindow>());
    app::registerDocumentWindow(13, documentWindowOf<purchasing::PurchaseEntryWindow>());
    returns::registerReturnWindows();
    // The sales slip's "退货单" opens the return slip by its action.
    sales::registerReturnSlipWindow([](QWidget* parent) {
        return platform::makeRegisteredWindow(returns::returnSlipAction, parent);
    });
    app::registerDocumentWindow(15, documentWindowOf<stock::MaterialStockWindow>());
    app::registerDocumentWindow(17, documentWindowOf<stock::ProductStockInWindow>());
    app::registerDocumentWindow(19, documentWindowOf<stock::StockViewWindow>());
    app::registerDocumentWindow(21, documentWindowOf<statistics::StatisticsWindow>());
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    registerDocumentWindows();
    return app::startApplication();
}
