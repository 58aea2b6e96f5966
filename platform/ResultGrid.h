#pragma once
// Rows of a query or list window's result grid: data rows from row 1, the "合计" row
// with the live sum of one column right under the last data row, greyed rows for
// records the list shows as void. Every result list fills its grid through here.

#include <QVariant>
#include <optional>
#include <vector>

namespace platform {

class ItemGridControl;

inline constexpr int resultGridStartRows = 16; // header and 15 rows
// For fillResultRows: a list without a "合计" row.
inline constexpr std::nullopt_t withoutTotal = std::nullopt;

struct ResultRow {
    std::vector<QVariant> cells; // from column 0
    bool greyed = false;         // grey background on columns 0 to 8
};

// Writes data row `row` (from 1): the grid first grows so that the row and the
// "合计" row under it fit, then the cells from column 0 are set, "合计" goes into
// (row + 1, 0) and the sum of sumColumn over rows 1 … row into (row + 1, sumColumn).
void addResultRow(ItemGridControl& grid, int row, const ResultRow& cells, int sumColumn);

// The same for rows 1 … rows.size() at once, in time linear in the rows: the grid
// grows once, sums are recalculated once at the end. Nothing is written for no
// rows. With sumColumn withoutTotal no "合计" row is written and the grid grows only
// to hold the data rows. Returns the row under the last data row (rows.size() + 1,
// the row of "合计" when there is one), 0 for no rows.
int fillResultRows(ItemGridControl& grid, const std::vector<ResultRow>& rows,
                   std::optional<int> sumColumn);

// Removes data row `row` of a grid holding rows 1 … totalRow − 1 and its "合计" row at
// totalRow, and sums the remaining rows again. Returns false (nothing removed) for
// the header, the "合计" row and rows below it.
bool removeResultRow(ItemGridControl& grid, int row, int totalRow, int sumColumn);

} // namespace platform
