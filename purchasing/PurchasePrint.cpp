/*
 * Fills the head shared by printed documents with the purchase's values and hands it, with the
 * layout, grid and cell map, to the template printing.
 */
#include "purchasing/PurchasePrint.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "documents/DocumentPrint.h"

namespace purchasing {

bool printPurchase(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                   const PurchasePrintout& printout, const data::PrintCellMap& map) {
    documents::PrintHead head;
    head.title = data::program().companyName + data::currentProfile().purchase.printTitle;
    // The supplier takes the customer's place in the shared head.
    head.customerName = printout.supplierName;
    head.date = printout.date;
    head.number = printout.number;
    head.settlement = printout.settlement;
    head.operatorName = printout.operatorName;
    head.captions = printout.captions;
    return documents::printThroughTemplate(layout, grid, head, map);
}

} // namespace purchasing
