#pragma once
// 订单查询 of edition 1.4: the 2.2 query, whose statement prints on the older form
// and checks off the orders it lists once the print is accepted.

#include "sales/OrderQueryWindow.h"

#include <vector>

namespace edition14 {

class OrderQueryWindow : public sales::OrderQueryWindow {
    Q_OBJECT
public:
    using sales::OrderQueryWindow::OrderQueryWindow;

protected:
    // Prints 对账单.grd, then marks the listed orders "已核对" in one posting;
    // nothing is marked when the template did not load or the print was not
    // accepted.
    void printStatement() override;

private:
    std::vector<int> listedOrders() const;
};

} // namespace edition14
