/*
 * Builds the tables that drive the stock windows: which record field each grid column shows, which
 * edit box holds each field, and the captions, sizes and move kinds around them.
 * edition22StockProfile starts from a default StockProfile, while edition14StockViews takes a
 * filled one and replaces only its views, window sizes and edit captions. Column positions carry
 * meaning, because recordNoColumn and the cell lookup of the listing both count them.
 */
#include "data/StockProfile.h"

#include "data/Tables.h"

namespace data {

namespace {

// A column with a fixed header. Leaving field out makes it empty, which marks a column that the
// listing stores no cell for, such as 分类 and 编码.
StockViewColumn fixed(int width, const char* header, const char* field = "") {
    return {width, QString::fromUtf8(header), nullptr, QString::fromUtf8(field)};
}

// A column whose header comes from the settings; the fixed header stays empty because caption is
// set.
StockViewColumn captioned(int width, QString Settings::*caption, const char* field) {
    return {width, QString(), caption, QString::fromUtf8(field)};
}

StockEditField edited(const char* field, StockEditBox box) {
    return {QString::fromUtf8(field), box};
}

// The order matters: the parts are joined in this order, without a separator, both for searching
// and for checking a record before it is rewritten or deleted.
const QStringList& productKeyFields() {
    static const QStringList fields{QStringLiteral("产品颜色"), QStringLiteral("产品名称"),
                                    QStringLiteral("规格型号")};
    return fields;
}

// The product fields every edition's stock edit rewrites.
std::vector<StockEditField> productEditFields() {
    return {edited("产品颜色", colourBox), edited("产品名称", nameBox),
            edited("规格型号", specBox),   edited("单件数量", unitsPerPieceBox),
            edited("单位", unitBox),       edited("数量", quantityBox)};
}

// Adds 品名 and 成本价格 to the shared edit fields. Setting names and field names are shifted against
// each other: productNameCaption heads 产品颜色 and modelCaption heads 产品名称. The 8 is the index of 编码,
// the ninth column, and has to move with it when a column is inserted. 单位 can be edited although
// no column shows it.
StockViewLayout productView() {
    std::vector<StockEditField> editFields = productEditFields();
    editFields.push_back(edited("品名", productCodeBox));
    editFields.push_back(edited("成本价格", costPriceBox));
    return {QStringLiteral("成品"),
            alias::products,
            productKeyFields(),
            {fixed(60, "分类"), captioned(100, &Settings::productCodeCaption, "品名"),
             captioned(100, &Settings::productNameCaption, "产品颜色"),
             captioned(100, &Settings::modelCaption, "产品名称"),
             captioned(100, &Settings::specCaption, "规格型号"),
             captioned(60, &Settings::unitCaption, "单件数量"),
             captioned(60, &Settings::stockUnitCaption, "数量"), fixed(80, "成本价", "成本价格"),
             fixed(60, "编码")},
            8,
            editFields};
}

// The edit boxes are those of a product, reused by position: colourBox holds 原料名称, nameBox 规格型号
// and specBox 颜色. 编码 is column 6 here.
StockViewLayout materialView() {
    return {QStringLiteral("原料"),
            alias::materials,
            {QStringLiteral("原料名称"), QStringLiteral("规格型号"), QStringLiteral("颜色")},
            {fixed(60, "分类"), captioned(130, &Settings::materialNameCaption, "原料名称"),
             captioned(130, &Settings::materialSpecCaption, "规格型号"),
             captioned(130, &Settings::materialModelCaption, "颜色"), fixed(100, "单位", "单位"),
             fixed(100, "数量", "数量"), fixed(70, "编码")},
            6,
            {edited("原料名称", colourBox), edited("规格型号", nameBox), edited("颜色", specBox),
             edited("单位", unitBox), edited("数量", quantityBox)}};
}

// Design captions, six of them replaced by the finished-goods captions of the
// settings for either kind.
std::vector<StockEditCaption> stockEditCaptions() {
    using S = Settings;
    // Without a setting the pointer stays null and the fixed text remains, as for 单位 and 成本价格.
    const auto caption = [](StockEditBox box, const char* text, QString S::*setting = nullptr) {
        return StockEditCaption{box, QString::fromUtf8(text), setting};
    };
    return {caption(colourBox, "货号：", &S::productNameCaption),
            caption(nameBox, "颜色：", &S::modelCaption),
            caption(specBox, "码段：", &S::specCaption),
            caption(unitsPerPieceBox, "单件数量：", &S::unitCaption),
            caption(quantityBox, "库存数量：", &S::stockUnitCaption),
            caption(unitBox, "单位："),
            caption(productCodeBox, "品名：", &S::productCodeCaption),
            caption(costPriceBox, "成本价格：")};
}

// Edition 1.4's list view: eight columns under the product headers for both kinds.
// A raw material fills columns 1 to 4 and has its record number in column 5.
StockViewLayout edition14ProductView() {
    // 品名 is shown but is not among the edit fields, so rewriting a product leaves its stored 品名
    // alone. 编码 is column 7.
    return {QStringLiteral("成品"),
            alias::products,
            productKeyFields(),
            {fixed(50, "分类"), fixed(120, "品名", "品名"), fixed(120, "货号", "产品颜色"),
             fixed(70, "颜色", "产品名称"), fixed(70, "码段", "规格型号"),
             fixed(80, "单件数量", "单件数量"), fixed(80, "件数", "数量"), fixed(50, "编码")},
            7,
            productEditFields()};
}

// The headers belong to products, so 数量 appears under 颜色 and 单位 under 码段. Columns 5 to 7 name no
// field; the record number goes to 5, not to the column headed 编码. The key has two parts, and
// colourBox has no field, so it stays unused for raw materials.
StockViewLayout edition14MaterialView() {
    return {QStringLiteral("原料"),
            alias::materials,
            {QStringLiteral("原料名称"), QStringLiteral("规格型号")},
            {fixed(50, "分类"), fixed(120, "品名", "原料名称"), fixed(120, "货号", "规格型号"),
             fixed(70, "颜色", "数量"), fixed(70, "码段", "单位"), fixed(80, "单件数量"),
             fixed(80, "件数"), fixed(50, "编码")},
            5,
            {edited("原料名称", nameBox), edited("规格型号", specBox), edited("单位", unitBox),
             edited("数量", quantityBox)}};
}

} // namespace

StockProfile edition22StockProfile() {
    StockProfile profile;
    profile.productView = productView();
    profile.materialView = materialView();
    // One caption for each key column: these three and the five fixed headers below make up the
    // eight materialGridColumns, with materialKeyColumns left at 3.
    profile.materialKeyCaptions = {&Settings::materialNameCaption, &Settings::materialSpecCaption,
                                   &Settings::materialModelCaption};
    profile.stockViewSize = QSize(860, 560);
    profile.stockEditCaptions = stockEditCaptions();
    profile.materialGridHeaders = {QStringLiteral("单位"), QStringLiteral("数量"),
                                   QStringLiteral("仓库"), QStringLiteral("日期"),
                                   QStringLiteral("备注")};
    profile.materialWarehouse = QStringLiteral("原材料库");
    profile.unknownRowsText = QStringLiteral("第%1行的原料在库中不存在，请检查");
    profile.moveFailedText = QStringLiteral("原料出入库保存失败，请重新操作");
    const QString otherReason = QStringLiteral("其他出库");
    // Both kinds copy materialWarehouse, so it has to be assigned before this list is built.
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

// Works on its own copy and returns it; members not assigned here, such as the raw-material grid
// and the move kinds, come through from the profile passed in.
StockProfile edition14StockViews(StockProfile profile) {
    profile.productView = edition14ProductView();
    profile.materialView = edition14MaterialView();
    profile.stockViewSize = QSize(664, 677);
    profile.stockEditSize = QSize(305, 332);
    const auto caption = [](StockEditBox box, const char* text) {
        return StockEditCaption{box, QString::fromUtf8(text), nullptr};
    };
    // productCodeBox and costPriceBox are left out, so the stock edit does not show them. The null
    // settings keep these texts fixed.
    profile.stockEditCaptions = {
        caption(colourBox, "货号："),       caption(nameBox, "颜色："),
        caption(specBox, "码段："),         caption(unitsPerPieceBox, "单件数量："),
        caption(quantityBox, "库存数量："), caption(unitBox, "单位：")};
    return profile;
}

} // namespace data
