#pragma once
// The printed return: the sales template of the paper layout, titled with the
// company name and "退货单", filled from a return slip or a stored return.

#include <QString>
#include <QStringList>
#include <vector>

namespace data {
struct ReturnPaperLayout;
}

namespace returns {

struct ReturnPrintout {
    QString customerName;
    QString customerPhone; // printed after the name only when not empty
    QString date;
    QString number;
    std::vector<QStringList> itemRows; // nine cells of each item row 1 … N
    QString totalText;                 // the text of the total cell
};

// Loads the layout's template from <run dir>/sover ("订单模板载入失败！" when it will
// not load; the cells are still set and printed), fills the cells with the
// printout, the operator currentUser and the print settings, and prints it.
void printReturnSlip(const data::ReturnPaperLayout& layout, const ReturnPrintout& printout);

} // namespace returns
