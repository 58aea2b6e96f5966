#pragma once
// Drawing a filled report layout onto a paint device page by page, and measuring
// texts as they are drawn on paper.

#include "platform/Report.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <memory>

class QFontMetricsF;
class QPagedPaintDevice;

namespace platform {

// Millimetres between a cell's edge and its text, on either side.
inline constexpr double reportCellPadding = 0.8;

// Draws the layout onto the device, whose pages are already sized to the layout's
// page and whose origin is the paper corner; rows that do not fit go on to further
// pages. Cell texts are plain text, clipped (or wrapped at word boundaries when the
// cell says so) to their cell or merged range. False when painting cannot begin.
bool drawReport(const ReportLayout& layout, QPagedPaintDevice& device);

// The font a cell of the layout is drawn in.
QFont reportCellFont(const ReportLayout& layout, const ReportCellStyle& style);

// Measures texts in one font as drawn on paper (at printer resolution, where
// hinting no longer rounds the widths). Made once and used for many texts.
class ReportTextMeter {
public:
    explicit ReportTextMeter(const QFont& font);
    ~ReportTextMeter();
    ReportTextMeter(const ReportTextMeter&) = delete;
    ReportTextMeter& operator=(const ReportTextMeter&) = delete;

    // Millimetres the text takes on one line.
    double width(const QString& text) const;
    // The sum of its characters' widths, from a cache of each character's width:
    // cheap, and never below width() in a font without positive kerning.
    double characterSum(const QString& text);
    // Millimetres the text takes, wrapped at word boundaries into lines of the
    // width; wider than the lines when a word alone is.
    QSizeF wrappedSize(const QString& text, double lineWidth) const;
    // Millimetres from one line to the next.
    double lineSpacing() const;

private:
    QImage paper_;
    std::unique_ptr<QFontMetricsF> metrics_;
    QHash<char32_t, double> characterWidths_;
};

// Millimetres a cell (its merged range when it heads one) offers a line of text
// inside its padding.
double reportCellRoom(const ReportLayout& layout, int row, int column);
// Millimetres the text takes in cell (row, column), across and from top to bottom:
// one line, or its lines wrapped into the cell's room when the cell wraps.
QSizeF reportTextSize(const ReportLayout& layout, int row, int column, const QString& text);
// Millimetres a cell (its merged range when it heads one) is high.
double reportCellHeight(const ReportLayout& layout, int row, int column);

} // namespace platform
