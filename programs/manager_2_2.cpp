// manager-2.2: the fullest edition, with its settings table and backup on exit.

#include "accounts/FundTransferWindow.h"
#include "accounts/LedgerQueryWindow.h"
#include "accounts/PaymentSlipWindow.h"
#include "accounts/ReceiptSlipWindow.h"
#include "app/DocumentWindows.h"
#include "app/StartUp.h"
#include "data/EditionProfile.h"
#include "platform/WindowSeam.h"
#include "purchasing/PurchaseActions.h"
#include "returns/ReturnActions.h"
#include "sales/OrderQueryWindow.h"
#include "sales/SalesSlipWindow.h"
#include "statistics/StatisticsWindow.h"
#include "stock/StockActions.h"

#include <QApplication>

namespace {

template <class Window> platform::WindowFactory windowOf() {
    return [](QWidget* parent) { return platform::createWindow<Window>(parent); };
}

// The document windows of this edition by action; a button without a window here
// does nothing.
void registerDocumentWindows() {
    app::registerDocumentWindow(data::action::salesSlip, windowOf<sales::SalesSlipWindow>());
    app::registerDocumentWindow(data::action::orderQuery, windowOf<sales::OrderQueryWindow>());
    app::registerDocumentWindow(QStringLiteral("收款单"), windowOf<accounts::ReceiptSlipWindow>());
    app::registerDocumentWindow(QStringLiteral("付款单"), windowOf<accounts::PaymentSlipWindow>());
    app::registerDocumentWindow(QStringLiteral("资金转换"),
                                windowOf<accounts::FundTransferWindow>());
    app::registerDocumentWindow(QStringLiteral("资金查询"),
                                windowOf<accounts::LedgerQueryWindow>());
    purchasing::registerPurchaseWindows();
    stock::registerStockWindows();
    returns::registerReturnWindows();
    app::registerDocumentWindow(QStringLiteral("统计表"), windowOf<statistics::StatisticsWindow>());
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    data::useEditionProfile(data::edition22Profile());
    registerDocumentWindows();
    return app::startApplication();
}
