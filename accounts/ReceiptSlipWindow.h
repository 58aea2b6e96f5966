#pragma once
// 收款单编号: money received from a customer into a cash or bank account, with a
// discount granted at the same time.

#include "accounts/MoneySlipWindow.h"

namespace platform {
class DropOverList;
}

namespace accounts {

class ReceiptSlipWindow : public MoneySlipWindow {
    Q_OBJECT
public:
    explicit ReceiptSlipWindow(QWidget* parent = nullptr);

    // 新建: number from the counter file, today, the user, both lists.
    void startNewReceipt();
    // 保存: checks, then posts the receipt whole; the boxes are emptied once it is
    // stored, kept after a refusal or a failed write.
    void saveReceipt();
    // Text of 客户组合框 changed: names that begin with it, hidden when none.
    void suggestCustomers();
    void onReceiptSuggestionPicked();
    void onReceiptCustomerChosen(int index);
    // Enter (13) writes the 摘要 shortcut; other keys do nothing.
    bool onReceiptAmountKey(int key);
    bool onReceiptDiscountKey(int key);

protected:
    void startNewSlip() override { startNewReceipt(); }
    void saveSlip() override { saveReceipt(); }

private:
    void showCustomer(int recordNo);

    platform::DropOverList* suggestionList_ = nullptr;
    QLineEdit* discountBox_ = nullptr;
};

} // namespace accounts
