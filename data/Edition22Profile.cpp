// Edition 2.2 as data: its tables with their field lists, the order layout, roles,
// main toolbar, backup, grid geometry, templates and texts.

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "platform/Amounts.h"
#include "platform/Dialogs.h"

namespace data {

namespace {

using platform::FieldDef;
using platform::FieldType;
using Fields = std::vector<FieldDef>;

// Short makers for the field tables below. The names are Chinese literals read as UTF-8, so this
// source must stay saved in that encoding. A field's place in its list is its position in the
// table.
FieldDef text(const char* name) {
    return {QString::fromUtf8(name), FieldType::Text};
}
FieldDef number(const char* name) {
    return {QString::fromUtf8(name), FieldType::Double};
}
FieldDef integer(const char* name) {
    return {QString::fromUtf8(name), FieldType::Integer};
}

// Numbered text fields such as 项目1 … 项目12.
void appendNumbered(Fields& fields, const char* stem, int from, int to) {
    // Both bounds are included, so 1 to 13 adds thirteen fields, and a from above to adds none.
    for (int i = from; i <= to; ++i) {
        fields.push_back({QString::fromUtf8(stem) + QString::number(i), FieldType::Text});
    }
}

// Fields 1–29 shared by sales orders and returns: a return keeps an order's names
// and positions, so the same readers work on both.
Fields orderHead() {
    // Fields 1 to 8. The order number is a Double field like the other document numbers; a double
    // holds whole numbers exactly up to 2^53.
    Fields fields{number("订单编号"), text("姓名"),         text("联系电话"), text("地址"),
                  text("备用1"),      number("订单总价格"), text("订货日期"), text("经手人")};
    // Fields 9 to 21. The first twelve can hold item rows, while 项目13 serves as the discount field
    // in the order layout below.
    appendNumbered(fields, "项目", 1, 13);
    // Fields 22 to 24, so 订单状态 lands on 23, the value of statePosition. Edition 1.4 swaps 单据份数 for
    // 明细1 in place, which keeps 24 and every later position unchanged.
    fields.insert(fields.end(), {text("单据类型"), text("订单状态"), text("单据份数")});
    appendNumbered(fields, "明细", 2, 6);
    return fields;
}

// The 29 shared fields come first, so 增值票 is field 30 and 结算情况 field 31. The order layout
// addresses both by these numbers, so a field inserted before them would make vatPosition and
// settlementPosition point at the wrong data.
Fields orderFields() {
    Fields fields = orderHead();
    fields.insert(fields.end(), {text("增值票"), text("结算情况")});
    return fields;
}

// Fields 30 and 31 exist here too but mean something else: 退货处理 and 备用2 stand where an order has
// its VAT and settlement states. Code shared by both tables must therefore stop at field 29 when
// it goes by position.
Fields returnFields() {
    Fields fields = orderHead();
    fields.insert(fields.end(), {text("退货处理"), text("备用2")});
    return fields;
}

Fields userFields() {
    return {text("用户名"), text("密码"), text("权限")};
}

// Unlike the other documents, a contract carries its number last: nine head fields, 项目1 … 项目6 as
// fields 10 to 15, then 合同状态 at 16 and 合同编号 at 17.
Fields contractFields() {
    Fields fields{text("甲方名称"), text("签订时间"),   text("交货时间"),
                  text("需方名称"), text("需方地址"),   text("需方电话"),
                  text("需方传真"), number("合计数量"), number("总价格")};
    appendNumbered(fields, "项目", 1, 6);
    fields.insert(fields.end(), {text("合同状态"), number("合同编号")});
    return fields;
}

// The two prices are text while the quantities are numbers. Editions that leave fields out shift
// what follows: 备注 is field 10 here, field 8 in 1.4 without the two prices, and field 7 in 1.2,
// which drops 品名 as well.
Fields productFields() {
    return {text("产品颜色"), text("产品名称"), text("规格型号"), number("单件数量"), text("单位"),
            number("数量"),   text("品名"),     text("销售价格"), text("成本价格"),   text("备注")};
}

// Older editions append 传真 as field 7, after these six, so the positions here hold in every
// edition. A field added to this list would push 传真 further back there.
Fields customerFields() {
    return {text("姓名"),       text("联系电话"),    text("地址"),
            number("账款数额"), integer("订单数量"), text("最近日期")};
}

// The amount is 账款数量 here but 账款数额 for customers; the two names differ in the last character and
// can't be swapped in look-ups by name.
Fields supplierFields() {
    return {text("供方名称"), text("供方地址"), text("供方电话"), text("供方传真"),
            number("账款数量")};
}

Fields payableFields() {
    return {number("付款单编号"), text("单据日期"),   text("到货日期"),   text("供方名称"),
            text("供方地址"),     text("供方电话"),   text("供方传真"),   text("经手人"),
            text("付款方式"),     number("付款金额"), number("采购金额"), number("账户余额"),
            text("摘要"),         text("借或贷"),     text("状态")};
}

// Ten head fields, 产品1 … 产品12 as fields 11 to 22, then five more, 27 in all. Edition 1.4 removes
// 产品7 … 产品12, 单据份数 and 结算情况 from the purchases, leaving 19 fields with 合计 moved from 23 to 17.
Fields purchaseFields() {
    Fields fields{number("采购单编号"), text("单据日期"), text("到货日期"), text("需方名称"),
                  text("供方名称"),     text("供方地址"), text("供方电话"), text("供方传真"),
                  text("经手人"),       text("备注")};
    appendNumbered(fields, "产品", 1, 12);
    fields.insert(fields.end(), {number("合计"), text("状态"), text("采购物品"), text("单据份数"),
                                 text("结算情况")});
    return fields;
}

// The customer's name is 客户名称 here, not 姓名 as in the customer and order tables.
Fields receivableFields() {
    return {number("收款单编号"), text("单据日期"),   text("客户名称"),   text("联系电话"),
            text("单位名称"),     text("经手人"),     text("收款方式"),   number("收款金额"),
            number("优惠金额"),   number("订单金额"), number("账户余额"), text("摘要"),
            text("借或贷"),       text("状态")};
}

Fields stockMoveFields() {
    return {text("产品颜色"), text("产品名称"),   text("规格型号"),   number("单件数量"),
            text("单位"),     number("出库数量"), number("入库数量"), number("库存"),
            text("日期"),     text("经手人"),     text("出入库"),     text("备注")};
}

// Edition 1.4 leaves 颜色 out, so 单位 moves from field 4 to 3 and 数量 from 5 to 4.
Fields materialFields() {
    return {text("原料名称"), text("规格型号"), text("颜色"),
            text("单位"),     number("数量"),   text("备注")};
}

// The model is called 原料型号 here but 规格型号 in the material table. 颜色 is left out in 1.4 as well,
// which moves each field after it up by one.
Fields materialMoveFields() {
    return {text("原料名称"),   text("原料型号"),   text("颜色"),       text("单位"),
            number("出库数量"), number("入库数量"), number("剩余数量"), text("记录日期"),
            text("经手人"),     text("出入库"),     text("备注")};
}

Fields journalFields() {
    return {text("账户名称"),   text("单据日期"),   number("单据编号"), text("摘要"),
            number("收入款项"), number("支出款项"), text("借或贷"),     number("余额")};
}

Fields accountBalanceFields() {
    return {text("账户名称"), number("账户余额")};
}

// What start-up says when a table will not open: the login-window texts, or the
// plain connection texts.
struct OpenFailure {
    const char* text;
    int flags;
    const char* caption;
};
constexpr const char* loginCaption = "登陆窗口提示您";
constexpr const char* systemCaption = "Quarn自动开发客户系统";
const OpenFailure loadFailed{"数据加载失败", platform::boxWarning, loginCaption};
// Despite its name this is not for payables alone: the stock movements, materials, material
// movements, journal and account balances use it too, so a new wording here shows for six tables.
const OpenFailure payablesFailed{"应付数据库连接失败，请重新连接", platform::boxPlain,
                                 systemCaption};
const OpenFailure purchasesFailed{"采购数据库连接失败，请重新连接", platform::boxPlain,
                                  systemCaption};

// Copies the failure's texts into the layout, so a temporary OpenFailure in the call is enough.
// The braces fill TableLayout by position and must follow the order of its members.
TableLayout layout(const char* file, const QString& alias, Fields fields,
                   const OpenFailure& failure, bool withPassword = false) {
    return TableLayout{QString::fromUtf8(file),
                       alias,
                       std::move(fields),
                       withPassword,
                       QString::fromUtf8(failure.text),
                       failure.flags,
                       QString::fromUtf8(failure.caption),
                       {}};
}

// Older editions start from a copy of this list and find tables by alias without a check for a
// missing one, so an alias they adjust must stay here. They trim 采购 fields only in the purchases
// table; tuigou keeps the full purchase layout.
std::vector<TableLayout> makeEdition22Tables() {
    return {
        layout("shezhi", alias::settings, settingsFields(),
               {"设置读入失败！，请重新连接", platform::boxPlain, systemCaption}),
        layout("lan", alias::users, userFields(), loadFailed, true),
        layout("ddan", alias::orders, orderFields(), loadFailed),
        layout("dhdan", alias::contracts, contractFields(),
               {"订货单数据加载失败", platform::boxWarning, loginCaption}),
        layout("tdan", alias::returns, returnFields(), loadFailed),
        layout("cping", alias::products, productFields(), loadFailed),
        layout("kehu", alias::customers, customerFields(), loadFailed),
        layout("gongying", alias::suppliers, supplierFields(),
               {"供应商数据库连接失败，请重新连接", platform::boxPlain, systemCaption}),
        layout("fuk", alias::payables, payableFields(), payablesFailed),
        layout("caigou", alias::purchases, purchaseFields(), purchasesFailed),
        // Nothing uses purchase returns; the file keeps the purchase layout.
        layout("tuigou", alias::purchaseReturns, purchaseFields(), purchasesFailed),
        layout("shouk", alias::receivables, receivableFields(),
               {"应收数据库连接失败，请重新连接", platform::boxPlain, systemCaption}),
        layout("kujilu", alias::stockMoves, stockMoveFields(), payablesFailed),
        layout("yuanku", alias::materials, materialFields(), payablesFailed),
        layout("yuanjilu", alias::materialMoves, materialMoveFields(), payablesFailed),
        layout("zhangmu", alias::journal, journalFields(), payablesFailed),
        layout("zmyuer", alias::accountBalances, accountBalanceFields(), payablesFailed),
    };
}

// ktdan and wruku are never opened, only backed up; an installation still makes
// them so the backup finds every file. Their contents were never defined, so they
// take the nearest layouts: ktdan that of a return, wruku that of a stock movement.
std::vector<TableLayout> makeUnopenedTables() {
    // These layouts call the same field functions as tdan and kujilu, so a field added for returns
    // or stock movements also changes the files made here.
    const OpenFailure none{"", platform::boxPlain, ""};
    return {layout("ktdan", QString(), returnFields(), none),
            layout("wruku", QString(), stockMoveFields(), none)};
}

// A settled or voided order is done with: it is neither voided, settled nor checked
// off again; a VAT-invoiced one is not voided.
std::vector<OrderStateRule> edition22OrderStateRules() {
    using enum OrderAction;
    // Each rule names a field, a state of it and the actions refused in that state. A checked
    // order can't be checked again, but this rule leaves voiding and settling open; an invoiced
    // order may still be settled, and a voided one still be marked as invoiced.
    return {
        {OrderStateField::settlement, settlementSettled, {voidOrder, settleOrder, markChecked}},
        {OrderStateField::settlement, settlementChecked, {markChecked}},
        {OrderStateField::orderState, stateVoided, {voidOrder, settleOrder, markChecked}},
        {OrderStateField::vatInvoice, vatIssued, {markVatInvoiced, voidOrder, markChecked}},
    };
}

// Positions count from 1 and must agree with orderFields. Edition 1.4 copies this layout and
// overrides parts of it, but keeps totalField and the three positions, so a change to those
// reaches the older editions.
OrderLayout edition22OrderLayout() {
    OrderLayout layout;
    // Item rows use 项目1 … 项目12 and the discount sits right behind them in 项目13. The two move
    // together: 1.4 has 11 item fields and its discount in 项目12.
    layout.itemFieldCount = 12;
    layout.totalField = QStringLiteral("订单总价格");
    layout.discountField = QStringLiteral("项目13");
    layout.statePosition = 23;
    layout.vatPosition = 30;
    layout.settlementPosition = 31;
    layout.spareTextFields = {QStringLiteral("明细2"), QStringLiteral("明细3"),
                              QStringLiteral("明细4"), QStringLiteral("明细5"),
                              QStringLiteral("明细6")};
    layout.recallItemFields = 12;
    layout.storesCostPrice = true;
    layout.stateRules = edition22OrderStateRules();
    layout.voidMovement = {QStringLiteral("入库"), QStringLiteral("作废单入库")};
    return layout;
}

// Edition 1.4 replaces the whole list, and the toolbar below as well, so a change to either stays
// within 2.2.
std::vector<RoleRule> edition22Roles() {
    return {
        {QStringLiteral("管理员"), roleAdministrator, true, {}},
        {QStringLiteral("销售员（会计）"),
         roleSales,
         true,
         {QStringLiteral("资金转换"), QStringLiteral("资金查询")}},
        {QStringLiteral("库房管理"),
         roleStore,
         false,
         {action::salesSlip, action::orderQuery, QStringLiteral("收款单"),
          QStringLiteral("付款单")}},
    };
}

std::vector<ToolbarButton> edition22MainToolbar() {
    std::vector<ToolbarButton> buttons;
    // Each button runs the action of its own caption.
    for (const char* caption :
         {"销售单", "单据查询", "收款单", "付款单", "资金转换", "资金查询", "原料采购", "原料管理",
          "成品入库", "库房查询", "统计表", "系统设置", "退出系统"}) {
        buttons.push_back({QString::fromUtf8(caption), QString::fromUtf8(caption)});
    }
    return buttons;
}

// The 17 opened tables plus ktdan and wruku, 19 files by their base names. A table added above
// needs its file name here too to be backed up. Edition 1.4 takes this list over without shezhi.
QStringList edition22BackupFiles() {
    return {"lan",    "ddan",   "tdan",    "ktdan",  "cping",  "kehu",   "gongying",
            "caigou", "tuigou", "shouk",   "fuk",    "kujilu", "yuanku", "yuanjilu",
            "dhdan",  "wruku",  "zhangmu", "zmyuer", "shezhi"};
}

ItemGridGeometry edition22ItemGrid() {
    ItemGridGeometry grid;
    // Nine columns, of which four get fixed headers here; the other five are left for captions set
    // elsewhere. Edition 1.4 keeps these column settings and replaces only the detail geometry and
    // the papers.
    grid.columns = 9;
    grid.columnWidths = {100, 100, 100, 60, 60, 100, 60};
    grid.fixedHeaders = {QStringLiteral("总数量"), QStringLiteral("单价"),
                         QStringLiteral("金额（元）"), QStringLiteral("备注")};
    grid.totalCaption = QStringLiteral("合计金额（大写）");
    grid.centredItemColumns = {0, 4};
    grid.totalRowLists = false;
    grid.slipWindowWidth = 832;
    grid.detailWindowWidth = 860;
    constexpr int firstItemPrintRow = 4;
    // After the caption come item rows, stored rows, then window and grid height of the slip and
    // of the order detail. Thirds store six goods rows and the total row, 7 in all; halves store
    // 12 rows, which fills the 12 item fields, so a larger paper would run into the discount in
    // 项目13.
    grid.paperLayouts = {
        {paperThirds, QStringLiteral("三等份"), 6, 7, 442, 202, 412, 202,
         QStringLiteral("三等分销货单.grd"), firstItemPrintRow},
        {paperHalves, QStringLiteral("二等份"), 12, 12, 570, 331, 540, 331,
         QStringLiteral("二等分销货单.grd"), firstItemPrintRow},
    };
    return grid;
}

EditionTexts edition22Texts() {
    const QString reminder = QStringLiteral("Quarn自动化软件提醒");
    const QString system = QStringLiteral("Quarn自动化系统");
    const QString systemReminder = QStringLiteral("Quarn自动化系统提醒");
    const auto box = [](const char* text, int flags, const QString& caption) {
        return platform::Message{QString::fromUtf8(text), flags, caption};
    };
    EditionTexts texts;
    texts.programName = QStringLiteral("manager-2.2");
    texts.loginTitle = QStringLiteral("Zoven管理系统鞋业2.2");
    texts.loginGreeting = QStringLiteral("欢迎使用Quarn管理系统");
    texts.mainWindowTitle = QStringLiteral("QuarnZoven管理系统");
    texts.mainWindowSize = QSize(976, 721);
    // The keys are looked up by name. Edition 1.2 copies settleDone and settleFailed over the two
    // check-off messages with at(), so both keys must stay in this map.
    texts.messages = {
        {QStringLiteral("saleSaved"), box("订单数据保存成功", platform::boxQuestion, reminder)},
        {QStringLiteral("numberRefused"),
         {QStringLiteral("请输入数字，数量和金额不能超过%1")
              .arg(QString::number(platform::maxAmount, 'f', 0)),
          platform::boxWarning, reminder}},
        {QStringLiteral("customerWrite"),
         box("数据存储中出现错误，请重新存储", platform::boxWarning, reminder)},
        {QStringLiteral("customerAdd"),
         box("数据添加中出现错误，请重新添加", platform::boxWarning, reminder)},
        {QStringLiteral("receivableAdd"),
         box("数据记录中出现错误，请重新添加", platform::boxWarning, reminder)},
        {QStringLiteral("stockOut"), box("成品出库出错！", platform::boxQuestion, system)},
        {QStringLiteral("orderAdd"),
         box("订单数据保存失败，请重新保存", platform::boxWarning, reminder)},
        {QStringLiteral("vatDone"),
         box("开增值税票记录成功", platform::boxQuestion, systemReminder)},
        {QStringLiteral("vatFailed"),
         box("开增值税票记录失败", platform::boxQuestion, systemReminder)},
        {QStringLiteral("checkDone"), box("核算记录成功", platform::boxQuestion, systemReminder)},
        {QStringLiteral("checkFailed"), box("核算记录失败", platform::boxQuestion, systemReminder)},
        {QStringLiteral("settleDone"), box("结算记录成功", platform::boxQuestion, systemReminder)},
        {QStringLiteral("settleFailed"),
         box("结算记录失败", platform::boxQuestion, systemReminder)},
        {QStringLiteral("voidDone"), box("订单作废成功", platform::boxPlain, systemReminder)},
        {QStringLiteral("voidFailed"), box("作废订单出错！", platform::boxQuestion, system)},
        {QStringLiteral("orderMissing"),
         box("未找到该订单，请重新查询", platform::boxWarning, systemReminder)},
        {QStringLiteral("notAllowed"),
         box("该订单的当前状态不允许此操作，请重新查询", platform::boxWarning, systemReminder)},
        {QStringLiteral("customerMissing"),
         box("未找到该订单的客户（客户名称和联系电话），未作任何更改", platform::boxWarning,
             systemReminder)},
    };
    return texts;
}

} // namespace

// Builds a fresh profile on each call. Edition 1.4 starts from a copy of the finished 2.2 profile
// and 1.2 from 1.4's, so a value set here carries through to both unless one of them overrides it.
EditionProfile makeEdition22Profile() {
    EditionProfile profile;
    profile.edition = QStringLiteral("2.2");
    profile.settingsTable = true;
    profile.tables = makeEdition22Tables();
    profile.unopenedTables = makeUnopenedTables();
    profile.orderLayout = edition22OrderLayout();
    profile.roles = edition22Roles();
    profile.mainToolbar = edition22MainToolbar();
    profile.backupFolder = QStringLiteral("d:\\sover");
    profile.backupFiles = edition22BackupFiles();
    profile.backupOnExit = true;
    profile.itemGrid = edition22ItemGrid();
    profile.texts = edition22Texts();
    profile.returns = edition22ReturnProfile();
    profile.purchase = edition22PurchaseProfile();
    // Reads the grid columns of the purchase profile, so it must come after profile.purchase is
    // set; earlier it would build the print cells from empty defaults.
    profile.printMaps = edition22PrintCellMaps(profile.purchase.gridColumns);
    profile.stock = edition22StockProfile();
    profile.statistics = edition22StatisticsProfile();
    return profile;
}

} // namespace data
