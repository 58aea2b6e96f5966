#include "documents/DocumentPrint.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "documents/ItemGridLayout.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/ItemGridControl.h"
#include "platform/Report.h"
#include "platform/TextServices.h"

namespace documents {

namespace {

constexpr int printedItemColumns = 9;

void setHead(platform::PrintDataSource& source, const PrintHead& head) {
    const data::Settings& settings = data::program().currentSettings;
    source.printSourceSetCell(1, 1, head.title);
    QString customer = QStringLiteral("购货单位：") + head.customerName;
    if (!head.customerPhone.isEmpty()) {
        customer += QStringLiteral("   电话：") + head.customerPhone;
    }
    source.printSourceSetCell(2, 1, customer);
    source.printSourceSetCell(
        2, 6, QStringLiteral("日期：") + head.date + QStringLiteral("  编号：") + head.number);
    const QStringList captions{settings.productNameCaption, settings.modelCaption,
                               settings.specCaption, settings.unitCaption,
                               settings.stockUnitCaption};
    for (int column = 1; column <= captions.size(); ++column) {
        source.printSourceSetCell(3, column, captions.at(column - 1));
    }
}

void setItems(platform::PrintDataSource& source, const data::PaperLayout& layout,
              const platform::ItemGridControl& grid) {
    for (int row = 1; row <= layout.itemRows; ++row) {
        const QStringList cells = itemRowCells(grid, row, printedItemColumns);
        for (int column = 1; column <= printedItemColumns; ++column) {
            source.printSourceSetCell(layout.printRowOfItem(row), column, cells.value(column - 1));
        }
    }
}

void setFoot(platform::PrintDataSource& source, const data::PaperLayout& layout,
             const QString& totalText, const PrintHead& head) {
    const data::Settings& settings = data::program().currentSettings;
    const int row = layout.printTotalRow();
    source.printSourceSetCell(row, 1,
                              QStringLiteral("合计人民币（大写）：") +
                                  platform::moneyToChineseUpper(platform::toNumber(totalText)));
    QString amount = QStringLiteral(" ￥：") + totalText;
    if (settings.showSettlement && head.settlement) {
        amount += QStringLiteral("  ") + *head.settlement;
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

bool loadDocumentTemplate(platform::PrintDataSource& source, const QString& file) {
    const QString path = platform::getRunDirectory() + QStringLiteral("/sover/") + file;
    if (source.loadReportTemplate(path)) {
        return true;
    }
    platform::messageBox(QStringLiteral("订单模板载入失败！"), platform::boxStop,
                         QStringLiteral("错误"));
    return false;
}

bool printThroughTemplate(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                          const PrintHead& head) {
    platform::PrintDataSource source;
    loadDocumentTemplate(source, layout.templateFile);
    setHead(source, head);
    source.printSourceSetCell(layout.printTotalRow() + 1, 9, head.operatorName);
    setItems(source, layout, grid);
    setFoot(source, layout, grid.gridGetCell(layout.totalRow(), amountColumn), head);
    return platform::printReport(source);
}

} // namespace documents
