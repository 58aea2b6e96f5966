#pragma once
// 退单明细窗口 of edition 1.4: 2.2's return slip with its head, toolbar and
// numbering, on a twelve-column grid of its own whose rows are finished goods or
// raw material (分类), posted through 2.2's return posting and printed through
// 退单打印.grd. No price is recalled: the user types 单价.

#include "returns/ReturnSlipWindow.h"

#include <QStringList>

namespace data {
struct ReturnGridGeometry;
}

namespace edition14 {

class ReturnSlipWindow : public returns::ReturnSlipWindow {
    Q_OBJECT
public:
    using returns::ReturnSlipWindow::ReturnSlipWindow;

    // A treatment and a number first; then credits the customer found by name and
    // phone, under "入库" restocks products and raw materials, and stores the
    // return, in one posting. After a stored return: prints it, empties the head
    // boxes and turns saving off; the grid keeps its rows.
    void saveReturnSlip() override;
    // The profile's return grid; item cells are kept.
    void layoutReturnGrid() override;

protected:
    void onWindowCreated() override;
    // Column 0 offers "原料" and "成品"; a raw-material row lists 原料名称 and its
    // 规格型号 and fills 单位 on column 3; any other row lists 产品颜色, 产品名称 and
    // 规格型号 and fills 单件数量 on column 4 (the first record of the key).
    void onReturnItemCellEntered() override;
    // 单件数量: the stock of the key's last record as the hint, the words; 单价:
    // 折扣 "1", the words, saving on; 折扣: the words, saving on.
    void onReturnItemEdited() override;
    // The sum of the item rows' amounts (column 10), rounded as the total cell shows it.
    double slipTotal(const data::PaperLayout& layout) const override;

private:
    static const data::ReturnGridGeometry& returnGrid();
    bool isItemRow(int row) const;
    QStringList rowCells(int row) const;
    void enterKeyCell(int row, int column, const QStringList& cells);
    void fillFromFirstRecord(int row, int column, const QStringList& cells);
    void showLastStock(const QStringList& cells);
    void refreshWords();
    returns::ReturnSlip readReturnSlip() const;
};

} // namespace edition14
