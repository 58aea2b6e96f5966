#include "data/AccountsProfile.h"

#include "data/Tables.h"
#include "platform/ItemGridControl.h"

namespace data {

namespace {

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

LedgerColumn column(const char* header, const char* field, LedgerCell cell, int alignment = 0) {
    return {utf8(header), utf8(field), cell, 0, false, -1, alignment};
}

// Widths, number kinds and decimals of the column, as the kind's layout sets them.
LedgerColumn shaped(LedgerColumn column, int width, bool isNumber, int decimals = -1) {
    column.width = width;
    column.isNumber = isNumber;
    column.decimals = decimals;
    return column;
}

constexpr int right = platform::alignRight;
constexpr int centre = platform::alignCentre;

LedgerKind receivables() {
    LedgerKind kind{utf8("应收账款"),
                    alias::receivables,
                    utf8("单据日期"),
                    utf8("客户名称"),
                    alias::customers,
                    utf8("姓名"),
                    {},
                    true,
                    utf8("状态"),
                    utf8("已作废"),
                    6};
    kind.columns = {
        column("单据日期", "单据日期", LedgerCell::text),
        column("单据编号", "收款单编号", LedgerCell::number),
        shaped(column("摘    要", "摘要", LedgerCell::text), 150, false),
        shaped(column("借    方", "订单金额", LedgerCell::number, right), 0, true),
        shaped(column("贷    方", "收款金额", LedgerCell::number, right), 0, true),
        shaped(column("借或贷", "借或贷", LedgerCell::text, centre), 50, false),
        shaped(column("余    额", "账户余额", LedgerCell::absoluteValue, right), 0, true),
        column("优惠金额", "优惠金额", LedgerCell::number, right),
    };
    return kind;
}

LedgerKind payables() {
    LedgerKind kind = receivables();
    kind.name = utf8("应付账款");
    kind.table = alias::payables;
    kind.nameField = utf8("供方名称");
    kind.nameTable = alias::suppliers;
    kind.nameListField = utf8("供方名称");
    kind.greyWord = utf8("已入库");
    kind.columns[1].field = utf8("付款单编号");
    kind.columns[3].field = utf8("采购金额");
    kind.columns[4].field = utf8("付款金额");
    // A payable row has no discount: the column keeps its header only.
    kind.columns[7] = column("优惠金额", "", LedgerCell::text);
    return kind;
}

LedgerKind journal() {
    LedgerKind kind{utf8("现金银行日记账"),
                    alias::journal,
                    utf8("单据日期"),
                    utf8("账户名称"),
                    alias::accountBalances,
                    utf8("账户名称"),
                    {},
                    false,
                    {},
                    {},
                    6};
    kind.columns = {
        column("账户名称", "账户名称", LedgerCell::text),
        column("单据日期", "单据日期", LedgerCell::text),
        column("单据编号", "单据编号", LedgerCell::storedNumber),
        column("摘要", "摘要", LedgerCell::text),
        shaped(column("借    方", "收入款项", LedgerCell::number), 0, true, 2),
        shaped(column("贷    方", "支出款项", LedgerCell::number), 0, true, 2),
        column("借或贷", "借或贷", LedgerCell::text),
        shaped(column("余    额", "余额", LedgerCell::number), 0, true, 2),
    };
    return kind;
}

} // namespace

AccountsProfile edition22AccountsProfile() {
    AccountsProfile profile;
    profile.receiptCounterFile = utf8("time.txt");
    profile.paymentCounterFile = utf8("ftime.txt");
    profile.ledgerKinds = {receivables(), payables(), journal()};
    profile.debtorList = {{utf8("客户名称"), utf8("联系电话"), utf8("地址"), utf8("欠款数额")},
                          200,
                          2,
                          utf8("欠款单.grd")};
    return profile;
}

} // namespace data
