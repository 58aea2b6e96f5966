#pragma once
// What the older editions (1.4, 1.2) store differently from 2.2: the table layouts
// they share and the rules of their sales orders. Each layout is 2.2's, changed
// where the older files differ; a field of 2.2's left out becomes optional, so the
// shared routines that name it read it empty and write it nowhere.

#include "data/EditionProfile.h"
#include "data/Tables.h"

#include <vector>

namespace data {

// Gives the older layouts to 客户 (传真 last), 订单 and 退单 (明细1 … 明细6 from field
// 24, no 单据份数), 产品 (no prices), 原料 and 原料记录 (no 颜色) and 采购 (six items,
// no 单据份数 or 结算情况). 退购, 订货单 and the rest keep 2.2's layouts.
void useOlderTableLayouts(std::vector<TableLayout>& tables);

// Leaves the named fields out of a layout; the shared routines that name them read
// them empty and write them nowhere.
void leaveOutFields(TableLayout& table, const QStringList& names);

// A sales order of the older editions: items 项目1 … 项目6 and the total row 项目7,
// nine parts each (no cost price), the discount in 项目12, voids restocked as returns.
// The earlier-price look-up reads 项目1 … 项目10, as those editions do.
OrderLayout olderOrderLayout();

} // namespace data
