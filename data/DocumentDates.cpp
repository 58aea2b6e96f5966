#include "data/DocumentDates.h"

#include "platform/TextServices.h"

#include <QTime>

namespace data {

namespace {

int dayNumber(const QDate& day) {
    return day.year() * 10000 + day.month() * 100 + day.day();
}

// A run of 1 … maxDigits ASCII digits at `at`, then the UTF-8 unit word; advances
// past both.
std::optional<int> readNumberBefore(QByteArrayView text, qsizetype& at, int maxDigits,
                                    QByteArrayView unit) {
    int value = 0;
    int digits = 0;
    while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    if (digits == 0 || !text.sliced(at).startsWith(unit))
        return std::nullopt;
    at += unit.size();
    return value;
}

// "10时30分" with an optional "15秒", up to the end of the text.
bool isPlainTimeOfDay(QByteArrayView text, qsizetype at) {
    const auto hour = readNumberBefore(text, at, 2, "时");
    const auto minute = hour ? readNumberBefore(text, at, 2, "分") : std::nullopt;
    if (!minute)
        return false;
    std::optional<int> second = 0;
    if (at < text.size())
        second = readNumberBefore(text, at, 2, "秒");
    return second && at == text.size() && QTime::isValid(*hour, *minute, *second, 0);
}

// The plain form: four-digit year, then month and day of one or two digits, then
// nothing or a time of day. Unset for any other text.
struct PlainDay {
    std::optional<int> day; // unset as well for a day that does not exist
    bool isPlain = false;
};

PlainDay readPlainDay(QByteArrayView text) {
    qsizetype at = 0;
    const auto year = readNumberBefore(text, at, 4, "年");
    if (!year || at != 4 + QByteArrayView("年").size())
        return {};
    const auto month = readNumberBefore(text, at, 2, "月");
    const auto day = month ? readNumberBefore(text, at, 2, "日") : std::nullopt;
    if (!day || (at < text.size() && !isPlainTimeOfDay(text, at)))
        return {};
    if (!QDate::isValid(*year, *month, *day))
        return {std::nullopt, true};
    return {*year * 10000 + *month * 100 + *day, true};
}

} // namespace

std::optional<int> storedDayNumber(QByteArrayView storedUtf8) {
    const PlainDay plain = readPlainDay(storedUtf8);
    if (plain.isPlain)
        return plain.day;
    // Blanks around the date, other digits …: the full conversion decides.
    const QDate read = platform::toDateTime(QString::fromUtf8(storedUtf8)).date();
    return read.isValid() ? std::optional<int>(dayNumber(read)) : std::nullopt;
}

DayRange::DayRange(const QDate& firstDay, const QDate& lastDay)
    : first_(dayNumber(firstDay)), last_(dayNumber(lastDay)) {}

bool DayRange::contains(QByteArrayView storedUtf8) const {
    const std::optional<int> day = storedDayNumber(storedUtf8);
    return day && first_ <= *day && *day <= last_;
}

bool DayRange::contains(const QString& storedDate) const {
    return contains(QByteArrayView(storedDate.toUtf8()));
}

} // namespace data
