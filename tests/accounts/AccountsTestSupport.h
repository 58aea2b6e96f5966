/*
 * Pins the platform clock to one fixed moment for each test and adds shortcuts that reach window
 * controls by object name or read and write files in the run directory. The clock is set after the
 * base set-up and reset before the base tear-down. A derived fixture must therefore call this
 * SetUp first and this TearDown last.
 */
#pragma once
// The money windows on the fixture installation: a fixed day, controls by name.

#include "fixture/AccountsBuilders.h"
#include "fixture/Fixture.h"
#include "platform/Files.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

namespace accounts_tests {

inline const QDateTime today(QDate(2024, 3, 5), QTime(10, 30));
// The month is unpadded but the day has two digits, unlike the 2024年3月5日 the transfer window
// shows.
inline const QString todayText = QStringLiteral("2024年3月05日");

class AccountsTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(today);
    }
    void TearDown() override {
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    template <class Control> static Control& control(QWidget& window, const char* name) {
        auto* found = window.findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static void type(QWidget& window, const char* name, const QString& text) {
        control<QLineEdit>(window, name).setText(text);
    }
    static QString text(QWidget& window, const char* name) {
        return control<QLineEdit>(window, name).text();
    }
    static void typeCombo(QWidget& window, const char* name, const QString& text) {
        platform::setComboText(control<QComboBox>(window, name), text);
    }

    QString counterFile(const char* name) const {
        return platform::readTextFile(runDirectory() + QStringLiteral("/") +
                                      QString::fromUtf8(name));
    }
    void writeCounterFile(const char* name, const QString& content) const {
        // A failed assertion leaves just this helper; the calling test carries on.
        ASSERT_TRUE(platform::writeTextFile(
            runDirectory() + QStringLiteral("/") + QString::fromUtf8(name), content));
    }
};

} // namespace accounts_tests
