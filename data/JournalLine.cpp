#include "data/JournalLine.h"

#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace data {

namespace {

template <class T> platform::PositionalValue valueOrEmpty(const std::optional<T>& value) {
    return value ? platform::PositionalValue(*value) : platform::PositionalValue(QVariant());
}

} // namespace

bool appendJournalLine(const JournalLine& line) {
    platform::selectTable(alias::journal);
    return platform::addRecordPositional({line.accountName, line.documentDate,
                                          valueOrEmpty(line.documentNumber), line.summary,
                                          valueOrEmpty(line.amountIn), valueOrEmpty(line.amountOut),
                                          line.sideWord, line.balance}) == 1;
}

} // namespace data
