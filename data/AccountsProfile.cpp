/*
 * Builds the accounts profile as plain data: one helper makes a column, another adds its geometry,
 * and three builders assemble the ledger kinds from them. The profile function then joins those
 * kinds with the two slip counters and the debtor list. Nothing here touches a table or a file;
 * aliases and file names are only stored for the code that receives the profile.
 */
#include "data/AccountsProfile.h"

#include "data/Tables.h"
#include "platform/ItemGridControl.h"

namespace data {

namespace {

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

LedgerColumn column(const char* header, const char* field, int alignment = 0) {
    // The fixed values are the defaults a plain column keeps: width 0, no number column, decimals
    // -1.
    return {utf8(header), utf8(field), 0, false, -1, alignment};
}

// Widths, number kinds and decimals of the column, as the kind's layout sets them.
LedgerColumn shaped(LedgerColumn column, int width, bool isNumber, int decimals = -1) {
    // The column arrives by value, so the changes stay in this copy, and header, field and
    // alignment pass through untouched.
    column.width = width;
    column.isNumber = isNumber;
    column.decimals = decimals;
    return column;
}

constexpr int right = platform::alignRight;
constexpr int centre = platform::alignCentre;

LedgerKind receivables() {
    LedgerKind kind{
        utf8("应收账款"), alias::receivables, utf8("单据日期"), {}, true, utf8("已作废"), 6};
    kind.columns = {
        column("单据日期", "单据日期"),
        column("单据编号", "收款单编号"),
        shaped(column("摘    要", "摘要"), 150, false),
        shaped(column("借    方", "订单金额", right), 0, true),
        shaped(column("贷    方", "收款金额", right), 0, true),
        shaped(column("借或贷", "借或贷", centre), 50, false),
        shaped(column("余    额", "账户余额", right), 0, true),
        column("优惠金额", "优惠金额", right),
    };
    return kind;
}

LedgerKind payables() {
    // Starts from a full copy of the receivables and patches what differs. The patches go by index
    // from 0, so inserting or moving a column in receivables() shifts them onto the wrong ones: 1
    // is the slip number, 3 the debit, 4 the credit, 7 the discount. Header centring, date field,
    // widths and the balance column carry over.
    LedgerKind kind = receivables();
    kind.name = utf8("应付账款");
    kind.table = alias::payables;
    kind.greyWord = utf8("已入库");
    kind.columns[1].field = utf8("付款单编号");
    kind.columns[3].field = utf8("采购金额");
    kind.columns[4].field = utf8("付款金额");
    // A payable row has no discount: the column keeps its header only.
    kind.columns[7] = column("优惠金额", "");
    return kind;
}

LedgerKind journal() {
    // The empty word before the 6 is greyWord, so no journal row is greyed and the 6 has no
    // effect.
    LedgerKind kind{utf8("现金银行日记账"), alias::journal, utf8("单据日期"), {}, false, {}, 6};
    kind.columns = {
        column("账户名称", "账户名称"),
        column("单据日期", "单据日期"),
        column("单据编号", "单据编号"),
        column("摘要", "摘要"),
        shaped(column("借    方", "收入款项"), 0, true, 2),
        shaped(column("贷    方", "支出款项"), 0, true, 2),
        column("借或贷", "借或贷"),
        shaped(column("余    额", "余额"), 0, true, 2),
    };
    return kind;
}

} // namespace

AccountsProfile edition22AccountsProfile() {
    AccountsProfile profile;
    // A receipt's journal line takes money in, a payment's pays it out.
    profile.receiptCounter = {utf8("time.txt"),
                              {{alias::receivables, utf8("收款单编号"), {}},
                               {alias::journal, utf8("单据编号"), utf8("收入款项")}}};
    profile.paymentCounter = {utf8("ftime.txt"),
                              {{alias::payables, utf8("付款单编号"), {}},
                               {alias::journal, utf8("单据编号"), utf8("支出款项")}}};
    // The kinds are listed in this order: receivables, payables, journal.
    profile.ledgerKinds = {receivables(), payables(), journal()};
    profile.debtorList = {{utf8("客户名称"), utf8("联系电话"), utf8("地址"), utf8("欠款数额")},
                          200,
                          2,
                          utf8("欠款单.grd")};
    return profile;
}

} // namespace data
