#pragma once
// 销货单窗口: one sales slip at a time is numbered, entered, posted and printed.
// Created through platform::createWindow; an edition's own slip derives from it and
// redefines the protected routines it does differently.

#include "documents/ItemSlipWindow.h"

#include <QComboBox>

class QLineEdit;

namespace platform {
class DropOverList;
}

namespace sales {

struct SalesSlip;

class SalesSlipWindow : public documents::ItemSlipWindow {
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
    // Enter (13) in the discount box recomputes the total and its words.
    virtual bool applyDiscount(int key);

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
    // Item grid.
    virtual void onSalesItemCellEntered();
    virtual void onSalesItemEdited();
    virtual void lookupEarlierSalePrice(int row);
    void onProductChosen(int row) override;
    void onPiecesEntered(int row) override;
    void onPriceEntered(int row) override;
    // The item sum less the discount.
    double slipTotal(const data::PaperLayout& layout) const override;
    // The saved slip through the template of its paper layout.
    virtual void printSalesSlip(const data::PaperLayout& layout);
    // The total cell from the item rows and the discount.
    void refreshTotal();

    platform::DropOverList* suggestionList_ = nullptr;
    QComboBox* settlementCombo_ = nullptr;
    QLineEdit* discountBox_ = nullptr;

private:
    void buildControls();
    void connectHandlers();
    void openReturnSlipWindow();
    void closeSalesSlipWindow();
    void refreshTotalAndWords();
    void warnBelowCost(int row);
    void checkStock(int row);
    bool entryNumbersAccepted(const data::PaperLayout& layout);
    SalesSlip readSlip(const data::PaperLayout& layout) const;
    void resetAfterSave();
};

} // namespace sales
