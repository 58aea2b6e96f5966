#pragma once
// 销货单窗口: one sales slip at a time is numbered, entered, posted and printed.
// Created through platform::createWindow; an edition's own slip derives from it and
// redefines the protected routines it does differently.

#include "platform/WindowSeam.h"

#include <QComboBox>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace data {
struct PaperLayout;
}
namespace platform {
class DropDownComboBox;
class EventToolbar;
class ItemGridControl;
} // namespace platform

namespace sales {

struct SalesSlip;

class SalesSlipWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    explicit SalesSlipWindow(QWidget* parent = nullptr);

    // Closing restores products whose deletion was never purged.
    void done(int result) override;

    // Toolbar: 1 new slip, 3 save and print, 5 returns, 7 close; others nothing.
    void onSalesSlipToolbar(int index);

    // Customer entry.
    void suggestCustomers();
    void onSuggestionChosen();
    void onPhoneTyped();
    // The drop-down list of every customer, the typed text kept.
    virtual void fillCustomerCombo();
    // Enter (13) in the discount box recomputes the total and its words.
    virtual bool applyDiscount(int key);

    // Item grid.
    void onSalesItemCellEntered();

protected:
    void onWindowCreated() override;

    // Next number, today's date, the user; opens the entry, disables saving.
    virtual void startNewSalesSlip();
    // Checks, posts everything in one posting, then prints, resets and backs up.
    // A refused check or a failed write leaves the tables and the window as they were.
    virtual void saveSalesSlip();
    // Rows, captions, merges, kinds, decimals and formulas of the paper layout;
    // cell values other than the header row and the total caption are kept.
    virtual void layoutSalesGrid();
    virtual void onSalesCustomerChosen(int index);
    virtual void onSalesItemEdited();
    virtual void lookupEarlierSalePrice(int row);

    // The paper layout of the current settings; nullptr for an unknown word.
    const data::PaperLayout* currentLayout() const;
    // Fills the boxes from the named customer and locks the choice.
    void chooseCustomer(const QString& name);

    platform::EventToolbar* toolbar_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QGroupBox* customerGroup_ = nullptr;
    QLineEdit* numberBox_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    platform::DropDownComboBox* customerCombo_ = nullptr;
    QListWidget* suggestionList_ = nullptr;
    QCheckBox* customerPriceBox_ = nullptr;
    QLineEdit* addressBox_ = nullptr;
    QLineEdit* phoneBox_ = nullptr;
    QLineEdit* operatorBox_ = nullptr;
    QComboBox* settlementCombo_ = nullptr;
    QLineEdit* discountBox_ = nullptr;
    platform::ItemGridControl* grid_ = nullptr;

private:
    void buildControls();
    void connectHandlers();
    void openReturnSlipWindow();
    void closeSalesSlipWindow();
    void fillCustomerBoxes(int customerRecordNo, bool fillName);
    // Under the customer box, over whatever lies there.
    void placeSuggestionList();
    void refreshTotal();
    void refreshTotalAndWords();
    void onProductChosen(int row);
    void onPiecesEntered(int row);
    void onPriceEntered(int row);
    void warnBelowCost(int row);
    void checkStock(int row);
    bool entryNumbersAccepted(const data::PaperLayout& layout);
    SalesSlip readSlip(const data::PaperLayout& layout) const;
    void printSlip(const data::PaperLayout& layout);
    void resetAfterSave();
};

} // namespace sales
