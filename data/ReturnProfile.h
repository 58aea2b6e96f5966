#pragma once
// The facts of the return documents that an edition fixes: where a return's parts
// sit in 退单 and the sizes of the return windows. The paper layouts are the sales
// slip's (findPaperLayout); the return slip and the return detail take the order
// detail's window and grid heights of the layout.

#include <QString>

namespace data {

struct ReturnProfile {
    int itemFieldCount = 0;        // 项目1 … 项目n
    int spareDetailFields = 0;     // 明细2 … written as empty texts
    int statePosition = 0;         // 订单状态, from 1
    int priceRecallItemFields = 0; // items the return grid's earlier-price look-up reads
    QString slipWindowTitle;
    QString detailWindowTitle;
    QString queryWindowTitle;
    int slipFormHeight = 0;   // the return slip before a layout sizes it
    int detailFormHeight = 0; // the detail of a return with an unknown layout
};

ReturnProfile edition22ReturnProfile();

} // namespace data
