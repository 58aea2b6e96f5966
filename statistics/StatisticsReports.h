#pragma once
// The rows of every statistics report, built in one pass over the kind's table:
// which records and item lines a report keeps (day range, filter text, voided
// orders, empty item lines) and what each of its columns shows; one builder per
// kind, which an edition replaces where it builds a kind its own way. Nothing
// here writes to a table.

#include "data/OrderRecord.h"
#include "data/ProductRecord.h"
#include "data/StatisticsProfile.h"
#include "platform/GridRowSource.h"
#include "platform/ResultGrid.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <limits>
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

// A coloured report row is coloured over every column of its grid.
inline constexpr int everyColumn = std::numeric_limits<int>::max();

template <class Item> using Columns = platform::ListColumns<Item>;

// The rows of the items, each cell made by its column when shown.
template <class Item> ReportRows reportRows(std::vector<Item> items, Columns<Item> columns) {
    return {platform::listedRows(std::move(items), std::move(columns))};
}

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

// ---- What the builders share, for an edition's own builders ----

// The row colour of a product's stock by the edition's colour bands (the last band
// that holds, with the thresholds of the current settings); -1 for none.
int stockColour(double stock);

// A product with the row colour of its stock as the settings stood when listed.
struct StockedProduct {
    data::ProductRecord product;
    int colour = -1;
    double worth = 0; // 单件数量 × 数量 × 成本价格, worked out once
};
// The products of the query (every one, or those of its 产品颜色), in record order,
// with the texts the report shows.
std::vector<StockedProduct> stockedProducts(const ReportQuery& query,
                                            data::ProductTextsRead read = {});

// 原料名称, 规格型号, 颜色 (withColour only), 单位, 数量 and 备注 of every raw
// material, in record order.
ReportRows materialStockRowsShowing(bool withColour);

// The orders of the query's days and of the customer (empty: every customer);
// voided orders only when listsVoided.
data::OrderFilter reportOrders(const ReportQuery& query, bool listsVoided, const QString& customer);
// 编号, date, customer, phone, address, total and operator of the orders kept.
ReportRows salesAmountRows(const data::OrderFilter& orders);

// What a cell of a movement report shows: the three key fields of the movement
// (finished goods: 产品颜色, 产品名称, 规格型号; raw materials: 原料名称, 原料型号,
// 颜色), 单位, out, in, stock after, date, user, direction, reason, record number.
enum class MoveCell {
    firstKey,
    secondKey,
    thirdKey,
    unit,
    out,
    in,
    stock,
    date,
    user,
    direction,
    reason,
    recordNo,
};
// The 库记录 rows of the query's days (and direction, with a filter text), one
// column per cell.
ReportRows productMoveRowsShowing(const ReportQuery& query, const std::vector<MoveCell>& cells);
// The same over 原料记录.
ReportRows materialMoveRowsShowing(const ReportQuery& query, const std::vector<MoveCell>& cells);

// One goods line of an order or a purchase, with the name and date of its record
// (shared by the record's lines).
struct ItemLine {
    QString party;
    QString date;
    QString item;
};
// The goods lines of the orders kept: the edition's item rows of each order, empty
// lines and the stored total row passed over; order by order, line by line.
std::vector<ItemLine> orderItemLines(const data::OrderFilter& orders);
// The goods lines of the purchases of the query's days (and supplier, with a filter
// text), empty lines passed over.
std::vector<ItemLine> purchaseItemLines(const ReportQuery& query);
// An item report column that shows no cell of the line.
inline constexpr int noItemCell = -1;
// The party, the date, then per column the cell of the line it shows (from 0;
// exactly that cell, so a long text never spills into the next column), or none.
ReportRows itemLineRows(std::vector<ItemLine> lines, const std::vector<int>& itemCells);

// The items a kind puts into the filter combo: its fixed items, or one field of
// every record of its table, in record order, repeats kept.
QStringList reportFilterItems(const data::ReportFilterList& filter);

} // namespace statistics
