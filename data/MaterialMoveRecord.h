#pragma once
// 原料记录: one change of a raw material's stock, with the stock after it.
// Rows are only ever appended.

#include "data/RecordScan.h"

#include <QString>
#include <functional>
#include <optional>

namespace data {

struct MaterialMoveRecord {
    QString name;                      // 原料名称
    QString model;                     // 原料型号 (the material's 规格型号)
    QString colour;                    // 颜色
    QString unit;                      // 单位
    std::optional<double> quantityOut; // 出库数量; empty when nothing went out
    std::optional<double> quantityIn;  // 入库数量; empty when nothing came in
    double remaining = 0;              // 剩余数量: 数量 after the change
    QString date;                      // 记录日期
    QString operatorName;              // 经手人
    QString direction;                 // 出入库: "出库" or "入库"
    QString reason;                    // 备注
};

// Appends the row; false when the add failed.
bool appendMaterialMoveRecord(const MaterialMoveRecord& move);
// The rows dated within the filter's days and, with a word, of that 出入库, in
// record order, handed to visit with their record numbers.
void forEachMaterialMove(const DatedFilter& filter,
                         const std::function<void(int recordNo, MaterialMoveRecord&& move)>& visit);

} // namespace data
