#pragma once
// 建账录入: a customer set up with an opening balance, corrected or deleted,
// directly in 客户 (no ledger row records it).

#include "accounts/AccountSetup.h"
#include "data/CustomerRecord.h"
#include "platform/WindowSeam.h"

class QLineEdit;
class QPushButton;

namespace platform {
class DropDownComboBox;
}

namespace accounts {

class AccountSetupWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    explicit AccountSetupWindow(QWidget* parent = nullptr);

    // The list of 客户组合框 about to drop down: every customer once.
    void fillCustomerCombo();
    // An item picked: the customer's boxes; it becomes the picked customer.
    void onAccountSetupCustomerChosen(int index);
    // 添加: a new customer from the boxes; it becomes the picked customer, but the
    // boxes are emptied, so it is no longer shown.
    void addCustomerAccount();
    // 修改: the picked customer rewritten from the boxes, while it is shown.
    void updateCustomerAccount();
    // 删除: the picked customer removed, while it is shown; the window closes.
    void deleteCustomerAccount();
    int pickedRecordNo() const { return pickedRecordNo_; }

protected:
    // Modify and delete wait for a picked customer.
    void onWindowCreated() override;

private:
    void pickCustomer(int recordNo, const QString& name);
    // 修改 and 删除 act only while the boxes show the customer picked from the
    // list: an add, a modify, a delete or any change of the name box ends that.
    void showPicked(bool shown);
    void showRefusal(AccountSetupFailure failure);
    // 姓名, 联系电话 and 地址 as the boxes hold them, with the balance read.
    data::CustomerRecord customerOfBoxes(double balance) const;
    void clearBoxes();

    platform::DropDownComboBox* customerCombo_ = nullptr;
    QLineEdit* phoneBox_ = nullptr;
    QLineEdit* addressBox_ = nullptr;
    QLineEdit* balanceBox_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    int pickedRecordNo_ = 0;
    QString pickedName_; // the name the picked record carried when picked
    bool pickedShown_ = false;
};

} // namespace accounts
