#pragma once
// The cascading raw-material lists: 原料名称, then the 规格型号 of a name, then the
// 颜色 of a name and 规格型号, rebuilt from 原料 in record order on every
// call. The raw-material window lists every record (rule none) in its name and
// 规格型号 columns; the purchase grid skips by the containment rule. Each
// member appends to the column's drop-down list: the caller declares the column
// a list column first, which empties it.

#include "documents/ProductLists.h"

namespace platform {
class ItemGridControl;
}

namespace documents {

// The name sits in column first (0 unless a grid names its own first), the
// 规格型号 in first + 1.
// Column first: 原料名称 of every record (the row is not read).
void fillMaterialNameList(platform::ItemGridControl& grid, int row, ListRule rule = ListRule::none,
                          int firstKeyColumn = 0);
// Column first + 1: 规格型号 of the records whose 原料名称 equals cell (row, first).
void fillMaterialSpecList(platform::ItemGridControl& grid, int row, ListRule rule = ListRule::none,
                          int firstKeyColumn = 0);
// Column 2: 颜色 of the records whose 原料名称 + 规格型号 equals cell (row, 0) +
// cell (row, 1), always by the containment rule.
void fillMaterialColourList(platform::ItemGridControl& grid, int row);

} // namespace documents
