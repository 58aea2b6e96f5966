#pragma once
// The printed document of an item grid (sales slip, its reprint, the return slip,
// the purchase and its reprint): the template of the paper layout filled from the
// grid and the document's head, at the cells the edition's map of its kind names.

#include <QString>
#include <QStringList>
#include <optional>

namespace data {
struct PaperLayout;
struct PrintCellMap;
} // namespace data
namespace platform {
class ItemGridControl;
class PrintDataSource;
} // namespace platform

namespace documents {

// The values of a printed document that are not in its grid; items and total come
// from the grid.
struct PrintHead {
    QString title;
    QString customerName;  // the party: the customer, or the supplier of a purchase
    QString customerPhone; // none when empty
    QString date;
    QString number;
    // Unset for a document that has no settlement (a return).
    std::optional<QString> settlement;
    QString operatorName;
    QStringList captions; // of the item columns, for a map that prints them from here
};

// Loads <run dir>/sover/<file> into the source; a template that will not load is
// reported ("订单模板载入失败！") and false returned.
bool loadDocumentTemplate(platform::PrintDataSource& source, const QString& file);

// Loads the layout's template, fills the map's cells from the head and the grid's
// total cell, and the goods cells of the grid's item rows from the layout's first
// item print row, then prints it. A template that will not load is reported and
// the cells are still set and printed. Returns what printReport returned.
bool printThroughTemplate(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                          const PrintHead& head, const data::PrintCellMap& map);
// The same with the edition's map of the sales slip.
bool printThroughTemplate(const data::PaperLayout& layout, const platform::ItemGridControl& grid,
                          const PrintHead& head);

} // namespace documents
