/*
 * Prepares the grid for a report kind and shows the report's rows with their totals beneath.
 * layoutReportGrid comes first, because fillReportGrid takes the grid's present row count as the
 * starting size to grow from. Header captions, number columns and totals follow the column list of
 * the layout, whose index is also the grid column.
 */
#include "statistics/ReportGrid.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "platform/ItemGridControl.h"

#include <algorithm>

namespace statistics {

namespace {

constexpr int numberDecimals = 2;

// A column with a caption member takes its header from the current settings, read at each layout;
// the others use their fixed header.
QString headerOf(const data::ReportColumn& column) {
    return column.caption ? data::program().currentSettings.*column.caption : column.header;
}

// Totals of rows 1 … lastRow into the row under them, and the label where the kind
// has one.
void writeTotals(platform::ItemGridControl& grid, const data::ReportLayout& layout, int lastRow) {
    for (int column = 0; column < int(layout.columns.size()); ++column) {
        if (layout.columns[std::size_t(column)].total)
            grid.gridSetColumnSum(column, 1, lastRow, lastRow + 1);
    }
    if (layout.totalLabel)
        grid.gridSetCell(lastRow + 1, 0, data::currentProfile().statistics.totalLabel);
}

} // namespace

void layoutReportGrid(platform::ItemGridControl& grid, const data::ReportLayout& layout) {
    const int columns = int(layout.columns.size());
    grid.gridSetColumnCount(columns);
    if (layout.setsRowCount)
        grid.gridSetRowCount(data::currentProfile().statistics.startRows);
    for (int column = 0; column < columns; ++column) {
        const data::ReportColumn& columnLayout = layout.columns[std::size_t(column)];
        // A width of 0 leaves the grid's own column width in place.
        if (columnLayout.width > 0)
            grid.gridSetColumnWidth(column, columnLayout.width);
        grid.gridSetCell(0, column, headerOf(columnLayout));
        if (columnLayout.number) {
            grid.gridSetColumnKind(column, platform::columnKindNumber);
            grid.gridSetColumnDecimals(column, numberDecimals);
        }
    }
}

int grownRowCount(const data::ReportLayout& layout, int startRows, int rowsWritten) {
    // With growFrom 10, writing 12 rows appends 3, one each for rows 10, 11 and 12; writing 9
    // appends none. Reaching secondRowAt adds one more row, once.
    int appended = std::max(0, rowsWritten - layout.growFrom + 1);
    if (layout.secondRowAt > 0 && rowsWritten >= layout.secondRowAt)
        ++appended;
    return startRows + appended;
}

void fillReportGrid(platform::ItemGridControl& grid, const data::ReportLayout& layout,
                    const ReportRows& rows) {
    const int lastRow = int(rows.size());
    if (lastRow == 0)
        return;
    // Lives until the function returns, so growing, showing and totalling fall into one bulk
    // update.
    const platform::ItemGridControl::BulkUpdate bulk(grid);
    grid.gridSetRowCount(grownRowCount(layout, grid.gridRowCount(), lastRow));
    grid.gridShowRows(1, rows.rows);
    writeTotals(grid, layout, lastRow);
}

} // namespace statistics
