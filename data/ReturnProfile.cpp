#include "data/ReturnProfile.h"

namespace data {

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
    return profile;
}

} // namespace data
