#pragma once
// 订货单: one sales contract as stored. Only the statistics list contracts; no
// routine of this edition writes them.

#include "data/RecordScan.h"

#include <QString>
#include <functional>
#include <optional>

namespace data {

struct ContractRecord {
    QString customerName;        // 需方名称
    QString signedOn;            // 签订时间
    QString deliveredOn;         // 交货时间
    QString customerPhone;       // 需方电话
    std::optional<double> total; // 总价格; empty when not stored
};

// The contracts whose 签订时间 lies within the filter's days and, with a word, whose
// 需方名称 equals it, in record order, handed to visit with their record numbers.
void forEachContract(const DatedFilter& filter,
                     const std::function<void(int recordNo, ContractRecord&& contract)>& visit);

} // namespace data
