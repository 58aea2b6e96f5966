/*
 * Ties each stock action's text to a factory for its window, so that a caller can open a window by
 * its action alone. The registration must run before an action is used to open its window.
 */
#include "stock/StockActions.h"

#include "platform/WindowRegistry.h"
#include "stock/MaterialStockWindow.h"
#include "stock/ProductStockInWindow.h"
#include "stock/StockEditWindow.h"
#include "stock/StockViewWindow.h"

namespace stock {

void registerStockWindows() {
    platform::registerWindow(materialStockAction, platform::windowFactory<MaterialStockWindow>());
    platform::registerWindow(productStockInAction, platform::windowFactory<ProductStockInWindow>());
    platform::registerWindow(stockViewAction, platform::windowFactory<StockViewWindow>());
    platform::registerWindow(stockEditAction, platform::windowFactory<StockEditWindow>());
}

} // namespace stock
