#pragma once
// 入库管理 of edition 1.2: 1.4's stock-in for products without 品名. The date
// without the time, a name choice that only lists its 规格型号, a colour choice and
// Enter in 数量编辑框 that do nothing, the focus left where the user put it, and a
// booking answered once it is stored.

#include "edition14/ProductStockInWindow.h"

namespace edition12 {

class ProductStockInWindow : public edition14::ProductStockInWindow {
    Q_OBJECT
public:
    using edition14::ProductStockInWindow::ProductStockInWindow;

    // Does nothing: a colour chosen after the name keeps the typed name and size.
    void onStockInColourChosen() override;
    // Enter is taken and does nothing; other keys go to the box.
    bool onStockInQuantityKey(int keyCode) override;

protected:
    // 1.4's window without the 品名 box, dated 2024年01月05日.
    void onStockInCreated() override;
    // The 规格型号 list of the colour and name; every box keeps its text.
    void onStockInNameChosen() override;
    // Raises every product of the key by the quantity, or makes the product, in one
    // posting; once stored the six boxes are emptied and "产品增加成功" or
    // "产品添加成功" is shown. Otherwise the failure is shown and the boxes keep
    // what was typed.
    void bookProductStockIn() override;
};

} // namespace edition12
