#pragma once
// The actions by which the money and ledger windows are opened through the window
// registry (the main toolbar's and the ledger window's), and their registration.

#include <QString>

namespace accounts {

inline const QString receiptSlipAction = QStringLiteral("收款单");
inline const QString paymentSlipAction = QStringLiteral("付款单");
inline const QString fundTransferAction = QStringLiteral("资金转换");
inline const QString ledgerQueryAction = QStringLiteral("资金查询");
inline const QString accountSetupAction = QStringLiteral("建账录入");

// Registers ReceiptSlipWindow, PaymentSlipWindow, FundTransferWindow,
// LedgerQueryWindow and AccountSetupWindow under their actions.
void registerAccountWindows();

} // namespace accounts
