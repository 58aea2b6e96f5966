#pragma once
// The printed purchase: the purchase form of the one document printout. The entry
// window prints after a save, the detail window reprints; both from what they show.

#include <QString>
#include <QStringList>

namespace data {
struct PaperLayout;
struct PrintCellMap;
} // namespace data
namespace platform {
class ItemGridControl;
}

namespace purchasing {

// The head of a printed purchase; items and total come from the grid.
struct PurchasePrintout {
    QString supplierName;
    QString date;
    QString number;
    QStringList captions; // of grid columns 0-2
    QString settlement;   // shown after the amount when 结算显示 is on
    QString operatorName;
};

// Prints the purchase through the layout's template at the map's cells (see
// documents::printThroughTemplate). Returns what printReport returned.
bool printPurchase(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                   const PurchasePrintout& printout, const data::PrintCellMap& map);

} // namespace purchasing
