#pragma once
// The actions by which the return windows are opened through the window registry
// (the return slip under data::action::returnSlip), and the registration of the
// three windows.

#include <QString>

namespace returns {

inline const QString returnQueryAction = QStringLiteral("退单查询");
inline const QString returnDetailAction = QStringLiteral("退单详细");

// Registers ReturnSlipWindow, ReturnQueryWindow and ReturnDetailWindow under their actions.
void registerReturnWindows();

} // namespace returns
