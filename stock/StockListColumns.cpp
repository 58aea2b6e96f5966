/*
 * Turns a stock layout into one cell function per column, each of which gives a listed record's
 * value for that column. The functions copy the kind word or cell number they need, so they do not
 * refer to the layout later.
 */
#include "stock/StockListColumns.h"

#include "data/Program.h"

namespace stock {

QString stockColumnHeader(const data::StockViewColumn& column) {
    return column.caption ? data::program().currentSettings.*column.caption : column.header;
}

platform::ListColumns<data::StockListRow> stockListColumns(const data::StockViewLayout& layout) {
    using Listed = const data::StockListRow&;
    platform::ListColumns<data::StockListRow> columns;
    const QString kindWord = layout.kindWord;
    columns.cells.push_back([kindWord](Listed) -> QVariant { return kindWord; });
    // Column 0 already has its function, the kind word, so the loop starts at 1; one function per
    // column keeps positions and columns in step.
    for (int column = 1; column < int(layout.columns.size()); ++column) {
        if (column == layout.recordNoColumn) {
            columns.cells.push_back(
                [](Listed listed) -> QVariant { return QString::number(listed.recordNo); });
            continue;
        }
        const int cell = data::listedCellOfColumn(layout, column);
        columns.cells.push_back([cell](Listed listed) -> QVariant {
            // Gives an empty value for a negative cell number and for a record with fewer cells
            // than the layout expects.
            return cell >= 0 && cell < listed.cells.size() ? QVariant(listed.cells.at(cell))
                                                           : QVariant();
        });
    }
    return columns;
}

} // namespace stock
