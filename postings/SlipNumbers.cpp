/*
 * Offers slip numbers and remembers the last one used, drawing on both a counter file and the
 * stored slips. Offering reserves nothing: nextSlipNumber only reads, so the caller stores its
 * slip under the number and then calls recordSlipNumber.
 */
#include "postings/SlipNumbers.h"

#include "data/SlipNumberIndex.h"
#include "platform/Files.h"

#include <algorithm>

namespace postings {

namespace {

QString counterPath(const QString& counterFile) {
    return platform::getRunDirectory() + QLatin1Char('/') + counterFile;
}

// The day as one number, year first: 5 March 2024 gives 20240305.
qint64 dayNumber(const QDate& day) {
    return day.year() * 10000LL + day.month() * 100LL + day.day();
}

// The counter file's number; nullopt when missing, empty or unreadable.
std::optional<qint64> counterNumber(const data::SlipCounter& counter) {
    return parseSlipNumber(platform::readTextFile(counterPath(counter.counterFile)));
}

} // namespace

std::optional<qint64> parseSlipNumber(const QString& text) {
    bool isNumber = false;
    const qint64 number = text.trimmed().toLongLong(&isNumber);
    if (!isNumber || !data::isSlipNumber(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<qint64> nextSlipNumber(const data::SlipCounter& counter, const QDate& today) {
    const qint64 day = dayNumber(today);
    // With a base of 1000, 20240305 starts at 20240305000, so the first number offered is
    // 20240305001.
    qint64 highest = day * data::slipSerialBase; // serial 0: nothing of today yet
    if (const std::optional<qint64> counted = counterNumber(counter);
        counted && *counted / data::slipSerialBase == day) {
        highest = *counted;
    }
    highest = std::max(highest, data::highestStoredSlipNumber(counter, day).value_or(0));
    // Tested before the addition: 20240305999 + 1 would be 20240306000, which reads as the next
    // day.
    if (highest % data::slipSerialBase >= slipSerialsPerDay) {
        return std::nullopt;
    }
    return highest + 1;
}

bool isSlipNumberUnused(const data::SlipCounter& counter, qint64 number) {
    return !data::isSlipNumberStored(counter, number);
}

bool recordSlipNumber(const data::SlipCounter& counter, qint64 number) {
    return platform::writeTextFile(counterPath(counter.counterFile), QString::number(number));
}

} // namespace postings
