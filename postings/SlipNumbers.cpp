#include "postings/SlipNumbers.h"

#include "platform/Files.h"

namespace postings {

namespace {

constexpr qint64 serialBase = 1000;

QString counterPath(const QString& counterFile) {
    return platform::getRunDirectory() + QLatin1Char('/') + counterFile;
}

qint64 dayNumber(const QDate& day) {
    return day.year() * 10000LL + day.month() * 100LL + day.day();
}

// The counter file's number; nullopt when missing, empty or unreadable.
std::optional<qint64> storedNumber(const QString& counterFile) {
    return parseSlipNumber(platform::readTextFile(counterPath(counterFile)));
}

} // namespace

std::optional<qint64> parseSlipNumber(const QString& text) {
    bool isNumber = false;
    const qint64 number = text.trimmed().toLongLong(&isNumber);
    const qint64 serial = number % serialBase;
    if (!isNumber || number <= 0 || serial == 0 ||
        !QDate::fromString(QString::number(number / serialBase), QStringLiteral("yyyyMMdd"))
             .isValid()) {
        return std::nullopt;
    }
    return number;
}

std::optional<qint64> nextSlipNumber(const QString& counterFile, const QDate& today) {
    const qint64 first = dayNumber(today) * serialBase + 1;
    const std::optional<qint64> last = storedNumber(counterFile);
    if (!last || *last / serialBase != dayNumber(today)) {
        return first;
    }
    if (*last % serialBase >= slipSerialsPerDay) {
        return std::nullopt;
    }
    return *last + 1;
}

bool isSlipNumberUnused(const QString& counterFile, qint64 number) {
    const std::optional<qint64> last = storedNumber(counterFile);
    return !last || number > *last;
}

bool recordSlipNumber(const QString& counterFile, qint64 number) {
    return platform::writeTextFile(counterPath(counterFile), QString::number(number));
}

} // namespace postings
