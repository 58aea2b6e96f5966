#include "edition12/StatisticsWindow.h"

namespace edition12 {

namespace {

// 产品名称, 规格型号, 单位, out, in, stock, 日期, 经手人, 出入库, 备注: movements of
// products that differ only in colour read alike.
statistics::ReportRows productMoveRows(const statistics::ReportQuery& query) {
    using enum statistics::MoveCell;
    return statistics::productMoveRowsShowing(
        query, {secondKey, thirdKey, unit, out, in, stock, date, user, direction, reason});
}

} // namespace

void useEdition12ReportBuilders(statistics::ReportBuilders& builders) {
    builders.replace(data::ReportKind::productMove, productMoveRows);
}

StatisticsWindow::StatisticsWindow(QWidget* parent) : edition14::StatisticsWindow(parent) {
    useEdition12ReportBuilders(builders_);
}

} // namespace edition12
