/*
 * Appends movement rows to the 库记录 table and reads them back by date and direction. Reading leaves
 * the choice of records to scanDated and builds one StockMovementRow for each record it reports;
 * writing passes name and value pairs to addRecordByName. Both directions name the table's fields
 * as literals, so a renamed field has to change in both functions.
 */
#include "data/StockMovementRow.h"

#include "data/NamedValues.h"
#include "data/RecordAccess.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace data {

void forEachStockMovement(const DatedFilter& filter,
                          const std::function<void(int recordNo, StockMovementRow&& row)>& visit) {
    const FieldPositions fields(
        alias::stockMoves,
        {QStringLiteral("产品颜色"), QStringLiteral("产品名称"), QStringLiteral("规格型号"),
         QStringLiteral("单件数量"), QStringLiteral("单位"), QStringLiteral("出库数量"),
         QStringLiteral("入库数量"), QStringLiteral("库存"), QStringLiteral("日期"),
         QStringLiteral("经手人"), QStringLiteral("出入库"), QStringLiteral("备注")});
    scanDated(alias::stockMoves, QStringLiteral("日期"), QStringLiteral("出入库"), filter,
              [&](int recordNo) {
                  // The numbers index the name list given to fields above, and the braces fill
                  // StockMovementRow in declaration order. Names, numbers and struct members
                  // therefore have to stay in step: 7 is 库存 and lands in stock.
                  visit(recordNo,
                        {fields.text(0), fields.text(1), fields.text(2), fields.optionalNumber(3),
                         fields.text(4), fields.optionalNumber(5), fields.optionalNumber(6),
                         fields.number(7), fields.text(8), fields.text(9), fields.text(10),
                         fields.text(11)});
              });
}

bool addStockMovementRow(const StockMovementRow& row) {
    std::vector<NamedValue> values{{QStringLiteral("产品颜色"), row.colour},
                                   {QStringLiteral("产品名称"), row.name},
                                   {QStringLiteral("规格型号"), row.sizeSpec},
                                   {QStringLiteral("单件数量"), optionalNumber(row.unitsPerPiece)},
                                   {QStringLiteral("出库数量"), optionalNumber(row.outQuantity)},
                                   {QStringLiteral("入库数量"), optionalNumber(row.inQuantity)},
                                   {QStringLiteral("库存"), row.stock},
                                   {QStringLiteral("日期"), row.date},
                                   {QStringLiteral("经手人"), row.user},
                                   {QStringLiteral("出入库"), row.direction},
                                   {QStringLiteral("备注"), row.reason}};
    // 单位 is named only when the row has a unit, so a row without one is added with that field
    // unmentioned.
    if (!row.unit.isEmpty()) {
        values.emplace_back(QStringLiteral("单位"), row.unit);
    }
    return addRecordByName(alias::stockMoves, values) != 0;
}

} // namespace data
