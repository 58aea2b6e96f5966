// The raw-material window and the stock-in window of the older editions, as data.

#include "data/StockProfile.h"

namespace data {

namespace {

// The second direction stays empty and the flag is true for each kind built here.
OtherMoveKind olderMove(const char* word, StockGoods goods, const char* direction,
                        const char* warehouse) {
    return {QString::fromUtf8(word),
            goods,
            {QString::fromUtf8(direction), QString()},
            true,
            QString::fromUtf8(warehouse)};
}

} // namespace

// Overwrites only the members assigned below; the rest of the profile keeps what it held, so it
// has to be filled beforehand.
void useOlderStockEntry(StockProfile& profile) {
    // The count has to agree with the seven headers set below.
    profile.materialGridColumns = 7;
    profile.materialKeyColumns = 2;
    profile.materialKeyCaptions.clear();
    profile.materialGridHeaders = {QStringLiteral("材料名称"), QStringLiteral("材料型号"),
                                   QStringLiteral("单位"),     QStringLiteral("数量"),
                                   QStringLiteral("仓库"),     QStringLiteral("日期"),
                                   QStringLiteral("备注")};
    using enum StockGoods;
    // Replaces the whole list, so no kinds from the earlier profile remain. Each warehouse gets
    // one kind per direction.
    profile.otherMoveKinds = {
        olderMove("原材料库出库", materials, "出库", "原材料库"),
        olderMove("原材料库入库", materials, "入库", "原材料库"),
        olderMove("成品库出库", products, "出库", "成品库"),
        olderMove("成品库入库", products, "入库", "成品库"),
    };
    // The %1 stands for the row number and must stay in the text for it to appear.
    profile.unknownRowsText = QStringLiteral("第%1行的原料/产品在库中不存在，请检查");
    profile.moveFailedText = QStringLiteral("原料/产品出入库保存失败，请重新操作");
    // Seven captions in a fixed order; the inner spaces widen the two-character ones towards the
    // width of 单件数量.
    profile.stockInCaptions = {QStringLiteral("货    号："), QStringLiteral("颜    色："),
                               QStringLiteral("尺    码："), QStringLiteral("单件数量："),
                               QStringLiteral("单    位："), QStringLiteral("件    数："),
                               QStringLiteral("品    名：")};
    profile.stockInUnit = QStringLiteral("件");
}

} // namespace data
