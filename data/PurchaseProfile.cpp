#include "data/PurchaseProfile.h"

#include "data/EditionProfile.h"

namespace data {

PurchaseProfile edition22PurchaseProfile() {
    PurchaseProfile profile;
    profile.layouts = {
        {QStringLiteral("三等分"), QStringLiteral("三等份"), 6, 482, 202,
         QStringLiteral("采购单三等份.grd")},
        {QStringLiteral("二等分"), QStringLiteral("二等份"), 12, 630, 351,
         QStringLiteral("采购单二等份.grd")},
    };
    return profile;
}

const PurchasePaperLayout* findPurchaseLayout(const QString& paperLayout) {
    for (const PurchasePaperLayout& layout : currentProfile().purchase.layouts) {
        if (layout.paperLayout == paperLayout) {
            return &layout;
        }
    }
    return nullptr;
}

const PurchasePaperLayout* findPurchaseLayoutByTag(const QString& detailTag) {
    for (const PurchasePaperLayout& layout : currentProfile().purchase.layouts) {
        if (layout.detailTag == detailTag) {
            return &layout;
        }
    }
    return nullptr;
}

} // namespace data
