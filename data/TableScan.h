#pragma once
// One pass over a table for a list or report: the records a condition keeps on
// their stored values, in record order; and the whole-day test of a stored date
// text that such conditions apply first.

#include "platform/RecordDatabase.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <functional>

namespace data {

// From firstDay to lastDay, both included; empty when lastDay is before firstDay.
class DayRange {
public:
    DayRange(const QDate& firstDay, const QDate& lastDay);
    // True when the stored date text (a DocumentDate, with or without a time after
    // 日) names a day of the range; false for an unreadable date.
    bool contains(QByteArrayView storedDate) const;
    bool isEmpty() const { return first_ > last_; }

private:
    int first_; // yyyymmdd
    int last_;
};

// Selects the table of the alias and visits its records in record order: take runs
// with the record current for each one keep accepts, and reads it by position.
void scanTable(const QString& alias, const platform::Condition& keep,
               const std::function<void(int recordNo)>& take);

} // namespace data
