#pragma once
// Helpers of the start-up and administration tests: controls by their names, and
// accounts written straight into the user table.

#include "data/Tables.h"
#include "platform/Password.h"
#include "platform/RecordDatabase.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace app_tests {

// The control of that object name; fails the test when it is missing.
template <class Control> Control& control(QWidget& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    if (!found) {
        throw std::runtime_error("missing control");
    }
    return *found;
}

// Appends an account with a hashed password (or the plain text of an old installation).
inline void addAccount(const QString& name, const QString& password, const QString& role,
                       bool hashed = true) {
    platform::selectTable(data::alias::users);
    const QString stored = hashed ? platform::storePassword(password) : password;
    ASSERT_EQ(platform::addRecordPositional({name, stored, role}), 1);
}

struct StoredAccount {
    QString name;
    QString password;
    QString role;
};

inline StoredAccount storedAccount(int recordNo) {
    platform::selectTable(data::alias::users);
    platform::gotoRecord(recordNo);
    return {platform::readField(QStringLiteral("用户名")).toString(),
            platform::readField(QStringLiteral("密码")).toString(),
            platform::readField(QStringLiteral("权限")).toString()};
}

inline int accountCount() {
    platform::selectTable(data::alias::users);
    return platform::recordCount();
}

} // namespace app_tests
