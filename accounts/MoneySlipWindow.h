#pragma once
// What the receipt and payment windows share: the toolbar (1 新建, 3 保存,
// 5 打印, 7 退出), the number, date, party, phone, unit, operator, account,
// amount, summary and balance-reminder boxes, and the save button that an
// amount enables and a stored slip disables. Each window names its controls.

#include "platform/WindowSeam.h"

#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace data {
struct SlipCounter;
}
namespace platform {
class DropDownComboBox;
class EventToolbar;
} // namespace platform

namespace accounts {

struct MoneySlipNames {
    QString title;
    QString numberBox, numberLabel;
    QString partyCombo, partyLabel;
    QString accountCombo, accountLabel;
    QString amountBox, amountLabel;
    QString reminderBox;
    QString summaryLabel;
};

class MoneySlipWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    static constexpr int buttonNew = 1;
    static constexpr int buttonSave = 3;
    static constexpr int buttonPrint = 5;
    static constexpr int buttonExit = 7;

    // Toolbar click: 1 new slip, 3 save, 7 close; 5 ("打印") does nothing.
    void onMoneySlipToolbar(int index);

protected:
    MoneySlipWindow(const MoneySlipNames& names, QWidget* parent);
    void onWindowCreated() override;

    virtual void startNewSlip() = 0;
    virtual void saveSlip() = 0;

    // Number, date and operator of a new slip; false (the number box emptied and
    // the message shown) when today's numbers are used up.
    bool offerSlipNumber(const data::SlipCounter& counter, const QString& usedUpText,
                         const QString& caption);
    // The names in record order, each with its record number as item data.
    void fillPartyCombo(const QStringList& names);
    void fillAccountCombo(const QStringList& accounts);
    void showParty(const QString& phone, const QString& address, double balance);
    // The text of the item picked in the party list; empty when none is.
    QString pickedPartyName() const;
    // Tab runs from the party through the boxes the user fills to the summary, the
    // window's own boxes right after the amount; the information-only reminder
    // comes last.
    void orderTabs(const std::vector<QWidget*>& afterAmount);
    // Empties the boxes of a stored slip (and the extra ones) and disables saving.
    void clearStoredSlip(const std::vector<QLineEdit*>& extraBoxes, bool clearAccount);

    QGroupBox* group_ = nullptr;
    QGridLayout* form_ = nullptr;
    platform::EventToolbar* toolbar_ = nullptr;
    QLineEdit* numberBox_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    platform::DropDownComboBox* partyCombo_ = nullptr;
    QLineEdit* phoneBox_ = nullptr;
    QLineEdit* addressBox_ = nullptr;
    QLineEdit* operatorBox_ = nullptr;
    QComboBox* accountCombo_ = nullptr;
    QLineEdit* amountBox_ = nullptr;
    QLineEdit* summaryBox_ = nullptr;
    QLineEdit* reminderBox_ = nullptr;

private:
    void buildControls(const MoneySlipNames& names);
};

} // namespace accounts
