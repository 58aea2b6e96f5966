/*
 * Builds, for each edition, the description of its statistics reports: title, columns, row growth,
 * filter and stock colours. Edition 2.2's profile is written out in full; edition 1.4 starts from
 * it, replaces the report list and the colour bands, and reuses two of the 2.2 layouts in changed
 * form. The two look-ups at the end search the profile of the running edition, by title or by
 * kind. The titles serve both as the texts offered for choice and as search keys, so they must be
 * unique within an edition.
 */
#include "data/StatisticsProfile.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/Tables.h"

#include <algorithm>

namespace data {

namespace {

// A column has either a header text or a caption member. Here the text is given and the caption
// pointer stays null.
ReportColumn fixed(const char* header, int width = 0) {
    return {QString::fromUtf8(header), nullptr, width};
}
// Names the Settings member instead of copying its text, so the profile can be built without
// reading the settings, and the heading is not frozen at that moment.
ReportColumn captioned(QString Settings::*caption, int width = 0) {
    return {QString(), caption, width};
}
// Sets two further flags that fixed and captioned leave at their defaults; columns with totals are
// built through this function.
ReportColumn summed(const char* header, int width = 0) {
    return {QString::fromUtf8(header), nullptr, width, true, true};
}

// Every width of a list of columns set to one value.
std::vector<ReportColumn> widthEach(std::vector<ReportColumn> columns, int width) {
    // Works on its own copy and overwrites any width a column already had.
    for (ReportColumn& column : columns)
        column.width = width;
    return columns;
}

// The choices come from a table and one of its fields, so the list of fixed texts stays empty.
ReportFilterList customerNames() {
    return {true, QStringLiteral("客户名称："), {}, alias::customers, QStringLiteral("姓名")};
}
// The opposite of customerNames: two fixed texts, and neither table nor field.
ReportFilterList directions() {
    return {true,
            QStringLiteral("出库入库："),
            {QStringLiteral("出库"), QStringLiteral("入库")},
            {},
            {}};
}

// Column heads of the two movement reports: the item key captions, then the same.
std::vector<ReportColumn> moveColumns(QString Settings::*first, QString Settings::*second,
                                      QString Settings::*third) {
    // Three captions and nine fixed headings make twelve columns, 790 wide in total. Both movement
    // kinds of edition 2.2 share them, so a change here alters both reports.
    return {captioned(first, 50),  captioned(second, 50), captioned(third, 50),  fixed("单位", 50),
            fixed("出库数量", 70), fixed("入库数量", 70), fixed("库存数量", 70), fixed("日期", 140),
            fixed("经手人", 50),   fixed("出入库", 50),   fixed("备注", 70),     fixed("编码", 70)};
}

// Carries the same label as customerNames but takes its names from the suppliers, which suits the
// purchase report.
ReportFilterList supplierNames() {
    return {true, QStringLiteral("客户名称："), {}, alias::suppliers, QStringLiteral("供方名称")};
}

constexpr int colourGrey = 12632256; // C0C0C0

// Growth of the kinds with totals: the row and the total row under it stay inside.
constexpr int totalsGrowFrom = 17;
constexpr int totalsSecondRowAt = 18;

std::vector<ReportLayout> edition22Reports() {
    std::vector<ReportLayout> reports;
    // The layouts are brace lists in the member order of ReportLayout. Two flags swapped by
    // mistake would still compile, so compare with its declaration before changing one.
    reports.push_back(
        {ReportKind::productStock,
         QStringLiteral("成品库存统计表"),
         widthEach({captioned(&Settings::productNameCaption), captioned(&Settings::modelCaption),
                    captioned(&Settings::specCaption), fixed("单位"),
                    captioned(&Settings::stockUnitCaption), captioned(&Settings::unitCaption),
                    fixed("单价"), summed("合计")},
                   100),
         true,
         false,
         totalsGrowFrom,
         totalsSecondRowAt,
         true,
         {}});
    // No column is summed, so there is no second row position: it is 0 where the kinds with totals
    // have 18. Six columns of 133 come to 798, close to the 800 of the finished-goods stock.
    reports.push_back({ReportKind::materialStock,
                       QStringLiteral("原材料库存统计表"),
                       widthEach({captioned(&Settings::materialNameCaption),
                                  captioned(&Settings::materialSpecCaption),
                                  captioned(&Settings::materialModelCaption), fixed("单位"),
                                  fixed("数量"), fixed("备注")},
                                 133),
                       true,
                       false,
                       17,
                       0,
                       false,
                       {}});
    // The columns give no width and so carry 0. Edition 1.4 copies this layout, so a change here
    // reaches it as well.
    reports.push_back(
        {ReportKind::salesAmount,
         QStringLiteral("销货单金额统计表"),
         {fixed("销货单编号"), fixed("单据日期"), fixed("客户姓名"), fixed("联系电话"),
          fixed("单位地址"), summed("销货单总价"), fixed("经 手 人")},
         true,
         true,
         totalsGrowFrom,
         totalsSecondRowAt,
         false,
         customerNames()});
    reports.push_back({ReportKind::productMove, QStringLiteral("成品出入库库存统计表"),
                       moveColumns(&Settings::productNameCaption, &Settings::modelCaption,
                                   &Settings::specCaption),
                       true, false, 18, 0, false, directions()});
    // Differs from the finished-goods movements only in kind, title and the three captions, which
    // come from the materials.
    reports.push_back({ReportKind::materialMove, QStringLiteral("原料出入库库存统计表"),
                       moveColumns(&Settings::materialNameCaption, &Settings::materialSpecCaption,
                                   &Settings::materialModelCaption),
                       true, false, 18, 0, false, directions()});
    // Widths are mixed: seven columns ask for 60, while customer, date, amount and remark keep 0.
    reports.push_back(
        {ReportKind::salesQuantity,
         QStringLiteral("销售数量金额统计"),
         {fixed("客户名称"), fixed("日期"), captioned(&Settings::productNameCaption, 60),
          captioned(&Settings::modelCaption, 60), captioned(&Settings::specCaption, 60),
          captioned(&Settings::unitCaption, 60), captioned(&Settings::stockUnitCaption, 60),
          fixed("总数量", 60), fixed("单价", 60), summed("金额（元）"), fixed("备注")},
         true,
         true,
         totalsGrowFrom,
         totalsSecondRowAt,
         false,
         customerNames()});
    reports.push_back(
        {ReportKind::materialPurchase, QStringLiteral("原材料采购数量金额统计"),
         widthEach({fixed("客户名称"), fixed("日期"), captioned(&Settings::materialNameCaption),
                    captioned(&Settings::materialSpecCaption),
                    captioned(&Settings::materialModelCaption), fixed("单位"), fixed("数量"),
                    fixed("单价"), summed("总价")},
                   90),
         true, false, totalsGrowFrom, totalsSecondRowAt, false, supplierNames()});
    // Has two summed columns, the amount and the gross profit; the cost is shown without a total.
    // The headings are fixed texts, so captions changed in the settings do not reach this report.
    // Its filter has an empty label and lists the product colours.
    reports.push_back(
        {ReportKind::grossProfit,
         QStringLiteral("销售毛利统计"),
         widthEach({fixed("货号"), fixed("颜色"), fixed("尺码"), fixed("单位"), fixed("件数"),
                    fixed("总数量"), fixed("单价"), summed("金额（元）"), fixed("成本"),
                    summed("毛利润"), fixed("备注")},
                   80),
         true,
         true,
         totalsGrowFrom,
         totalsSecondRowAt,
         false,
         {true, QString(), {}, alias::products, QStringLiteral("产品颜色")}});
    // Belongs to the list although edition 2.2 does not offer it: edition 1.4 takes its contract
    // report from here.
    reports.push_back({ReportKind::contract,
                       QStringLiteral("销售合同统计"),
                       widthEach({fixed("公司名称"), fixed("订货时间"), fixed("交货时间"),
                                  fixed("联系电话"), fixed("合同价格")},
                                 160),
                       false,
                       false,
                       18,
                       0,
                       false,
                       {}});
    return reports;
}

// ---- edition 1.4 ----

// Every row appended from row 18 on, no totals, the row count kept: the growth of
// the 1.4 kinds but the sales amounts and the finished-goods stock.
ReportLayout plainReport(ReportKind kind, const char* text, std::vector<ReportColumn> columns,
                         ReportFilterList filter = {}) {
    return {kind,  QString::fromUtf8(text), std::move(columns), false, false, 18, 0,
            false, std::move(filter)};
}

// Gives all columns the same width, 0 unless one is passed, and none of them is summed.
std::vector<ReportColumn> fixedColumns(std::initializer_list<const char*> headers, int width = 0) {
    std::vector<ReportColumn> columns;
    for (const char* header : headers)
        columns.push_back(fixed(header, width));
    return columns;
}

// The item kinds show the same seven captions over order and purchase lines.
std::vector<ReportColumn> edition14ItemColumns() {
    return fixedColumns({"客户名称", "日期", "产品名称", "规格型号", "单位", "单价", "总价"});
}

// The kind must be in the list, because the result of the search is used without a test. Returns a
// copy, so the caller can alter it and leave the 2.2 layout as it is.
ReportLayout layoutOf(const std::vector<ReportLayout>& reports, ReportKind kind) {
    return *std::find_if(reports.begin(), reports.end(),
                         [kind](const ReportLayout& report) { return report.kind == kind; });
}

// Eight kinds; the gross profit of edition 2.2 is not among them. Their order here is also the
// order in which edition 1.4 offers them.
std::vector<ReportLayout> edition14Reports(const std::vector<ReportLayout>& edition22) {
    std::vector<ReportLayout> reports;
    ReportLayout productStock =
        plainReport(ReportKind::productStock, "成品库存统计表",
                    fixedColumns({"货号", "颜色", "尺码", "单位", "数量", "备注"}, 133));
    // The finished-goods stock is the exception among the plain reports: it sets the row count and
    // colours its stock, so both flags are switched on afterwards.
    productStock.setsRowCount = true;
    productStock.stockColours = true;
    reports.push_back(std::move(productStock));
    reports.push_back(
        plainReport(ReportKind::materialStock, "原材料库存统计表",
                    fixedColumns({"原料名称", "规格型号", "单位", "数量", "备注"}, 160)));
    // 2.2's sales amounts with their totals, on the rows the grid has, unfiltered.
    ReportLayout salesAmount = layoutOf(edition22, ReportKind::salesAmount);
    // Only the row count flag and the filter change; columns, totals and growth rows stay those of
    // edition 2.2.
    salesAmount.setsRowCount = false;
    salesAmount.filter = {};
    reports.push_back(std::move(salesAmount));
    reports.push_back(
        plainReport(ReportKind::productMove, "成品出入库库存统计表",
                    fixedColumns({"货号", "颜色", "尺码", "单位", "出库数量", "入库数量",
                                  "库存数量", "日期", "经手人", "出入库", "备注", "编码"},
                                 80)));
    reports.push_back(
        plainReport(ReportKind::materialMove, "原料出入库库存统计表",
                    fixedColumns({"原料名称", "原料型号", "单位", "出库数量", "入库数量",
                                  "剩余数量", "记录日期", "经手人", "出入库", "备注"},
                                 80)));
    reports.push_back(plainReport(ReportKind::salesQuantity, "销售数量金额统计",
                                  edition14ItemColumns(), customerNames()));
    reports.push_back(plainReport(ReportKind::materialPurchase, "原材料采购数量金额统计",
                                  edition14ItemColumns(), supplierNames()));
    // 2.2's contract report, narrowed by the customer names it offers.
    ReportLayout contract = layoutOf(edition22, ReportKind::contract);
    contract.filter = customerNames();
    reports.push_back(std::move(contract));
    return reports;
}

} // namespace

StatisticsProfile edition22StatisticsProfile() {
    StatisticsProfile profile;
    profile.reports = edition22Reports();
    for (const ReportLayout& report : profile.reports) {
        // Leaves the contract report out of the choices, so eight of the nine kinds are offered.
        // findReportLayout still finds it by its title.
        if (report.kind != ReportKind::contract)
            profile.offeredKinds << report.text;
    }
    // Both are tested, so green wins where the two reminders overlap.
    profile.stockColourBands = {
        {&Settings::productStockHigh, StockColourBand::Test::above, colourGrey},
        {&Settings::productStockLow, StockColourBand::Test::atOrBelow,
         8445952}, // green: red 0, green 224, blue 128
    };
    profile.totalLabel = QStringLiteral("合计");
    profile.itemRowsPerOrder = 12;
    profile.drillsDownStock = true;
    return profile;
}

StatisticsProfile edition14StatisticsProfile() {
    // Whatever is not replaced below keeps its 2.2 value, such as the total label and the stock
    // drill-down.
    StatisticsProfile profile = edition22StatisticsProfile();
    // The new list is complete before the assignment replaces the old one, so the layouts copied
    // from edition 2.2 are still there when they are needed.
    profile.reports = edition14Reports(profile.reports);
    // Without this the 2.2 titles would remain and most reports would be offered twice.
    profile.offeredKinds.clear();
    // No kind is skipped here, so the contract report is offered in this edition.
    for (const ReportLayout& report : profile.reports)
        profile.offeredKinds << report.text;
    profile.reportRole = roleAdministrator;
    // Replaces both 2.2 bands. The low band tests at instead of atOrBelow: with a reminder of 5, a
    // stock of 5 matches but 4 does not. Colours hold red in the lowest byte, so 255 × 65536 =
    // 16711680 is pure blue.
    profile.stockColourBands = {
        {&Settings::productStockHigh, StockColourBand::Test::above, colourGrey},
        {&Settings::productStockLow, StockColourBand::Test::at,
         16711680}, // blue: red 0, green 0, blue 255
    };
    profile.itemRowsPerOrder = 6;
    return profile;
}

// The text must equal a title exactly. The pointer leads into the current profile, so it is not
// the caller's to delete; an unknown text gives nullptr, which callers have to test for.
const ReportLayout* findReportLayout(const QString& kindText) {
    for (const ReportLayout& report : currentProfile().statistics.reports) {
        if (report.text == kindText)
            return &report;
    }
    return nullptr;
}

const ReportLayout& reportLayout(ReportKind kind) {
    for (const ReportLayout& report : currentProfile().statistics.reports) {
        if (report.kind == kind)
            return report;
    }
    // Reached when the edition lacks the kind: asking for grossProfit in edition 1.4 gives the
    // finished-goods stock layout. A caller that must know the difference has to compare the kind
    // of the result. The report list must not be empty.
    return currentProfile().statistics.reports.front();
}

} // namespace data
