#pragma once
// Printing a grid as it is shown, without a template: each grid row becomes a print
// row and each column a print column, with the cell texts as shown (numbers with
// their decimals), the merged ranges, the alignments and lines around every cell.
// A job title is printed centred above the grid and names the print job.

#include "platform/Report.h"

#include <QString>

namespace platform {

class ItemGridControl;

// The grid on an A4 page; columns are narrowed together when the grid is wider than
// the page, and hidden rows and columns take no room.
PrintDataSource gridPrintSource(const ItemGridControl& grid, const QString& title);

} // namespace platform
