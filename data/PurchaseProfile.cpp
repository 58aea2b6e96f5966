/*
 * Builds the purchase settings of the two editions and answers questions about the one in use. The
 * 1.4 profile starts as a copy of the 2.2 profile and replaces what differs, so an edit to the 2.2
 * values also reaches 1.4 unless it is overridden there. The look-ups at the end read
 * currentProfile() on each call and so follow the current edition.
 */
#include "data/PurchaseProfile.h"

#include "data/EditionProfile.h"
#include "platform/Dialogs.h"

namespace data {

namespace {

// word and tag are separate look-up texts that differ in their last character, 三等分 against 三等份,
// and cannot be swapped.
PaperLayout purchaseLayout(const QString& word, const QString& tag, int itemRows, int windowHeight,
                           int gridHeight, const QString& templateFile, int firstItemPrintRow = 4) {
    // PaperLayout takes the row count and the two heights twice, and a purchase uses the same
    // figures both times: 6, 482 and 202 become 6, 6, 482, 202, 482, 202.
    return {word,       tag,          itemRows,   itemRows,     windowHeight,
            gridHeight, windowHeight, gridHeight, templateFile, firstItemPrintRow};
}

} // namespace

PurchaseProfile edition22PurchaseProfile() {
    PurchaseProfile profile;
    profile.layouts = {
        purchaseLayout(QStringLiteral("三等分"), QStringLiteral("三等份"), 6, 482, 202,
                       QStringLiteral("采购单三等份.grd")),
        purchaseLayout(QStringLiteral("二等分"), QStringLiteral("二等份"), 12, 630, 351,
                       QStringLiteral("采购单二等份.grd")),
    };
    profile.columnWidths = {80, 80, 80, 60};
    profile.fixedHeaders = {QStringLiteral("单位"), QStringLiteral("数量"), QStringLiteral("单价"),
                            QStringLiteral("合计金额"), QStringLiteral("备注")};
    profile.keyColumns = {{goodsMaterial, {0, 1, 2}}, {goodsProduct, {0, 1, 2}}};
    profile.paymentBox = {QStringLiteral("结算方式组合框"),
                          QStringLiteral("付款方式："),
                          {QStringLiteral("未结算"), QStringLiteral("已结算")}};
    // The member pointer names the PurchaseRecord text that belongs to this box: the settlement
    // here, the arrival date in edition 1.4.
    profile.payableDateBox = {{QStringLiteral("结算情况编辑框"), QStringLiteral("结算情况："), {}},
                              &PurchaseRecord::settlement};
    profile.totalCaption = QStringLiteral("合计：");
    profile.printTitle = QStringLiteral("采购单");
    const QString reminder = QStringLiteral("Quarn自动化软件提醒");
    profile.messages = {
        {QStringLiteral("数据存储中出现错误，请重新存储"), platform::boxWarning, reminder},
        {QStringLiteral("应付数据出现错误，请重新存储"), platform::boxWarning, reminder},
        {QStringLiteral("采购数据保存失败，请重新保存"), platform::boxWarning, reminder},
        {QStringLiteral("成品出库出错！"), platform::boxQuestion,
         QStringLiteral("Quarn自动化系统")},
        {QStringLiteral("产品入库失败！！"), platform::boxQuestion,
         QStringLiteral("Quarn系统提醒")},
    };
    return profile;
}

PurchaseProfile edition14PurchaseProfile() {
    PurchaseProfile profile = edition22PurchaseProfile();
    // This edition prints its head on row 3, one row lower than 2.2, so the goods start on row 5
    // instead of the default 4.
    constexpr int firstItemPrintRow = 5;
    // Assigning replaces both inherited layouts, leaving this edition with a single paper layout.
    profile.layouts = {purchaseLayout(paperThirds, QStringLiteral("三等份"), 6, 482, 202,
                                      QStringLiteral("采购单.grd"), firstItemPrintRow)};
    profile.keyCaptions = {QStringLiteral("颜色"), QStringLiteral("品名"),
                           QStringLiteral("规格型号")};
    // A raw material has no colour: column 0 is no part of its key.
    profile.keyColumns = {{goodsMaterial, {1, 2}}, {goodsProduct, {0, 1, 2}}};
    profile.paymentBox = {QStringLiteral("采购物品组合框1"),
                          QStringLiteral("付款方式："),
                          {QStringLiteral("结算"), QStringLiteral("未结算")}};
    profile.payableDateBox = {{QStringLiteral("到货日期编辑框"), QStringLiteral("到货日期："), {}},
                              &PurchaseRecord::arrivalDate};
    return profile;
}

const std::vector<int>& purchaseKeyColumns(const QString& goodsKind) {
    // Static because the function returns a reference, which must outlive the call. An unknown
    // goods kind gets this empty list, so callers can loop over the result without a check.
    static const std::vector<int> none;
    const auto& columns = currentProfile().purchase.keyColumns;
    const auto found = columns.find(goodsKind);
    return found != columns.end() ? found->second : none;
}

const PaperLayout* findPurchaseLayout(const QString& paperLayout) {
    return layoutOfWord(currentProfile().purchase.layouts, paperLayout);
}

const PaperLayout* findPurchaseLayoutByTag(const QString& detailTag) {
    // Compares the tag rather than the paper word, which findPurchaseLayout handles; passing the
    // word here would match no tag.
    return layoutOrOnlyOne(
        currentProfile().purchase.layouts,
        [&detailTag](const PaperLayout& layout) { return layout.detailTag == detailTag; });
}

} // namespace data
