#pragma once
// A range of whole days and the test whether a stored date text falls in it: the
// one day-range test of every list and report that filters by 启日期 … 止日期.

#include <QByteArrayView>
#include <QDate>
#include <QString>

namespace platform {

// From firstDay to lastDay, both included; empty when lastDay is before firstDay.
class DayRange {
public:
    DayRange(const QDate& firstDay, const QDate& lastDay);
    // True when the stored date text (UTF-8: a DocumentDate, with or without a time
    // of day after 日, or any form toDateTime reads) names a day of the range; only
    // the day counts, never the time. False for an unreadable date.
    bool contains(QByteArrayView storedDate) const;
    bool contains(const QString& storedDate) const;
    bool isEmpty() const { return last_ < first_; }

private:
    int first_; // yyyymmdd
    int last_;
};

} // namespace platform
