#pragma once
// The rows of edition 1.4's return grid: 分类 in column 0 makes a row raw material
// (exactly "原料") or finished goods (anything else, also empty); the key sits in
// columns 1-3 (颜色, 品名, 规格 of a product; 原料名称, 规格型号 and its 单位 of a
// raw material), the quantity in 件数 (products) or 单件数量 (raw materials).

#include "returns/ReturnPosting.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace edition14 {

inline constexpr int categoryColumn = 0;
inline constexpr int firstKeyColumn = 1;
inline constexpr int materialUnitColumn = 3; // 规格 of a raw-material row
inline constexpr int unitsColumn = 4;        // 单件数量; the quantity of a raw material
inline constexpr int piecesColumn = 5;
inline constexpr int priceColumn = 7;
inline constexpr int discountColumn = 8;
// The cells of a row that hold figures, 单件数量 to 金额（元）.
inline constexpr std::array<int, 7> figureColumns{4, 5, 6, 7, 8, 9, 10};

inline const QString rawMaterialWord = QStringLiteral("原料");
inline const QString finishedGoodsWord = QStringLiteral("成品");

// Only a row whose 分类 is exactly "原料" is a raw-material row.
bool isMaterialRow(const QStringList& cells);
// The key of the row's stock record: 产品颜色 + 产品名称 + 规格型号 of a product,
// 原料名称 + 规格型号 of a raw material (the unit is no part of it).
QString stockKeyOf(const QStringList& cells);

// What the rows put into stock: a product line (key, 单件数量, 件数) or a material
// line (name, 规格型号, 单位, quantity) per row; a row whose cells 1-3 are all
// empty holds no goods.
returns::ReturnGoods returnRowGoods(const std::vector<QStringList>& rows);

} // namespace edition14
