#pragma once
// The actions by which the stock windows are opened through the window registry,
// and the registration of the four windows.

#include <QString>

namespace stock {

inline const QString materialStockAction = QStringLiteral("原料管理");
inline const QString productStockInAction = QStringLiteral("成品入库");
inline const QString stockViewAction = QStringLiteral("库房查询");
inline const QString stockEditAction = QStringLiteral("库房修改");

// Registers MaterialStockWindow, ProductStockInWindow, StockViewWindow and
// StockEditWindow under their actions.
void registerStockWindows();

} // namespace stock
