#pragma once
// Reading a report template file (*.grd). The format is JSON, data only:
//
//   { "page":    { "width": 210, "height": 99, "margins": [left, top, right, bottom] },
//     "font":    { "family": "WenQuanYi Micro Hei", "size": 9 },
//     "columns": [ widths in mm, one per column ],
//     "rows":    [ heights in mm, one per row ],
//     "ranges":  [ { "row": 1, "column": 1, "rows": 1, "columns": 9,
//                    "merge": true, "text": "fixed text of the first cell",
//                    "align": "left|center|right", "size": 14, "bold": true,
//                    "wrap": true, "border": "grid|outline|none" }, ... ] }
//
// Sizes are millimetres, font sizes points; rows and columns count from 1. Ranges
// apply in order, so a later one overrides an earlier one's look.

#include "platform/Report.h"

#include <QByteArray>
#include <optional>

namespace platform {

// The layout held by the JSON text; nullopt with the reason in error when the
// text is not JSON or breaks the format above (including a range off the grid).
std::optional<ReportLayout> parseReportTemplate(const QByteArray& json, QString* error);

} // namespace platform
