#pragma once
// 建账录入: a customer set up with an opening balance, corrected or deleted,
// directly in 客户 (no ledger row records it).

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
    // 添加: a new customer from the boxes; it becomes the picked customer.
    void addCustomerAccount();
    // 修改: the picked customer rewritten from the boxes.
    void updateCustomerAccount();
    // 删除: the picked customer removed; the window closes.
    void deleteCustomerAccount();
    int pickedRecordNo() const { return pickedRecordNo_; }

protected:
    // Modify and delete wait for a picked customer.
    void onWindowCreated() override;

private:
    void pickCustomer(int recordNo, const QString& name);
    // 姓名, 联系电话, 地址 and 账款数额 as the boxes hold them.
    data::CustomerRecord customerOfBoxes() const;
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
};

} // namespace accounts
