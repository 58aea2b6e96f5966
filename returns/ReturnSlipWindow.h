#pragma once
// 退货单窗口: a sales return is numbered, entered, credited to the customer,
// optionally put back into stock, stored and printed.

#include "platform/WindowSeam.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace data {
struct PaperLayout;
}
namespace platform {
class DropDownComboBox;
class EventToolbar;
class ItemGridControl;
} // namespace platform

namespace returns {

struct ReturnSlip;

class ReturnSlipWindow : public platform::DocumentWindow {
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

    // Customer choice.
    void fillCustomerCombo();
    void onReturnCustomerChosen(int index);

    // Item grid.
    void onReturnItemCellEntered();
    void onReturnItemEdited();
    void lookupEarlierSalePrice(int row);

protected:
    void onWindowCreated() override;
    virtual void printReturnSlip(const data::PaperLayout& layout);

private:
    void buildControls();
    void connectHandlers();
    const data::PaperLayout* currentLayout() const;
    void openReturnQuery();
    void endWholeProgram();
    bool passesChecks() const;
    ReturnSlip readSlip(const data::PaperLayout& layout) const;
    void resetAfterSave();
    void onProductChosen(int row);
    void onPiecesEntered(int row);
    void onPriceEntered(int row);

    platform::EventToolbar* toolbar_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QGroupBox* customerGroup_ = nullptr;
    QLineEdit* numberBox_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    platform::DropDownComboBox* customerCombo_ = nullptr;
    QCheckBox* customerPriceBox_ = nullptr;
    QLineEdit* addressBox_ = nullptr;
    QLineEdit* phoneBox_ = nullptr;
    QLineEdit* operatorBox_ = nullptr;
    QComboBox* treatmentCombo_ = nullptr;
    platform::ItemGridControl* grid_ = nullptr;
};

} // namespace returns
