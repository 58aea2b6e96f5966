#pragma once
// 销货单窗口: one sales slip at a time is numbered, entered, posted and printed.

#include <QComboBox>
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace platform {
class DropDownComboBox;
class EventToolbar;
class ItemGridControl;
} // namespace platform

namespace sales {

struct SalesSlipLayout;
struct SalesSlip;

// The return-slip window opened by the toolbar's "退货单" (registered by the
// returns, which sit above the sales slip). Without one the button does nothing.
using ReturnWindowFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;
void registerReturnSlipWindow(ReturnWindowFactory factory);

class SalesSlipWindow : public QDialog {
    Q_OBJECT
public:
    explicit SalesSlipWindow(QWidget* parent = nullptr);

    // Closing restores products whose deletion was never purged.
    void done(int result) override;

    // Toolbar: 1 new slip, 3 save and print, 5 returns, 7 close; others nothing.
    void onSalesSlipToolbar(int index);
    // Next number, today's date, the user; opens the entry, disables saving. The
    // older editions number and save their own way.
    virtual void startNewSalesSlip();
    // Checks, posts everything in one posting, then prints, resets and backs up.
    // A refused check or a failed write leaves the tables and the window as they were.
    virtual void saveSalesSlip();
    // Rows, captions, merges, kinds, decimals and formulas of the paper layout;
    // cell values other than the header row and the total caption are kept.
    void layoutSalesGrid();

    // Customer entry.
    void suggestCustomers();
    void fillCustomerCombo();
    void onSalesCustomerChosen(int index);
    void onSuggestionChosen();
    void onPhoneTyped();
    // Enter (13) in the discount box recomputes the total and its words.
    bool applyDiscount(int key);

    // Item grid.
    void onSalesItemCellEntered();
    void onSalesItemEdited();
    void lookupEarlierSalePrice(int row);
    void restoreDeletedProducts();

private:
    void buildControls();
    void connectHandlers();
    void onSalesSlipWindowCreated();
    void openReturnSlipWindow();
    void closeSalesSlipWindow();
    const SalesSlipLayout* currentLayout() const;
    void fillCustomerBoxes(int customerRecordNo, bool fillName);
    void refreshTotal();
    void onProductChosen(int row);
    void onPiecesEntered(int row);
    void onPriceEntered(int row);
    void warnBelowCost(int row);
    void checkStock(int row);
    SalesSlip readSlip(const SalesSlipLayout& layout) const;
    void printSlip(const SalesSlipLayout& layout);
    void resetAfterSave();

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
};

} // namespace sales
