#pragma once
// ReturnRecord: one sales return in 退单, the field layout of an order with the
// treatment 退货处理 in place of the VAT mark. This module is the one reader and
// writer of 退单; positions and counts come from the edition profile.

#include "data/RecordScan.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace data {

inline const QString treatmentRestock = QStringLiteral("入库");
inline const QString treatmentNoRestock = QStringLiteral("不入库");
inline const QString returnStateVoided = QStringLiteral("已作废");
inline const QString returnDocumentKind = QStringLiteral("退货单");

struct ReturnRecord {
    double number = 0;    // 1 订单编号: the return number
    QString customerName; // 2 姓名
    QString phone;        // 3 联系电话
    QString address;      // 4 地址
    double total = 0;     // 6 订单总价格
    QString date;         // 7 订货日期 (DocumentDate)
    QString operatorName; // 8 经手人
    QStringList items;    // 项目1 …: one ItemText per stored grid row; the rest stay empty
                          // (the edition reads 项目1 … 项目itemFieldCount)
    QString state;        // 23 订单状态: empty or "已作废"
    QString paperLayout;  // 24 单据份数
    QString treatment;    // 30 退货处理: "入库" / "不入库"

    bool isVoided() const { return state == returnStateVoided; }
};

// Appends the return: its head, the stored items (项目1 … 项目13 in order, those
// after them left empty), "退货单", the paper layout, empty 明细 texts and the
// treatment; 订单状态 stays empty. True when stored.
bool addReturnRecord(const ReturnRecord& record);

// The return stored as record recordNo; nullopt when there is none.
std::optional<ReturnRecord> readReturnRecord(int recordNo);

// Record number of the first return whose number is within 1e-7 of number; 0 when none.
int findReturnByNumber(double number);

// The record that carries the number: recordNo when it still does, else the first
// return with that number; 0 when none does.
int locateReturn(int recordNo, double number);

// Overwrites 订单状态 of record recordNo, every other field unchanged. True when stored.
bool writeReturnState(int recordNo, const QString& state);

// Deletes record recordNo and purges 退单: later returns move down one number.
// False when there is no such record or a write is refused.
bool deleteReturnRecord(int recordNo);

// What a list of returns shows of one return.
struct ReturnListing {
    int recordNo = 0;
    double number = 0;
    QString date;
    QString customerName;
    QString phone;
    double total = 0;
    QString treatment;
    bool voided = false;
};

// The returns dated within days and, unless customerName is empty, of that 姓名, in
// record order. The filter runs on the stored values; only kept returns are read.
std::vector<ReturnListing> selectReturnListings(const DayRange& days, const QString& customerName);

} // namespace data
