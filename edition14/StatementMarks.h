#pragma once
// A printed statement checks off the orders it lists.

#include <vector>

namespace edition14 {

// Sets 结算情况 of each listed order (by record number; repeats allowed) to "已核对"
// in one posting. False, and none marked, when a write fails.
bool markStatementOrders(const std::vector<int>& recordNos);

} // namespace edition14
