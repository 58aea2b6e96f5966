#include "data/PayableRow.h"

#include "data/NamedValues.h"
#include "data/RecordScan.h"
#include "data/SlipNumberIndex.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace data {

namespace {

// The fields a listing reads, in the order readPayable takes them.
const QStringList payableFields{
    QStringLiteral("付款单编号"), QStringLiteral("单据日期"), QStringLiteral("到货日期"),
    QStringLiteral("供方名称"),   QStringLiteral("供方地址"), QStringLiteral("供方电话"),
    QStringLiteral("供方传真"),   QStringLiteral("经手人"),   QStringLiteral("付款方式"),
    QStringLiteral("付款金额"),   QStringLiteral("采购金额"), QStringLiteral("账户余额"),
    QStringLiteral("摘要"),       QStringLiteral("借或贷"),   QStringLiteral("状态")};

StoredPayableRow readPayable(const FieldPositions& at) {
    const PayableRow row{static_cast<qint64>(at.number(0)),
                         at.text(1),
                         at.text(2),
                         at.text(3),
                         at.text(4),
                         at.text(5),
                         at.text(6),
                         at.text(7),
                         at.text(8),
                         at.optionalNumber(9),
                         at.optionalNumber(10),
                         at.number(11),
                         at.text(12),
                         at.text(13)};
    return {row, at.text(14)};
}

} // namespace

bool addPayableRecord(const PayableRow& row) {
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

std::vector<StoredPayableRow> payableRowsWithin(const DayRange& days, const QString& supplierName) {
    return readDated(alias::payables, QStringLiteral("单据日期"), QStringLiteral("供方名称"),
                     {days, supplierName}, payableFields, readPayable);
}

} // namespace data
