#pragma once
// The result grid of a query, list or report window, and its rows: data rows from
// row 1, the "合计" row with the live sum of one column right under the last data
// row, greyed rows for records the list shows as void. Every result list is built
// in a ResultGridControl and filled through here. A list keeps the items it was
// built from (the values it lists, copied when it was made, so that a later change
// of a record leaves the list as listed) and the grid formats a cell only when it
// is drawn, read, printed or summed; a closed list window hands its rows back.

#include "platform/GridRowSource.h"
#include "platform/ItemGridControl.h"

#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {

inline constexpr int resultGridStartRows = 16; // header and 15 rows
// For fillResultRows: a list without a "合计" row.
inline constexpr std::nullopt_t withoutTotal = std::nullopt;
// A greyed row is grey on its first nine columns.
inline constexpr int greyedColumns = 9;

// A display-only grid that shows every new list from its first row, and widens a
// column whose texts its set width cannot hold.
class ResultGridControl : public ItemGridControl {
    Q_OBJECT
public:
    explicit ResultGridControl(QWidget* parent = nullptr);
    // Hands the rows back, and after a long list the heap the process no longer uses.
    ~ResultGridControl() override;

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

protected:
    void columnWidthSetInBulk(int column, int pixels) override;

private:
    void startList();
    void endList();
    void fitColumnsToTexts();
    void showFromTop();

    std::map<int, int> minimumWidths_;
    int openLists_ = 0;
};

struct ResultRow {
    std::vector<QVariant> cells; // from column 0
    bool greyed = false;         // grey background on columns 0 to 8
};

// A column of a list: what gridSetCell would be given for an item. A column of a
// text the item keeps names its field, and the text is then also read in place.
template <class Item> struct ListColumn {
    template <class Cell>
    requires std::is_invocable_r_v<QVariant, const Cell&, const Item&> ListColumn(Cell cell)
        : value(std::move(cell)) {}
    ListColumn(QString Item::*field)
        : value([field](const Item& item) -> QVariant { return item.*field; }), text(field) {}

    std::function<QVariant(const Item&)> value;
    QString Item::*text = nullptr;
};

// How a list shows its items: its columns; the background of an item's row; the
// alignment of each column's cells.
template <class Item> struct ListColumns {
    std::vector<ListColumn<Item>> cells; // from column 0
    // 0xBBGGRR over columns 0 … colouredColumns − 1, -1 none; no function: none.
    std::function<int(const Item&)> rowColour = {};
    int colouredColumns = greyedColumns;
    std::vector<int> alignments = {}; // as gridSetAlignment takes them; 0 or none: none
};

// A list's rows as the items it was built from, each cell read when asked for.
template <class Item> class ListedRows final : public GridRowSource {
public:
    ListedRows(std::vector<Item> items, ListColumns<Item> columns)
        : items_(std::move(items)), columns_(std::move(columns)) {}

    int rowCount() const override { return static_cast<int>(items_.size()); }
    QVariant value(int row, int column) const override {
        if (column >= static_cast<int>(columns_.cells.size()))
            return {};
        return columns_.cells[static_cast<std::size_t>(column)].value(itemAt(row));
    }
    const QString* keptText(int row, int column) const override {
        if (column >= static_cast<int>(columns_.cells.size()))
            return nullptr;
        const auto field = columns_.cells[static_cast<std::size_t>(column)].text;
        return field != nullptr ? &(itemAt(row).*field) : nullptr;
    }
    int backColour(int row, int column) const override {
        if (!columns_.rowColour || column >= columns_.colouredColumns)
            return -1;
        return columns_.rowColour(itemAt(row));
    }
    int alignment(int /*row*/, int column) const override {
        return column < static_cast<int>(columns_.alignments.size())
                   ? columns_.alignments[static_cast<std::size_t>(column)]
                   : 0;
    }

private:
    const Item& itemAt(int row) const { return items_[static_cast<std::size_t>(row)]; }

    std::vector<Item> items_;
    ListColumns<Item> columns_;
};

template <class Item>
std::shared_ptr<const GridRowSource> listedRows(std::vector<Item> items,
                                                ListColumns<Item> columns) {
    return std::make_shared<const ListedRows<Item>>(std::move(items), std::move(columns));
}

// The grey of a greyed row; -1 for the others.
inline int greyWhen(bool greyed) {
    return greyed ? colourGrey : -1;
}

// Writes data row `row` (from 1): the grid first grows so that the row and the
// "合计" row under it fit, then the cells from column 0 are set, "合计" goes into
// (row + 1, 0) and the sum of sumColumn over rows 1 … row into (row + 1, sumColumn).
void addResultRow(ItemGridControl& grid, int row, const ResultRow& cells, int sumColumn);

// The same for the source's rows as rows 1 … n at once, as a new list (see
// NewList), in time linear in the rows: the grid grows once, the cells are made
// when shown (gridShowRows), the sum is added up once at the end. No row is shown
// for no rows. With sumColumn withoutTotal no "合计" row is written and the grid
// grows only to hold the data rows. Returns the row under the last data row (n + 1,
// the row of "合计" when there is one), 0 for no rows.
int fillResultRows(ResultGridControl& grid, std::shared_ptr<const GridRowSource> rows,
                   std::optional<int> sumColumn);
// The same for rows given cell by cell.
int fillResultRows(ResultGridControl& grid, std::vector<ResultRow> rows,
                   std::optional<int> sumColumn);
// The same for items shown by their columns.
template <class Item>
int fillResultRows(ResultGridControl& grid, std::vector<Item> items, ListColumns<Item> columns,
                   std::optional<int> sumColumn) {
    return fillResultRows(grid, listedRows(std::move(items), std::move(columns)), sumColumn);
}

// Removes data row `row` of a grid holding rows 1 … totalRow − 1 and its "合计" row at
// totalRow, and sums the remaining rows again. Returns false (nothing removed) for
// the header, the "合计" row and rows below it.
bool removeResultRow(ItemGridControl& grid, int row, int totalRow, int sumColumn);

} // namespace platform
