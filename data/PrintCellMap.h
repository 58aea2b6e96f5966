#pragma once
// Where a printed item document (sales slip, return, purchase) puts what: the cells
// of its head, caption row, settlement and foot, none of them required, each made
// of pieces of the document. The goods rows print from the paper layout's
// firstItemPrintRow; an edition has one map per kind of document.

#include "data/SettingsRecord.h"

#include <QString>
#include <vector>

namespace data {

// What a piece of a printed cell shows.
enum class PrintValue {
    title,        // the document's title
    partyName,    // the customer or the supplier
    partyPhone,   // the customer's phone; a document without one has none
    date,         // the document's date
    number,       // the document's number
    caption,      // caption `index` of the document's item columns; none beyond them
    setting,      // a text of the settings (`setting`)
    totalInWords, // the total in Chinese upper-case money words
    totalAmount,  // the total as the grid's total cell shows it
    settlement,   // the document's settlement; a return has none
    operatorName, // who prints it
};

// When a piece is printed.
enum class PrintWhen {
    always,          // the prefix, then the value (empty when the document has none)
    given,           // only when the document has the value
    settlementShown, // only when it has it and the setting 结算显示 is on
};

// A fixed text followed by a value of the document.
struct PrintPiece {
    QString prefix;
    PrintValue value = PrintValue::title;
    PrintWhen when = PrintWhen::always;
    QString Settings::*setting = nullptr; // for PrintValue::setting
    int index = 0;                        // for PrintValue::caption
};

// One printed cell, its pieces joined in order; a cell none of whose pieces is
// printed is left as the template has it. A head cell counts its row from the top
// of the form (from 1); a foot cell counts it from the amount row, the first row
// under the goods (0 is the amount row itself). Columns count from 1.
struct PrintCell {
    enum class Anchor { top, amountRow };
    Anchor anchor = Anchor::top;
    int row = 0;
    int column = 0;
    std::vector<PrintPiece> pieces;
};

struct PrintCellMap {
    std::vector<PrintCell> cells; // head, caption-row, settlement and foot cells
    int itemColumns = 0;          // the goods rows' grid cells, printed from column 1
    int firstItemGridColumn = 0;  // the grid column of the first goods cell printed
    int gridTotalColumn = 0;      // the grid holds the total in (total row, this column)
};

// A range of print columns (from 1) of one printed row and the value a range
// operation is given for it.
struct PrintColumnRange {
    int column = 0;
    int columns = 0;
    int value = 0;
};

// The printed customer statement (对账单.grd): the title in (1, 1), the settings'
// captions (none: the template holds its own) in row 2 from captionColumn, grid row
// i inserted as print row i + firstRowOffset with the two range operations, print
// column c (from 1) showing grid columns columns[c - 1] joined by "*", "合计：" over
// the first cell of the 合计 row and the template's spare row removed.
struct StatementPrintMap {
    int firstRowOffset = 2;
    std::vector<QString Settings::*> captions;
    int captionColumn = 0;
    std::vector<std::vector<int>> columns;
    PrintColumnRange styledFigures;  // the style-range operation
    PrintColumnRange formattedTexts; // the format-range operation
};

// An edition's maps, one per kind of printed document.
struct PrintCellMaps {
    PrintCellMap salesSlip;       // the slip as saved and the order detail's reprint
    PrintCellMap returnSlip;      // the return slip and the return detail's reprint
    PrintCellMap purchase;        // the purchase entry
    PrintCellMap purchaseReprint; // the purchase detail's reprint
    StatementPrintMap statement;
};

// Edition 2.2: the sales and return documents print alike; a purchase prints
// purchaseItemColumns goods cells and its own foot.
PrintCellMaps edition22PrintCellMaps(int purchaseItemColumns);
// Edition 1.4: its slip (订单打印.grd) prints party, date and number, the goods, the
// total, the operator and the settlement, and no title, captions or foot texts; its
// return (退单打印.grd) the same without a settlement, the goods without their 分类;
// its purchase (采购单.grd) supplier, date, number, goods, total and operator, the
// reprint's operator one column further left; its statement prints eight columns,
// colour and size joined, under the template's own captions; the other documents
// print as in shared.
PrintCellMaps edition14PrintCellMaps(const PrintCellMaps& shared);

} // namespace data
