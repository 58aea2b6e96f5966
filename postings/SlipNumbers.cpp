#include "postings/SlipNumbers.h"

#include "platform/Files.h"
#include "platform/RecordDatabase.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace postings {

namespace {

constexpr qint64 serialBase = 1000;
constexpr qint64 firstDay = 10000101; // eight date digits, so no 订单 or 采购 number
constexpr qint64 lastDay = 99991231;  // (date × 10000 + serial) reads as a slip

QString counterPath(const QString& counterFile) {
    return platform::getRunDirectory() + QLatin1Char('/') + counterFile;
}

qint64 dayNumber(const QDate& day) {
    return day.year() * 10000LL + day.month() * 100LL + day.day();
}

bool isSlipNumber(qint64 number) {
    const qint64 day = number / serialBase;
    const qint64 serial = number % serialBase;
    return day >= firstDay && day <= lastDay && serial > 0 &&
           QDate::isValid(int(day / 10000), int(day / 100 % 100), int(day % 100));
}

// The slip number a stored number field holds; nullopt for an empty field, a
// fraction or a number of another shape (a sale's, a purchase's).
std::optional<qint64> storedSlipNumber(const QVariant& field) {
    if (!field.isValid()) {
        return std::nullopt;
    }
    const double value = field.toDouble();
    if (!std::isfinite(value) || value < 0 || value > double(lastDay * serialBase)) {
        return std::nullopt;
    }
    const auto number = static_cast<qint64>(value);
    if (double(number) != value || !isSlipNumber(number)) {
        return std::nullopt;
    }
    return number;
}

// Hands visit the stored slip numbers of day, read from the table's last record
// back. Rows are appended as slips are saved, and a slip carries the day its
// number was offered on, so the first slip of an earlier day ends the scan: a
// save reads the day's rows, not ten years of them.
void visitStoredSlipsOfDay(const data::StoredSlipNumbers& stored, qint64 day,
                           const std::function<void(qint64)>& visit) {
    platform::selectTable(stored.table);
    const int numberField = platform::fieldIndex(stored.numberField);
    const int markField = stored.markField.isEmpty() ? -1 : platform::fieldIndex(stored.markField);
    if (numberField < 0 || platform::recordCount() == 0) {
        return;
    }
    platform::gotoLastRecord();
    platform::findRecordBackward([&](const platform::RecordView& row) {
        const std::optional<qint64> number = storedSlipNumber(row.field(numberField));
        if (!number || (markField >= 0 && !row.field(markField).isValid())) {
            return false;
        }
        const qint64 numberDay = *number / serialBase;
        if (numberDay == day) {
            visit(*number);
        }
        return numberDay < day;
    });
}

void visitStoredSlipsOfDay(const data::SlipCounter& counter, qint64 day,
                           const std::function<void(qint64)>& visit) {
    for (const data::StoredSlipNumbers& stored : counter.storedIn) {
        visitStoredSlipsOfDay(stored, day, visit);
    }
}

// The counter file's number; nullopt when missing, empty or unreadable.
std::optional<qint64> counterNumber(const data::SlipCounter& counter) {
    return parseSlipNumber(platform::readTextFile(counterPath(counter.counterFile)));
}

} // namespace

std::optional<qint64> parseSlipNumber(const QString& text) {
    bool isNumber = false;
    const qint64 number = text.trimmed().toLongLong(&isNumber);
    if (!isNumber || !isSlipNumber(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<qint64> nextSlipNumber(const data::SlipCounter& counter, const QDate& today) {
    const qint64 day = dayNumber(today);
    qint64 highest = day * serialBase; // serial 0: nothing of today yet
    if (const std::optional<qint64> counted = counterNumber(counter);
        counted && *counted / serialBase == day) {
        highest = *counted;
    }
    visitStoredSlipsOfDay(counter, day,
                          [&highest](qint64 number) { highest = std::max(highest, number); });
    if (highest % serialBase >= slipSerialsPerDay) {
        return std::nullopt;
    }
    return highest + 1;
}

bool isSlipNumberUnused(const data::SlipCounter& counter, qint64 number) {
    bool stored = false;
    visitStoredSlipsOfDay(counter, number / serialBase,
                          [&](qint64 storedNumber) { stored = stored || storedNumber == number; });
    return !stored;
}

bool recordSlipNumber(const data::SlipCounter& counter, qint64 number) {
    return platform::writeTextFile(counterPath(counter.counterFile), QString::number(number));
}

} // namespace postings
