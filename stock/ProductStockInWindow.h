#pragma once
// 入库管理: finished goods taken into stock, the product named by its three key
// parts (typed, picked from the combo boxes or their pop-up lists, or found by
// its 品名) and booked with "确认入库".

#include "platform/WindowSeam.h"
#include "stock/ProductStockIn.h"

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DropDownComboBox;
class DropOverList;
} // namespace platform

namespace stock {

class ProductStockInWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    explicit ProductStockInWindow(QWidget* parent = nullptr);

    // 颜色组合框 about to drop down: the colours of 产品, each offered once.
    void fillStockInColourCombo();
    // A colour chosen: the boxes of the former product are emptied.
    virtual void onStockInColourChosen();
    // 颜色组合框 double-clicked: 列表框1 shown with the colours.
    void showStockInColourList();
    // Enter in 颜色组合框 hides 列表框1. True when the key was used.
    bool onStockInColourKey(int keyCode);
    void onStockInColourListPicked();
    // 产品名称组合框 about to drop down: the names of the colour typed.
    void fillStockInNameCombo();
    // 产品名称组合框 double-clicked: 列表框2 shown with the names of the colour.
    void showStockInNameList();
    bool onStockInNameKey(int keyCode);
    void onStockInNameListPicked();
    // Enter in 品名编辑框: the boxes filled from the first product of that 品名;
    // its stock is shown as the quantity box's hint, the box itself stays empty.
    virtual bool findProductByName(int keyCode);
    // Enter in 数量编辑框 books the entry.
    virtual bool onStockInQuantityKey(int keyCode);

protected:
    void onWindowCreated() override;
    // Captions, date, operator and default unit.
    virtual void onStockInCreated();
    // A name chosen: its 规格型号 values listed, the boxes filled from the last one.
    virtual void onStockInNameChosen();
    // A 规格型号 chosen: unit, units per piece and 品名 of its product.
    virtual void onStockInSpecChosen(int index);
    // "确认入库": checks and books the entry; the boxes are emptied once it is
    // stored and keep what was typed otherwise.
    virtual void bookProductStockIn();
    // The 规格型号 list refilled with the products of the colour and name typed, each
    // with its record number; the typed 规格型号 stays. Those products, in order.
    std::vector<StockInProduct> listSpecsOfChosenName();
    // The entry as the boxes hold it; nullopt, with the box's message shown, when
    // a number box holds no number.
    std::optional<StockInEntry> readStockInEntry();
    // The key, number and 品名 boxes emptied after a booking; the focus stays.
    void emptyStockInBoxes();

    platform::DropDownComboBox* colourCombo_ = nullptr;
    platform::DropOverList* colourList_ = nullptr;
    platform::DropDownComboBox* nameCombo_ = nullptr;
    platform::DropOverList* nameList_ = nullptr;
    QComboBox* specCombo_ = nullptr;
    QLineEdit* unitsPerPieceBox_ = nullptr;
    QLineEdit* unitBox_ = nullptr;
    QLineEdit* quantityBox_ = nullptr;
    QLineEdit* codeBox_ = nullptr;
    QLineEdit* salePriceBox_ = nullptr;
    QLineEdit* costPriceBox_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QLineEdit* operatorBox_ = nullptr;
    QPushButton* bookButton_ = nullptr;
    QLabel* colourLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* specLabel_ = nullptr;
    QLabel* unitsPerPieceLabel_ = nullptr;
    QLabel* quantityLabel_ = nullptr;
    QLabel* codeLabel_ = nullptr;
    QLabel* salePriceLabel_ = nullptr;
    QLabel* unitLabel_ = nullptr;
    QLabel* costPriceLabel_ = nullptr;

private:
    void buildControls();
    void connectHandlers();
    void connectPickLists();
    void showProductBoxes(const StockInProduct& product);
};

} // namespace stock
