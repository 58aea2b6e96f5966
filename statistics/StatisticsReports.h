#pragma once
// The rows of every statistics report, built in one pass over the kind's table:
// which records and item lines a report keeps (day range, filter text, voided
// orders, empty item lines) and what each of its columns shows; one builder per
// kind, which an edition replaces where it builds a kind its own way. Nothing
// here writes to a table.

#include "data/StatisticsProfile.h"
#include "platform/GridRowSource.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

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
    QDate firstDay{}; // both ends included; the stock kinds have no date
    QDate lastDay{};
    QString filterText{}; // empty: no filter
    // 成品库存统计表 only: just the products of this 产品颜色 (the drill-down);
    // empty: every product.
    QString colour{};
};

// The rows of a report kind, in record order (item kinds: order by order, line by
// line).
using ReportBuilder = std::function<ReportRows(const ReportQuery& query)>;

// The builder of every report kind: edition 2.2's, until an edition replaces
// single kinds with its own.
class ReportBuilders {
public:
    ReportBuilders();
    // From now on the kind's rows come from builder.
    void replace(data::ReportKind kind, ReportBuilder builder);
    // The rows of the query's kind.
    ReportRows build(const ReportQuery& query) const;

private:
    std::map<data::ReportKind, ReportBuilder> builders_;
};

// The rows of the report by edition 2.2's builders.
ReportRows buildReport(const ReportQuery& query);

// The items a kind puts into the filter combo: its fixed items, or one field of
// every record of its table, in record order, repeats kept.
QStringList reportFilterItems(const data::ReportFilterList& filter);

} // namespace statistics
