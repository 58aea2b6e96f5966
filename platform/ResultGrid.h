#pragma once
// The result grid of a query, list or report window, and its rows: data rows from
// row 1, the "合计" row with the live sum of one column right under the last data
// row, greyed rows for records the list shows as void. Every result list is built
// in a ResultGridControl and filled through here.

#include "platform/ItemGridControl.h"

#include <QVariant>
#include <map>
#include <optional>
#include <vector>

namespace platform {

inline constexpr int resultGridStartRows = 16; // header and 15 rows
// For fillResultRows: a list without a "合计" row.
inline constexpr std::nullopt_t withoutTotal = std::nullopt;

// A display-only grid that shows every new list from its first row, and widens a
// column whose texts its set width cannot hold.
class ResultGridControl : public ItemGridControl {
    Q_OBJECT
public:
    explicit ResultGridControl(QWidget* parent = nullptr);

    // The building of a new list (clear, layout, rows), as one bulk update. At its
    // end no cell is under the cursor, the list shows from its first row and
    // column, and every column is as wide as its longest text needs, never
    // narrower than the width last set for it. One may hold another (a shared fill
    // inside a window's query): only the outer one ends the list.
    class NewList {
    public:
        explicit NewList(ResultGridControl& grid);
        ~NewList();
        NewList(const NewList&) = delete;
        NewList& operator=(const NewList&) = delete;

    private:
        ResultGridControl& grid_;
        std::optional<BulkUpdate> bulk_;
    };

    // The width last set for the column (by the window's layout or the user's
    // drag); the header's default for a column never set.
    int columnMinimumWidth(int column) const;
    // Pixels a column needs around its text: the cell's text margins and grid line.
    int cellTextPadding() const;

private:
    void startList();
    void endList();
    void fitColumnsToTexts();
    void showFromTop();
    void rememberColumnWidth(int column, int width);

    std::map<int, int> minimumWidths_;
    int openLists_ = 0;
    bool fitting_ = false;
};

struct ResultRow {
    std::vector<QVariant> cells; // from column 0
    bool greyed = false;         // grey background on columns 0 to 8
};

// Writes data row `row` (from 1): the grid first grows so that the row and the
// "合计" row under it fit, then the cells from column 0 are set, "合计" goes into
// (row + 1, 0) and the sum of sumColumn over rows 1 … row into (row + 1, sumColumn).
void addResultRow(ItemGridControl& grid, int row, const ResultRow& cells, int sumColumn);

// The same for rows 1 … rows.size() at once, as a new list (see NewList), in time
// linear in the rows: the grid grows once, sums are recalculated once at the end.
// No row is written for no rows. With sumColumn withoutTotal no "合计" row is
// written and the grid grows only to hold the data rows. Returns the row under the
// last data row (rows.size() + 1, the row of "合计" when there is one), 0 for no rows.
int fillResultRows(ResultGridControl& grid, const std::vector<ResultRow>& rows,
                   std::optional<int> sumColumn);

// Removes data row `row` of a grid holding rows 1 … totalRow − 1 and its "合计" row at
// totalRow, and sums the remaining rows again. Returns false (nothing removed) for
// the header, the "合计" row and rows below it.
bool removeResultRow(ItemGridControl& grid, int row, int totalRow, int sumColumn);

} // namespace platform
