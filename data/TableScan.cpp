#include "data/TableScan.h"

#include "platform/TextServices.h"

#include <optional>
#include <string_view>

namespace data {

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

// The yyyymmdd of a plain stored date, "2024年1月05日" and nothing after it; nullopt
// for any other text, which the full conversion then reads.
std::optional<int> plainDayNumber(std::string_view text) {
    std::size_t at = 0;
    const auto year = numberThen(text, at, 4, "年");
    if (!year || at != 4 + std::string_view("年").size())
        return std::nullopt;
    const auto month = numberThen(text, at, 2, "月");
    const auto day = month ? numberThen(text, at, 2, "日") : std::nullopt;
    if (!day || at != text.size() || !QDate::isValid(*year, *month, *day))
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
        // A date with a time of day, or any other form the conversion reads.
        const QDate read = platform::toDateTime(QString::fromUtf8(storedDate)).date();
        if (!read.isValid())
            return false;
        day = dayNumber(read);
    }
    return first_ <= *day && *day <= last_;
}

void scanTable(const QString& alias, const platform::Condition& keep,
               const std::function<void(int recordNo)>& take) {
    platform::selectTable(alias);
    const int count = platform::recordCount();
    platform::gotoFirstRecord();
    while (platform::currentRecordNo() > 0 && platform::findRecord(keep)) {
        const int recordNo = platform::currentRecordNo();
        take(recordNo);
        if (recordNo == count)
            break;
        platform::gotoRecord(recordNo + 1);
    }
}

} // namespace data
