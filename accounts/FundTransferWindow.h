#pragma once
// 资金转换窗口: money moved between two cash or bank accounts.

#include "platform/WindowSeam.h"

class QLineEdit;
class QPushButton;

namespace platform {
class DropDownComboBox;
}

namespace accounts {

class FundTransferWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    explicit FundTransferWindow(QWidget* parent = nullptr);

    // The list of an account combo about to drop down: the accounts as they are now.
    void fillAccountCombo(platform::DropDownComboBox& combo);
    // 确认转款: both legs, or a message and nothing.
    void transferFunds();

protected:
    // The user and today's date (the date-time text cut after its day).
    void onWindowCreated() override;

private:
    platform::DropDownComboBox* outCombo_ = nullptr;
    platform::DropDownComboBox* inCombo_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QLineEdit* operatorBox_ = nullptr;
    QLineEdit* amountBox_ = nullptr;
    QLineEdit* summaryBox_ = nullptr;
    QPushButton* transferButton_ = nullptr;
};

} // namespace accounts
