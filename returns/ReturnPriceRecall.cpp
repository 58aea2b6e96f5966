#include "returns/ReturnPriceRecall.h"

namespace returns {

std::optional<QString> recallReturnPrice(const QStringList&, const std::optional<QString>&) {
    return std::nullopt; // until the earlier-sale look-up is shared below the subsystems
}

} // namespace returns
