#pragma once
// Printing a grid as it is shown, without a template: each grid row becomes a print
// row and each column a print column, with the cell texts as shown (numbers with
// their decimals), the merged ranges, the alignments and lines around every cell.
// A job title is printed centred above the grid and names the print job.

#include "platform/Report.h"

#include <QString>

namespace platform {

class ItemGridControl;

// The grid on an A4 page, each column as wide as its longest text, the columns
// together filling the page's width; hidden rows and columns take no room. A grid
// too wide for the page is printed in a smaller font, down to 7 points, and then
// wraps the lines of its widest columns, its rows growing to hold them, so no text
// is cut (unless texts that cannot wrap, side by side, are wider than the page).
PrintDataSource gridPrintSource(const ItemGridControl& grid, const QString& title);

} // namespace platform
