#pragma once
// The price of a returned product, recalled from its last sale.

#include <QString>
#include <QStringList>
#include <optional>

namespace returns {

// The 单价 of the newest stored sale (any customer, or only customerName's) whose
// items 项目1 … 项目10 hold the product of the row's three key cells; nullopt when
// none does.
std::optional<QString> recallReturnPrice(const QStringList& rowCells,
                                         const std::optional<QString>& customerName);

} // namespace returns
