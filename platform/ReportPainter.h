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

} // namespace platform
