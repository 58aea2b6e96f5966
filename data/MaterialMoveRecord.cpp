#include "data/MaterialMoveRecord.h"

#include "data/NamedValues.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

namespace data {

bool appendMaterialMoveRecord(const MaterialMoveRecord& move) {
    platform::selectTable(alias::materialMoves);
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
