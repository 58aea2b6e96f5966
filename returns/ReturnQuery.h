#pragma once
// Which stored returns the return query lists.

#include "data/ReturnRecord.h"

#include <QDate>
#include <QString>
#include <vector>

namespace returns {

struct ReturnQueryFilter {
    QDate firstDay;       // both ends included; whole days
    QDate lastDay;        // before firstDay: nothing is listed
    QString customerName; // empty: every customer; else 姓名 equal to it
};

// The returns the filter keeps, voided ones included, in record order. A return
// whose date text cannot be read is not listed.
std::vector<data::ReturnListing> selectReturns(const ReturnQueryFilter& filter);

} // namespace returns
