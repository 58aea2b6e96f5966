/*
 * Turns one payable posting into a new record of the payables table: the row's values are paired
 * with their field names and handed to addLedgerRecord in a single call.
 */
#include "data/PayableRow.h"

#include "data/NamedValues.h"
#include "data/SlipNumberIndex.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace data {

bool addPayableRecord(const PayableRow& row) {
    // A non-zero result counts as success. The two amounts go through optionalNumber so that an
    // amount not given stays distinct from a real 0; the balance is a plain number and is sent
    // even when it is 0.
    return addLedgerRecord(alias::payables,
                           {{QStringLiteral("付款单编号"), row.documentNumber},
                            {QStringLiteral("单据日期"), row.documentDate},
                            {QStringLiteral("到货日期"), row.arrivalDate},
                            {QStringLiteral("供方名称"), row.supplierName},
                            {QStringLiteral("供方地址"), row.supplierAddress},
                            {QStringLiteral("供方电话"), row.supplierPhone},
                            {QStringLiteral("供方传真"), row.supplierFax},
                            {QStringLiteral("经手人"), row.operatorName},
                            {QStringLiteral("付款方式"), row.paymentAccount},
                            {QStringLiteral("付款金额"), optionalNumber(row.paidAmount)},
                            {QStringLiteral("采购金额"), optionalNumber(row.purchaseAmount)},
                            {QStringLiteral("账户余额"), row.balance},
                            {QStringLiteral("摘要"), row.summary},
                            {QStringLiteral("借或贷"), row.sideWord}}) != 0;
}

} // namespace data
