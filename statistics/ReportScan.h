#pragma once
// One pass over a table for a report and the whole-day test of a stored date
// (shared with the lists, in data/TableScan), and the empty-item test of reports.

#include "data/TableScan.h"
#include "platform/RecordDatabase.h"

#include <QByteArrayView>

namespace statistics {

using data::DayRange;
using data::scanTable;

// True for an item text that holds no goods: empty, an empty grid row (eight
// backslashes first) or the stored total row (it contains "合计").
bool isEmptyItemLine(QByteArrayView itemUtf8);

} // namespace statistics
