/*
 * Lists receivables and payables through one row reader. Each query builds its field list with
 * entryFields, and readDated then hands the positions in that order to readEntry; the queries
 * differ in table, field names and whether a discount exists.
 */
#include "data/LedgerEntry.h"

#include "data/RecordScan.h"
#include "data/Tables.h"

namespace data {

namespace {

// The fields an entry reads, in the order readEntry takes them; the discount last,
// where the table has one.
QStringList entryFields(const char* number, const char* debit, const char* credit,
                        const char* discount) {
    // The order here is not the member order of LedgerEntry: the number comes first and the state
    // seventh by index, before any discount.
    QStringList fields{QString::fromUtf8(number),  QStringLiteral("单据日期"),
                       QStringLiteral("摘要"),     QString::fromUtf8(debit),
                       QString::fromUtf8(credit),  QStringLiteral("借或贷"),
                       QStringLiteral("账户余额"), QStringLiteral("状态")};
    if (discount != nullptr)
        fields << QString::fromUtf8(discount);
    return fields;
}

// Indexes 0 to 7 are the fields both ledgers have, so the appended discount lands at 8.
constexpr std::size_t discountField = 8;

LedgerEntry readEntry(const FieldPositions& at, bool withDiscount) {
    // The flag is tested before index 8 is read, since a payables list ends at 7.
    return {at.text(1),
            static_cast<qint64>(at.number(0)),
            at.text(2),
            at.optionalNumber(3),
            at.optionalNumber(4),
            at.text(5),
            at.number(6),
            withDiscount ? at.optionalNumber(discountField) : std::nullopt,
            at.text(7)};
}

} // namespace

std::vector<LedgerEntry> receivableEntriesWithin(const DayRange& days,
                                                 const QString& customerName) {
    static const QStringList fields = entryFields("收款单编号", "订单金额", "收款金额", "优惠金额");
    return readDated(alias::receivables, QStringLiteral("单据日期"), QStringLiteral("客户名称"),
                     {days, customerName}, fields,
                     [](const FieldPositions& at) { return readEntry(at, true); });
}

std::vector<LedgerEntry> payableEntriesWithin(const DayRange& days, const QString& supplierName) {
    // The nullptr must go with the false below.
    static const QStringList fields = entryFields("付款单编号", "采购金额", "付款金额", nullptr);
    return readDated(alias::payables, QStringLiteral("单据日期"), QStringLiteral("供方名称"),
                     {days, supplierName}, fields,
                     [](const FieldPositions& at) { return readEntry(at, false); });
}

} // namespace data
