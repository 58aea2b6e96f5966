#pragma once
// Helpers of the start-up and administration tests: controls by their names, and
// accounts written straight into the user table.

#include "app/LoginWindow.h"
#include "data/Tables.h"
#include "platform/Password.h"
#include "platform/RecordDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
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

// True when the login window takes the name and password and opens the main window
// (openedWindows: the fixture's list of windows opened).
inline bool canLogIn(const QString& name, const QString& password, QStringList& openedWindows) {
    app::LoginWindow login;
    control<QLineEdit>(login, QStringLiteral("账号编辑框")).setText(name);
    control<QLineEdit>(login, QStringLiteral("密码编辑框")).setText(password);
    openedWindows.clear();
    login.checkLogin();
    return openedWindows == QStringList{QStringLiteral("QuarnZoven管理系统")};
}

// Types the new password twice into a users window and clicks its 修改.
inline void changeOwnPassword(QWidget& window, const QString& password,
                              const QString& confirmation) {
    control<QLineEdit>(window, QStringLiteral("输入新密码编辑框")).setText(password);
    control<QLineEdit>(window, QStringLiteral("确认新编辑框")).setText(confirmation);
    control<QPushButton>(window, QStringLiteral("密码修改按钮")).click();
}

} // namespace app_tests
