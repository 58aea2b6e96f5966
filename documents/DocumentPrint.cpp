/*
 * Fills a report template with one document and prints it. A PrintCellMap says which pieces make
 * up each cell: valueOf fetches a piece's value, isPrinted decides whether it shows, and cellText
 * joins the pieces. Cells anchored at the top are written first, then the item rows from the grid,
 * then the foot cells, whose rows are counted from the layout's total row. The finished source
 * goes to the platform's report printing.
 */
#include "documents/DocumentPrint.h"

#include "data/EditionProfile.h"
#include "data/PrintCellMap.h"
#include "data/Program.h"
#include "documents/ItemGridLayout.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/ItemGridControl.h"
#include "platform/Report.h"
#include "platform/TextServices.h"

namespace documents {

namespace {

using data::PrintCell;
using data::PrintPiece;

// What the cells of a printed document are made from.
struct PrintedDocument {
    // Held by reference, so the head must outlive this struct; printThroughTemplate uses both
    // within one call.
    const PrintHead& head;
    QString totalText; // the grid's total cell
};

// The value a piece shows; nullopt for one the document does not have.
std::optional<QString> valueOf(const PrintPiece& piece, const PrintedDocument& document) {
    const PrintHead& head = document.head;
    switch (piece.value) {
    case data::PrintValue::title:
        return head.title;
    case data::PrintValue::partyName:
        return head.customerName;
    case data::PrintValue::partyPhone:
        // An empty phone counts as missing, so a piece printed only when given drops its prefix
        // too. The other head texts are returned even when empty and keep their prefix.
        return head.customerPhone.isEmpty() ? std::nullopt : std::optional(head.customerPhone);
    case data::PrintValue::date:
        return head.date;
    case data::PrintValue::number:
        return head.number;
    case data::PrintValue::caption:
        // A document may bring fewer captions than the map names: with two captions, index 2
        // yields no value instead of reading past the list.
        return piece.index < head.captions.size() ? std::optional(head.captions.at(piece.index))
                                                  : std::nullopt;
    case data::PrintValue::setting:
        // piece.setting is a pointer to a member of the current settings; a null one gives an
        // empty text, which still counts as a value.
        return piece.setting ? data::program().currentSettings.*piece.setting : QString();
    case data::PrintValue::totalInWords:
        // The grid's total is text, so it is turned back into a number before being put into
        // words.
        return platform::moneyToChineseUpper(platform::toNumber(document.totalText));
    case data::PrintValue::totalAmount:
        return document.totalText;
    case data::PrintValue::settlement:
        return head.settlement;
    case data::PrintValue::operatorName:
        return head.operatorName;
    }
    return std::nullopt;
}

bool isPrinted(const PrintPiece& piece, const std::optional<QString>& value) {
    switch (piece.when) {
    case data::PrintWhen::given:
        return value.has_value();
    case data::PrintWhen::settlementShown:
        // Needs both a value and the setting switched on.
        return value.has_value() && data::program().currentSettings.showSettlement;
    case data::PrintWhen::always:
        // Printed even without a value; cellText then adds the prefix alone.
        break;
    }
    return true;
}

// The joined pieces of a cell; nullopt when none of them is printed.
std::optional<QString> cellText(const PrintCell& cell, const PrintedDocument& document) {
    std::optional<QString> text;
    for (const PrintPiece& piece : cell.pieces) {
        const std::optional<QString> value = valueOf(piece, document);
        if (isPrinted(piece, value)) {
            // The first printed piece turns text from nullopt into a string. A cell whose printed
            // pieces are all empty is therefore still written, while one with no printed piece is
            // left as the template has it.
            text = text.value_or(QString()) + piece.prefix + value.value_or(QString());
        }
    }
    return text;
}

// The map's cells of one anchor; foot cells count their rows from amountRow.
void setCells(platform::PrintDataSource& source, const data::PrintCellMap& map,
              PrintCell::Anchor anchor, int amountRow, const PrintedDocument& document) {
    for (const PrintCell& cell : map.cells) {
        if (cell.anchor != anchor) {
            continue;
        }
        if (const std::optional<QString> text = cellText(cell, document)) {
            // A foot cell with row 1 under an amountRow of 12 lands on print row 13; a top cell
            // ignores amountRow.
            const int row = anchor == PrintCell::Anchor::top ? cell.row : amountRow + cell.row;
            source.printSourceSetCell(row, cell.column, *text);
        }
    }
}

void setItems(platform::PrintDataSource& source, const data::PaperLayout& layout,
              const platform::ItemGridControl& grid, const data::PrintCellMap& map) {
    const int first = map.firstItemGridColumn;
    // Runs over every item row of the paper layout, whether or not the grid row is filled.
    for (int row = 1; row <= layout.itemRows; ++row) {
        // The highest index read below is first + itemColumns - 1, hence the count asked for:
        // starting at 1 with 6 columns, indexes 1 to 6 out of 7 cells.
        const QStringList cells = itemRowCells(grid, row, first + map.itemColumns);
        for (int column = 1; column <= map.itemColumns; ++column) {
            // QStringList::value gives an empty text when the row has fewer cells, where at()
            // would need the index to exist.
            source.printSourceSetCell(layout.printRowOfItem(row), column,
                                      cells.value(first + column - 1));
        }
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

bool printThroughTemplate(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                          const PrintHead& head, const data::PrintCellMap& map) {
    platform::PrintDataSource source;
    loadDocumentTemplate(source, layout.templateFile);
    // The total is read once from the map's total column, so the amount and its wording in Chinese
    // come from the same text.
    const PrintedDocument document{head, grid.gridGetCell(layout.totalRow(), map.gridTotalColumn)};
    setCells(source, map, PrintCell::Anchor::top, 0, document);
    setItems(source, layout, grid, map);
    setCells(source, map, PrintCell::Anchor::amountRow, layout.printTotalRow(), document);
    return platform::printReport(source);
}

bool printThroughTemplate(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                          const PrintHead& head) {
    // Without a map of its own, a document prints with the current edition's sales slip map.
    return printThroughTemplate(layout, grid, head, data::currentProfile().printMaps.salesSlip);
}

} // namespace documents
