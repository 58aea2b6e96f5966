#pragma once
// 销货单窗口 of edition 1.4: the 2.2 slip on the profile, except that a picked key
// shows every product stored under it.

#include "sales/SalesSlipWindow.h"

namespace edition14 {

class SalesSlipWindow : public sales::SalesSlipWindow {
    Q_OBJECT
public:
    using sales::SalesSlipWindow::SalesSlipWindow;

    // With 客户单价 ticked the list holds the stored contracts (需方名称, its record
    // number as item data), else every customer.
    void fillCustomerCombo() override;

protected:
    // Every product with the row's key shows its stock hint and, below the
    // threshold, the low-stock warning, and puts its 单件数量 into the row: the
    // office may keep one key under several products.
    void onProductChosen(int row) override;
    // With 客户单价 ticked a picked contract fills the address, the phone and the
    // item rows (名称, 规格型号, 数量, 单价) and leaves the choice open; else the 2.2
    // customer pick.
    void onSalesCustomerChosen(int index) override;

private:
    bool listsContracts() const;
};

} // namespace edition14
