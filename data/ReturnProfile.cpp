/*
 * Builds the settings of the return windows for two editions. The first function fills a fresh
 * profile and leaves its grid at the default; the second takes an existing profile, replaces what
 * differs and keeps the rest. The grid's columns are referred to by number from 0, so headers,
 * widths, formulas and number formats must be changed together.
 */
#include "data/ReturnProfile.h"

namespace data {

namespace {

// 分类, the key (颜色, 品名, 规格), 单件数量 … 金额（元）, 备注; ten item rows and the
// total row 11, stored as 项目1 … 项目11 and printed from row 5 of 退单打印.grd.
ReturnGridGeometry edition14ReturnGrid() {
    ReturnGridGeometry grid;
    grid.columns = 12;
    grid.columnWidths = {50, 60, 60, 60, 60, 70, 60, 60, 60, 60, 130, 100};
    grid.headers = {
        QStringLiteral("分类"),     QStringLiteral("颜色"),       QStringLiteral("品名"),
        QStringLiteral("规格"),     QStringLiteral("单件数量"),   QStringLiteral("件数"),
        QStringLiteral("总数量"),   QStringLiteral("单价"),       QStringLiteral("折扣"),
        QStringLiteral("折后单价"), QStringLiteral("金额（元）"), QStringLiteral("备注")};
    grid.totalCaption = QStringLiteral("合计金额（大写）");
    grid.amountColumn = 10;
    grid.amountDecimals = 2;
    grid.lastCentredColumn = 7;
    grid.centredBlock = true;
    // Columns 4 to 10 hold figures; the prices, the discount and the amount in 7 to 10 get two
    // decimals.
    grid.figures.numberColumns = {4, 5, 6, 7, 8, 9, 10};
    grid.figures.decimals = {{7, 2}, {8, 2}, {9, 2}, {10, 2}};
    // 总数量 = 单件数量 × 件数, 折后单价 = 单价 × 折扣, 金额 = 总数量 × 折后单价.
    grid.figures.formulas = {{6, 4, 5}, {9, 7, 8}, {10, 6, 9}};
    grid.figures.sumColumn = grid.amountColumn;
    constexpr int firstItemPrintRow = 5;
    // Filled by position, so the values must stay in the order of the type's members.
    grid.paper = {
        QString(),        QString(), 10, 11, 520, 400, 520, 400, QStringLiteral("退单打印.grd"),
        firstItemPrintRow};
    return grid;
}

} // namespace

ReturnProfile edition22ReturnProfile() {
    ReturnProfile profile;
    profile.itemFieldCount = 12;
    profile.spareDetailFields = 5;
    profile.statePosition = 23;
    profile.priceRecallItemFields = 10;
    profile.slipWindowTitle = QStringLiteral("退货单窗口");
    profile.detailWindowTitle = QStringLiteral("退单详细窗口");
    profile.queryWindowTitle = QStringLiteral("退单查询");
    profile.removeCaption = QStringLiteral("作废");
    profile.slipFormHeight = 395;
    profile.detailFormHeight = 394;
    profile.restockMovement = {QStringLiteral("入库"), QStringLiteral("退单单入库")};
    return profile;
}

// The profile arrives by value, so the caller's copy stays unchanged. Field counts, form heights
// and the detail and query titles pass through as given.
ReturnProfile edition14ReturnProfile(ReturnProfile profile) {
    profile.slipWindowTitle = QStringLiteral("退单明细窗口");
    profile.removeCaption = QStringLiteral("删除");
    profile.restockMovement = {QStringLiteral("入库"), QStringLiteral("退货入库")};
    profile.grid = edition14ReturnGrid();
    return profile;
}

} // namespace data
