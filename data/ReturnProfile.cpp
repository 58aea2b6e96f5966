#include "data/ReturnProfile.h"

#include "data/SettingsRecord.h"

namespace data {

const ReturnPaperLayout* ReturnProfile::findLayout(const QString& paperLayout) const {
    for (const ReturnPaperLayout& layout : layouts) {
        if (layout.paperLayout == paperLayout) {
            return &layout;
        }
    }
    return nullptr;
}

ReturnProfile edition22ReturnProfile() {
    ReturnProfile profile;
    profile.itemFieldCount = 12;
    profile.spareDetailFields = 5;
    profile.statePosition = 23;
    profile.priceRecallItemFields = 10;
    profile.slipWindowTitle = QStringLiteral("退货单窗口");
    profile.detailWindowTitle = QStringLiteral("退单详细窗口");
    profile.queryWindowTitle = QStringLiteral("退单查询");
    profile.slipFormHeight = 395;
    profile.detailFormHeight = 394;
    profile.formGridHeight = 202;
    profile.queryGridRows = 16;
    profile.layouts = {
        {paperThirds, QStringLiteral("三等份"), 6, 7, 412, 202, QStringLiteral("三等分销货单.grd")},
        {paperHalves, QStringLiteral("二等份"), 12, 12, 540, 331,
         QStringLiteral("二等分销货单.grd")},
    };
    return profile;
}

} // namespace data
