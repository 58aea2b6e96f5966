#include "platform/GridPrint.h"

#include "platform/ItemGridControl.h"
#include "platform/ReportPainter.h"

#include <QSet>
#include <algorithm>
#include <numeric>

namespace platform {

namespace {

constexpr double millimetresPerPixel = 25.4 / 96;
constexpr double pageWidth = 210;
constexpr double pageHeight = 297;
constexpr double pageMargin = 10;
constexpr double usableWidth = pageWidth - 2 * pageMargin;
constexpr double titleHeight = 12;
constexpr double titleFontSize = 14;
constexpr double gridFontSize = 9;
// However wide the grid, its texts are not printed smaller than this.
constexpr double smallestFontSize = 7;
// Kept beside each column's longest text, against rounding on the way to paper.
constexpr double widthSlack = 0.3;
constexpr double columnPadding = 2 * reportCellPadding + widthSlack;
// Above and below the lines of a wrapped cell.
constexpr double wrappedRowPadding = 1.2;

// What the texts of one column take on one line at the grid font.
struct ColumnNeed {
    bool visible = true;
    double longest = 0;     // millimetres of its longest text
    double unbreakable = 0; // of its longest text with no place to wrap a line
};

// A text wraps only between words or Chinese characters.
bool canWrap(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.isSpace() || c.unicode() >= 0x2E80; });
}

// The print cells whose text is not measured for its column alone: those covered by
// a merged range, and the first cells of ranges over several columns.
QSet<QPair<int, int>> cellsOutsideTheirColumn(const ReportLayout& layout) {
    QSet<QPair<int, int>> cells;
    for (const ReportRange& merge : layout.merges)
        for (int row = merge.row; row < merge.row + merge.rows; ++row)
            for (int column = merge.column; column < merge.column + merge.columns; ++column)
                if (merge.columns > 1 || row != merge.row || column != merge.column)
                    cells.insert({row, column});
    return cells;
}

// Measures every text of a column cheaply by its characters, then the longest ones
// exactly, so a long report costs one pass over its cells.
class ColumnMeasure {
public:
    explicit ColumnMeasure(ReportTextMeter& meter) : meter_(meter) {}
    void add(const QString& text) {
        const double width = meter_.characterSum(text);
        keepLonger(longest_, width, text);
        if (!canWrap(text))
            keepLonger(unbreakable_, width, text);
    }
    ColumnNeed need() const { return {true, exact(longest_), exact(unbreakable_)}; }

private:
    struct Longest {
        double width = 0;
        QString text;
    };
    static void keepLonger(Longest& longest, double width, const QString& text) {
        if (width > longest.width)
            longest = {width, text};
    }
    double exact(const Longest& longest) const {
        return std::max(longest.width, meter_.width(longest.text));
    }

    ReportTextMeter& meter_;
    Longest longest_;
    Longest unbreakable_;
};

std::vector<ColumnNeed> measureColumns(const ItemGridControl& grid, const ReportLayout& layout,
                                       int firstPrintRow) {
    ReportTextMeter meter(reportCellFont(layout, {}));
    const QSet<QPair<int, int>> skipped = cellsOutsideTheirColumn(layout);
    std::vector<ColumnNeed> needs;
    for (int column = 1; column <= grid.gridColumnCount(); ++column) {
        if (grid.isColumnHidden(column - 1)) {
            needs.push_back({false, 0, 0});
            continue;
        }
        ColumnMeasure measure(meter);
        for (int row = firstPrintRow; row <= int(layout.cells.size()); ++row)
            if (skipped.isEmpty() || !skipped.contains({row, column}))
                measure.add(layout.cells[std::size_t(row - 1)][std::size_t(column - 1)].text);
        needs.push_back(measure.need());
    }
    return needs;
}

// Widens the last shown column of each range over several columns by what its
// text needs beyond the columns' own widths.
void makeRoomForMergedTexts(std::vector<ColumnNeed>& needs, const ReportLayout& layout,
                            int firstPrintRow) {
    ReportTextMeter meter(reportCellFont(layout, {}));
    for (const ReportRange& merge : layout.merges) {
        if (merge.row < firstPrintRow || merge.columns < 2)
            continue;
        const auto first = needs.begin() + (merge.column - 1);
        const auto end = first + merge.columns;
        const auto lastShown =
            std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                         [](const ColumnNeed& need) { return need.visible; });
        if (lastShown == std::make_reverse_iterator(first))
            continue;
        const double room = std::accumulate(first, end, 0.0, [](double sum, const auto& need) {
            return sum + (need.visible ? need.longest + columnPadding : 0);
        });
        const QString& text =
            layout.cells[std::size_t(merge.row - 1)][std::size_t(merge.column - 1)].text;
        lastShown->longest += std::max(0.0, meter.width(text) + columnPadding - room);
    }
}

struct GridFit {
    double fontSize = gridFontSize;
    std::vector<double> widths;
    std::vector<bool> wraps;
};

double totalOf(const std::vector<double>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

std::vector<double> widthsAt(const std::vector<ColumnNeed>& needs, double fontSize,
                             double ColumnNeed::*measure) {
    std::vector<double> widths;
    for (const ColumnNeed& need : needs)
        widths.push_back(need.visible ? need.*measure * fontSize / gridFontSize + columnPadding
                                      : 0.0);
    return widths;
}

// The widest a column may be so that all fit the page, each column kept at least at
// its own minimum; columns wider than that cap wrap their texts.
double capToFit(const std::vector<double>& natural, const std::vector<double>& minimum) {
    const auto fitted = [&](double cap) {
        double total = 0;
        for (std::size_t i = 0; i < natural.size(); ++i)
            total += std::clamp(cap, std::min(minimum[i], natural[i]), natural[i]);
        return total;
    };
    double low = 0;
    double high = *std::ranges::max_element(natural);
    for (int step = 0; step < 50; ++step) {
        const double middle = (low + high) / 2;
        (fitted(middle) > usableWidth ? high : low) = middle;
    }
    return low;
}

// Spreads what the page has left over the columns, by their widths.
void fillThePage(std::vector<double>& widths) {
    const double total = totalOf(widths);
    if (total <= 0 || total >= usableWidth)
        return;
    std::ranges::for_each(widths, [&](double& width) { width *= usableWidth / total; });
}

// Every column as wide as its longest text in the grid font; a grid wider than the
// page is printed in a smaller font, down to the smallest, and then wraps its widest
// columns.
GridFit fitToPage(const std::vector<ColumnNeed>& needs) {
    GridFit fit;
    fit.wraps.assign(needs.size(), false);
    const std::vector<double> natural = widthsAt(needs, gridFontSize, &ColumnNeed::longest);
    const double padding =
        std::accumulate(needs.begin(), needs.end(), 0.0, [](double sum, const ColumnNeed& need) {
            return sum + (need.visible ? columnPadding : 0);
        });
    const double texts = totalOf(natural) - padding;
    if (totalOf(natural) > usableWidth && texts > 0)
        fit.fontSize = std::max(smallestFontSize, gridFontSize * (usableWidth - padding) / texts);
    fit.widths = widthsAt(needs, fit.fontSize, &ColumnNeed::longest);
    if (totalOf(fit.widths) > usableWidth + 1e-6) {
        const std::vector<double> minimum = widthsAt(needs, fit.fontSize, &ColumnNeed::unbreakable);
        const double cap = capToFit(fit.widths, minimum);
        for (std::size_t i = 0; i < fit.widths.size(); ++i) {
            const double capped =
                std::clamp(cap, std::min(minimum[i], fit.widths[i]), fit.widths[i]);
            fit.wraps[i] = capped < fit.widths[i];
            fit.widths[i] = capped;
        }
    }
    fillThePage(fit.widths);
    return fit;
}

// Wrapping cells get the lines they need; their rows grow to hold them.
void wrapColumns(ReportLayout& layout, const std::vector<bool>& wraps, int firstPrintRow) {
    ReportTextMeter meter(reportCellFont(layout, {}));
    for (int row = firstPrintRow; row <= int(layout.cells.size()); ++row) {
        std::vector<ReportCell>& cells = layout.cells[std::size_t(row - 1)];
        double& height = layout.rowHeights[std::size_t(row - 1)];
        for (std::size_t column = 0; column < wraps.size(); ++column) {
            if (!wraps[column] || height == 0)
                continue;
            cells[column].style.wrap = true;
            const double room = reportCellRoom(layout, row, int(column) + 1);
            if (meter.characterSum(cells[column].text) > room)
                height = std::max(height, meter.wrappedSize(cells[column].text, room).height() +
                                              wrappedRowPadding);
        }
    }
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

// The title row: one merged cell over the whole width, no lines; a title wider
// than the page wraps.
void addTitleRow(ReportLayout& layout, const QString& title, int columns) {
    ReportCellStyle style;
    style.fontSize = titleFontSize;
    style.bold = true;
    style.alignment = int(Qt::AlignCenter);
    style.wrap = true;
    std::vector<ReportCell> cells(static_cast<std::size_t>(columns), ReportCell{{}, style});
    if (!cells.empty())
        cells.front().text = title;
    layout.cells.push_back(std::move(cells));
    layout.rowHeights.push_back(titleHeight);
    if (columns > 1)
        layout.merges.push_back({1, 1, 1, columns});
}

void fitTitleRow(ReportLayout& layout) {
    if (layout.columnWidths.empty())
        return;
    layout.rowHeights.front() = std::max(
        titleHeight, reportTextSize(layout, 1, 1, layout.cells.front().front().text).height() +
                         wrappedRowPadding);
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
    if (!title.isEmpty())
        addTitleRow(layout, title, grid.gridColumnCount());
    const int firstPrintRow = title.isEmpty() ? 1 : 2;
    for (int row = 0; row < grid.gridRowCount(); ++row)
        addGridRow(layout, grid, row, firstPrintRow);

    std::vector<ColumnNeed> needs = measureColumns(grid, layout, firstPrintRow);
    makeRoomForMergedTexts(needs, layout, firstPrintRow);
    const GridFit fit = fitToPage(needs);
    layout.fontSize = fit.fontSize;
    layout.columnWidths = fit.widths;
    wrapColumns(layout, fit.wraps, firstPrintRow);
    if (!title.isEmpty())
        fitTitleRow(layout);

    PrintDataSource source;
    source.loadLayout(std::move(layout));
    source.setPrintTitle(title);
    return source;
}

} // namespace platform
