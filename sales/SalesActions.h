#pragma once
// The actions by which the sales windows are opened through the window registry
// (the slip and the query under the main toolbar's actions), and the registration
// of the three windows.

#include <QString>

namespace sales {

inline const QString orderDetailAction = QStringLiteral("订单明细");

// Registers SalesSlipWindow, OrderQueryWindow and OrderDetailWindow under their actions.
void registerSalesWindows();

} // namespace sales
