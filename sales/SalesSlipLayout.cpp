/*
 * Looks a paper word up in a fixed table of two layouts, built on the first call and kept until
 * the program ends, so callers may hold the returned pointer.
 */
#include "sales/SalesSlipLayout.h"

#include "data/SettingsRecord.h"

#include <array>

namespace sales {

const SalesSlipLayout* findSalesSlipLayout(const QString& paperLayout) {
    static const std::array<SalesSlipLayout, 2> layouts{{
        {data::paperThirds, 6, 7, 442, 202, QStringLiteral("三等分销货单.grd")},
        {data::paperHalves, 12, 12, 570, 331, QStringLiteral("二等分销货单.grd")},
    }};
    for (const SalesSlipLayout& layout : layouts) {
        if (layout.paperLayout == paperLayout) {
            return &layout;
        }
    }
    return nullptr;
}

} // namespace sales
