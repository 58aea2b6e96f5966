#pragma once
// 供应商: one supplier with its running balance. Suppliers are found by exact
// equality of 供方名称; a purchase is the only thing that adds one, and afterwards
// only the balance changes.

#include <QString>
#include <QStringList>
#include <optional>

namespace data {

struct SupplierRecord {
    QString name;       // 供方名称
    QString address;    // 供方地址
    QString phone;      // 供方电话
    QString fax;        // 供方传真
    double balance = 0; // 账款数量: negative while the firm owes the supplier
};

// Number of the first 供应商 record whose 供方名称 equals name exactly (no
// trimming); 0 when none.
int findSupplierByName(const QString& name);
// The same searching from the last record: the record whose texts fill the
// supplier boxes when several share a name. 0 when none.
int findLastSupplierByName(const QString& name);
// The record; nullopt outside 1..count.
std::optional<SupplierRecord> readSupplier(int recordNo);
// Every 供方名称 in record order, repeats kept.
QStringList supplierNames();
// Appends the supplier (five values); false when the add failed.
bool addSupplierRecord(const SupplierRecord& supplier);
// Rewrites 账款数量 alone; false when the record does not exist or the write failed.
bool writeSupplierBalance(int recordNo, double balance);

} // namespace data
