#include "platform/DayRange.h"

#include "platform/TextServices.h"

#include <QTime>
#include <optional>
#include <string_view>

namespace platform {

namespace {

int dayNumber(const QDate& day) {
    return day.year() * 10000 + day.month() * 100 + day.day();
}

// Digits (1 … maxDigits) at `at`, then the UTF-8 word; advances past both.
std::optional<int> numberThen(std::string_view text, std::size_t& at, std::size_t maxDigits,
                              std::string_view word) {
    int value = 0;
    std::size_t digits = 0;
    while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at++] - '0');
        ++digits;
    }
    if (digits == 0 || text.substr(at, word.size()) != word)
        return std::nullopt;
    at += word.size();
    return value;
}

// True when the rest of text from `at` is a time of day "10时30分[15秒]".
bool isTimeOfDay(std::string_view text, std::size_t at) {
    const auto hour = numberThen(text, at, 2, "时");
    const auto minute = hour ? numberThen(text, at, 2, "分") : std::nullopt;
    if (!minute)
        return false;
    std::optional<int> second = 0;
    if (at < text.size())
        second = numberThen(text, at, 2, "秒");
    return second && at == text.size() && QTime::isValid(*hour, *minute, *second, 0);
}

// The yyyymmdd of a stored date in its plain form, "2024年1月05日" with an optional
// time of day, read on the stored bytes without making a date-time (lists test it
// on every record). Nullopt for any other text, which toDateTime then reads, so
// that both readings always agree.
std::optional<int> plainDayNumber(std::string_view text) {
    std::size_t at = 0;
    const auto year = numberThen(text, at, 4, "年");
    if (!year || at != 4 + std::string_view("年").size())
        return std::nullopt;
    const auto month = numberThen(text, at, 2, "月");
    const auto day = month ? numberThen(text, at, 2, "日") : std::nullopt;
    if (!day || !QDate::isValid(*year, *month, *day))
        return std::nullopt;
    if (at < text.size() && !isTimeOfDay(text, at))
        return std::nullopt;
    return *year * 10000 + *month * 100 + *day;
}

} // namespace

DayRange::DayRange(const QDate& firstDay, const QDate& lastDay)
    : first_(dayNumber(firstDay)), last_(dayNumber(lastDay)) {}

bool DayRange::contains(QByteArrayView storedDate) const {
    const std::string_view text(storedDate.data(), std::size_t(storedDate.size()));
    std::optional<int> day = plainDayNumber(text);
    if (!day) {
        const QDate read = toDateTime(QString::fromUtf8(storedDate)).date();
        if (!read.isValid())
            return false;
        day = dayNumber(read);
    }
    return first_ <= *day && *day <= last_;
}

bool DayRange::contains(const QString& storedDate) const {
    return contains(QByteArrayView(storedDate.toUtf8()));
}

} // namespace platform
