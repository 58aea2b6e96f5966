#include "edition14/OrderQueryWindow.h"

#include "data/OrderRecord.h"
#include "edition14/StatementMarks.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/Message.h"

namespace edition14 {

void OrderQueryWindow::printStatement() {
    if (!printStatementSheet()) {
        return;
    }
    if (!markStatementOrders(listedOrders())) {
        platform::messageBox(QStringLiteral("核对时出错，请重新核对"), platform::boxPlain,
                             QString());
    }
}

// The order of each statement row, found by the row's record number and checked
// against its order number; the 合计 row lists none.
std::vector<int> OrderQueryWindow::listedOrders() const {
    std::vector<int> orders;
    for (int row = 1; row <= orderQueryRowCount_; ++row) {
        bool isRecordNo = false;
        bool isNumber = false;
        const int recordNo = grid_->gridGetCell(row, recordNoColumn()).toInt(&isRecordNo);
        const double number = grid_->gridGetCell(row, 0).toDouble(&isNumber);
        const int found = isRecordNo && isNumber ? data::locateOrder(recordNo, number) : 0;
        if (found > 0) {
            orders.push_back(found);
        }
    }
    return orders;
}

} // namespace edition14
