#pragma once
// 订单明细窗口 of edition 1.4: the 2.2 order detail, whose 单件数量 cell opens the
// row's piece detail.

#include "sales/OrderDetailWindow.h"

namespace edition14 {

class OrderDetailWindow : public sales::OrderDetailWindow {
    Q_OBJECT
public:
    using sales::OrderDetailWindow::OrderDetailWindow;

protected:
    void onWindowCreated() override;
    // Entering a 单件数量 cell opens 件数销售明细 for its row, once at a time.
    virtual void openPieceDetail(int row, int column);

private:
    bool pieceDetailOpen_ = false;
};

} // namespace edition14
