#pragma once
// 原料库管理 of the older editions: the 2.2 window on the profile (a key of name
// and 规格型号, fixed headers, four other-move kinds), except that the two 成品库
// kinds enter finished goods by name and 规格型号, and that every press books the
// first record of each row's key and keeps the rows whose key no record carries.

#include "edition14/FirstMatchMoves.h"
#include "stock/MaterialStockWindow.h"

namespace edition14 {

class MaterialStockWindow : public stock::MaterialStockWindow {
    Q_OBJECT
public:
    using stock::MaterialStockWindow::MaterialStockWindow;

protected:
    // With a 成品库 kind: column 0 lists every 产品名称 by the containment rule,
    // column 1 every 规格型号 of the row's name, and the unit column takes the unit
    // and shows the stock of the first product of that name and 规格型号. The
    // raw-material kinds as 2.2's.
    void onOtherCellEntered() override;
    // "确认出库": "出库" / "生产出库" on the first 原料 record of each row's key.
    void issueMaterial() override;
    // "确认操作": the chosen kind on the first record of each row's key, 备注
    // from the row; with no kind chosen nothing happens.
    void bookOtherStockMove() override;

private:
    void enterProductCell();
    // Books the group's rows; the booked rows leave the grid, the unknown ones stay
    // and are named in a message. A refused write keeps the whole grid.
    void bookFirstMatches(const EntryGroup& group, const FirstMatchMove& move);
};

} // namespace edition14
