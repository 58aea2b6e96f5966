#pragma once
// The item grid of a document (sales slip, order detail; purchases and returns
// alike) as one value, and the one routine that lays a grid out by it.

#include "data/GridFigures.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace data {
struct PaperLayout;
}
namespace platform {
class ItemGridControl;
}

namespace documents {

// Columns of the nine-column item grid.
inline constexpr int unitsColumn = 3;
inline constexpr int piecesColumn = 4;
inline constexpr int quantityColumn = 5;
inline constexpr int priceColumn = 6;
inline constexpr int amountColumn = 7;
inline constexpr int keyColumns = 3;
// The columns of an item row that hold figures, 单件数量 to 金额.
inline constexpr std::array<int, 5> figureColumns{unitsColumn, piecesColumn, quantityColumn,
                                                  priceColumn, amountColumn};

// The number columns of a grid typed into: 3 … 7 take numbers, 总数量 = 3 × 4 and
// 金额 = 5 × 6 on the item rows.
struct ItemEntryColumns {
    int quantityDecimals = 0;
    int priceDecimals = 0;
    int amountDecimals = 0;
    bool sumsAmounts = false; // the total cell is the plain sum of the item amounts
};

struct ItemGridLayout {
    int columns = 0;
    std::vector<int> columnWidths;         // from column 0
    QStringList headers;                   // row 0
    int itemRows = 0;                      // rows 1 … itemRows; the total row follows
    QString totalCaption;                  // cell (total row, 0)
    std::optional<ItemEntryColumns> entry; // unset: a grid that only shows
    // The total row is merged into cells 0 … amountColumn − 1 (caption or words)
    // and amountColumn … the last (the amount).
    int amountColumn = documents::amountColumn;
    // Header centred, item cells centred from firstCentredColumn to
    // lastCentredColumn and right-aligned after them to the amount; a grid without
    // set alignments keeps Qt's own.
    bool aligned = true;
    int firstCentredColumn = 0;
    int lastCentredColumn = piecesColumn;
    // Instead: rows 0 … itemRows of the centred columns centred as one block and no
    // other cell aligned (the older editions' own grids).
    bool centredBlock = false;
    // A grid whose figures are not the nine-column item row's: its own number
    // columns, decimals, formulas and sum (in place of entry).
    std::optional<data::GridFigures> figures;

    int totalRow() const { return itemRows + 1; }
};

// The layout of a grid the edition lays out itself, with itemRows item rows; its
// figures where withFigures (an entry grid).
ItemGridLayout ownGridLayout(const data::OwnGridGeometry& geometry, int itemRows, bool withFigures);

// The edition's item grid with the captions of the settings, for the paper layout
// (none: no item rows).
ItemGridLayout itemGridLayout(const data::PaperLayout* paper);

// itemGridLayout with the number columns of entry, at the sales decimals of the
// settings; the total cell is left to the window.
ItemGridLayout itemEntryGridLayout(const data::PaperLayout* paper);

// Rows, columns, widths, header row, total-row merges, alignment and total caption
// (the total row takes no typing);
// for an entry grid also its number columns, formulas and the sum when asked.
void applyItemGridLayout(platform::ItemGridControl& grid, const ItemGridLayout& layout);

// The figures' number columns, decimals, formulas over rows 1 … itemRows and the
// live sum into totalRow.
void applyGridFigures(platform::ItemGridControl& grid, const data::GridFigures& figures,
                      int itemRows, int totalRow);

// Where a grid keeps the amounts of its item rows: rows 1 … itemRows of
// amountColumn, shown with `decimals` places.
struct ItemRowsAmounts {
    int itemRows = 0;
    int amountColumn = documents::amountColumn;
    int decimals = 0;
};

// The document's total from its item rows: the sum of their amount cells (an empty
// or unreadable cell counts 0) less the discount, rounded as the total cell shows
// it. Postings take their total from here, never from the total cell's text.
double itemRowsTotal(const platform::ItemGridControl& grid, const ItemRowsAmounts& amounts,
                     double discount = 0);

// The cells of item row `row`, one per column.
QStringList itemRowCells(const platform::ItemGridControl& grid, int row, int columns);

} // namespace documents
