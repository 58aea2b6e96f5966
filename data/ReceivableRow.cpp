#include "data/ReceivableRow.h"

#include "data/NamedValues.h"
#include "data/RecordAccess.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"

namespace data {

namespace {

// Positions of the fields, found once per scan.
struct ReceivableFields {
    int number = fieldAt("收款单编号");
    int date = fieldAt("单据日期");
    int name = fieldAt("客户名称");
    int phone = fieldAt("联系电话");
    int address = fieldAt("单位名称");
    int operatorName = fieldAt("经手人");
    int account = fieldAt("收款方式");
    int received = fieldAt("收款金额");
    int discount = fieldAt("优惠金额");
    int ordered = fieldAt("订单金额");
    int balance = fieldAt("账户余额");
    int summary = fieldAt("摘要");
    int sideWord = fieldAt("借或贷");
    int state = fieldAt("状态");
};

StoredReceivableRow readReceivable(const platform::RecordView& record, const ReceivableFields& at) {
    const ReceivableRow row{static_cast<qint64>(numberAt(record, at.number)),
                            textAt(record, at.date),
                            textAt(record, at.name),
                            textAt(record, at.phone),
                            textAt(record, at.address),
                            textAt(record, at.operatorName),
                            textAt(record, at.account),
                            optionalNumberAt(record, at.received),
                            optionalNumberAt(record, at.discount),
                            optionalNumberAt(record, at.ordered),
                            numberAt(record, at.balance),
                            textAt(record, at.summary)};
    return {row, textAt(record, at.sideWord), textAt(record, at.state)};
}

} // namespace

QString deriveSideWord(double balance) {
    return platform::customerSideWord(balance);
}

bool addReceivableRow(const ReceivableRow& row) {
    platform::selectTable(alias::receivables);
    const std::vector<NamedValue> values{
        {QStringLiteral("收款单编号"), row.documentNumber},
        {QStringLiteral("单据日期"), row.documentDate},
        {QStringLiteral("客户名称"), row.customerName},
        {QStringLiteral("联系电话"), row.phone},
        {QStringLiteral("单位名称"), row.address},
        {QStringLiteral("经手人"), row.operatorName},
        {QStringLiteral("收款方式"), row.accountName},
        {QStringLiteral("收款金额"), optionalNumber(row.receivedAmount)},
        {QStringLiteral("优惠金额"), optionalNumber(row.discountAmount)},
        {QStringLiteral("订单金额"), optionalNumber(row.orderAmount)},
        {QStringLiteral("账户余额"), row.balance},
        {QStringLiteral("摘要"), row.summary},
        {QStringLiteral("借或贷"), deriveSideWord(row.balance)}};
    if (platform::addRecordPositional(valuesByName(alias::receivables, values)) != 1) {
        logRecordFailure(QStringLiteral("receivable row add"));
        return false;
    }
    return true;
}

std::vector<StoredReceivableRow> receivableRowsWithin(const platform::DayRange& days,
                                                      const QString& customerName) {
    const DatedTable table{alias::receivables, QStringLiteral("单据日期"),
                           QStringLiteral("客户名称")};
    return readDatedRecords<ReceivableFields>(table, days, customerName, readReceivable);
}

} // namespace data
