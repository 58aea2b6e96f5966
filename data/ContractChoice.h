#pragma once
// 订货单 as the sales slip offers it: each stored contract by its 需方名称, and what
// a picked contract puts into the slip.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace data {

struct ContractChoice {
    int recordNo = 0;
    QString customerName; // 需方名称
};

// What a slip takes from one contract: the buyer's address and phone and the parts
// of 项目1 … 项目6 (an empty line, six backslashes, as no parts).
struct ContractFill {
    QString address; // 需方地址
    QString phone;   // 需方电话
    std::vector<QStringList> lines;
};

// Every contract in record order.
std::vector<ContractChoice> contractChoices();
// The contract of record recordNo when it exists and its 需方名称 is customerName;
// nullopt otherwise, so a stale or foreign pick reads nothing.
std::optional<ContractFill> readContractFill(int recordNo, const QString& customerName);

} // namespace data
