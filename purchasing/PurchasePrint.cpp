#include "purchasing/PurchasePrint.h"

#include "data/Program.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Report.h"
#include "platform/TextServices.h"

namespace purchasing {

namespace {

void setHead(platform::PrintDataSource& source, const PurchasePrintout& printout) {
    source.printSourceSetCell(1, 1, data::program().companyName + QStringLiteral("采购单"));
    source.printSourceSetCell(2, 1, QStringLiteral("供货单位：") + printout.supplierName);
    source.printSourceSetCell(2, 6,
                              QStringLiteral("日期：") + printout.date +
                                  QStringLiteral("  编码：") + printout.number);
    for (int column = 1; column <= 3; ++column) {
        source.printSourceSetCell(3, column, printout.captions.value(column - 1));
    }
}

void setItems(platform::PrintDataSource& source, const data::PurchasePaperLayout& layout,
              const PurchasePrintout& printout) {
    for (int row = 1; row <= layout.itemRows; ++row) {
        const auto index = static_cast<size_t>(row - 1);
        const QStringList cells =
            index < printout.itemRows.size() ? printout.itemRows[index] : QStringList();
        for (int column = 1; column <= 8; ++column) {
            source.printSourceSetCell(layout.printRowOfItem(row), column, cells.value(column - 1));
        }
    }
}

void setFoot(platform::PrintDataSource& source, const data::PurchasePaperLayout& layout,
             const PurchasePrintout& printout) {
    const data::Settings& settings = data::program().currentSettings;
    const int row = layout.printTotalRow();
    source.printSourceSetCell(
        row, 1,
        QStringLiteral("合计人民币（大写）：") +
            platform::moneyToChineseUpper(platform::toNumber(printout.totalText)));
    QString amount = QStringLiteral(" ￥：") + printout.totalText;
    if (settings.showSettlement) {
        amount += QStringLiteral("  ") + printout.settlement;
    }
    source.printSourceSetCell(row, 7, amount);
    source.printSourceSetCell(row + 1, 1, settings.purchaseFooter1);
    source.printSourceSetCell(row + 1, 4, settings.purchaseFooter2);
    source.printSourceSetCell(row + 2, 5,
                              QStringLiteral("电话：") + settings.phone + QStringLiteral("  ") +
                                  settings.mobile);
    source.printSourceSetCell(row + 3, 1, QStringLiteral("地址：") + settings.address);
    source.printSourceSetCell(row + 3, 5, QStringLiteral("传真：") + settings.fax);
}

} // namespace

bool printPurchase(const data::PurchasePaperLayout& layout, const PurchasePrintout& printout) {
    platform::PrintDataSource source;
    const QString path =
        platform::getRunDirectory() + QStringLiteral("/sover/") + layout.templateFile;
    if (!source.loadReportTemplate(path)) {
        platform::messageBox(QStringLiteral("订单模板载入失败！"), platform::boxStop,
                             QStringLiteral("错误"));
    }
    setHead(source, printout);
    source.printSourceSetCell(layout.printTotalRow() + 1, 8, printout.operatorName);
    setItems(source, layout, printout);
    setFoot(source, layout, printout);
    return platform::printReport(source);
}

} // namespace purchasing
