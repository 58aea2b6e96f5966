#include "statistics/StatisticsReports.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/PurchaseRecord.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "statistics/ReportScan.h"

#include <map>
#include <string_view>

namespace statistics {

namespace {

const QString itemSeparator = QStringLiteral("\\");
const QString voidedState = QStringLiteral("已作废");

int field(const char* name) {
    return platform::fieldIndex(QString::fromUtf8(name));
}

QString textAt(int index) {
    return platform::readField(index).toString();
}

// The text of a stored number; empty for an empty field.
QString numberTextAt(int index) {
    const QVariant value = platform::readField(index);
    return value.isValid() ? platform::toText(platform::toNumber(value)) : QString();
}

QStringList textsAt(std::initializer_list<int> indexes) {
    QStringList texts;
    texts.reserve(qsizetype(indexes.size()));
    for (int index : indexes)
        texts << textAt(index);
    return texts;
}

// The fields 项目1 …, 产品1 … of the current table that exist, in number order.
std::vector<int> numberedFields(const QString& stem) {
    std::vector<int> fields;
    for (int n = 1;; ++n) {
        const int index = platform::fieldIndex(stem + QString::number(n));
        if (index < 0)
            return fields;
        fields.push_back(index);
    }
}

// The parts of an item line: split at the backslashes, at most `count` parts,
// missing ones empty.
QStringList itemParts(const QString& itemText, int count) {
    QStringList parts = platform::splitText(itemText, itemSeparator, count);
    while (parts.size() < count)
        parts << QString();
    return parts;
}

// What the filter combo's text asks of a record: nothing when empty, else the field
// equal to it.
bool passesEqualFilter(const platform::RecordView& record, int index, const QString& filter) {
    return filter.isEmpty() || record.fieldEquals(index, filter);
}

using Rows = std::vector<ReportRow>;

// ---- 成品库存统计表 ----

struct ProductFields {
    int colour = field("产品颜色");
    int name = field("产品名称");
    int spec = field("规格型号");
    int unitsPerPiece = field("单件数量");
    int unit = field("单位");
    int stock = field("数量");
    int cost = field("成本价格");
};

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

void addProductStockReportRow(Rows& rows, const ProductFields& fields) {
    const double unitsPerPiece = platform::toNumber(platform::readField(fields.unitsPerPiece));
    const double stock = platform::toNumber(platform::readField(fields.stock));
    const QString cost = textAt(fields.cost);
    QStringList cells = textsAt({fields.colour, fields.name, fields.spec, fields.unit});
    cells << numberTextAt(fields.stock) << numberTextAt(fields.unitsPerPiece) << cost
          << platform::toText(unitsPerPiece * stock * platform::toNumber(cost));
    rows.push_back({std::move(cells), stockColour(stock)});
}

Rows productStockRows(const ReportQuery&) {
    Rows rows;
    platform::selectTable(data::alias::products);
    const ProductFields fields;
    scanTable(
        data::alias::products, [](const platform::RecordView&) { return true; },
        [&](int) { addProductStockReportRow(rows, fields); });
    return rows;
}

// ---- 原材料库存统计表 ----

void addMaterialStockReportRow(Rows& rows, int name, int spec, int colour, int unit, int quantity,
                               int remark) {
    QStringList cells = textsAt({name, spec, colour, unit});
    cells << numberTextAt(quantity) << textAt(remark);
    rows.push_back({std::move(cells)});
}

Rows materialStockRows(const ReportQuery&) {
    Rows rows;
    platform::selectTable(data::alias::materials);
    const int name = field("原料名称"), spec = field("规格型号"), colour = field("颜色"),
              unit = field("单位"), quantity = field("数量"), remark = field("备注");
    scanTable(
        data::alias::materials, [](const platform::RecordView&) { return true; },
        [&](int) { addMaterialStockReportRow(rows, name, spec, colour, unit, quantity, remark); });
    return rows;
}

// ---- 销货单金额统计表 ----

struct OrderFields {
    int number = field("订单编号");
    int customer = field("姓名");
    int phone = field("联系电话");
    int address = field("地址");
    int total = field("订单总价格");
    int date = field("订货日期");
    int operatorName = field("经手人");
    int state = field("订单状态");
    std::vector<int> items = numberedFields(QStringLiteral("项目"));
};

// An order the order kinds keep: dated in the range, not voided, of the filter's
// customer.
bool keepsOrder(const platform::RecordView& record, const OrderFields& fields, const DayRange& days,
                const QString& customer) {
    return days.contains(record.fieldUtf8(fields.date)) &&
           !record.fieldEquals(fields.state, voidedState) &&
           passesEqualFilter(record, fields.customer, customer);
}

void addSalesAmountReportRow(Rows& rows, const OrderFields& fields) {
    QStringList cells;
    cells << numberTextAt(fields.number)
          << textsAt({fields.date, fields.customer, fields.phone, fields.address})
          << numberTextAt(fields.total) << textAt(fields.operatorName);
    rows.push_back({std::move(cells)});
}

Rows salesAmountRows(const ReportQuery& query) {
    Rows rows;
    const DayRange days(query.firstDay, query.lastDay);
    platform::selectTable(data::alias::orders);
    const OrderFields fields;
    scanTable(
        data::alias::orders,
        [&](const platform::RecordView& record) {
            return keepsOrder(record, fields, days, query.filterText);
        },
        [&](int) { addSalesAmountReportRow(rows, fields); });
    return rows;
}

// ---- 成品出入库库存统计表, 原料出入库库存统计表 ----

// Both movement tables: the three key fields, 单位, out, in, stock after, date,
// user, direction and reason, in the table's own names.
struct MoveFields {
    std::vector<int> shown;
    int date = 0;
    int direction = 0;
};

MoveFields moveFields(const std::vector<const char*>& shownNames, const char* dateName) {
    MoveFields fields;
    for (const char* name : shownNames)
        fields.shown.push_back(field(name));
    fields.date = field(dateName);
    fields.direction = field("出入库");
    return fields;
}

// One movement row: its fields as the columns show them (numbers as text), then the
// record number.
void addMoveReportRow(Rows& rows, const MoveFields& fields, int recordNo) {
    QStringList cells;
    for (int index : fields.shown) {
        const QVariant value = platform::readField(index);
        cells << (value.typeId() == QMetaType::Double ? platform::toText(value.toDouble())
                                                      : value.toString());
    }
    cells << QString::number(recordNo);
    rows.push_back({std::move(cells)});
}

Rows moveRows(const ReportQuery& query, const QString& alias, const MoveFields& fields) {
    Rows rows;
    const DayRange days(query.firstDay, query.lastDay);
    scanTable(
        alias,
        [&](const platform::RecordView& record) {
            return days.contains(record.fieldUtf8(fields.date)) &&
                   passesEqualFilter(record, fields.direction, query.filterText);
        },
        [&](int recordNo) { addMoveReportRow(rows, fields, recordNo); });
    return rows;
}

Rows productMoveRows(const ReportQuery& query) {
    platform::selectTable(data::alias::stockMoves);
    return moveRows(query, data::alias::stockMoves,
                    moveFields({"产品颜色", "产品名称", "规格型号", "单位", "出库数量", "入库数量",
                                "库存", "日期", "经手人", "出入库", "备注"},
                               "日期"));
}

Rows materialMoveRows(const ReportQuery& query) {
    platform::selectTable(data::alias::materialMoves);
    return moveRows(query, data::alias::materialMoves,
                    moveFields({"原料名称", "原料型号", "颜色", "单位", "出库数量", "入库数量",
                                "剩余数量", "记录日期", "经手人", "出入库", "备注"},
                               "记录日期"));
}

// ---- the item kinds: 销售数量金额统计, 原材料采购数量金额统计, 销售毛利统计 ----

// Which of the item fields (by their place in items) hold goods in the current
// record and, with a needle, hold it; in field order.
void collectItemLines(const platform::RecordView& record, const std::vector<int>& items,
                      const QByteArray& needle, std::vector<std::size_t>& kept) {
    kept.clear();
    for (std::size_t line = 0; line < items.size(); ++line) {
        const QByteArrayView text = record.fieldUtf8(items[line]);
        if (isEmptyItemLine(text))
            continue;
        if (!needle.isEmpty() &&
            std::string_view(text.data(), std::size_t(text.size()))
                    .find(std::string_view(needle.constData(), std::size_t(needle.size()))) ==
                std::string_view::npos)
            continue;
        kept.push_back(line);
    }
}

void addSalesQuantityReportRow(Rows& rows, const QString& itemText, const QString& customer,
                               const QString& date) {
    QStringList cells{customer, date};
    cells << itemParts(itemText, 8) << QString();
    rows.push_back({std::move(cells)});
}

Rows salesQuantityRows(const ReportQuery& query) {
    Rows rows;
    const DayRange days(query.firstDay, query.lastDay);
    platform::selectTable(data::alias::orders);
    const OrderFields fields;
    std::vector<std::size_t> lines;
    scanTable(
        data::alias::orders,
        [&](const platform::RecordView& record) {
            if (!keepsOrder(record, fields, days, query.filterText))
                return false;
            collectItemLines(record, fields.items, {}, lines);
            return !lines.empty();
        },
        [&](int) {
            const QString customer = textAt(fields.customer);
            const QString date = textAt(fields.date);
            for (std::size_t line : lines)
                addSalesQuantityReportRow(rows, textAt(fields.items[line]), customer, date);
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
    const DayRange days(query.firstDay, query.lastDay);
    platform::selectTable(data::alias::purchases);
    const int supplier = field("供方名称"), date = field("单据日期");
    const std::vector<int> items = numberedFields(QStringLiteral("产品"));
    std::vector<std::size_t> lines;
    scanTable(
        data::alias::purchases,
        [&](const platform::RecordView& record) {
            if (!days.contains(record.fieldUtf8(date)) ||
                !passesEqualFilter(record, supplier, query.filterText))
                return false;
            collectItemLines(record, items, {}, lines);
            return !lines.empty();
        },
        [&](int recordNo) {
            const std::optional<data::PurchaseRecord> purchase = data::readPurchase(recordNo);
            for (std::size_t line : lines)
                addMaterialPurchaseReportRow(rows, purchase->items.value(qsizetype(line)),
                                             purchase->supplierName, purchase->date);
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

Rows grossProfitRows(const ReportQuery& query) {
    Rows rows;
    const DayRange days(query.firstDay, query.lastDay);
    platform::selectTable(data::alias::orders);
    const OrderFields fields;
    const QByteArray needle = query.filterText.toUtf8();
    std::vector<std::size_t> lines;
    scanTable(
        data::alias::orders,
        [&](const platform::RecordView& record) {
            if (!keepsOrder(record, fields, days, QString()))
                return false;
            collectItemLines(record, fields.items, needle, lines);
            return !lines.empty();
        },
        [&](int) {
            for (std::size_t line : lines)
                addGrossProfitReportRow(rows, textAt(fields.items[line]));
        });
    return rows;
}

// ---- 销售合同统计 ----

Rows contractRows(const ReportQuery& query) {
    Rows rows;
    const DayRange days(query.firstDay, query.lastDay);
    platform::selectTable(data::alias::contracts);
    const int customer = field("需方名称"), signedOn = field("签订时间"),
              deliveredOn = field("交货时间"), phone = field("需方电话"), total = field("总价格");
    scanTable(
        data::alias::contracts,
        [&](const platform::RecordView& record) {
            return days.contains(record.fieldUtf8(signedOn)) &&
                   passesEqualFilter(record, customer, query.filterText);
        },
        [&](int) {
            QStringList cells = textsAt({customer, signedOn, deliveredOn, phone});
            cells << numberTextAt(total);
            rows.push_back({std::move(cells)});
        });
    return rows;
}

using RowBuilder = Rows (*)(const ReportQuery&);

const std::map<data::ReportKind, RowBuilder>& rowBuilders() {
    static const std::map<data::ReportKind, RowBuilder> builders{
        {data::ReportKind::productStock, productStockRows},
        {data::ReportKind::materialStock, materialStockRows},
        {data::ReportKind::salesAmount, salesAmountRows},
        {data::ReportKind::productMove, productMoveRows},
        {data::ReportKind::materialMove, materialMoveRows},
        {data::ReportKind::salesQuantity, salesQuantityRows},
        {data::ReportKind::materialPurchase, materialPurchaseRows},
        {data::ReportKind::grossProfit, grossProfitRows},
        {data::ReportKind::contract, contractRows},
    };
    return builders;
}

} // namespace

std::vector<ReportRow> buildReport(const ReportQuery& query) {
    return rowBuilders().at(query.kind)(query);
}

std::vector<ReportRow> productStockRowsOfColour(const QString& colour) {
    Rows rows;
    platform::selectTable(data::alias::products);
    const ProductFields fields;
    scanTable(
        data::alias::products,
        [&](const platform::RecordView& record) {
            return record.fieldEquals(fields.colour, colour);
        },
        [&](int) { addProductStockReportRow(rows, fields); });
    return rows;
}

QStringList reportFilterItems(const data::ReportFilterList& filter) {
    if (filter.itemsAlias.isEmpty())
        return filter.fixedItems;
    QStringList items;
    platform::selectTable(filter.itemsAlias);
    const int index = platform::fieldIndex(filter.itemsField);
    scanTable(
        filter.itemsAlias, [](const platform::RecordView&) { return true; },
        [&](int) { items << textAt(index); });
    return items;
}

} // namespace statistics
