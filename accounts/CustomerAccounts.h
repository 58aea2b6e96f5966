#pragma once
// The customers as the money windows see them: names for the lists, one
// customer's boxes, and the account set-up's direct changes of 客户 (an opening
// balance or a correction writes no ledger row).

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace accounts {

struct CustomerAccount {
    QString name;       // 姓名
    QString phone;      // 联系电话
    QString address;    // 地址
    double balance = 0; // 账款数额, negative when the customer owes the firm
};

struct NamedRecord {
    QString name;
    int recordNo = 0;
};

// 姓名 of every 客户 record with its number, in record order.
std::vector<NamedRecord> customerNames();
// 姓名 of every 客户 record that begins with prefix (exact case), in record order;
// nothing for an empty prefix.
QStringList customersBeginningWith(const QString& prefix);
// The customer of record recordNo; nullopt when there is none.
std::optional<CustomerAccount> readCustomerAccount(int recordNo);
// Number of the first 客户 record whose 姓名 equals name exactly; 0 when none.
int findCustomerByName(const QString& name);

// addCustomerAccount: a new 客户 record (name, phone, address, balance, no
// document count, setUpDate); its number, 0 when nothing was stored.
int addCustomerAccount(const CustomerAccount& customer, const QString& setUpDate);
// updateCustomerAccount: rewrites 姓名 to 账款数额 of record recordNo, which must
// still carry pickedName; the count and date stay. False when nothing was stored.
bool updateCustomerAccount(int recordNo, const QString& pickedName,
                           const CustomerAccount& customer);
// deleteCustomerAccount: removes record recordNo, which must still carry
// pickedName, and purges 客户. False when nothing was removed.
bool deleteCustomerAccount(int recordNo, const QString& pickedName);

} // namespace accounts
