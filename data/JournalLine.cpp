#include "data/JournalLine.h"

#include "data/RecordAccess.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace data {

namespace {

template <class T> platform::PositionalValue valueOrEmpty(const std::optional<T>& value) {
    return value ? platform::PositionalValue(*value) : platform::PositionalValue(QVariant());
}

// Positions of the fields, found once per scan.
struct JournalFields {
    int account = fieldAt("账户名称");
    int date = fieldAt("单据日期");
    int number = fieldAt("单据编号");
    int summary = fieldAt("摘要");
    int in = fieldAt("收入款项");
    int out = fieldAt("支出款项");
    int sideWord = fieldAt("借或贷");
    int balance = fieldAt("余额");
};

JournalLine readJournalLine(const platform::RecordView& record, const JournalFields& at) {
    const std::optional<double> number = optionalNumberAt(record, at.number);
    return {textAt(record, at.account),
            textAt(record, at.date),
            number ? std::optional<qint64>(static_cast<qint64>(*number)) : std::nullopt,
            textAt(record, at.summary),
            optionalNumberAt(record, at.in),
            optionalNumberAt(record, at.out),
            textAt(record, at.sideWord),
            numberAt(record, at.balance)};
}

} // namespace

bool appendJournalLine(const JournalLine& line) {
    platform::selectTable(alias::journal);
    return platform::addRecordPositional({line.accountName, line.documentDate,
                                          valueOrEmpty(line.documentNumber), line.summary,
                                          valueOrEmpty(line.amountIn), valueOrEmpty(line.amountOut),
                                          line.sideWord, line.balance}) == 1;
}

std::vector<JournalLine> journalLinesWithin(const platform::DayRange& days,
                                            const QString& accountName) {
    const DatedTable table{alias::journal, QStringLiteral("单据日期"), QStringLiteral("账户名称")};
    return readDatedRecords<JournalFields>(table, days, accountName, readJournalLine);
}

} // namespace data
