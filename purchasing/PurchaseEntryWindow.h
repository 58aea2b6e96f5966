#pragma once
// 采购录入窗口: a purchase of raw materials or finished goods is numbered, entered
// with the cascading lists of its goods kind, posted to the supplier, the
// payables and the stock, printed and cleared for the next one.

#include "platform/WindowSeam.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace data {
struct PaperLayout;
struct SupplierRecord;
} // namespace data

namespace platform {
class DropDownComboBox;
class EventToolbar;
class ItemGridControl;
} // namespace platform

namespace purchasing {

struct PurchaseEntry;

class PurchaseEntryWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    explicit PurchaseEntryWindow(QWidget* parent = nullptr);

    // Toolbar: 1 new purchase, 3 save and print, 5 the purchase list, 7 close.
    void onPurchaseEntryToolbar(int index);
    // Next number (refused once today's 9999 are used), today's date, the user;
    // opens the grid and allows one save.
    virtual void startNewPurchase();
    // Checks (goods kind, settlement, supplier), then storePurchase.
    virtual void savePurchase();
    // Asks how many days until arrival; a cancelled box counts as 0.
    void askArrivalDays();
    // Re-lays the grid for the picked goods kind, keeping the typed rows.
    void onGoodsKindChosen();
    virtual void layoutMaterialPurchaseItemGrid();
    virtual void layoutProductPurchaseItemGrid();

    // Supplier entry.
    void fillSupplierCombo();
    // The boxes show the last 供应商 record with the picked name.
    virtual void onPurchaseSupplierChosen(int index);

protected:
    void onWindowCreated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Item grid: the lists of the goods kind's key columns, the unit after the last
    // key part, the total in words after a price.
    virtual void onPurchaseCellEntered();
    virtual void onPurchaseCellEdited();
    // Refuses the save without a goods kind, with its message.
    bool checkGoodsKind();
    // Refuses a purchase without a number, posts everything in one posting, then
    // prints and clears the window. A refused check or a failed write leaves the
    // tables and the window as they were.
    void storePurchase();
    void showSupplier(const data::SupplierRecord& supplier);

    platform::EventToolbar* toolbar_ = nullptr;
    QGroupBox* group_ = nullptr;
    QLineEdit* numberBox_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QLineEdit* arrivalBox_ = nullptr;
    QLineEdit* buyerBox_ = nullptr;
    platform::DropDownComboBox* supplierCombo_ = nullptr;
    QLineEdit* addressBox_ = nullptr;
    QLineEdit* phoneBox_ = nullptr;
    QLineEdit* faxBox_ = nullptr;
    QComboBox* goodsKindCombo_ = nullptr;
    QComboBox* settlementCombo_ = nullptr;
    QLineEdit* operatorBox_ = nullptr;
    QLineEdit* remarkBox_ = nullptr;
    platform::ItemGridControl* grid_ = nullptr;

private:
    void buildControls();
    void connectHandlers();
    void openPurchaseList();
    void closePurchaseEntry();
    void layoutPurchaseItemGrid(const QString& goodsKind);
    bool checkEntry();
    PurchaseEntry readEntry(const data::PaperLayout& layout) const;
    void printEntry(const data::PaperLayout& layout);
    void resetAfterSave();
    QString goodsKind() const;
    bool takeWorkingFacts() override;
    // The paper layout of the settings, taken when the window was created.
    const data::PaperLayout* currentLayout() const;

    const data::PaperLayout* layout_ = nullptr;
};

} // namespace purchasing
