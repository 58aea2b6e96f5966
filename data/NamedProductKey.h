#pragma once
// Finished goods named by 产品名称 + 规格型号 alone, whatever their colour, as the
// older editions' raw-material window moves them: the first product of that name
// and 规格型号 in record order stands for all its colours.

#include <QString>
#include <vector>

namespace data {

// 产品名称 + 规格型号 joined without separator.
QString namedProductKey(const QString& name, const QString& sizeSpec);
// Number of the first 产品 record whose named key equals key; 0 when none.
int findProductByNameAndSpec(const QString& key);
// For each key, the numbers of every 产品 record carrying it, in record order,
// found in one pass over 产品.
std::vector<std::vector<int>> findProductsByNameAndSpec(const std::vector<QString>& keys);

} // namespace data
