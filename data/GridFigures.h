#pragma once
// The figures of a document grid an edition lays out column by column (edition
// 1.4's return grid, the sales contract): which columns take numbers, their
// decimals, the products the item rows compute and the column summed into the
// total row.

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

} // namespace data
