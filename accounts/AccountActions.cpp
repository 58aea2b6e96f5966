/*
 * Ties each action text to a factory for its window class, so that the window registry can open
 * the receipt, payment, transfer, ledger and set-up windows by action, and code asking for one
 * needs no header of the window itself.
 */
#include "accounts/AccountActions.h"

#include "accounts/AccountSetupWindow.h"
#include "accounts/FundTransferWindow.h"
#include "accounts/LedgerQueryWindow.h"
#include "accounts/PaymentSlipWindow.h"
#include "accounts/ReceiptSlipWindow.h"
#include "platform/WindowRegistry.h"

namespace accounts {

void registerAccountWindows() {
    platform::registerWindow(receiptSlipAction, platform::windowFactory<ReceiptSlipWindow>());
    platform::registerWindow(paymentSlipAction, platform::windowFactory<PaymentSlipWindow>());
    platform::registerWindow(fundTransferAction, platform::windowFactory<FundTransferWindow>());
    platform::registerWindow(ledgerQueryAction, platform::windowFactory<LedgerQueryWindow>());
    platform::registerWindow(accountSetupAction, platform::windowFactory<AccountSetupWindow>());
}

} // namespace accounts
