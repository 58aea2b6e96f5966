#pragma once
// The printed sales slip: the template of the paper layout filled cell by cell.
// The sale, the reprint and the return slip fill it from their own windows.

#include "sales/SalesSlipLayout.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sales {

struct SalesSlipPrintout {
    QString title; // cell (1, 1)
    QString customerName;
    QString customerPhone; // printed after the name only when not empty
    QString date;
    QString number;
    std::vector<QStringList> itemRows; // nine cells for each item row 1 … N
    QString totalText;                 // the text of the total cell (after discount)
    QString settlement;                // shown after the amount when the setting 结算显示 is on
    QString operatorName;
};

// Loads the layout's template from <run dir>/sover, fills it from the printout
// and the print settings of program().currentSettings, and prints it. A template
// that will not load is reported ("订单模板载入失败！") and the cells are still set
// and printed. Returns what printReport returned.
bool printSalesSlip(const SalesSlipLayout& layout, const SalesSlipPrintout& printout);

} // namespace sales
