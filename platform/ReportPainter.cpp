/*
 * Paints a filled layout page by page and measures texts in the fonts it paints with. Positions
 * are added up in millimetres and turned into device dots only when a box is drawn, so the layout
 * does not depend on the device's resolution. One short-lived object holds painter, device and
 * scales while control goes from rows to cells to borders and text. Measuring needs no print
 * device, and it shares the font choice and the padding with the drawing, so measured sizes stay
 * close to what is drawn.
 */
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
constexpr double lineWidthMm = 0.2;
// Texts are measured at printer resolution, where hinting no longer rounds widths.
constexpr int measuringDotsPerInch = 1200;
// drawCell adds the same word wrap flag for a wrapping cell, so measured and drawn lines break by
// the same rule.
constexpr int wrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

double toMillimetres(double dots) {
    return dots / measuringDotsPerInch * millimetresPerInch;
}

double toDots(double millimetres) {
    return millimetres / millimetresPerInch * measuringDotsPerInch;
}

// Row and column count from 1 and are not checked here; callers must pass a cell inside the grid.
const ReportCell& cellOf(const ReportLayout& layout, int row, int column) {
    return layout.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

// The merged range a cell heads, or the cell alone.
ReportRange headedRange(const ReportLayout& layout, int row, int column) {
    // Only the top left cell of a merge matches. A cell covered by a merge comes back as a range
    // of its own, unlike in spanAt.
    for (const ReportRange& merge : layout.merges)
        if (merge.row == row && merge.column == column)
            return merge;
    return ReportRange{row, column, 1, 1};
}

// State of one drawing. It keeps references, so layout and device must outlive it.
class ReportDrawing {
public:
    ReportDrawing(const ReportLayout& layout, QPagedPaintDevice& device)
        : layout_(layout), device_(device), scale_(device.logicalDpiX() / millimetresPerInch),
          scaleY_(device.logicalDpiY() / millimetresPerInch) {}

    bool draw() {
        if (!painter_.begin(&device_))
            return false;
        QPen pen(Qt::black);
        // The pen width is in device dots: at 1200 dots per inch, 0.2 mm is 0.2 * 1200 / 25.4,
        // about 9.4 dots.
        pen.setWidthF(lineWidthMm * scale_);
        painter_.setPen(pen);
        drawRows();
        return painter_.end();
    }

private:
    // The rows that go on each page, from the first to the last.
    void drawRows() {
        // y counts from the top margin, so both margins come off the page height: 297 mm with
        // margins of 10 and 10 leaves 277, and a row of 8 mm at y = 270 goes to the next page.
        const double usableHeight = layout_.pageHeight - layout_.marginTop - layout_.marginBottom;
        double y = 0;
        for (int row = 1; row <= rowCount(); ++row) {
            const double height = rowHeight(row);
            // A row higher than the whole page is drawn at the top of a page and runs over its
            // end; without y > 0 it would first leave an empty page behind.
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
            // A cell covered by a merge gets a range that starts elsewhere and is skipped, so its
            // own text and borders do not show. x still advances past it to keep the later columns
            // in place.
            const ReportRange span = spanAt(row, column);
            if (span.row == row && span.column == column)
                drawCell(span, x, y);
            x += columnWidth(column);
        }
    }

    void drawCell(const ReportRange& span, double x, double y) {
        const ReportCell& cell = cellAt(span.row, span.column);
        const QRectF box = toDevice(x, y, spanWidth(span), spanHeight(span));
        // Borders come before the clip, which would cut off the half of each line lying outside
        // the box, and before the return, so empty cells keep theirs.
        drawBorders(box, cell.style.borders);
        if (cell.text.isEmpty())
            return;
        // Clip and font belong to this cell alone; restore() takes both back before the next one.
        painter_.save();
        painter_.setClipRect(box);
        painter_.setFont(reportCellFont(layout_, cell.style));
        const int alignment = cell.style.alignment != 0 ? cell.style.alignment
                                                        : int(Qt::AlignLeft | Qt::AlignVCenter);
        const int flags = alignment | (cell.style.wrap ? int(Qt::TextWordWrap) : 0);
        const double padding = reportCellPadding * scale_;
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
        // Where merges overlap, the first in the list wins.
        for (const ReportRange& merge : layout_.merges)
            if (merge.contains(row, column))
                return merge;
        return ReportRange{row, column, 1, 1};
    }

    // Stops at the last column, so a range reaching past the grid does not read beyond the widths.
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

    // The margins are added here and nowhere else in the drawing; callers pass positions from the
    // inner corner of the margins.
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
    const ReportCell& cellAt(int row, int column) const { return cellOf(layout_, row, column); }

    const ReportLayout& layout_;
    QPagedPaintDevice& device_;
    QPainter painter_;
    // Dots per millimetre across (scale_) and down (scaleY_), kept apart for devices whose two
    // resolutions differ.
    double scale_;
    double scaleY_;
};

} // namespace

bool drawReport(const ReportLayout& layout, QPagedPaintDevice& device) {
    return ReportDrawing(layout, device).draw();
}

QFont reportCellFont(const ReportLayout& layout, const ReportCellStyle& style) {
    QFont font(layout.fontFamily);
    font.setPointSizeF(style.fontSize > 0 ? style.fontSize : layout.fontSize);
    font.setBold(style.bold);
    return font;
}

// The image is never painted on; it only lends its resolution, 1200 / 25.4 * 1000 or 47244 dots
// per metre when rounded. That has to be set before the metrics are made from it.
ReportTextMeter::ReportTextMeter(const QFont& font) : paper_(1, 1, QImage::Format_Mono) {
    paper_.setDotsPerMeterX(qRound(measuringDotsPerInch / millimetresPerInch * 1000));
    paper_.setDotsPerMeterY(paper_.dotsPerMeterX());
    metrics_ = std::make_unique<QFontMetricsF>(font, &paper_);
}

// Defined here because the header only declares QFontMetricsF, and unique_ptr needs the full type
// to delete it.
ReportTextMeter::~ReportTextMeter() = default;

double ReportTextMeter::width(const QString& text) const {
    return toMillimetres(metrics_->horizontalAdvance(text));
}

double ReportTextMeter::characterSum(const QString& text) {
    double sum = 0;
    // Going by code points keeps a character outside the basic plane whole, where QString stores
    // it as two units.
    for (const char32_t character : text.toUcs4()) {
        auto known = characterWidths_.constFind(character);
        if (known == characterWidths_.constEnd())
            known = characterWidths_.insert(character, width(QString::fromUcs4(&character, 1)));
        sum += *known;
    }
    return sum;
}

QSizeF ReportTextMeter::wrappedSize(const QString& text, double lineWidth) const {
    // Only the width limits the lines; the height of 10 metres is just ample room.
    const QRectF room(0, 0, toDots(lineWidth), toDots(1e4));
    const QRectF taken = metrics_->boundingRect(room, wrapFlags, text);
    return {toMillimetres(taken.width()), toMillimetres(taken.height())};
}

double ReportTextMeter::lineSpacing() const {
    return toMillimetres(metrics_->lineSpacing());
}

double reportCellRoom(const ReportLayout& layout, int row, int column) {
    const ReportRange span = headedRange(layout, row, column);
    double width = 0;
    for (int c = span.column; c < span.column + span.columns; ++c)
        width += layout.columnWidths[static_cast<std::size_t>(c - 1)];
    return width - 2 * reportCellPadding;
}

// Builds a meter on every call; for many texts in one font, a ReportTextMeter kept by the caller
// saves that work. Without wrapping the height is one line spacing, even for an empty text.
QSizeF reportTextSize(const ReportLayout& layout, int row, int column, const QString& text) {
    const ReportCellStyle& style = cellOf(layout, row, column).style;
    const ReportTextMeter meter(reportCellFont(layout, style));
    if (style.wrap)
        return meter.wrappedSize(text, reportCellRoom(layout, row, column));
    return {meter.width(text), meter.lineSpacing()};
}

// No padding comes off, because drawCell insets the text only at the left and right.
double reportCellHeight(const ReportLayout& layout, int row, int column) {
    const ReportRange span = headedRange(layout, row, column);
    double height = 0;
    for (int r = span.row; r < span.row + span.rows; ++r)
        height += layout.rowHeights[static_cast<std::size_t>(r - 1)];
    return height;
}

} // namespace platform
