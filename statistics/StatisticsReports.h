#pragma once
// The rows of every statistics report, built in one pass over the kind's table:
// which records and item lines a report keeps (day range, filter text, voided
// orders, empty item lines) and what each of its columns shows. Nothing here
// writes to a table.

#include "data/StatisticsProfile.h"
#include "platform/GridRowSource.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>

namespace statistics {

// The rows of a report: for each row what it shows, kept from the records it was
// built from (an item line's text, not its cells); the grid makes a row's cell
// texts, from column 0, and its background only when they are shown.
struct ReportRows {
    std::shared_ptr<const platform::GridRowSource> rows;
    std::size_t size() const { return rows ? std::size_t(rows->rowCount()) : 0; }
};

struct ReportQuery {
    data::ReportKind kind = data::ReportKind::productStock;
    QDate firstDay; // both ends included; the stock kinds have no date
    QDate lastDay;
    QString filterText; // empty: no filter
};

// The rows of the report, in record order (item kinds: order by order, line by line).
ReportRows buildReport(const ReportQuery& query);

// The finished-goods stock rows of the products whose 产品颜色 is colour.
ReportRows productStockRowsOfColour(const QString& colour);

// The items a kind puts into the filter combo: its fixed items, or one field of
// every record of its table, in record order, repeats kept.
QStringList reportFilterItems(const data::ReportFilterList& filter);

} // namespace statistics
