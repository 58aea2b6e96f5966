// Edition 1.4 as data: no settings table, the older table layouts, one paper, its
// roles, toolbar, backup and texts. What it shares with 2.2 is taken from 2.2's
// profile, so a change there reaches both.

#include "data/OlderEditionTables.h"
#include "data/Program.h"

#include <algorithm>

namespace data {

namespace {

using platform::FieldDef;
using platform::FieldType;

TableLayout& tableOf(std::vector<TableLayout>& tables, const QString& alias) {
    return *std::find_if(tables.begin(), tables.end(),
                         [&alias](const TableLayout& table) { return table.alias == alias; });
}

// Leaves the named fields out of the layout; routines of other editions may still
// name them.
void leaveOut(TableLayout& table, const QStringList& names) {
    std::erase_if(table.fields,
                  [&names](const FieldDef& field) { return names.contains(field.name); });
    table.optionalFields << names;
}

// 明细1 takes the place of 单据份数, so 明细1 … 明细6 are fields 24 to 29.
void keepSpareTextsInPlaceOfPaper(TableLayout& table) {
    const QString paper = QStringLiteral("单据份数");
    auto field = std::find_if(table.fields.begin(), table.fields.end(),
                              [&paper](const FieldDef& f) { return f.name == paper; });
    *field = {QStringLiteral("明细1"), FieldType::Text};
    table.optionalFields << paper;
}

QStringList numbered(const char* stem, int from, int to) {
    QStringList names;
    for (int i = from; i <= to; ++i) {
        names << QString::fromUtf8(stem) + QString::number(i);
    }
    return names;
}

// Captions for shoes, one paper, prices from earlier sales, the warning below 20
// pieces, negative stock allowed, the stock report's reminders and no texts under
// the goods.
Settings edition14FixedSettings() {
    Settings s;
    s.paperLayout = paperThirds;
    s.priceMode = priceFromSales;
    s.productNameCaption = QStringLiteral("货号");
    s.modelCaption = QStringLiteral("颜色");
    s.specCaption = QStringLiteral("尺码");
    s.unitCaption = QStringLiteral("单件数量");
    s.stockUnitCaption = QStringLiteral("件数");
    s.lowStockThreshold = QStringLiteral("20");
    s.salesPriceDecimals = 2;
    s.salesAmountDecimals = 2;
    s.purchaseQuantityDecimals = 4;
    s.purchasePriceDecimals = 2;
    s.purchaseAmountDecimals = 2;
    s.allowNegativeStock = true;
    // The stock report's colours: grey above 100 pieces, blue at none.
    s.productStockHigh = 100;
    s.productStockLow = 0;
    return s;
}

// A settled or voided order is neither voided nor settled again, a settled or
// checked one not checked again, an invoiced one neither invoiced nor voided; a
// voided order may still be checked off and invoiced.
std::vector<OrderStateRule> edition14OrderStateRules() {
    using enum OrderAction;
    return {
        {OrderStateField::settlement, settlementSettled, {voidOrder, settleOrder, markChecked}},
        {OrderStateField::settlement, settlementChecked, {markChecked}},
        {OrderStateField::orderState, stateVoided, {voidOrder, settleOrder}},
        {OrderStateField::vatInvoice, vatIssued, {markVatInvoiced, voidOrder}},
    };
}

std::vector<RoleRule> edition14Roles() {
    const QString funds = QStringLiteral("资金转换");
    const QString ledger = QStringLiteral("资金查询");
    return {
        {QStringLiteral("管理员"), roleAdministrator, true, {}},
        {QStringLiteral("业务员"), roleSales, true, {funds, ledger}},
        {QStringLiteral("库房管理"),
         roleStore,
         true,
         {QStringLiteral("销售合同"), action::salesSlip, action::orderQuery,
          QStringLiteral("收款单"), QStringLiteral("付款单")}},
    };
}

std::vector<ToolbarButton> edition14MainToolbar() {
    std::vector<ToolbarButton> buttons;
    // Each button runs the action of its own caption.
    for (const char* caption :
         {"销售合同", "销售单", "单据查询", "收款单", "付款单", "资金转换", "资金查询", "原料采购",
          "原料管理", "成品入库", "库房查询", "统计表", "系统设置", "退出系统"}) {
        buttons.push_back({QString::fromUtf8(caption), QString::fromUtf8(caption)});
    }
    return buttons;
}

// One paper: six item rows and the total row, printed through 订单打印.grd; the
// order detail's grid at a fixed place under its boxes.
ItemGridGeometry edition14ItemGrid(ItemGridGeometry grid) {
    grid.detailWindowWidth = 826;
    grid.detailGridRect = QRect(4, 173, 807, 202);
    constexpr int firstItemPrintRow = 4;
    grid.paperLayouts = {{paperThirds, QString(), 6, 7, 442, 202, 413, 202,
                          QStringLiteral("订单打印.grd"), firstItemPrintRow}};
    return grid;
}

EditionTexts edition14Texts(EditionTexts texts) {
    texts.programName = QStringLiteral("manager-1.4");
    texts.loginTitle = QStringLiteral("Zoven管理系统鞋业1.4");
    texts.loginGreeting = QStringLiteral("欢迎使用Quarn管理系统");
    texts.mainWindowTitle = QStringLiteral("QuarnZoven管理系统");
    return texts;
}

PieceDetailGeometry edition14PieceDetail() {
    return {
        QSize(243, 497),
        QRect(8, 8, 216, 449),
        {{QStringLiteral("记录"), 50}, {QStringLiteral("编号"), 50}, {QStringLiteral("重量"), 95}},
        32};
}

EditionProfile makeEdition14Profile() {
    EditionProfile profile = edition22Profile();
    profile.edition = QStringLiteral("1.4");
    profile.settingsTable = false;
    profile.fixedSettings = edition14FixedSettings();
    profile.companyName = QStringLiteral("Zoven鞋业有限公司");
    std::erase_if(profile.tables,
                  [](const TableLayout& table) { return table.alias == alias::settings; });
    useOlderTableLayouts(profile.tables);
    profile.orderLayout = olderOrderLayout();
    profile.roles = edition14Roles();
    profile.mainToolbar = edition14MainToolbar();
    // Every table file but the settings, in 2.2's order; only after a stored sale.
    profile.backupFolder = QStringLiteral("h:\\sover");
    profile.backupFiles.removeAll(QStringLiteral("shezhi"));
    profile.backupOnExit = false;
    profile.itemGrid = edition14ItemGrid(profile.itemGrid);
    profile.pieceDetail = edition14PieceDetail();
    profile.contractGrid = olderContractGrid();
    profile.contractPrint = olderContractPrintMap();
    profile.purchase = edition14PurchaseProfile();
    profile.printMaps = edition14PrintCellMaps(profile.printMaps);
    profile.returns = edition14ReturnProfile(profile.returns);
    profile.texts = edition14Texts(profile.texts);
    profile.statistics = edition14StatisticsProfile();
    useOlderStockEntry(profile.stock);
    profile.stock = edition14StockViews(profile.stock);
    return profile;
}

} // namespace

void useOlderTableLayouts(std::vector<TableLayout>& tables) {
    tableOf(tables, alias::customers).fields.push_back({QStringLiteral("传真"), FieldType::Text});
    keepSpareTextsInPlaceOfPaper(tableOf(tables, alias::orders));
    keepSpareTextsInPlaceOfPaper(tableOf(tables, alias::returns));
    leaveOut(tableOf(tables, alias::products),
             {QStringLiteral("销售价格"), QStringLiteral("成本价格")});
    leaveOut(tableOf(tables, alias::materials), {QStringLiteral("颜色")});
    leaveOut(tableOf(tables, alias::materialMoves), {QStringLiteral("颜色")});
    leaveOut(tableOf(tables, alias::purchases),
             numbered("产品", 7, 12) << QStringLiteral("单据份数") << QStringLiteral("结算情况"));
}

void leaveOutFields(TableLayout& table, const QStringList& names) {
    leaveOut(table, names);
}

OrderLayout olderOrderLayout() {
    OrderLayout layout = edition22Profile().orderLayout;
    layout.itemFieldCount = 11;
    layout.discountField = QStringLiteral("项目12");
    layout.spareTextFields = QStringList{QStringLiteral("项目13")} << numbered("明细", 1, 6);
    layout.pieceDetailFields = numbered("明细", 1, 6);
    layout.recallItemFields = 10;
    layout.storesCostPrice = false;
    layout.stateRules = edition14OrderStateRules();
    layout.voidMovement = {QStringLiteral("入库"), QStringLiteral("退货入库")};
    return layout;
}

const EditionProfile& edition14Profile() {
    static const EditionProfile profile = makeEdition14Profile();
    return profile;
}

} // namespace data
