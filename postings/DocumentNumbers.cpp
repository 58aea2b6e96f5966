/*
 * Derives the next number for a table by splitting its last record's number into date and serial.
 * Nothing is stored or reserved here, so repeated calls give the same result until the table's
 * last record changes.
 */
#include "postings/DocumentNumbers.h"

#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace postings {

namespace {

constexpr qint64 serialsPerDay = 10000;
constexpr qint64 lastSerial = serialsPerDay - 1;

qint64 dateDigits(const QDate& date) {
    return static_cast<qint64>(date.year()) * 10000 + date.month() * 100 + date.day();
}

} // namespace

std::optional<qint64> nextDocumentNumber(const QString& alias, const QString& numberField,
                                         const QDate& today) {
    const qint64 day = dateDigits(today);
    platform::selectTable(alias);
    if (platform::recordCount() == 0) {
        return day * serialsPerDay + 1;
    }
    platform::gotoLastRecord();
    // A number stored with a fraction still counts by its whole part.
    const auto last = static_cast<qint64>(platform::toNumber(platform::readField(numberField)));
    // With today 20240305, a last number of 202403050017 divides to 20240305 and leaves 17, so
    // 202403050018 follows.
    if (last / serialsPerDay != day) {
        return day * serialsPerDay + 1;
    }
    if (last % serialsPerDay >= lastSerial) {
        return std::nullopt;
    }
    return last + 1;
}

} // namespace postings
