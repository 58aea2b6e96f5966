#pragma once
// 退货单窗口: a sales return is numbered, entered, credited to the customer,
// optionally put back into stock, stored and printed.

#include "documents/ItemSlipWindow.h"

class QComboBox;

namespace returns {

struct ReturnSlip;

class ReturnSlipWindow : public documents::ItemSlipWindow {
    Q_OBJECT
public:
    explicit ReturnSlipWindow(QWidget* parent = nullptr);

    // Toolbar: 1 new slip, 3 save and print, 5 the return query, 7 end the program.
    void onReturnSlipToolbar(int index);
    // Next return number, today's date, the user; opens the entry, disables saving.
    virtual void startNewReturnSlip();
    // Checks, posts everything in one posting, then prints and empties the window.
    // A refused check or a failed write leaves the tables and the window as they were.
    virtual void saveReturnSlip();
    // Lays the item grid out for the paper layout in force; item cells are kept.
    virtual void layoutReturnGrid();

protected:
    void onWindowCreated() override;
    virtual void printReturnSlip(const data::PaperLayout& layout);

    // Customer choice.
    virtual void onReturnCustomerChosen(int index);

    // Item grid.
    virtual void onReturnItemCellEntered();
    virtual void onReturnItemEdited();
    virtual void lookupEarlierSalePrice(int row);
    void onProductChosen(int row) override;
    void onPiecesEntered(int row) override;
    void onPriceEntered(int row) override;

    // The checks of a save, each showing its refusal: a treatment chosen, a number drawn.
    bool hasTreatment() const;
    bool hasNumber() const;
    // Posts the slip; shows the failure, or the success before the print. True when stored.
    bool storeReturnSlip(const ReturnSlip& slip);
    // After a stored return: number, date, phone, address and customer emptied,
    // saving off until the next new return.
    void emptyHeadAfterSave();

    QComboBox* treatmentCombo_ = nullptr;

private:
    void buildControls();
    void connectHandlers();
    void openReturnQuery();
    void endWholeProgram();
    bool passesChecks() const;
    ReturnSlip readSlip(const data::PaperLayout& layout) const;
    void resetAfterSave();
};

} // namespace returns
