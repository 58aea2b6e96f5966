#pragma once
// A printed statement checks off the orders it lists.

#include <vector>

namespace edition14 {

// Sets 结算情况 of each listed order (by record number; repeats allowed) that is
// still "未结算" to "已核对", in one posting: an order settled since it was listed
// stays settled. False, and none marked, when a write fails.
bool markStatementOrders(const std::vector<int>& recordNos);

} // namespace edition14
