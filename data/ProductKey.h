#pragma once
// The ItemKey of a finished product and the product look-ups every item grid
// shares. The three key parts are joined without a separator, so a product whose
// parts split differently (A + BC against AB + C) has the same key.

#include <QString>
#include <vector>

namespace platform {
class ItemGridControl;
}

namespace data {

// 产品颜色 + 产品名称 + 规格型号 joined without separator.
QString itemKey(const QString& colour, const QString& name, const QString& sizeSpec);
// The key of grid row r: cells (r, 0), (r, 1) and (r, 2) joined.
QString rowItemKey(const platform::ItemGridControl& grid, int row);

// First-hit form: number of the first 产品 record (record order) whose key equals
// key exactly, with 产品 current and positioned on it; 0 when none (the pointer
// is then wherever the scan left it).
int findProductByKey(const QString& key);
// Every-record form: numbers of all 产品 records whose key equals key, in record
// order; empty when none. 产品 is current afterwards.
std::vector<int> findProductsByKey(const QString& key);
// The every-record form for several keys in one pass over 产品: element i holds
// the numbers for keys[i] as findProductsByKey gives them.
std::vector<std::vector<int>> findProductsByKeys(const std::vector<QString>& keys);

} // namespace data
