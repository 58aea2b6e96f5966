#pragma once
// The day a stored DocumentDate text names ("2024年1月05日", with or without a
// time of day after 日), read on the stored bytes, and the whole-day range that
// the lists and reports filter dates with.

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>

namespace data {

// yyyymmdd of the stored date; nullopt for a text that names no day. Reads the
// common forms without making a date-time and leaves every other text to the
// full conversion, so that both always agree.
std::optional<int> storedDayNumber(QByteArrayView storedUtf8);

// From firstDay to lastDay, whole days, both included; empty when lastDay is
// before firstDay.
class DayRange {
public:
    DayRange(const QDate& firstDay, const QDate& lastDay);
    // True when the stored date text names a day of the range; false for an
    // unreadable date.
    bool contains(QByteArrayView storedUtf8) const;
    bool contains(const QString& storedDate) const;
    bool isEmpty() const { return last_ < first_; }

private:
    int first_; // yyyymmdd
    int last_;
};

} // namespace data
