// What the start-up windows take from the edition's profile: whether leaving the
// main window backs the tables up, and the login window's title and greeting.

#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "data/EditionProfile.h"
#include "data/TableBackup.h"
#include "fixture/Fixture.h"

#include <QDir>
#include <QLabel>
#include <functional>

namespace {

class EditionFactsTest : public testing_support::InstallationTest {
protected:
    // From now on the program runs as edition 2.2 changed by change.
    void runAs(const std::function<void(data::EditionProfile&)>& change) {
        profile_ = data::edition22Profile();
        change(profile_);
        data::useEditionProfile(profile_);
    }

private:
    data::EditionProfile profile_;
};

TEST_F(EditionFactsTest, LeavingTheMainWindowBacksUpOnlyWhereTheProfileSays) {
    for (const bool backupOnExit : {false, true}) {
        SCOPED_TRACE(backupOnExit);
        runAs([backupOnExit](data::EditionProfile& p) { p.backupOnExit = backupOnExit; });
        QDir(data::backupFolder()).removeRecursively();
        endedWith.clear();
        app::MainWindow window;
        window.onMainWindowClosing();
        EXPECT_EQ(QDir(data::backupFolder()).exists(), backupOnExit);
        EXPECT_EQ(endedWith, std::vector<int>{0});
    }
}

TEST_F(EditionFactsTest, TheLoginWindowTakesItsTitleAndGreetingFromTheProfile) {
    runAs([](data::EditionProfile& p) {
        p.texts.loginTitle = QStringLiteral("Zoven管理系统鞋业1.4");
        p.texts.loginGreeting = QStringLiteral("欢迎使用本系统");
    });
    const app::LoginWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zoven管理系统鞋业1.4"));
    const auto* greeting = window.findChild<QLabel*>(QStringLiteral("标签3"));
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->text(), QStringLiteral("欢迎使用本系统"));
}

} // namespace
