#pragma once
// The purchase item grid shared by the entry and the detail window: eight
// columns (the three key parts, 单位, 数量, 单价, 合计金额, 备注), item rows by the
// paper layout and a total row whose cells 0-5 hold the caption or the words and
// cells 6-7 the total; laid out through the one item-grid layout.

#include "documents/ItemGridLayout.h"

#include <QStringList>
#include <array>
#include <vector>

namespace data {
struct PaperLayout;
}
namespace platform {
class ItemGridControl;
}

namespace purchasing {

inline constexpr int unitColumn = 3;
inline constexpr int quantityColumn = 4;
inline constexpr int priceColumn = 5;
inline constexpr int amountColumn = 6;
// The columns of an item row that hold figures.
inline constexpr std::array<int, 3> purchaseFigureColumns{quantityColumn, priceColumn,
                                                          amountColumn};

// Captions of columns 0-2: the edition's fixed ones, else for a goods kind those of
// the settings ("原料": 采购品名, 采购规格, 采购型号; "成品": 品名名称, 型号名称,
// 规格名称); empty for any other kind.
QStringList purchaseKeyCaptions(const QString& goodsKind);
// The key parts of an item row (its cells) in key order, three of them, those the
// goods kind has no column for empty; all empty for an unknown kind.
QStringList purchaseKeyParts(const QString& goodsKind, const QStringList& cells);
// The item key of grid row r: its key parts joined without separator.
QString purchaseRowKey(const platform::ItemGridControl& grid, int row, const QString& goodsKind);
// Row count, column widths, the eight headers, "合计：" and the total-row merges
// of the edition's purchase grid, unaligned.
documents::ItemGridLayout purchaseItemGridLayout(const data::PaperLayout& layout,
                                                 const QStringList& captions);
// Columns 4-6 numeric with the purchase decimals, 合计金额 = 数量 × 单价 and the
// live sum of 合计金额 into the total row.
void setPurchaseGridFormulas(platform::ItemGridControl& grid, const data::PaperLayout& layout);
// The eight cells of each item row.
std::vector<QStringList> purchaseItemRows(const platform::ItemGridControl& grid,
                                          const data::PaperLayout& layout);
// The total of the item rows' 合计金额 cells, rounded as the total cell shows it
// (never that cell's text).
double purchaseTotal(const platform::ItemGridControl& grid, const data::PaperLayout& layout);

} // namespace purchasing
