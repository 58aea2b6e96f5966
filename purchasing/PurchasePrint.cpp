#include "purchasing/PurchasePrint.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "documents/DocumentPrint.h"
#include "purchasing/PurchaseGrid.h"

namespace purchasing {

namespace {

documents::PrintForm purchasePrintForm(const QStringList& captions) {
    const data::Settings& settings = data::program().currentSettings;
    documents::PrintForm form;
    form.partyLabel = QStringLiteral("供货单位：");
    form.numberLabel = QStringLiteral("  编码：");
    form.captions = captions;
    form.itemColumns = data::currentProfile().purchase.gridColumns;
    form.gridTotalColumn = amountColumn;
    form.amountColumn = 7;
    form.operatorColumn = 8;
    form.phoneCell = {2, 5};
    form.faxCell = {3, 5};
    form.footTexts = {{{1, 1}, settings.purchaseFooter1},
                      {{1, 4}, settings.purchaseFooter2},
                      {{3, 1}, QStringLiteral("地址：") + settings.address}};
    return form;
}

} // namespace

bool printPurchase(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                   const PurchasePrintout& printout) {
    documents::PrintHead head;
    head.title = data::program().companyName + data::currentProfile().purchase.printTitle;
    head.customerName = printout.supplierName;
    head.date = printout.date;
    head.number = printout.number;
    head.settlement = printout.settlement;
    head.operatorName = printout.operatorName;
    return documents::printThroughTemplate(layout, grid, head,
                                           purchasePrintForm(printout.captions));
}

} // namespace purchasing
