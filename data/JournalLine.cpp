/*
 * Writes journal lines by field name and reads them back through a dated scan. The one list
 * journalFields serves both directions, so its order, the indexes in readJournalLine and those in
 * appendJournalLine must change together.
 */
#include "data/JournalLine.h"

#include "data/NamedValues.h"
#include "data/RecordScan.h"
#include "data/SlipNumberIndex.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace data {

namespace {

// The fields a listing reads, in the order readJournalLine takes them.
const QStringList journalFields{QStringLiteral("账户名称"), QStringLiteral("单据日期"),
                                QStringLiteral("单据编号"), QStringLiteral("摘要"),
                                QStringLiteral("收入款项"), QStringLiteral("支出款项"),
                                QStringLiteral("借或贷"),   QStringLiteral("余额")};

JournalLine readJournalLine(const FieldPositions& at) {
    // Kept optional so that a line without a number stays distinct from one numbered 0.
    const std::optional<double> number = at.optionalNumber(2);
    // The braces fill JournalLine in member order. Fields 4 and 5 have the same type, so swapping
    // them would still compile and turn income into expense.
    return {at.text(0),
            at.text(1),
            number ? std::optional<qint64>(static_cast<qint64>(*number)) : std::nullopt,
            at.text(3),
            at.optionalNumber(4),
            at.optionalNumber(5),
            at.text(6),
            at.number(7)};
}

} // namespace

bool appendJournalLine(const JournalLine& line) {
    // Widened to double because optionalNumber takes only that; whole numbers up to 2^53 survive
    // the round trip exactly.
    const std::optional<double> number =
        line.documentNumber ? std::optional<double>(double(*line.documentNumber)) : std::nullopt;
    const std::vector<NamedValue> values{{journalFields[0], line.accountName},
                                         {journalFields[1], line.documentDate},
                                         {journalFields[2], optionalNumber(number)},
                                         {journalFields[3], line.summary},
                                         {journalFields[4], optionalNumber(line.amountIn)},
                                         {journalFields[5], optionalNumber(line.amountOut)},
                                         {journalFields[6], line.sideWord},
                                         {journalFields[7], line.balance}};
    // A result of 0 means that nothing was added.
    return addLedgerRecord(alias::journal, values) != 0;
}

std::vector<JournalLine> journalLinesWithin(const DayRange& days, const QString& accountName) {
    return readDated(alias::journal, QStringLiteral("单据日期"), QStringLiteral("账户名称"),
                     {days, accountName}, journalFields, readJournalLine);
}

} // namespace data
