/*
 * Fills a print template by cell position and prints it. The head takes rows 1 to 3, the items
 * follow from row 4, and the foot starts right under the last item row. Slip texts come from the
 * printout, while captions, notes and contact lines come from the current settings. No two of the
 * fill steps write the same cell, so their order does not matter.
 */
#include "sales/SalesSlipPrint.h"

#include "data/Program.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Report.h"
#include "platform/TextServices.h"

namespace sales {

namespace {

constexpr int printedItemColumns = 9;

void setHead(platform::PrintDataSource& source, const SalesSlipPrintout& printout) {
    const data::Settings& settings = data::program().currentSettings;
    source.printSourceSetCell(1, 1, printout.title);
    QString customer = QStringLiteral("购货单位：") + printout.customerName;
    if (!printout.customerPhone.isEmpty()) {
        customer += QStringLiteral("   电话：") + printout.customerPhone;
    }
    source.printSourceSetCell(2, 1, customer);
    source.printSourceSetCell(2, 6,
                              QStringLiteral("日期：") + printout.date +
                                  QStringLiteral("  编号：") + printout.number);
    // Settings supply the captions of columns 1 to 5 only; the fill leaves row 3 of the other
    // columns alone.
    const QStringList captions{settings.productNameCaption, settings.modelCaption,
                               settings.specCaption, settings.unitCaption,
                               settings.stockUnitCaption};
    for (int column = 1; column <= captions.size(); ++column) {
        source.printSourceSetCell(3, column, captions.at(column - 1));
    }
}

// Writes every item row of the layout, used or not. With 6 item rows and 4 in the printout, rows 5
// and 6 get an empty list, value() yields empty strings, and print rows 8 and 9 are blanked.
void setItems(platform::PrintDataSource& source, const SalesSlipLayout& layout,
              const SalesSlipPrintout& printout) {
    for (int row = 1; row <= layout.itemRows; ++row) {
        const auto index = static_cast<std::size_t>(row - 1);
        const QStringList cells =
            index < printout.itemRows.size() ? printout.itemRows[index] : QStringList();
        for (int column = 1; column <= printedItemColumns; ++column) {
            source.printSourceSetCell(layout.printRowOfItem(row), column, cells.value(column - 1));
        }
    }
}

// Places all foot lines relative to the total's print row. With 6 item rows the total is in print
// row 10, the note in 11, the phones in 12, and the fax and footers in 13.
void setFoot(platform::PrintDataSource& source, const SalesSlipLayout& layout,
             const SalesSlipPrintout& printout) {
    const data::Settings& settings = data::program().currentSettings;
    const int row = layout.printTotalRow();
    // The words are computed from the number, but the figure beside them is the total's text
    // unchanged, so it prints just as it was passed in.
    source.printSourceSetCell(
        row, 1,
        QStringLiteral("合计人民币（大写）：") +
            platform::moneyToChineseUpper(platform::toNumber(printout.totalText)));
    QString amount = QStringLiteral(" ￥：") + printout.totalText;
    if (settings.showSettlement) {
        amount += QStringLiteral("  ") + printout.settlement;
    }
    source.printSourceSetCell(row, 8, amount);
    source.printSourceSetCell(row + 1, 1, settings.liabilityNote);
    source.printSourceSetCell(row + 2, 7,
                              QStringLiteral("电话：") + settings.phone + QStringLiteral("  ") +
                                  settings.mobile);
    source.printSourceSetCell(row + 3, 7, QStringLiteral("传真：") + settings.fax);
    source.printSourceSetCell(row + 3, 1, settings.footer1);
    source.printSourceSetCell(row + 3, 4, settings.footer2);
}

} // namespace

bool printSalesSlip(const SalesSlipLayout& layout, const SalesSlipPrintout& printout) {
    platform::PrintDataSource source;
    const QString path =
        platform::getRunDirectory() + QStringLiteral("/sover/") + layout.templateFile;
    if (!source.loadReportTemplate(path)) {
        platform::messageBox(QStringLiteral("订单模板载入失败！"), platform::boxStop,
                             QStringLiteral("错误"));
    }
    setHead(source, printout);
    // Shares its row with the liability note, which starts in column 1.
    source.printSourceSetCell(layout.printTotalRow() + 1, 9, printout.operatorName);
    setItems(source, layout, printout);
    setFoot(source, layout, printout);
    return platform::printReport(source);
}

} // namespace sales
