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

void setCell(platform::PrintDataSource& source, int amountRow, const FootCell& cell,
             const QString& text) {
    source.printSourceSetCell(amountRow + cell.rowsBelow, cell.column, text);
}

void setHead(platform::PrintDataSource& source, const PrintHead& head, const PrintForm& form) {
    source.printSourceSetCell(1, 1, head.title);
    QString party = form.partyLabel + head.customerName;
    if (!head.customerPhone.isEmpty()) {
        party += QStringLiteral("   电话：") + head.customerPhone;
    }
    source.printSourceSetCell(2, 1, party);
    source.printSourceSetCell(
        2, 6, QStringLiteral("日期：") + head.date + form.numberLabel + head.number);
    for (int column = 1; column <= form.captions.size(); ++column) {
        source.printSourceSetCell(3, column, form.captions.at(column - 1));
    }
}

void setItems(platform::PrintDataSource& source, const data::PaperLayout& layout,
              const platform::ItemGridControl& grid, int columns) {
    for (int row = 1; row <= layout.itemRows; ++row) {
        const QStringList cells = itemRowCells(grid, row, columns);
        for (int column = 1; column <= columns; ++column) {
            source.printSourceSetCell(layout.printRowOfItem(row), column, cells.value(column - 1));
        }
    }
}

void setFoot(platform::PrintDataSource& source, const data::PaperLayout& layout,
             const QString& totalText, const PrintHead& head, const PrintForm& form) {
    const data::Settings& settings = data::program().currentSettings;
    const int row = layout.printTotalRow();
    source.printSourceSetCell(row, 1,
                              QStringLiteral("合计人民币（大写）：") +
                                  platform::moneyToChineseUpper(platform::toNumber(totalText)));
    QString amount = QStringLiteral(" ￥：") + totalText;
    if (settings.showSettlement && head.settlement) {
        amount += QStringLiteral("  ") + *head.settlement;
    }
    source.printSourceSetCell(row, form.amountColumn, amount);
    setCell(source, row, form.phoneCell,
            QStringLiteral("电话：") + settings.phone + QStringLiteral("  ") + settings.mobile);
    setCell(source, row, form.faxCell, QStringLiteral("传真：") + settings.fax);
    for (const FootText& foot : form.footTexts) {
        setCell(source, row, foot.cell, foot.text);
    }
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

PrintForm salesPrintForm() {
    const data::Settings& settings = data::program().currentSettings;
    PrintForm form;
    form.partyLabel = QStringLiteral("购货单位：");
    form.numberLabel = QStringLiteral("  编号：");
    form.captions = {settings.productNameCaption, settings.modelCaption, settings.specCaption,
                     settings.unitCaption, settings.stockUnitCaption};
    form.itemColumns = 9;
    form.gridTotalColumn = amountColumn;
    form.amountColumn = 8;
    form.operatorColumn = 9;
    form.phoneCell = {2, 7};
    form.faxCell = {3, 7};
    form.footTexts = {
        {{1, 1}, settings.liabilityNote}, {{3, 1}, settings.footer1}, {{3, 4}, settings.footer2}};
    return form;
}

bool printThroughTemplate(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                          const PrintHead& head, const PrintForm& form) {
    platform::PrintDataSource source;
    loadDocumentTemplate(source, layout.templateFile);
    setHead(source, head, form);
    source.printSourceSetCell(layout.printTotalRow() + 1, form.operatorColumn, head.operatorName);
    setItems(source, layout, grid, form.itemColumns);
    setFoot(source, layout, grid.gridGetCell(layout.totalRow(), form.gridTotalColumn), head, form);
    return platform::printReport(source);
}

} // namespace documents
