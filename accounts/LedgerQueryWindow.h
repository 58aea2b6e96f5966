#pragma once
// 应收应付管理窗口: receivables, payables or the cash and bank journal of a range
// of days, the debtor list with its print, and the door to the receipt, payment
// and account set-up windows.

#include "platform/WindowSeam.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace data {
struct LedgerKind;
}

namespace platform {
class EventToolbar;
class FilterComboBox;
class ResultGridControl;
} // namespace platform

namespace accounts {

class LedgerQueryWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    static constexpr int buttonReceipt = 1;
    static constexpr int buttonPayment = 3;
    static constexpr int buttonAccountSetup = 5;
    static constexpr int buttonExit = 7;

    explicit LedgerQueryWindow(QWidget* parent = nullptr);

    // Toolbar: 1 receipt, 3 payment, 5 account set-up (each modal, when the role may
    // open it), 7 close.
    void onLedgerQueryToolbar(int index);
    // An item of 搜索条件组合框 picked: the kind's names and grid layout.
    void onLedgerKindChosen();
    // 开始查询: the kind's rows from row 1, in record order, no total row.
    void runLedgerQuery();
    // 客户欠款选择框 clicked: ticked builds the debtor list; unticked changes nothing.
    void onDebtorBoxClicked();
    // 打印欠款表: the debtor list through its template.
    void printDebtorList();
    // Debtor rows plus the 合计 row of the last debtor list built.
    int debtorRowCount() const { return debtorRowCount_; }

protected:
    void onWindowCreated() override;
    // Toolbar button 5 only for an administrator.
    virtual void gateAccountSetupButton();
    void layoutLedgerGrid(const data::LedgerKind& kind);
    void layoutDebtorGrid();

private:
    void buildControls();
    void connectHandlers();
    // The buttons of the windows the current role may not open are greyed, as the
    // main toolbar greys its own.
    void greyRefusedButtons();
    const data::LedgerKind* chosenKind() const;
    QString nameFilter() const;
    void listDebtors();
    void showDebtorList(bool shown);

    platform::EventToolbar* toolbar_ = nullptr;
    platform::ResultGridControl* grid_ = nullptr;
    QDateEdit* firstDayBox_ = nullptr;
    QDateEdit* lastDayBox_ = nullptr;
    QComboBox* kindCombo_ = nullptr;
    platform::FilterComboBox* nameCombo_ = nullptr;
    QPushButton* queryButton_ = nullptr;
    QCheckBox* debtorBox_ = nullptr;
    QPushButton* debtorPrintButton_ = nullptr;
    int debtorRowCount_ = 0;
};

} // namespace accounts
