#include "platform/GridPrint.h"

#include "platform/ItemGridControl.h"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

constexpr double millimetresPerPixel = 25.4 / 96;
constexpr double pageWidth = 210;
constexpr double pageHeight = 297;
constexpr double pageMargin = 10;
constexpr double titleHeight = 12;
constexpr double titleFontSize = 14;
constexpr double gridFontSize = 9;

std::vector<double> columnWidthsOf(const ItemGridControl& grid) {
    std::vector<double> widths;
    for (int column = 0; column < grid.gridColumnCount(); ++column)
        widths.push_back(
            grid.isColumnHidden(column) ? 0.0 : grid.columnWidth(column) * millimetresPerPixel);
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    const double usable = pageWidth - 2 * pageMargin;
    if (total > usable)
        std::ranges::for_each(widths, [&](double& width) { width *= usable / total; });
    return widths;
}

double rowHeightOf(const ItemGridControl& grid, int row) {
    return grid.isRowHidden(row) ? 0.0 : grid.rowHeight(row) * millimetresPerPixel;
}

ReportCell cellOf(const ItemGridControl& grid, int row, int column) {
    ReportCell cell{grid.gridGetCell(row, column), {}};
    cell.style.borders = ReportCellStyle::All;
    cell.style.alignment = grid.gridAlignmentFlags(row, column);
    return cell;
}

// The title row: one merged cell over the whole width, no lines.
void addTitleRow(ReportLayout& layout, const QString& title, int columns) {
    ReportCellStyle style;
    style.fontSize = titleFontSize;
    style.bold = true;
    style.alignment = int(Qt::AlignCenter);
    std::vector<ReportCell> cells(static_cast<std::size_t>(columns), ReportCell{{}, style});
    if (!cells.empty())
        cells.front().text = title;
    layout.cells.push_back(std::move(cells));
    layout.rowHeights.push_back(titleHeight);
    if (columns > 1)
        layout.merges.push_back({1, 1, 1, columns});
}

void addGridRow(ReportLayout& layout, const ItemGridControl& grid, int row, int firstPrintRow) {
    std::vector<ReportCell> cells;
    for (int column = 0; column < grid.gridColumnCount(); ++column) {
        cells.push_back(cellOf(grid, row, column));
        const ReportRange merge{firstPrintRow + row, column + 1, grid.rowSpan(row, column),
                                grid.columnSpan(row, column)};
        // A merged range is met first at its top-left cell, which is where it starts.
        const bool known = std::ranges::any_of(layout.merges, [&](const ReportRange& other) {
            return other.contains(merge.row, merge.column);
        });
        if ((merge.rows > 1 || merge.columns > 1) && !known)
            layout.merges.push_back(merge);
    }
    layout.cells.push_back(std::move(cells));
    layout.rowHeights.push_back(rowHeightOf(grid, row));
}

} // namespace

PrintDataSource gridPrintSource(const ItemGridControl& grid, const QString& title) {
    ReportLayout layout;
    layout.pageWidth = pageWidth;
    layout.pageHeight = pageHeight;
    layout.marginLeft = layout.marginTop = layout.marginRight = layout.marginBottom = pageMargin;
    layout.fontFamily = printFontFamily;
    layout.fontSize = gridFontSize;
    layout.columnWidths = columnWidthsOf(grid);
    if (!title.isEmpty())
        addTitleRow(layout, title, grid.gridColumnCount());
    const int firstPrintRow = title.isEmpty() ? 1 : 2;
    for (int row = 0; row < grid.gridRowCount(); ++row)
        addGridRow(layout, grid, row, firstPrintRow);

    PrintDataSource source;
    source.loadLayout(std::move(layout));
    source.setPrintTitle(title);
    return source;
}

} // namespace platform
