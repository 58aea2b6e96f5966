#include "returns/ReturnSlipPrint.h"

#include "data/Program.h"
#include "data/ReturnProfile.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Report.h"
#include "platform/TextServices.h"

namespace returns {

namespace {

constexpr int printedItemColumns = 9;
constexpr int itemPrintRowOffset = 3; // grid item row r prints in row r + 3

void setHead(platform::PrintDataSource& source, const ReturnPrintout& printout) {
    const data::Settings& settings = data::program().currentSettings;
    source.printSourceSetCell(1, 1, data::program().companyName + QStringLiteral("退货单"));
    QString customer = QStringLiteral("购货单位：") + printout.customerName;
    if (!printout.customerPhone.isEmpty()) {
        customer += QStringLiteral("   电话：") + printout.customerPhone;
    }
    source.printSourceSetCell(2, 1, customer);
    source.printSourceSetCell(2, 6,
                              QStringLiteral("日期：") + printout.date +
                                  QStringLiteral("  编号：") + printout.number);
    const QStringList captions{settings.productNameCaption, settings.modelCaption,
                               settings.specCaption, settings.unitCaption,
                               settings.stockUnitCaption};
    for (int column = 1; column <= captions.size(); ++column) {
        source.printSourceSetCell(3, column, captions.at(column - 1));
    }
}

void setItems(platform::PrintDataSource& source, const data::ReturnPaperLayout& layout,
              const ReturnPrintout& printout) {
    for (int row = 1; row <= layout.itemRows; ++row) {
        const auto index = static_cast<std::size_t>(row - 1);
        const QStringList cells =
            index < printout.itemRows.size() ? printout.itemRows[index] : QStringList();
        for (int column = 1; column <= printedItemColumns; ++column) {
            source.printSourceSetCell(row + itemPrintRowOffset, column, cells.value(column - 1));
        }
    }
}

void setFoot(platform::PrintDataSource& source, int row, const ReturnPrintout& printout) {
    const data::Settings& settings = data::program().currentSettings;
    source.printSourceSetCell(
        row, 1,
        QStringLiteral("合计人民币（大写）：") +
            platform::moneyToChineseUpper(platform::toNumber(printout.totalText)));
    source.printSourceSetCell(row, 8, QStringLiteral(" ￥：") + printout.totalText);
    source.printSourceSetCell(row + 1, 1, settings.liabilityNote);
    source.printSourceSetCell(row + 2, 7,
                              QStringLiteral("电话：") + settings.phone + QStringLiteral("  ") +
                                  settings.mobile);
    source.printSourceSetCell(row + 3, 1, settings.footer1);
    source.printSourceSetCell(row + 3, 4, settings.footer2);
    source.printSourceSetCell(row + 3, 7, QStringLiteral("传真：") + settings.fax);
}

} // namespace

void printReturnSlip(const data::ReturnPaperLayout& layout, const ReturnPrintout& printout) {
    platform::PrintDataSource source;
    const QString path =
        platform::getRunDirectory() + QStringLiteral("/sover/") + layout.templateFile;
    if (!source.loadReportTemplate(path)) {
        platform::messageBox(QStringLiteral("订单模板载入失败！"), platform::boxStop,
                             QStringLiteral("错误"));
    }
    const int footRow = layout.totalRow() + itemPrintRowOffset;
    setHead(source, printout);
    source.printSourceSetCell(footRow + 1, 9, data::program().currentUser);
    setItems(source, layout, printout);
    setFoot(source, footRow, printout);
    platform::printReport(source);
}

} // namespace returns
