#pragma once
// 销售单窗口 of the older editions: a goods contract between the firm (party A) and
// a customer, numbered by "新建合同", with up to six goods lines and seven clause
// texts; "保存打印" stores it in 订货单 and prints it through the edition's form.

#include "platform/WindowSeam.h"

#include <QString>
#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace data {
struct ContractGridGeometry;
struct ContractRecord;
} // namespace data
namespace platform {
class DateBox;
class DropDownComboBox;
class DropOverList;
class EventToolbar;
class ItemGridControl;
} // namespace platform

namespace edition14 {

class SalesContractWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    static constexpr int clauseCount = 7;

    explicit SalesContractWindow(QWidget* parent = nullptr);

    // Grid laid out, saving off, party A and the delivery date locked.
    void onContractWindowCreated();
    // 1 new contract, 3 save and print, 5 客户维护, 7 close.
    void onContractToolbar(int index);
    // Today's signing date and the next contract number, both locked; party A open.
    void startNewContract();
    // The delivery date so many days after the signing date.
    void askDeliveryDays();
    // Party A taken: its box locks and the delivery date opens.
    void onContractPartyChosen();
    // The drop-down list of every customer, the typed text kept.
    void fillCustomerCombo();
    // The picked customer's address, phone and fax, when it is stored.
    void onContractCustomerChosen(int index);
    // The suggested name into the customer box, and its address, phone and fax.
    void onContractSuggestionChosen();
    // The customers whose names begin with the typed text.
    void suggestCustomers();
    // On a goods row: the names in column 0, the sizes of the row's name in column
    // 1, the 单位 of the row's product on entering column 2.
    void onContractCellEntered();
    // After a price: the total in words, and saving allowed once numbered.
    void onContractCellEdited();
    // Stores the numbered contract, prints it and empties the window for the next.
    void saveContract();
    // The contract as the window shows it, through the edition's form.
    void printContract();

protected:
    void onWindowCreated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void layoutContractGrid();
    void openCustomerMaintenance();
    void closeContractWindow();
    // Address, phone and fax of the first customer of that exact name; nothing
    // changes when there is none.
    void fillCustomerContact(const QString& name);
    data::ContractRecord typedContract() const;
    // Boxes and grid emptied for the next contract; the clauses stay.
    void resetContract();
    static const data::ContractGridGeometry& geometry();

    platform::EventToolbar* toolbar_ = nullptr;
    QComboBox* partyCombo_ = nullptr;
    platform::DateBox* dateBox_ = nullptr;
    platform::DateBox* deliveryBox_ = nullptr;
    QLineEdit* numberBox_ = nullptr;
    QGroupBox* customerGroup_ = nullptr;
    platform::DropDownComboBox* customerCombo_ = nullptr;
    QLineEdit* addressBox_ = nullptr;
    QLineEdit* phoneBox_ = nullptr;
    QLineEdit* faxBox_ = nullptr;
    platform::DropOverList* suggestionList_ = nullptr;
    platform::ItemGridControl* grid_ = nullptr;
    std::array<QLineEdit*, clauseCount> clauseBoxes_{};
};

} // namespace edition14
