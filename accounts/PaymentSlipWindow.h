#pragma once
// 付款单编号: money paid to a supplier out of a cash or bank account.

#include "accounts/MoneySlipWindow.h"

namespace accounts {

class PaymentSlipWindow : public MoneySlipWindow {
    Q_OBJECT
public:
    explicit PaymentSlipWindow(QWidget* parent = nullptr);

    // 新建: number from the counter file, today, the user, both lists.
    void startNewPayment();
    // 保存: checks, then posts the payment whole; the boxes (but the account) are
    // emptied once it is stored, kept after a refusal or a failed write.
    void savePayment();
    void onPaymentSupplierChosen(int index);

protected:
    void startNewSlip() override { startNewPayment(); }
    void saveSlip() override { savePayment(); }
};

} // namespace accounts
