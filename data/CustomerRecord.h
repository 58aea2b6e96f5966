#pragma once
// 客户: one customer with its account. This module is the one reader and writer of
// the table; look-ups return record numbers, never a table left current.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace data {

struct CustomerRecord {
    QString name;       // 姓名
    QString phone;      // 联系电话
    QString address;    // 地址
    double balance = 0; // 账款数额
    int orderCount = 0; // 订单数量
    QString lastDate;   // 最近日期
    QString fax;        // 传真; the older editions only
};

// Record number (from 1) of the first customer whose 姓名 equals name exactly; 0 when none.
int findCustomerByName(const QString& name);
// The same by 联系电话.
int findCustomerByPhone(const QString& phone);
// The first customer whose 姓名 and 联系电话 both equal the given ones; 0 when none.
int findCustomerByNameAndPhone(const QString& name, const QString& phone);
// The customer of the record; nullopt for a record that does not exist.
std::optional<CustomerRecord> readCustomer(int recordNo);
// Every customer in record order.
std::vector<CustomerRecord> readAllCustomers();
// Every 姓名 in record order (empty names included).
QStringList customerNames();
// The 姓名 that start with prefix, in record order.
QStringList customerNamesStartingWith(const QString& prefix);

// Rewrites 账款数额, and 订单数量 / 最近日期 when given, of the record; every other
// field unchanged. False when the record does not exist or the write failed.
bool writeCustomerAccount(int recordNo, double balance, std::optional<int> orderCount,
                          const std::optional<QString>& lastDate);
// Appends the customer; false when the add failed.
bool addCustomer(const CustomerRecord& customer);

// The customer maintenance of the older editions: appends 姓名, 联系电话, 地址 and
// 传真 (no balance, order count or date), or rewrites those four of the record,
// which must still carry heldName. False when nothing was stored.
bool addCustomerContact(const CustomerRecord& customer);
bool writeCustomerContact(int recordNo, const QString& heldName, const CustomerRecord& contact);

// The account set-up's direct changes (an opening balance or a correction, no
// ledger row). addOpeningCustomer appends the customer with 订单数量 left empty
// and 最近日期 = lastDate; its record number, 0 when the add failed.
int addOpeningCustomer(const CustomerRecord& customer);
// Rewrites 姓名, 联系电话, 地址 and 账款数额 of the record, which must still carry
// heldName; 订单数量 and 最近日期 stay. False when nothing was stored.
bool writeCustomerDetails(int recordNo, const QString& heldName, const CustomerRecord& details);
// Removes the record, which must still carry heldName, and purges 客户. False when
// nothing was removed.
bool deleteCustomer(int recordNo, const QString& heldName);

} // namespace data
