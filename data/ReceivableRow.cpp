/*
 * Appends a receivables row to its ledger table from a filled structure. The side word is computed
 * from the balance at the moment of writing, so the two stored values cannot disagree whatever the
 * caller passes.
 */
#include "data/ReceivableRow.h"

#include "data/NamedValues.h"
#include "data/RecordAccess.h"
#include "data/SlipNumberIndex.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"

namespace data {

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

} // namespace data
