// manager-2.2: the fullest edition, with its settings table and backup on exit.

#include "accounts/AccountActions.h"
#include "app/DocumentWindows.h"
#include "app/StartUp.h"
#include "data/EditionProfile.h"
#include "platform/WindowRegistry.h"
#include "purchasing/PurchaseActions.h"
#include "returns/ReturnActions.h"
#include "sales/SalesActions.h"
#include "statistics/StatisticsWindow.h"
#include "stock/StockActions.h"

#include <QApplication>

namespace {

// The windows of this edition by action; a button without a window here does
// nothing.
void registerDocumentWindows() {
    app::registerAppWindows();
    sales::registerSalesWindows();
    accounts::registerAccountWindows();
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
