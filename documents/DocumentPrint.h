#pragma once
// The printed document of an item grid (sales slip, its reprint, the return slip):
// the template of the paper layout filled from the grid and the document's head.

#include <QString>
#include <optional>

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

// Loads <run dir>/sover/<file> into the source; a template that will not load is
// reported ("订单模板载入失败！") and false returned.
bool loadDocumentTemplate(platform::PrintDataSource& source, const QString& file);

// Loads the layout's template, fills it from the head, the grid's item rows and
// total cell and the print settings of program().currentSettings, and prints it.
// A template that will not load is reported and the cells are still set and
// printed. Returns what printReport returned.
bool printThroughTemplate(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                          const PrintHead& head);

} // namespace documents
