/*
 * Turns the stored tables into the rows of nine report kinds. The query's kind picks a builder,
 * which scans its table with a filter made from the query, collects typed entries in a vector and
 * hands them to reportRows with a list of column functions; the order of that list is the order of
 * the cells. The shared routines take the filter or the cells as arguments, so builders installed
 * through ReportBuilders::replace can reuse the same scans. The current edition's profile and
 * settings decide how many item rows of an order count and how stock is coloured.
 */
#include "statistics/StatisticsReports.h"

#include "data/ContractRecord.h"
#include "data/EditionProfile.h"
#include "data/MaterialMoveRecord.h"
#include "data/OrderRecord.h"
#include "data/ProductRecord.h"
#include "data/Program.h"
#include "data/PurchaseRecord.h"
#include "data/RawMaterialRecord.h"
#include "data/RecordScan.h"
#include "data/Records.h"
#include "data/StockMovementRow.h"
#include "platform/Amounts.h"
#include "platform/ResultGrid.h"
#include "platform/TextServices.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace statistics {

namespace {

// Sixteen characters in the source are eight backslashes in the text, so the first eight cells of
// such a line are empty.
const QString emptyRowPrefix = QStringLiteral("\\\\\\\\\\\\\\\\");
const QString storedTotalWord = QStringLiteral("合计");
// A stored number as its cell shows it; empty for a number not stored.
QVariant numberCell(const std::optional<double>& value) {
    // A stored 0 is still passed to shownNumber, so it stays distinct from a number that was not
    // stored.
    return value ? QVariant(platform::shownNumber(*value)) : QVariant(QString());
}

// Part `index` (from 0) of an item line split at its backslashes; empty when the
// line has fewer parts.
QString itemPart(const QString& itemText, int index) {
    return data::itemCell(itemText, index).toString();
}

// True for an item text that holds no goods: empty, an empty grid row (eight
// backslashes first) or the stored total row (it contains "合计").
bool isEmptyItemLine(const QString& item) {
    // The total word counts wherever it stands in the line, not just in the first cell.
    return item.isEmpty() || item.startsWith(emptyRowPrefix) || item.contains(storedTotalWord);
}

// The item texts of a record that hold goods and, with a needle, contain it; in
// field order.
QStringList goodsLines(const QStringList& items, const QString& needle = {}) {
    QStringList kept;
    for (const QString& item : items) {
        // The needle is compared with the whole stored line, case-sensitively, so it can match any
        // cell and also the cost kept behind the shown cells.
        if (!isEmptyItemLine(item) && (needle.isEmpty() || item.contains(needle)))
            kept << item;
    }
    return kept;
}

data::DatedFilter datedFilter(const ReportQuery& query) {
    return {data::DayRange(query.firstDay, query.lastDay), query.filterText};
}

// The orders 2.2's order kinds keep: dated in the range, not voided, of the
// customer (empty: every customer).
data::OrderFilter keptOrders(const ReportQuery& query, const QString& customer) {
    return reportOrders(query, false, customer);
}

void forEachOrderOf(const data::OrderFilter& orders,
                    const std::function<void(data::OrderItems&&)>& visit) {
    data::forEachOrderItems(orders,
                            [&](int, data::OrderItems&& order) { visit(std::move(order)); });
}

// The item texts the order item kinds read: the edition's item rows of an order.
QStringList orderItemRows(const QStringList& items) {
    // The limit counts row positions before empty lines are dropped. With a limit of 3, an order
    // with goods in rows 1, 3 and 4 yields rows 1 and 3.
    return items.mid(0, data::currentProfile().statistics.itemRowsPerOrder);
}

// ---- 成品库存统计表 ----

bool bandHolds(const data::StockColourBand& band, double stock) {
    // The threshold is read from the settings for each test, so a changed setting takes effect
    // with the next report. A stock of 5 against a threshold of 5 gives 0: "at" and "atOrBelow"
    // hold, "above" and "below" do not.
    const double over = stock - data::program().currentSettings.*band.threshold;
    switch (band.test) {
    case data::StockColourBand::Test::above:
        return platform::isAmountPositive(over);
    case data::StockColourBand::Test::atOrBelow:
        return !platform::isAmountPositive(over);
    case data::StockColourBand::Test::at:
        return platform::isAmountZero(over);
    case data::StockColourBand::Test::below:
        return platform::isAmountNegative(over);
    }
    return false;
}

Columns<StockedProduct> productStockColumns() {
    using Stocked = const StockedProduct&;
    // The cost price is passed on as stored, while stock, units per piece and worth go through
    // shownNumber. The row colour comes from the value worked out by stockedProducts.
    return {{[](Stocked s) -> QVariant { return s.product.colour; },
             [](Stocked s) -> QVariant { return s.product.name; },
             [](Stocked s) -> QVariant { return s.product.sizeSpec; },
             [](Stocked s) -> QVariant { return s.product.unit; },
             [](Stocked s) -> QVariant { return platform::shownNumber(s.product.stock); },
             [](Stocked s) -> QVariant { return platform::shownNumber(s.product.unitsPerPiece); },
             [](Stocked s) -> QVariant { return s.product.costPrice; },
             [](Stocked s) -> QVariant { return platform::shownNumber(s.worth); }},
            [](Stocked s) { return s.colour; },
            everyColumn};
}

ReportRows productStockRows(const ReportQuery& query) {
    // These three texts have no column in this report, so the scan is told not to read them. A
    // column added for one of them needs its flag turned on here.
    return reportRows(
        stockedProducts(query, {.itemName = false, .salePrice = false, .remark = false}),
        productStockColumns());
}

// ---- 原材料库存统计表 ----

ReportRows materialStockRows(const ReportQuery&) {
    // Dates and filter text have no effect on this report: it lists the raw materials as they are
    // now.
    return materialStockRowsShowing(true);
}

// ---- 销货单金额统计表 ----

ReportRows keptSalesAmountRows(const ReportQuery& query) {
    // The filter text names the customer here, whereas grossProfitRows looks for it in the item
    // lines.
    return salesAmountRows(keptOrders(query, query.filterText));
}

// ---- 成品出入库库存统计表, 原料出入库库存统计表 ----

// Key, 单位, out, in, stock after, date, user, direction, reason, then the record
// number.
struct MoveCells {
    // The keys are colour, name and size for products, but name, model and colour for raw
    // materials.
    QString key1, key2, key3, unit;
    std::optional<double> out, in;
    double stock = 0;
    QString date, user, direction, reason;
    int recordNo = 0;
};

using MoveColumn = QVariant (*)(const MoveCells&);

// The column of each MoveCell, in the enum's order.
constexpr MoveColumn moveColumns[] = {
    [](const MoveCells& m) -> QVariant { return m.key1; },
    [](const MoveCells& m) -> QVariant { return m.key2; },
    [](const MoveCells& m) -> QVariant { return m.key3; },
    [](const MoveCells& m) -> QVariant { return m.unit; },
    [](const MoveCells& m) -> QVariant { return numberCell(m.out); },
    [](const MoveCells& m) -> QVariant { return numberCell(m.in); },
    [](const MoveCells& m) -> QVariant { return platform::shownNumber(m.stock); },
    [](const MoveCells& m) -> QVariant { return m.date; },
    [](const MoveCells& m) -> QVariant { return m.user; },
    [](const MoveCells& m) -> QVariant { return m.direction; },
    [](const MoveCells& m) -> QVariant { return m.reason; },
    [](const MoveCells& m) -> QVariant { return QString::number(m.recordNo); },
};
// moveRows indexes the table by the enum's value, so the sizes must agree and recordNo must stay
// the last enumerator. Two entries in the wrong order would still pass this check.
static_assert(std::size(moveColumns) == std::size_t(MoveCell::recordNo) + 1);

ReportRows moveRows(std::vector<MoveCells> moves, const std::vector<MoveCell>& cells) {
    // The caller's list sets which columns appear and in what order; the entries themselves carry
    // every value whether shown or not.
    Columns<MoveCells> columns;
    for (const MoveCell cell : cells)
        columns.cells.push_back(moveColumns[std::size_t(cell)]);
    return reportRows(std::move(moves), std::move(columns));
}

// Every cell, in the enum's order: 2.2's movement reports.
const std::vector<MoveCell>& everyMoveCell() {
    // Built on the first call and kept. Casting each table index to MoveCell is valid because of
    // the size check above.
    static const std::vector<MoveCell> cells = [] {
        std::vector<MoveCell> all;
        for (std::size_t cell = 0; cell < std::size(moveColumns); ++cell)
            all.push_back(MoveCell(cell));
        return all;
    }();
    return cells;
}

ReportRows productMoveRows(const ReportQuery& query) {
    return productMoveRowsShowing(query, everyMoveCell());
}

ReportRows materialMoveRows(const ReportQuery& query) {
    return materialMoveRowsShowing(query, everyMoveCell());
}

// ---- the item kinds: 销售数量金额统计, 原材料采购数量金额统计, 销售毛利统计 ----

// The cells 0 … count − 1 of the line.
std::vector<int> firstItemCells(int count) {
    std::vector<int> cells;
    for (int cell = 0; cell < count; ++cell)
        cells.push_back(cell);
    return cells;
}

// Cells 1 … 8 of the line and an empty remark.
ReportRows salesQuantityRows(const ReportQuery& query) {
    // itemLineRows puts customer and date in front, so the report has eleven columns: two, these
    // eight and the blank remark.
    std::vector<int> cells = firstItemCells(8);
    cells.push_back(noItemCell);
    return itemLineRows(orderItemLines(keptOrders(query, query.filterText)), cells);
}

ReportRows materialPurchaseRows(const ReportQuery& query) {
    // Supplier and date come first, which makes nine columns with these seven cells.
    return itemLineRows(purchaseItemLines(query), firstItemCells(7));
}

// A goods line of an order with its gross profit, worked out once.
struct ProfitLine {
    QString item;
    double profit = 0;
};

// The number an item part reads as (platform::toNumber of its text), without
// copying the part where it is plain digits.
double partNumber(const QString& itemText, int index) {
    // The view points into itemText and makes no copy. Trimming lets digits surrounded by blanks
    // still take the quick path.
    const QStringView part = data::itemCell(itemText, index);
    if (const std::optional<double> digits = platform::readDecimalDigits(part.trimmed()))
        return std::isfinite(*digits) ? *digits : 0.0;
    return platform::toNumber(part.toString());
}

// 毛利润 = 总数量 × (单价 − 成本): parts 6, 7 and the cost after the ninth cell; an
// empty part counts as 0.
double grossProfit(const QString& itemText) {
    // Indices count from 0, so 5, 6 and 9 are the sixth, seventh and tenth parts. A quantity of 10
    // at price 8 and cost 5 gives 30; without a cost part the same line gives 80.
    return partNumber(itemText, 5) * (partNumber(itemText, 6) - partNumber(itemText, 9));
}

// Parts 1 … 8, the cost, the gross profit, an empty remark.
Columns<ProfitLine> grossProfitColumns() {
    using Line = const ProfitLine&;
    Columns<ProfitLine> columns;
    // The part number is captured by value because the column functions run after this loop has
    // ended.
    for (int part = 0; part < 8; ++part)
        columns.cells.push_back([part](Line l) -> QVariant { return itemPart(l.item, part); });
    // Index 8, the ninth cell, is skipped; the cost stands behind it at index 9.
    columns.cells.push_back([](Line l) -> QVariant { return itemPart(l.item, 9); });
    columns.cells.push_back([](Line l) -> QVariant { return platform::shownNumber(l.profit); });
    columns.cells.push_back([](Line) -> QVariant { return QString(); });
    return columns;
}

// The filter text picks item lines that contain it, of every customer.
ReportRows grossProfitRows(const ReportQuery& query) {
    std::vector<ProfitLine> lines;
    forEachOrderOf(keptOrders(query, QString()), [&](data::OrderItems&& order) {
        // The filter works line by line, so an order contributes just its matching lines and none
        // of its others.
        for (const QString& line : goodsLines(orderItemRows(order.items), query.filterText))
            lines.push_back({line, grossProfit(line)});
    });
    return reportRows(std::move(lines), grossProfitColumns());
}

// ---- 销售合同统计 ----

ReportRows contractRows(const ReportQuery& query) {
    using Contract = const data::ContractSummary&;
    // A contract without a stored total keeps its row and shows a blank total cell.
    std::vector<data::ContractSummary> contracts;
    data::forEachContract(datedFilter(query), [&](int, data::ContractSummary&& contract) {
        contracts.push_back(std::move(contract));
    });
    return reportRows(std::move(contracts),
                      Columns<data::ContractSummary>{
                          {[](Contract c) -> QVariant { return c.customerName; },
                           [](Contract c) -> QVariant { return c.signedOn; },
                           [](Contract c) -> QVariant { return c.deliveredOn; },
                           [](Contract c) -> QVariant { return c.customerPhone; },
                           [](Contract c) -> QVariant { return numberCell(c.total); }}});
}

} // namespace

// A kind listed here works without further setup. A new kind needs an entry here or a call of
// replace before it is built.
ReportBuilders::ReportBuilders()
    : builders_{
          {data::ReportKind::productStock, productStockRows},
          {data::ReportKind::materialStock, materialStockRows},
          {data::ReportKind::salesAmount, keptSalesAmountRows},
          {data::ReportKind::productMove, productMoveRows},
          {data::ReportKind::materialMove, materialMoveRows},
          {data::ReportKind::salesQuantity, salesQuantityRows},
          {data::ReportKind::materialPurchase, materialPurchaseRows},
          {data::ReportKind::grossProfit, grossProfitRows},
          {data::ReportKind::contract, contractRows},
      } {}

void ReportBuilders::replace(data::ReportKind kind, ReportBuilder builder) {
    // Also adds a kind that had no builder yet.
    builders_[kind] = std::move(builder);
}

ReportRows ReportBuilders::build(const ReportQuery& query) const {
    // A kind without a builder makes at() throw instead of giving an empty report.
    return builders_.at(query.kind)(query);
}

ReportRows buildReport(const ReportQuery& query) {
    // Uses a fresh table of builders on every call, so replacements made in another ReportBuilders
    // object do not apply here.
    return ReportBuilders().build(query);
}

int stockColour(double stock) {
    // Stays -1 when no band holds.
    int colour = -1;
    for (const data::StockColourBand& band : data::currentProfile().statistics.stockColourBands) {
        // There is no early exit, so the last band that holds wins and the profile's order
        // matters. For a stock of -1, "atOrBelow 10" followed by "atOrBelow 0" gives the second
        // colour; in reverse order it gives the first band's again, the one for 10.
        if (bandHolds(band, stock))
            colour = band.colour;
    }
    return colour;
}

std::vector<StockedProduct> stockedProducts(const ReportQuery& query, data::ProductTextsRead read) {
    std::vector<StockedProduct> products;
    data::forEachProduct(
        [&](int, data::ProductRecord&& product) {
            // The colour must match exactly, and an empty one keeps every product. The query's
            // dates and filter text are not used.
            if (query.colour.isEmpty() || product.colour == query.colour) {
                const int colour = stockColour(product.stock);
                // Stock is counted in pieces: 20 units per piece, 3 pieces and a cost of 1.5 give
                // 90. Colour and worth are worked out before the product is moved into the row,
                // since its texts may be gone afterwards.
                const double worth =
                    product.unitsPerPiece * product.stock * platform::toNumber(product.costPrice);
                products.push_back({std::move(product), colour, worth});
            }
        },
        read);
    return products;
}

ReportRows materialStockRowsShowing(bool withColour) {
    using Material = const data::RawMaterialRecord&;
    using Record = data::RawMaterialRecord;
    Columns<Record> columns{{&Record::name, &Record::sizeSpec}};
    // The colour goes in third place, between size and unit, giving six columns instead of five.
    // The report's layout must have the same columns in the same order.
    if (withColour)
        columns.cells.push_back(&Record::colour);
    columns.cells.insert(columns.cells.end(),
                         {&Record::unit,
                          [](Material m) -> QVariant { return platform::shownNumber(m.quantity); },
                          &Record::remark});
    return reportRows(data::listRawMaterials(), std::move(columns));
}

data::OrderFilter reportOrders(const ReportQuery& query, bool listsVoided,
                               const QString& customer) {
    // The filter's flag has the opposite sense of listsVoided: passing false here makes it leave
    // voided orders out.
    return {data::DayRange(query.firstDay, query.lastDay), !listsVoided, false, customer};
}

ReportRows salesAmountRows(const data::OrderFilter& orders) {
    using Order = const data::OrderSummary&;
    // Whether voided orders appear is settled by the caller's filter; no further selection happens
    // here.
    return reportRows(data::listOrderSummaries(orders),
                      Columns<data::OrderSummary>{
                          {[](Order o) -> QVariant { return data::orderNumberText(o.number); },
                           [](Order o) -> QVariant { return o.date; },
                           [](Order o) -> QVariant { return o.customerName; },
                           [](Order o) -> QVariant { return o.phone; },
                           [](Order o) -> QVariant { return o.address; },
                           [](Order o) -> QVariant { return platform::shownNumber(o.total); },
                           [](Order o) -> QVariant { return o.operatorName; }}});
}

ReportRows productMoveRowsShowing(const ReportQuery& query, const std::vector<MoveCell>& cells) {
    std::vector<MoveCells> moves;
    data::forEachStockMovement(datedFilter(query), [&](int recordNo, data::StockMovementRow&& m) {
        // The values fill MoveCells by position, so this order must follow its members. Texts are
        // moved out of the scanned row, which is not used again.
        moves.push_back({std::move(m.colour), std::move(m.name), std::move(m.sizeSpec),
                         std::move(m.unit), m.outQuantity, m.inQuantity, m.stock, std::move(m.date),
                         std::move(m.user), std::move(m.direction), std::move(m.reason), recordNo});
    });
    return moveRows(std::move(moves), cells);
}

ReportRows materialMoveRowsShowing(const ReportQuery& query, const std::vector<MoveCell>& cells) {
    std::vector<MoveCells> moves;
    data::forEachMaterialMove(datedFilter(query), [&](int recordNo, data::MaterialMoveRecord&& m) {
        // Same positional rule as for products, with name, model and colour as the three keys.
        moves.push_back({std::move(m.name), std::move(m.model), std::move(m.colour),
                         std::move(m.unit), m.quantityOut, m.quantityIn, m.remaining,
                         std::move(m.date), std::move(m.operatorName), std::move(m.direction),
                         std::move(m.reason), recordNo});
    });
    return moveRows(std::move(moves), cells);
}

std::vector<ItemLine> orderItemLines(const data::OrderFilter& orders) {
    std::vector<ItemLine> lines;
    forEachOrderOf(orders, [&](data::OrderItems&& order) {
        // Customer and date are repeated on each line: an order with three goods lines gives three
        // rows, one without goods gives none.
        for (const QString& line : goodsLines(orderItemRows(order.items)))
            lines.push_back({order.customerName, order.date, line});
    });
    return lines;
}

std::vector<ItemLine> purchaseItemLines(const ReportQuery& query) {
    std::vector<ItemLine> lines;
    data::forEachPurchaseItems(datedFilter(query), [&](int, data::PurchaseItems&& purchase) {
        // Purchases use all their item rows; the profile's limit applies to orders alone.
        for (const QString& line : goodsLines(purchase.items))
            lines.push_back({purchase.supplierName, purchase.date, line});
    });
    return lines;
}

ReportRows itemLineRows(std::vector<ItemLine> lines, const std::vector<int>& itemCells) {
    using Line = const ItemLine&;
    Columns<ItemLine> columns{
        {[](Line l) -> QVariant { return l.party; }, [](Line l) -> QVariant { return l.date; }}};
    for (const int cell : itemCells) {
        // The marker yields a blank column, which keeps the following cells under their headers.
        // Other values are item indices from 0, and a line too short for one shows an empty cell.
        if (cell == noItemCell)
            columns.cells.push_back([](Line) -> QVariant { return QString(); });
        else
            columns.cells.push_back([cell](Line l) -> QVariant { return itemPart(l.item, cell); });
    }
    return reportRows(std::move(lines), std::move(columns));
}

QStringList reportFilterItems(const data::ReportFilterList& filter) {
    // An empty alias means a fixed list; otherwise the choices are read from the named table's
    // field on each call.
    if (filter.itemsAlias.isEmpty())
        return filter.fixedItems;
    return data::fieldTexts(filter.itemsAlias, filter.itemsField);
}

} // namespace statistics
