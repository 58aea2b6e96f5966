// manager-2.2: the fullest edition, with its settings table and backup on exit.

#include "accounts/FundTransferWindow.h"
#include "accounts/LedgerQueryWindow.h"
#include "accounts/PaymentSlipWindow.h"
#include "accounts/ReceiptSlipWindow.h"
#include "app/DocumentWindows.h"
#include "app/StartUp.h"
#include "data/EditionProfile.h"
#include "platform/WindowRegistry.h"
#include "purchasing/PurchaseActions.h"
#include "returns/ReturnActions.h"
#include "sales/OrderQueryWindow.h"
#include "sales/SalesSlipWindow.h"
#include "statistics/StatisticsWindow.h"
#include "stock/StockActions.h"

#include <QApplication>

namespace {

// The document windows of this edition by action; a button without a window here
// does nothing.
void registerDocumentWindows() {
    app::registerDocumentWindow(data::action::salesSlip,
                                platform::windowFactory<sales::SalesSlipWindow>());
    app::registerDocumentWindow(data::action::orderQuery,
                                platform::windowFactory<sales::OrderQueryWindow>());
    app::registerDocumentWindow(QStringLiteral("收款单"),
                                platform::windowFactory<accounts::ReceiptSlipWindow>());
    app::registerDocumentWindow(QStringLiteral("付款单"),
                                platform::windowFactory<accounts::PaymentSlipWindow>());
    app::registerDocumentWindow(QStringLiteral("资金转换"),
                                platform::windowFactory<accounts::FundTransferWindow>());
    app::registerDocumentWindow(QStringLiteral("资金查询"),
                                platform::windowFactory<accounts::LedgerQueryWindow>());
    purchasing::registerPurchaseWindows();
    stock::registerStockWindows();
    returns::registerReturnWindows();
    app::registerDocumentWindow(QStringLiteral("统计表"),
                                platform::windowFactory<statistics::StatisticsWindow>());
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    data::useEditionProfile(data::edition22Profile());
    registerDocumentWindows();
    return app::startApplication();
}
