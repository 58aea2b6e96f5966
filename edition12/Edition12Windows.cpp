/*
 * Registers the window set of this edition by building on that of edition 1.4.
 */
#include "edition12/Edition12Windows.h"

#include "app/DocumentWindows.h"
#include "edition12/ProductStockInWindow.h"
#include "edition12/StatisticsWindow.h"
#include "edition14/Edition14Windows.h"
#include "platform/WindowRegistry.h"
#include "stock/StockActions.h"

namespace edition12 {

void registerEdition12Windows() {
    // This call comes first so that the two registrations after it have the last word for their
    // actions.
    edition14::registerEdition14Windows();
    app::registerDocumentWindow(QStringLiteral("统计表"),
                                platform::windowFactory<StatisticsWindow>());
    platform::registerWindow(stock::productStockInAction,
                             platform::windowFactory<ProductStockInWindow>());
}

} // namespace edition12
