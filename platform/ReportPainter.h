#pragma once
// Drawing a filled report layout onto a paint device page by page.

#include "platform/Report.h"

class QPagedPaintDevice;

namespace platform {

// Draws the layout onto the device, whose pages are already sized to the layout's
// page and whose origin is the paper corner; rows that do not fit go on to further
// pages. Cell texts are plain text, clipped (or wrapped when the cell says so) to
// their cell or merged range. False when painting cannot begin.
bool drawReport(const ReportLayout& layout, QPagedPaintDevice& device);

// Millimetres the text takes on one line in the font of cell (row, column), as
// drawn on paper.
double reportTextWidth(const ReportLayout& layout, int row, int column, const QString& text);
// Millimetres a cell (its merged range when it heads one) offers a line of text
// inside its padding.
double reportCellRoom(const ReportLayout& layout, int row, int column);

} // namespace platform
