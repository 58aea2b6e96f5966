#pragma once
// Rows of a query window's result grid: data rows from row 1, the "合计" row with the
// live sum of one column right under the last data row.

#include <QVariant>
#include <vector>

namespace platform {
class ItemGridControl;
}

namespace sales {

inline constexpr int resultGridStartRows = 16; // header and 15 rows

// Writes data row `row` (from 1): the grid first grows so that the row and the
// "合计" row under it fit, then the cells from column 0 are set, "合计" goes into
// (row + 1, 0) and the sum of sumColumn over rows 1 … row into (row + 1, sumColumn).
// A greyed row gets the grey background on columns 0 to 8.
void writeResultRow(platform::ItemGridControl& grid, int row, const std::vector<QVariant>& cells,
                    int sumColumn, bool greyed);

// Removes data row `row` of a grid holding rows 1 … totalRow − 1 and its "合计" row at
// totalRow, and sums the remaining rows again. Returns false (nothing removed) for
// the header, the "合计" row and rows below it.
bool removeResultRow(platform::ItemGridControl& grid, int row, int totalRow, int sumColumn);

} // namespace sales
