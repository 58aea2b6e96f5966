#include "data/StockProfile.h"

#include "data/Tables.h"

namespace data {

namespace {

StockViewColumn fixed(int width, const char* header, const char* field = "") {
    return {width, QString::fromUtf8(header), nullptr, QString::fromUtf8(field)};
}

StockViewColumn captioned(int width, QString Settings::*caption, const char* field) {
    return {width, QString(), caption, QString::fromUtf8(field)};
}

StockViewLayout productView() {
    return {QStringLiteral("成品"),
            alias::products,
            {QStringLiteral("产品颜色"), QStringLiteral("产品名称"), QStringLiteral("规格型号")},
            {fixed(60, "分类"), captioned(100, &Settings::productCodeCaption, "品名"),
             captioned(100, &Settings::productNameCaption, "产品颜色"),
             captioned(100, &Settings::modelCaption, "产品名称"),
             captioned(100, &Settings::specCaption, "规格型号"),
             captioned(60, &Settings::unitCaption, "单件数量"),
             captioned(60, &Settings::stockUnitCaption, "数量"), fixed(80, "成本价", "成本价格"),
             fixed(60, "编码")},
            8};
}

StockViewLayout materialView() {
    return {QStringLiteral("原料"),
            alias::materials,
            {QStringLiteral("原料名称"), QStringLiteral("规格型号"), QStringLiteral("颜色")},
            {fixed(60, "分类"), captioned(130, &Settings::materialNameCaption, "原料名称"),
             captioned(130, &Settings::materialSpecCaption, "规格型号"),
             captioned(130, &Settings::materialModelCaption, "颜色"), fixed(100, "单位", "单位"),
             fixed(100, "数量", "数量"), fixed(70, "编码")},
            6};
}

} // namespace

StockProfile edition22StockProfile() {
    StockProfile profile;
    profile.productView = productView();
    profile.materialView = materialView();
    profile.materialKeyCaptions = {&Settings::materialNameCaption, &Settings::materialSpecCaption,
                                   &Settings::materialModelCaption};
    profile.materialGridHeaders = {QStringLiteral("单位"), QStringLiteral("数量"),
                                   QStringLiteral("仓库"), QStringLiteral("日期"),
                                   QStringLiteral("备注")};
    profile.materialWarehouse = QStringLiteral("原材料库");
    profile.unknownRowsText = QStringLiteral("第%1行的原料在库中不存在，请检查");
    profile.moveFailedText = QStringLiteral("原料出入库保存失败，请重新操作");
    const QString otherReason = QStringLiteral("其他出库");
    profile.otherMoveKinds = {
        {QStringLiteral("原材料库出库"),
         StockGoods::materials,
         {QStringLiteral("出库"), otherReason},
         false,
         profile.materialWarehouse},
        {QStringLiteral("原材料库入库"),
         StockGoods::materials,
         {QStringLiteral("入库"), otherReason},
         false,
         profile.materialWarehouse},
    };
    return profile;
}

} // namespace data
