#pragma once
// The facts of the return documents that an edition fixes: where a return's parts
// sit in 退单, the sizes of the return windows, the movement rows of a restock and,
// for an edition that lays out a return grid of its own, that grid. Otherwise the
// paper layouts are the sales slip's (findPaperLayout); the return slip and the
// return detail take the order detail's window and grid heights of the layout.

#include "data/GridFigures.h"
#include "data/PaperLayout.h"
#include "data/StockMovementRow.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace data {

// target = left × right over the item rows, live.
// A return grid that is not the sales item grid (edition 1.4's twelve columns):
// header row 0, item rows 1 … paper.itemRows, the total row after them.
// No columns: the edition's returns use the sales item grid.
struct ReturnGridGeometry : OwnGridGeometry {
    int amountDecimals = 0;
    // The paper: item and stored rows, template, print rows, window and grid heights.
    PaperLayout paper;
};

struct ReturnProfile {
    int itemFieldCount = 0;        // 项目1 … 项目n
    int spareDetailFields = 0;     // 明细2 … written as empty texts
    int statePosition = 0;         // 订单状态, from 1
    int priceRecallItemFields = 0; // items the return grid's earlier-price look-up reads
    QString slipWindowTitle;
    QString detailWindowTitle;
    QString queryWindowTitle;
    QString removeCaption;             // button 1 of the return detail
    int slipFormHeight = 0;            // the return slip before a layout sizes it
    int detailFormHeight = 0;          // the detail of a return with an unknown layout
    StockMovementKind restockMovement; // the 库记录 / 原料记录 rows of "入库"
    ReturnGridGeometry grid;
};

ReturnProfile edition22ReturnProfile();
// Edition 1.4: 2.2's, with its own titles, movement rows and twelve-column grid of
// finished goods and raw materials printed through 退单打印.grd.
ReturnProfile edition14ReturnProfile(ReturnProfile profile);

} // namespace data
