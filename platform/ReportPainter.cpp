#include "platform/ReportPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace platform {
namespace {

constexpr double millimetresPerInch = 25.4;
constexpr double cellPaddingMm = 0.8;
constexpr double lineWidthMm = 0.2;

QFont fontOf(const ReportLayout& layout, const ReportCellStyle& style) {
    QFont font(layout.fontFamily);
    font.setPointSizeF(style.fontSize > 0 ? style.fontSize : layout.fontSize);
    font.setBold(style.bold);
    return font;
}

class ReportDrawing {
public:
    ReportDrawing(const ReportLayout& layout, QPagedPaintDevice& device)
        : layout_(layout), device_(device), scale_(device.logicalDpiX() / millimetresPerInch),
          scaleY_(device.logicalDpiY() / millimetresPerInch) {}

    bool draw() {
        if (!painter_.begin(&device_))
            return false;
        QPen pen(Qt::black);
        pen.setWidthF(lineWidthMm * scale_);
        painter_.setPen(pen);
        drawRows();
        return painter_.end();
    }

private:
    // The rows that go on each page, from the first to the last.
    void drawRows() {
        const double usableHeight = layout_.pageHeight - layout_.marginTop - layout_.marginBottom;
        double y = 0;
        for (int row = 1; row <= rowCount(); ++row) {
            const double height = rowHeight(row);
            if (y > 0 && y + height > usableHeight) {
                device_.newPage();
                y = 0;
            }
            drawRow(row, y);
            y += height;
        }
    }

    void drawRow(int row, double y) {
        double x = 0;
        for (int column = 1; column <= columnCount(); ++column) {
            const ReportRange span = spanAt(row, column);
            if (span.row == row && span.column == column)
                drawCell(span, x, y);
            x += columnWidth(column);
        }
    }

    void drawCell(const ReportRange& span, double x, double y) {
        const ReportCell& cell = cellAt(span.row, span.column);
        const QRectF box = toDevice(x, y, spanWidth(span), spanHeight(span));
        drawBorders(box, cell.style.borders);
        if (cell.text.isEmpty())
            return;
        painter_.save();
        painter_.setClipRect(box);
        painter_.setFont(fontOf(layout_, cell.style));
        const int alignment = cell.style.alignment != 0 ? cell.style.alignment
                                                        : int(Qt::AlignLeft | Qt::AlignVCenter);
        const int flags = alignment | (cell.style.wrap ? int(Qt::TextWordWrap) : 0);
        const double padding = cellPaddingMm * scale_;
        painter_.drawText(box.adjusted(padding, 0, -padding, 0), flags, cell.text);
        painter_.restore();
    }

    void drawBorders(const QRectF& box, unsigned borders) {
        if (borders & ReportCellStyle::Left)
            painter_.drawLine(box.topLeft(), box.bottomLeft());
        if (borders & ReportCellStyle::Top)
            painter_.drawLine(box.topLeft(), box.topRight());
        if (borders & ReportCellStyle::Right)
            painter_.drawLine(box.topRight(), box.bottomRight());
        if (borders & ReportCellStyle::Bottom)
            painter_.drawLine(box.bottomLeft(), box.bottomRight());
    }

    // The merged range whose area holds the cell, or the cell alone.
    ReportRange spanAt(int row, int column) const {
        for (const ReportRange& merge : layout_.merges)
            if (merge.contains(row, column))
                return merge;
        return ReportRange{row, column, 1, 1};
    }

    double spanWidth(const ReportRange& span) const {
        double width = 0;
        for (int column = span.column;
             column < span.column + span.columns && column <= columnCount(); ++column)
            width += columnWidth(column);
        return width;
    }

    double spanHeight(const ReportRange& span) const {
        double height = 0;
        for (int row = span.row; row < span.row + span.rows && row <= rowCount(); ++row)
            height += rowHeight(row);
        return height;
    }

    QRectF toDevice(double x, double y, double width, double height) const {
        return {(layout_.marginLeft + x) * scale_, (layout_.marginTop + y) * scaleY_,
                width * scale_, height * scaleY_};
    }

    int rowCount() const { return static_cast<int>(layout_.rowHeights.size()); }
    int columnCount() const { return static_cast<int>(layout_.columnWidths.size()); }
    double rowHeight(int row) const {
        return layout_.rowHeights[static_cast<std::size_t>(row - 1)];
    }
    double columnWidth(int column) const {
        return layout_.columnWidths[static_cast<std::size_t>(column - 1)];
    }
    const ReportCell& cellAt(int row, int column) const {
        return layout_
            .cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }

    const ReportLayout& layout_;
    QPagedPaintDevice& device_;
    QPainter painter_;
    double scale_;
    double scaleY_;
};

} // namespace

bool drawReport(const ReportLayout& layout, QPagedPaintDevice& device) {
    return ReportDrawing(layout, device).draw();
}

double reportTextWidth(const ReportLayout& layout, int row, int column, const QString& text) {
    // Measured at printer resolution, where hinting no longer rounds the widths.
    constexpr int dotsPerInch = 1200;
    QImage paper(1, 1, QImage::Format_Mono);
    paper.setDotsPerMeterX(qRound(dotsPerInch / millimetresPerInch * 1000));
    paper.setDotsPerMeterY(paper.dotsPerMeterX());
    const ReportCell& cell =
        layout.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    const QFontMetricsF metrics(fontOf(layout, cell.style), &paper);
    return metrics.horizontalAdvance(text) / dotsPerInch * millimetresPerInch;
}

double reportCellRoom(const ReportLayout& layout, int row, int column) {
    ReportRange span{row, column, 1, 1};
    for (const ReportRange& merge : layout.merges)
        if (merge.row == row && merge.column == column)
            span = merge;
    double width = 0;
    for (int c = span.column; c < span.column + span.columns; ++c)
        width += layout.columnWidths[static_cast<std::size_t>(c - 1)];
    return width - 2 * cellPaddingMm;
}

} // namespace platform
