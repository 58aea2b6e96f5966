#include "edition14/StatisticsReports.h"

#include "platform/TextServices.h"

namespace edition14 {

namespace {

using statistics::Columns;
using statistics::ReportQuery;
using statistics::ReportRows;
using statistics::reportRows;

// 产品颜色, 产品名称, 规格型号, 单位, 数量, 备注, coloured by the stock.
ReportRows productStockRows(const ReportQuery& query) {
    using Stocked = const statistics::StockedProduct&;
    return reportRows(
        statistics::stockedProducts(query,
                                    {.itemName = false, .salePrice = false, .costPrice = false}),
        Columns<statistics::StockedProduct>{
            {[](Stocked s) -> QVariant { return s.product.colour; },
             [](Stocked s) -> QVariant { return s.product.name; },
             [](Stocked s) -> QVariant { return s.product.sizeSpec; },
             [](Stocked s) -> QVariant { return s.product.unit; },
             [](Stocked s) -> QVariant { return platform::shownNumber(s.product.stock); },
             [](Stocked s) -> QVariant { return s.product.remark; }},
            [](Stocked s) { return s.colour; },
            statistics::everyColumn});
}

// The 1.x 原料 keeps no 颜色.
ReportRows materialStockRows(const ReportQuery&) {
    return statistics::materialStockRowsShowing(false);
}

// Every order of the days, voided ones too; the combo does not narrow it.
ReportRows salesAmountRows(const ReportQuery& query) {
    return statistics::salesAmountRows(statistics::reportOrders(query, true, QString()));
}

ReportRows materialMoveRows(const ReportQuery& query) {
    using enum statistics::MoveCell;
    return statistics::materialMoveRowsShowing(
        query, {firstKey, secondKey, unit, out, in, stock, date, user, direction, reason});
}

// Of an order line (货号, 颜色, 尺码, 单件数量, 件数, 总数量, 单价, 金额, 备注):
// 产品名称 and 规格型号 (the 颜色 and 尺码 cells), no unit, 单价 and 金额. Voided
// orders too, of the combo's customer.
ReportRows salesQuantityRows(const ReportQuery& query) {
    return statistics::itemLineRows(
        statistics::orderItemLines(statistics::reportOrders(query, true, query.filterText)),
        {1, 2, statistics::noItemCell, 6, 7});
}

// Of a purchase line (颜色, 品名, 规格型号, 单位, 数量, 单价, 合计金额, 备注): 品名,
// 规格型号, 单位, 单价 and 合计金额.
ReportRows materialPurchaseRows(const ReportQuery& query) {
    return statistics::itemLineRows(statistics::purchaseItemLines(query), {1, 2, 3, 5, 6});
}

} // namespace

void useEdition14ReportBuilders(statistics::ReportBuilders& builders) {
    using data::ReportKind;
    builders.replace(ReportKind::productStock, productStockRows);
    builders.replace(ReportKind::materialStock, materialStockRows);
    builders.replace(ReportKind::salesAmount, salesAmountRows);
    builders.replace(ReportKind::materialMove, materialMoveRows);
    builders.replace(ReportKind::salesQuantity, salesQuantityRows);
    builders.replace(ReportKind::materialPurchase, materialPurchaseRows);
}

} // namespace edition14
