#include "data/JournalLine.h"

#include "data/RecordScan.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace data {

namespace {

template <class T> platform::PositionalValue valueOrEmpty(const std::optional<T>& value) {
    return value ? platform::PositionalValue(*value) : platform::PositionalValue(QVariant());
}

// The fields a listing reads, in the order readJournalLine takes them.
const QStringList journalFields{QStringLiteral("账户名称"), QStringLiteral("单据日期"),
                                QStringLiteral("单据编号"), QStringLiteral("摘要"),
                                QStringLiteral("收入款项"), QStringLiteral("支出款项"),
                                QStringLiteral("借或贷"),   QStringLiteral("余额")};

JournalLine readJournalLine(const FieldPositions& at) {
    const std::optional<double> number = at.optionalNumber(2);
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
    platform::selectTable(alias::journal);
    return platform::addRecordPositional({line.accountName, line.documentDate,
                                          valueOrEmpty(line.documentNumber), line.summary,
                                          valueOrEmpty(line.amountIn), valueOrEmpty(line.amountOut),
                                          line.sideWord, line.balance}) == 1;
}

std::vector<JournalLine> journalLinesWithin(const DayRange& days, const QString& accountName) {
    return readDated(alias::journal, QStringLiteral("单据日期"), QStringLiteral("账户名称"),
                     {days, accountName}, journalFields, readJournalLine);
}

} // namespace data
