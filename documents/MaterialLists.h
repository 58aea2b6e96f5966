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

// The grid columns of a raw material's key parts: 原料名称, 规格型号 and 颜色 (an
// edition whose raw materials have no colour lists no colour).
struct MaterialColumns {
    int name = 0;
    int sizeSpec = 1;
    int colour = 2;
};

// The name column: 原料名称 of every record (the row is not read).
void fillMaterialNameList(platform::ItemGridControl& grid, int row, ListRule rule = ListRule::none,
                          const MaterialColumns& columns = {});
// The 规格型号 column: 规格型号 of the records whose 原料名称 equals the row's name
// cell.
void fillMaterialSpecList(platform::ItemGridControl& grid, int row, ListRule rule = ListRule::none,
                          const MaterialColumns& columns = {});
// The colour column: 颜色 of the records whose 原料名称 + 规格型号 equals the row's
// name cell + 规格型号 cell, always by the containment rule.
void fillMaterialColourList(platform::ItemGridControl& grid, int row,
                            const MaterialColumns& columns);
// The same on columns 0, 1 and 2.
void fillMaterialColourList(platform::ItemGridControl& grid, int row);

} // namespace documents
