#pragma once
// The item grid of the return windows: nine columns, header row 0, the item rows
// and the total row of the paper layout.

#include <QStringList>

namespace data {
struct ReturnPaperLayout;
}
namespace platform {
class ItemGridControl;
}

namespace returns {

inline constexpr int returnGridColumns = 9;
inline constexpr int unitsColumn = 3;
inline constexpr int piecesColumn = 4;
inline constexpr int quantityColumn = 5;
inline constexpr int priceColumn = 6;
inline constexpr int amountColumn = 7;

// How much of the layout a grid takes: the slip computes as it is typed into, the
// detail only shows what is stored.
enum class GridUse { entry, display };

// Row count, column widths, merges of the total row, headers (the settings'
// captions, then "总数量", "单价", "金额（元）", "备注"), alignment and the total
// caption; for entry also the number columns, their decimals, the formulas
// 总数量 = 3 × 4, 金额 = 5 × 6 and the sum of the amounts into the total row. Item
// cells are kept.
void layoutReturnItemGrid(platform::ItemGridControl& grid, const data::ReturnPaperLayout& layout,
                          GridUse use);

// The texts of the nine cells of a grid row.
QStringList returnRowCells(const platform::ItemGridControl& grid, int row);

} // namespace returns
