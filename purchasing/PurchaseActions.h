#pragma once
// The actions by which the purchase windows are opened through the window
// registry, and the registration of the three windows.

#include <QString>

namespace purchasing {

inline const QString purchaseEntryAction = QStringLiteral("原料采购");
inline const QString purchaseListAction = QStringLiteral("采购管理");
inline const QString purchaseDetailAction = QStringLiteral("采购详细");

// Registers PurchaseEntryWindow, PurchaseListWindow and PurchaseDetailWindow under
// their actions.
void registerPurchaseWindows();

} // namespace purchasing
