#pragma once
// What the customer item slips (销货单, 退货单) have in common: the toolbar of four
// buttons, the customer head, the item grid and the routines that fill them. Each
// slip derives from it, adds its own boxes and keeps its own rules; the routines an
// edition may redefine stay protected virtual here or in the slip.

#include "data/PaperLayout.h"
#include "data/Program.h"
#include "documents/ItemGridLayout.h"
#include "documents/SlipControls.h"
#include "platform/WindowSeam.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;

namespace data {
struct ProductRecord;
}
namespace platform {
class DropDownComboBox;
class EventToolbar;
class ItemGridControl;
} // namespace platform

namespace documents {

class ItemSlipWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    explicit ItemSlipWindow(QWidget* parent = nullptr);

    // The drop-down list of every customer, the typed text kept.
    virtual void fillCustomerCombo();

protected:
    static constexpr int buttonSave = slipButtonSave;

    // 工具条1 with the four captions, 提示标签, 客户分组框 and the customer boxes
    // every slip has; the slip adds its own boxes to the group, then calls
    // buildSlipGrid.
    void buildSlipHead(const std::array<QString, 4>& buttons);
    // Where each head box stands in the group's grid (row, column of its caption;
    // the box to its right; 客户单价 has no caption).
    struct HeadPlace {
        int row = 0;
        int column = 0;
    };
    struct HeadPlaces {
        HeadPlace number, date, customer, customerPrice, phone, address, operatorName;
    };
    // Lays the head boxes out at places; returns the grid for the slip's own boxes.
    QGridLayout& layoutSlipHead(const HeadPlaces& places);
    // 订单高级表格, refusing bad numbers, and the window's stack of controls.
    void buildSlipGrid();

    // The paper layout of the settings, taken when the window was created: a window
    // without one is not created, so it is never null while the window works.
    const data::PaperLayout* currentLayout() const;
    // Takes the paper layout of the settings; without one the window is not created.
    bool takeWorkingFacts() override;

    // Today's next number of table, today's date and the user into the boxes; opens
    // the customer choice and the grid, saving off. When today's numbers are used up
    // the number box is emptied, exhausted is shown and false returned.
    bool drawSlipNumber(const QString& table, const QString& exhausted);
    // After a price the slip is worth saving, once a number has been drawn.
    void allowSaveOnceNumbered();

    // The head boxes every slip record carries, its paper word and the total cell.
    template <class Slip> void readSlipHead(Slip& slip, const data::PaperLayout& layout) const {
        slip.numberText = numberBox_->text();
        slip.date = dateBox_->text();
        slip.customerName = customerText();
        slip.phone = phoneBox_->text();
        slip.address = addressBox_->text();
        slip.operatorName = operatorBox_->text();
        slip.paperLayout = layout.paperWord;
        slip.total = slipTotal(layout);
    }
    // The first columns cells of each item row, and the item text of each stored
    // row; storedExtra, when given, adds a cell of the row to the stored text only.
    void readItemRows(const data::PaperLayout& layout, int columns,
                      std::vector<QStringList>& itemRows, QStringList& storedItems,
                      const std::function<QString(int row)>& storedExtra = {}) const;
    QString customerText() const;
    // The slip's total from its item rows (the total cell only shows it): the sum
    // of their amounts, rounded as the total cell shows it.
    virtual double slipTotal(const data::PaperLayout& layout) const;
    // The item rows' amounts of the grid for the layout, at the sales decimals.
    static ItemRowsAmounts itemAmounts(const data::PaperLayout& layout);

    // Fills the boxes from the named customer and locks the choice.
    void chooseCustomer(const QString& name);
    // Address, and the phone or (fillName) the name, of a customer record.
    void fillCustomerBoxes(int customerRecordNo, bool fillName);
    // The customer whose earlier prices count: the chosen one when 客户单价 is
    // ticked, otherwise none.
    std::optional<QString> priceCustomer() const;

    // The entered cell, its edit committed first: a key column 0-2 of an item row
    // shows its cascading product list (the total row only in an edition whose
    // total row lists), the 单位 column
    // takes the units per piece of the row's product. Returns whether the units
    // were filled.
    bool enterItemCell();
    // A product picked in the last key column: the stock hint, the low-stock
    // warning when warnsLow, the units per piece. Returns the product.
    std::optional<data::ProductRecord> showChosenProduct(int row, bool warnsLow);
    // Under 固定价格 each row is priced with the fixed price of its own product:
    // fixedPrices slot r holds the price of the product last found in row r. Puts
    // row r's price into its price cell; a row without one keeps what was typed.
    void putFixedPrice(const data::RowSlots& fixedPrices, int row);
    // Runs the step of the edited cell's column: the last key column, 件数 or 单价.
    void runItemStep();
    virtual void onProductChosen(int row) = 0;
    virtual void onPiecesEntered(int row) = 0;
    virtual void onPriceEntered(int row) = 0;
    // The total row's words from its amount.
    void refreshAmountWords();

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
    platform::ItemGridControl* grid_ = nullptr;

private:
    const data::PaperLayout* layout_ = nullptr;
};

} // namespace documents
