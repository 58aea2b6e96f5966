#pragma once
// The printed document of an item grid (sales slip, its reprint, the return slip,
// the purchase and its reprint): the template of the paper layout filled from the
// grid, the document's head and the form of its kind of document.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace data {
struct PaperLayout;
}
namespace platform {
class ItemGridControl;
class PrintDataSource;
} // namespace platform

namespace documents {

// The head and foot of a printed document; items and total come from the grid.
struct PrintHead {
    QString title; // cell (1, 1)
    QString customerName;
    QString customerPhone; // printed after the name only when not empty
    QString date;
    QString number;
    // Shown after the amount when the setting 结算显示 is on; unset for a document
    // that has no settlement (a return).
    std::optional<QString> settlement;
    QString operatorName;
};

// A cell of the foot, its row counted from the amount row.
struct FootCell {
    int rowsBelow = 0;
    int column = 0;
};
struct FootText {
    FootCell cell;
    QString text;
};

// Where a kind of document prints what: the head's labels and captions, how many
// item columns, and the cells of the amount, the operator and the foot.
struct PrintForm {
    QString partyLabel;      // before the party's name in cell (2, 1)
    QString numberLabel;     // before the number in cell (2, 6)
    QStringList captions;    // row 3 from column 1
    int itemColumns = 0;     // item cells printed from column 1
    int gridTotalColumn = 0; // the grid's total: cell (total row, gridTotalColumn)
    int amountColumn = 0;    // " ￥：" and the total on the amount row
    int operatorColumn = 0;
    FootCell phoneCell; // the firm's 电话 and 手机
    FootCell faxCell;   // the firm's 传真
    std::vector<FootText> footTexts;
};

// The sales documents' form, with the captions and notes of the settings.
PrintForm salesPrintForm();

// Loads <run dir>/sover/<file> into the source; a template that will not load is
// reported ("订单模板载入失败！") and false returned.
bool loadDocumentTemplate(platform::PrintDataSource& source, const QString& file);

// Loads the layout's template, fills it from the head, the grid's item rows and
// total cell and the form, and prints it. A template that will not load is
// reported and the cells are still set and printed. Returns what printReport
// returned.
bool printThroughTemplate(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                          const PrintHead& head, const PrintForm& form = salesPrintForm());

} // namespace documents
