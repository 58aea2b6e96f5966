#include "data/Tables.h"

#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace data {

namespace {

using platform::FieldDef;
using platform::FieldType;
using Fields = std::vector<FieldDef>;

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
    for (int i = from; i <= to; ++i) {
        fields.push_back({QString::fromUtf8(stem) + QString::number(i), FieldType::Text});
    }
}

// Fields 1–29 shared by sales orders and returns: a return keeps an order's names
// and positions, so the same readers work on both.
Fields orderHead() {
    Fields fields{number("订单编号"), text("姓名"),         text("联系电话"), text("地址"),
                  text("备用1"),      number("订单总价格"), text("订货日期"), text("经手人")};
    appendNumbered(fields, "项目", 1, 13);
    fields.insert(fields.end(), {text("单据类型"), text("订单状态"), text("单据份数")});
    appendNumbered(fields, "明细", 2, 6);
    return fields;
}

Fields orderFields() {
    Fields fields = orderHead();
    fields.insert(fields.end(), {text("增值票"), text("结算情况")});
    return fields;
}

Fields returnFields() {
    Fields fields = orderHead();
    fields.insert(fields.end(), {text("退货处理"), text("备用2")});
    return fields;
}

Fields userFields() {
    return {text("用户名"), text("密码"), text("权限")};
}

Fields contractFields() {
    Fields fields{text("甲方名称"), text("签订时间"),   text("交货时间"),
                  text("需方名称"), text("需方地址"),   text("需方电话"),
                  text("需方传真"), number("合计数量"), number("总价格")};
    appendNumbered(fields, "项目", 1, 6);
    fields.insert(fields.end(), {text("合同状态"), number("合同编号")});
    return fields;
}

Fields productFields() {
    return {text("产品颜色"), text("产品名称"), text("规格型号"), number("单件数量"), text("单位"),
            number("数量"),   text("品名"),     text("销售价格"), text("成本价格"),   text("备注")};
}

Fields customerFields() {
    return {text("姓名"),       text("联系电话"),    text("地址"),
            number("账款数额"), integer("订单数量"), text("最近日期")};
}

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

Fields purchaseFields() {
    Fields fields{number("采购单编号"), text("单据日期"), text("到货日期"), text("需方名称"),
                  text("供方名称"),     text("供方地址"), text("供方电话"), text("供方传真"),
                  text("经手人"),       text("备注")};
    appendNumbered(fields, "产品", 1, 12);
    fields.insert(fields.end(), {number("合计"), text("状态"), text("采购物品"), text("单据份数"),
                                 text("结算情况")});
    return fields;
}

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

Fields materialFields() {
    return {text("原料名称"), text("规格型号"), text("颜色"),
            text("单位"),     number("数量"),   text("备注")};
}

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
const OpenFailure payablesFailed{"应付数据库连接失败，请重新连接", platform::boxPlain,
                                 systemCaption};
const OpenFailure purchasesFailed{"采购数据库连接失败，请重新连接", platform::boxPlain,
                                  systemCaption};

TableLayout layout(const char* file, const QString& alias, Fields fields,
                   const OpenFailure& failure, bool withPassword = false) {
    return TableLayout{QString::fromUtf8(file),
                       alias,
                       std::move(fields),
                       withPassword,
                       QString::fromUtf8(failure.text),
                       failure.flags,
                       QString::fromUtf8(failure.caption)};
}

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
    const OpenFailure none{"", platform::boxPlain, ""};
    return {layout("ktdan", QString(), returnFields(), none),
            layout("wruku", QString(), stockMoveFields(), none)};
}

} // namespace

const std::vector<TableLayout>& edition22Tables() {
    static const std::vector<TableLayout> tables = makeEdition22Tables();
    return tables;
}

const std::vector<TableLayout>& unopenedTableLayouts() {
    static const std::vector<TableLayout> tables = makeUnopenedTables();
    return tables;
}

const TableLayout* findTableLayout(const QString& alias) {
    for (const TableLayout& table : edition22Tables()) {
        if (table.alias == alias) {
            return &table;
        }
    }
    return nullptr;
}

QStringList backupFileNames() {
    static const QStringList files{"lan",   "ddan",     "tdan",   "ktdan",    "cping",
                                   "kehu",  "gongying", "caigou", "tuigou",   "shouk",
                                   "fuk",   "kujilu",   "yuanku", "yuanjilu", "dhdan",
                                   "wruku", "zhangmu",  "zmyuer", "shezhi"};
    QStringList names;
    for (const QString& file : files) {
        names << file + QStringLiteral(".edb");
    }
    return names;
}

QStringList unopenedTableFiles() {
    QStringList files;
    for (const TableLayout& table : unopenedTableLayouts()) {
        files << table.file;
    }
    return files;
}

QString tablePath(const QString& file) {
    const QString runDirectory =
        program().runDirectory.isEmpty() ? platform::getRunDirectory() : program().runDirectory;
    return runDirectory + QStringLiteral("/sover/") + file + QStringLiteral(".edb");
}

QStringList fieldNames(const TableLayout& layout) {
    QStringList names;
    for (const FieldDef& field : layout.fields) {
        names << field.name;
    }
    return names;
}

} // namespace data
