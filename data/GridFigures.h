#pragma once
// The figures of a document grid an edition lays out column by column (edition
// 1.4's return grid, the sales contract): which columns take numbers, their
// decimals, the products the item rows compute and the column summed into the
// total row.

#include <QString>
#include <QStringList>
#include <vector>

namespace data {

// target = left × right on every item row.
struct GridFormula {
    int target = 0;
    int left = 0;
    int right = 0;
};

struct GridDecimals {
    int column = 0;
    int places = 0;
};

struct GridFigures {
    std::vector<int> numberColumns;
    std::vector<GridDecimals> decimals;
    std::vector<GridFormula> formulas;
    int sumColumn = -1; // -1: no live sum in the total row
};

// A document grid an edition lays out itself: its columns, captions and figures.
struct OwnGridGeometry {
    int columns = 0; // none: the edition has no such grid of its own
    std::vector<int> columnWidths;
    QStringList headers;  // row 0
    QString totalCaption; // cell (total row, 0) as laid out
    // The total row: cells 0 … amountColumn − 1 the caption, amountColumn … the
    // last the amount.
    int amountColumn = 0;
    // Cells of columns 0 … lastCentredColumn centred; as one block over rows 0 …
    // the last item row (and no other cell aligned) where centredBlock.
    int lastCentredColumn = 0;
    bool centredBlock = false;
    GridFigures figures; // an entry grid's; a grid that only shows takes none
};

} // namespace data
