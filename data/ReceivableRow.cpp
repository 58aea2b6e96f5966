#include "data/ReceivableRow.h"

#include "data/NamedValues.h"
#include "data/RecordAccess.h"
#include "data/RecordScan.h"
#include "data/SlipNumberIndex.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"

namespace data {

namespace {

// The fields a listing reads, in the order readReceivable takes them.
const QStringList receivableFields{
    QStringLiteral("收款单编号"), QStringLiteral("单据日期"), QStringLiteral("客户名称"),
    QStringLiteral("联系电话"),   QStringLiteral("单位名称"), QStringLiteral("经手人"),
    QStringLiteral("收款方式"),   QStringLiteral("收款金额"), QStringLiteral("优惠金额"),
    QStringLiteral("订单金额"),   QStringLiteral("账户余额"), QStringLiteral("摘要"),
    QStringLiteral("借或贷"),     QStringLiteral("状态")};

StoredReceivableRow readReceivable(const FieldPositions& at) {
    const ReceivableRow row{static_cast<qint64>(at.number(0)),
                            at.text(1),
                            at.text(2),
                            at.text(3),
                            at.text(4),
                            at.text(5),
                            at.text(6),
                            at.optionalNumber(7),
                            at.optionalNumber(8),
                            at.optionalNumber(9),
                            at.number(10),
                            at.text(11)};
    return {row, at.text(12), at.text(13)};
}

} // namespace

QString deriveSideWord(double balance) {
    return platform::customerSideWord(balance);
}

bool addReceivableRow(const ReceivableRow& row) {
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
    return addLedgerRecord(alias::receivables, values) != 0;
}

std::vector<StoredReceivableRow> receivableRowsWithin(const DayRange& days,
                                                      const QString& customerName) {
    return readDated(alias::receivables, QStringLiteral("单据日期"), QStringLiteral("客户名称"),
                     {days, customerName}, receivableFields, readReceivable);
}

} // namespace data
