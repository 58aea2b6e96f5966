#pragma once
// 入库管理 of the older editions: the 2.2 stock-in on the profile, with the
// edition's fixed captions, no price boxes, "件" to start with, no look-up by 品名,
// and a 规格型号 choice that leaves 品名 as typed.

#include "stock/ProductStockInWindow.h"

namespace edition14 {

class ProductStockInWindow : public stock::ProductStockInWindow {
    Q_OBJECT
public:
    using stock::ProductStockInWindow::ProductStockInWindow;

    // 品名编辑框 takes no key of its own: the key is not used.
    bool findProductByName(int keyCode) override;

protected:
    // Operator and opening time as 2.2's; the captions and the starting unit are the
    // edition's own, and the price boxes are not shown.
    void onStockInCreated() override;
    // Unit and units per piece of the chosen product; 品名 keeps what was typed.
    void onStockInSpecChosen(int index) override;
};

} // namespace edition14
