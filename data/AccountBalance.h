#pragma once
// 余额: one record per cash or bank account, in the order every account list
// shows them. Only this module reads and writes the table.

#include <QString>
#include <QStringList>
#include <optional>

namespace data {

struct AccountBalance {
    QString name;       // 账户名称
    double balance = 0; // 账户余额, positive = money held
};

struct OwnAccount {
    int recordNo = 0; // from 1
    AccountBalance account;
};

// The first 余额 record whose 账户名称 equals name exactly; nullopt when none.
std::optional<OwnAccount> findOwnAccount(const QString& name);
// Every 账户名称 in record order.
QStringList accountNames();
// Rewrites 账户余额 of record recordNo (the name stays); false when the record
// does not exist or the write failed.
bool writeAccountBalance(int recordNo, double balance);
// Appends an account; its record number, 0 when the add failed.
int addAccountBalance(const AccountBalance& account);

} // namespace data
