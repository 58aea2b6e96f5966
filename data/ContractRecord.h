#pragma once
// 订货单: one sales contract as stored, its goods lines and its number. The
// contract window appends contracts; the statistics and the sales slip's contract
// pick read them. No routine modifies or deletes one.

#include "data/RecordScan.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace data {

// One goods line as stored: 名称, 规格型号, 单位, 数量, 单价, 金额, each followed by a
// backslash; an empty row is six backslashes.
struct ContractLine {
    static constexpr int partCount = 6;
    QStringList parts;

    QString itemText() const;
    static ContractLine fromItemText(const QString& text);
};

inline constexpr int contractLineCount = 6;

// What a list of contracts shows of each.
struct ContractSummary {
    QString customerName;        // 需方名称
    QString signedOn;            // 签订时间
    QString deliveredOn;         // 交货时间
    QString customerPhone;       // 需方电话
    std::optional<double> total; // 总价格; empty when not stored
};

// Every field of a contract: what a list shows, and the rest.
struct ContractRecord : ContractSummary {
    QString partyA;                                    // 甲方名称
    QString customerAddress;                           // 需方地址
    QString customerFax;                               // 需方传真
    double totalQuantity = 0;                          // 合计数量
    std::array<ContractLine, contractLineCount> lines; // 项目1 … 项目6
    QString state;                                     // 合同状态
    double number = 0;                                 // 合同编号
};

// The contracts whose 签订时间 lies within the filter's days and, with a word, whose
// 需方名称 equals it, in record order, handed to visit with their record numbers.
void forEachContract(const DatedFilter& filter,
                     const std::function<void(int recordNo, ContractSummary&& contract)>& visit);

// Every field of the contract at that record number; nullopt when there is none.
std::optional<ContractRecord> readContract(int recordNo);
// How many contracts are stored.
int contractCount();
// Appends the contract; its record number, 0 when the add failed (reason logged).
int addContractRecord(const ContractRecord& contract);

// The number the next contract gets with recordCount stored: the last four digits
// of recordCount + 10001, so "0001" first and, after 9 999 contracts, "0000".
QString nextContractNumber(int recordCount);
// The signing date as a contract shows it: month and day both of two digits
// (2024年01月05日).
QString contractSigningDate(const QDate& day);

} // namespace data
