#pragma once
// The statistics grid of one report kind: its layout (columns, widths, headers,
// number columns, start rows) and the rows shown in it, with the grid grown as
// row by row writing grows it, the column totals under the last row, the "合计"
// label where the kind has one, and the row colours.

#include "data/StatisticsProfile.h"
#include "statistics/StatisticsReports.h"

namespace platform {
class ItemGridControl;
}

namespace statistics {

// Sets the kind's column count, start rows (which also shrinks a grown grid),
// widths, headers (captions from the settings) and number columns.
void layoutReportGrid(platform::ItemGridControl& grid, const data::ReportLayout& layout);

// Rows of a grid that held startRows when rowsWritten rows were written from row 1.
int grownRowCount(const data::ReportLayout& layout, int startRows, int rowsWritten);

// Shows the rows from row 1 in time linear in their number: the grid grows once,
// the cells are made when shown, the totals are set and summed once. Nothing is
// written for no rows.
void fillReportGrid(platform::ItemGridControl& grid, const data::ReportLayout& layout,
                    const ReportRows& rows);

} // namespace statistics
