#pragma once
// The customers as the return windows offer and look them up.

#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;

namespace returns {

// 姓名 of every 客户 record in record order, duplicates and empty names kept.
QStringList customerNames();

// Rebuilds the list of a customer combo from 客户 before it drops down; the
// typed text stays.
void refillCustomerCombo(QComboBox& combo);

struct CustomerContact {
    QString phone;   // 联系电话
    QString address; // 地址
};

// The first customer (record order) whose 姓名 equals name; nullopt when none.
std::optional<CustomerContact> findCustomerByName(const QString& name);

} // namespace returns
