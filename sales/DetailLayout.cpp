/*
 * Holds the window and grid heights for the two paper layouts of a stored order, built once on
 * first use.
 */
#include "sales/DetailLayout.h"

#include "data/SettingsRecord.h"

#include <array>

namespace sales {

const DetailLayout* findDetailLayout(const QString& paperLayout) {
    static const std::array<DetailLayout, 2> layouts{{
        {QStringLiteral("三等份"), 412, 202, findSalesSlipLayout(data::paperThirds)},
        {QStringLiteral("二等份"), 540, 331, findSalesSlipLayout(data::paperHalves)},
    }};
    for (const DetailLayout& layout : layouts) {
        // Compares the slip's stored word, not the tag: "三等分" can match, while the tag "三等份" is
        // spelled differently.
        if (layout.slip != nullptr && layout.slip->paperLayout == paperLayout) {
            return &layout;
        }
    }
    return nullptr;
}

} // namespace sales
