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
#include "data/StockMovementRow.h"
#include "platform/Amounts.h"
#include "platform/TextServices.h"

namespace statistics {

namespace {

const QString itemSeparator = QStringLiteral("\\");
const QString emptyRowPrefix = QStringLiteral("\\\\\\\\\\\\\\\\");
const QString storedTotalWord = QStringLiteral("合计");

using Rows = std::vector<ReportRow>;

// The text of a stored number; empty for a number not stored.
QString numberText(const std::optional<double>& value) {
    return value ? platform::toText(*value) : QString();
}

// The parts of an item line: split at the backslashes, at most `count` parts,
// missing ones empty.
QStringList itemParts(const QString& itemText, int count) {
    QStringList parts = platform::splitText(itemText, itemSeparator, count);
    while (parts.size() < count)
        parts << QString();
    return parts;
}

// True for an item text that holds no goods: empty, an empty grid row (eight
// backslashes first) or the stored total row (it contains "合计").
bool isEmptyItemLine(const QString& item) {
    return item.isEmpty() || item.startsWith(emptyRowPrefix) || item.contains(storedTotalWord);
}

// The item texts of a record that hold goods and, with a needle, contain it; in
// field order.
QStringList goodsLines(const QStringList& items, const QString& needle = {}) {
    QStringList kept;
    for (const QString& item : items) {
        if (!isEmptyItemLine(item) && (needle.isEmpty() || item.contains(needle)))
            kept << item;
    }
    return kept;
}

data::DatedFilter datedFilter(const ReportQuery& query) {
    return {data::DayRange(query.firstDay, query.lastDay), query.filterText};
}

// The orders the order kinds keep: dated in the range, not voided, of the
// customer (empty: every customer).
void forEachKeptOrder(const ReportQuery& query, const QString& customer,
                      const std::function<void(data::OrderRecord&&)>& visit) {
    const data::OrderFilter filter{data::DayRange(query.firstDay, query.lastDay), true, false,
                                   customer};
    data::forEachOrder(filter, [&](int, data::OrderRecord&& order) { visit(std::move(order)); });
}

// The item texts the order item kinds read: the edition's item rows of an order.
QStringList orderItemRows(const data::OrderRecord& order) {
    return order.items.mid(0, data::currentProfile().statistics.itemRowsPerOrder);
}

// ---- 成品库存统计表 ----

// Grey above the maximum reminder, green at or below the minimum; both are tested,
// so green wins where the two overlap.
int stockColour(double stock) {
    const data::Settings& settings = data::program().currentSettings;
    const data::StatisticsProfile& profile = data::currentProfile().statistics;
    int colour = -1;
    if (platform::isAmountPositive(stock - settings.productStockHigh))
        colour = profile.colourAboveMaximum;
    if (!platform::isAmountPositive(stock - settings.productStockLow))
        colour = profile.colourAtOrBelowMinimum;
    return colour;
}

void addProductStockReportRow(Rows& rows, const data::ProductRecord& product) {
    const double value =
        product.unitsPerPiece * product.stock * platform::toNumber(product.costPrice);
    QStringList cells{product.colour, product.name, product.sizeSpec, product.unit};
    cells << platform::toText(product.stock) << platform::toText(product.unitsPerPiece)
          << product.costPrice << platform::toText(value);
    rows.push_back({std::move(cells), stockColour(product.stock)});
}

Rows productStockRows(const ReportQuery& query) {
    Rows rows;
    data::forEachProduct([&](int, data::ProductRecord&& product) {
        if (query.colour.isEmpty() || product.colour == query.colour)
            addProductStockReportRow(rows, product);
    });
    return rows;
}

// ---- 原材料库存统计表 ----

Rows materialStockRows(const ReportQuery&) {
    Rows rows;
    data::forEachRawMaterial([&](int, data::RawMaterialRecord&& material) {
        rows.push_back({{material.name, material.sizeSpec, material.colour, material.unit,
                         platform::toText(material.quantity), material.remark}});
    });
    return rows;
}

// ---- 销货单金额统计表 ----

void addSalesAmountReportRow(Rows& rows, const data::OrderRecord& order) {
    rows.push_back(
        {{data::orderNumberText(order.number), order.date, order.customerName, order.phone,
          order.address, platform::toText(order.total), order.operatorName}});
}

Rows salesAmountRows(const ReportQuery& query) {
    Rows rows;
    forEachKeptOrder(query, query.filterText,
                     [&](data::OrderRecord&& order) { addSalesAmountReportRow(rows, order); });
    return rows;
}

// ---- 成品出入库库存统计表, 原料出入库库存统计表 ----

// Key, 单位, out, in, stock after, date, user, direction, reason, then the record
// number.
struct MoveCells {
    QString key1, key2, key3, unit;
    std::optional<double> out, in;
    double stock = 0;
    QString date, user, direction, reason;
};

void addMoveReportRow(Rows& rows, const MoveCells& move, int recordNo) {
    rows.push_back({{move.key1, move.key2, move.key3, move.unit, numberText(move.out),
                     numberText(move.in), platform::toText(move.stock), move.date, move.user,
                     move.direction, move.reason, QString::number(recordNo)}});
}

Rows productMoveRows(const ReportQuery& query) {
    Rows rows;
    data::forEachStockMovement(datedFilter(query), [&](int recordNo, data::StockMovementRow&& m) {
        addMoveReportRow(rows,
                         {m.colour, m.name, m.sizeSpec, m.unit, m.outQuantity, m.inQuantity,
                          m.stock, m.date, m.user, m.direction, m.reason},
                         recordNo);
    });
    return rows;
}

Rows materialMoveRows(const ReportQuery& query) {
    Rows rows;
    data::forEachMaterialMove(datedFilter(query), [&](int recordNo, data::MaterialMoveRecord&& m) {
        addMoveReportRow(rows,
                         {m.name, m.model, m.colour, m.unit, m.quantityOut, m.quantityIn,
                          m.remaining, m.date, m.operatorName, m.direction, m.reason},
                         recordNo);
    });
    return rows;
}

// ---- the item kinds: 销售数量金额统计, 原材料采购数量金额统计, 销售毛利统计 ----

void addSalesQuantityReportRow(Rows& rows, const QString& itemText, const QString& customer,
                               const QString& date) {
    QStringList cells{customer, date};
    cells << itemParts(itemText, 8) << QString();
    rows.push_back({std::move(cells)});
}

Rows salesQuantityRows(const ReportQuery& query) {
    Rows rows;
    forEachKeptOrder(query, query.filterText, [&](data::OrderRecord&& order) {
        for (const QString& line : goodsLines(orderItemRows(order)))
            addSalesQuantityReportRow(rows, line, order.customerName, order.date);
    });
    return rows;
}

void addMaterialPurchaseReportRow(Rows& rows, const QString& itemText, const QString& supplier,
                                  const QString& date) {
    QStringList cells{supplier, date};
    cells << itemParts(itemText, 7);
    rows.push_back({std::move(cells)});
}

Rows materialPurchaseRows(const ReportQuery& query) {
    Rows rows;
    data::forEachPurchase(datedFilter(query), [&](int, data::PurchaseRecord&& purchase) {
        for (const QString& line : goodsLines(purchase.items))
            addMaterialPurchaseReportRow(rows, line, purchase.supplierName, purchase.date);
    });
    return rows;
}

// 毛利润 = 总数量 × (单价 − 成本): parts 6, 7 and the cost after the ninth cell; an
// empty part counts as 0.
void addGrossProfitReportRow(Rows& rows, const QString& itemText) {
    const QStringList parts = itemParts(itemText, 10);
    const double profit = platform::toNumber(parts[5]) *
                          (platform::toNumber(parts[6]) - platform::toNumber(parts[9]));
    QStringList cells = parts.mid(0, 8);
    cells << parts[9] << platform::toText(profit) << QString();
    rows.push_back({std::move(cells)});
}

// The filter text picks item lines that contain it, of every customer.
Rows grossProfitRows(const ReportQuery& query) {
    Rows rows;
    forEachKeptOrder(query, QString(), [&](data::OrderRecord&& order) {
        for (const QString& line : goodsLines(orderItemRows(order), query.filterText))
            addGrossProfitReportRow(rows, line);
    });
    return rows;
}

// ---- 销售合同统计 ----

Rows contractRows(const ReportQuery& query) {
    Rows rows;
    data::forEachContract(datedFilter(query), [&](int, data::ContractRecord&& contract) {
        rows.push_back({{contract.customerName, contract.signedOn, contract.deliveredOn,
                         contract.customerPhone, numberText(contract.total)}});
    });
    return rows;
}

} // namespace

ReportBuilders::ReportBuilders()
    : builders_{
          {data::ReportKind::productStock, productStockRows},
          {data::ReportKind::materialStock, materialStockRows},
          {data::ReportKind::salesAmount, salesAmountRows},
          {data::ReportKind::productMove, productMoveRows},
          {data::ReportKind::materialMove, materialMoveRows},
          {data::ReportKind::salesQuantity, salesQuantityRows},
          {data::ReportKind::materialPurchase, materialPurchaseRows},
          {data::ReportKind::grossProfit, grossProfitRows},
          {data::ReportKind::contract, contractRows},
      } {}

void ReportBuilders::replace(data::ReportKind kind, ReportBuilder builder) {
    builders_[kind] = std::move(builder);
}

std::vector<ReportRow> ReportBuilders::build(const ReportQuery& query) const {
    return builders_.at(query.kind)(query);
}

std::vector<ReportRow> buildReport(const ReportQuery& query) {
    return ReportBuilders().build(query);
}

QStringList reportFilterItems(const data::ReportFilterList& filter) {
    if (filter.itemsAlias.isEmpty())
        return filter.fixedItems;
    return data::fieldTexts(filter.itemsAlias, filter.itemsField);
}

} // namespace statistics
