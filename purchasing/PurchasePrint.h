#pragma once
// The printed purchase: the template of the paper layout filled cell by cell. The
// entry window prints after a save, the detail window reprints; both from what
// they show.

#include "data/PurchaseProfile.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace purchasing {

struct PurchasePrintout {
    QString supplierName;
    QString date;
    QString number;
    QStringList captions;              // of grid columns 0-2
    std::vector<QStringList> itemRows; // eight cells of each item row
    QString totalText;                 // the text of the total cell
    QString settlement;                // shown after the amount when 结算显示 is on
    QString operatorName;
};

// Loads the layout's template from <run dir>/sover, fills it from the printout,
// companyName and the print settings, and prints it. A template that will not
// load is reported ("订单模板载入失败！") and the cells are still set and printed.
// Returns what printReport returned.
bool printPurchase(const data::PurchasePaperLayout& layout, const PurchasePrintout& printout);

} // namespace purchasing
