#include "data/PayableRow.h"

#include "data/NamedValues.h"
#include "data/RecordAccess.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace data {

namespace {

// Positions of the fields, found once per scan.
struct PayableFields {
    int number = fieldAt("付款单编号");
    int date = fieldAt("单据日期");
    int arrival = fieldAt("到货日期");
    int name = fieldAt("供方名称");
    int address = fieldAt("供方地址");
    int phone = fieldAt("供方电话");
    int fax = fieldAt("供方传真");
    int operatorName = fieldAt("经手人");
    int account = fieldAt("付款方式");
    int paid = fieldAt("付款金额");
    int purchased = fieldAt("采购金额");
    int balance = fieldAt("账户余额");
    int summary = fieldAt("摘要");
    int sideWord = fieldAt("借或贷");
    int state = fieldAt("状态");
};

StoredPayableRow readPayable(const platform::RecordView& record, const PayableFields& at) {
    const PayableRow row{static_cast<qint64>(numberAt(record, at.number)),
                         textAt(record, at.date),
                         textAt(record, at.arrival),
                         textAt(record, at.name),
                         textAt(record, at.address),
                         textAt(record, at.phone),
                         textAt(record, at.fax),
                         textAt(record, at.operatorName),
                         textAt(record, at.account),
                         optionalNumberAt(record, at.paid),
                         optionalNumberAt(record, at.purchased),
                         numberAt(record, at.balance),
                         textAt(record, at.summary),
                         textAt(record, at.sideWord)};
    return {row, textAt(record, at.state)};
}

} // namespace

bool addPayableRecord(const PayableRow& row) {
    platform::selectTable(alias::payables);
    return platform::addRecordPositional(valuesByName(
               alias::payables, {{QStringLiteral("付款单编号"), row.documentNumber},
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
                                 {QStringLiteral("借或贷"), row.sideWord}})) == 1;
}

std::vector<StoredPayableRow> payableRowsWithin(const platform::DayRange& days,
                                                const QString& supplierName) {
    const DatedTable table{alias::payables, QStringLiteral("单据日期"), QStringLiteral("供方名称")};
    return readDatedRecords<PayableFields>(table, days, supplierName, readPayable);
}

} // namespace data
