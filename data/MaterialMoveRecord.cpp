/*
 * Streams material moves to a callback one row at a time and appends new ones by field name.
 * Reading resolves the field positions once and uses them for each record scanDated reports;
 * writing leaves the placing to valuesByName.
 */
#include "data/MaterialMoveRecord.h"

#include "data/NamedValues.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace data {

void forEachMaterialMove(
    const DatedFilter& filter,
    const std::function<void(int recordNo, MaterialMoveRecord&& move)>& visit) {
    const FieldPositions fields(
        alias::materialMoves,
        {QStringLiteral("原料名称"), QStringLiteral("原料型号"), QStringLiteral("颜色"),
         QStringLiteral("单位"), QStringLiteral("出库数量"), QStringLiteral("入库数量"),
         QStringLiteral("剩余数量"), QStringLiteral("记录日期"), QStringLiteral("经手人"),
         QStringLiteral("出入库"), QStringLiteral("备注")});
    // The first name is the field tested against the filter's days, the second the one compared
    // with its word.
    scanDated(alias::materialMoves, QStringLiteral("记录日期"), QStringLiteral("出入库"), filter,
              [&](int recordNo) {
                  // The indexes follow the name list above and the member order of
                  // MaterialMoveRecord. The row is a temporary, so visit may move its texts out.
                  visit(recordNo,
                        {fields.text(0), fields.text(1), fields.text(2), fields.text(3),
                         fields.optionalNumber(4), fields.optionalNumber(5), fields.number(6),
                         fields.text(7), fields.text(8), fields.text(9), fields.text(10)});
              });
}

bool appendMaterialMoveRecord(const MaterialMoveRecord& move) {
    // addRecordPositional takes no alias and adds to the current table, so the selection has to
    // come first.
    platform::selectTable(alias::materialMoves);
    // With 5 going out and quantityIn unset, 出库数量 gets 5 and 入库数量 stays empty instead of 0.
    return platform::addRecordPositional(
               valuesByName(alias::materialMoves,
                            {{QStringLiteral("原料名称"), move.name},
                             {QStringLiteral("原料型号"), move.model},
                             {QStringLiteral("颜色"), move.colour},
                             {QStringLiteral("单位"), move.unit},
                             {QStringLiteral("出库数量"), optionalNumber(move.quantityOut)},
                             {QStringLiteral("入库数量"), optionalNumber(move.quantityIn)},
                             {QStringLiteral("剩余数量"), move.remaining},
                             {QStringLiteral("记录日期"), move.date},
                             {QStringLiteral("经手人"), move.operatorName},
                             {QStringLiteral("出入库"), move.direction},
                             {QStringLiteral("备注"), move.reason}})) == 1;
}

} // namespace data
