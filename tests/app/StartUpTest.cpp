/*
 * Checks the steps of a start: taking the installation's lock, showing a disabled login window,
 * opening tables behind it, and loading Qt's Chinese texts. The fixture closes the tables and
 * clears recorded messages, so a test begins as a fresh program would. Opening is split in two:
 * openTablesBehind returns once the settings and user tables are open, and the rest follow in
 * turns of the message loop or when a login needs them.
 */
#include "app/StartUp.h"

#include "app/LoginWindow.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <memory>

namespace {

class StartUpTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::closeAllTables();
        boxes().boxes.clear();
    }
    // The lock taken by lockInstallation outlasts the call, so it is released here before the base
    // class cleans up; otherwise it would still be held when the next test starts.
    void TearDown() override {
        app::releaseInstallation();
        InstallationTest::TearDown();
    }
    bool anyTableOpen() const {
        for (const data::TableLayout& layout : data::edition22Tables()) {
            if (platform::isTableOpen(layout.alias)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(StartUpTest, ASecondProgramOnTheInstallationSaysSoAndOpensNothing) {
    // A lock held by the test plays the part of the other program. It sits in a pointer so that it
    // can be given up halfway through.
    auto running = std::make_unique<platform::InstallationLock>(runDirectory());
    ASSERT_TRUE(running->isHeld());
    EXPECT_FALSE(app::lockInstallation());
    EXPECT_EQ(boxes().texts(),
              QStringList{QStringLiteral("本系统已在运行：同一安装目录只能运行一个程序")});
    EXPECT_FALSE(anyTableOpen());

    running.reset();
    EXPECT_TRUE(app::lockInstallation());
    // This temporary lock is refused because lockInstallation still holds its own after returning.
    EXPECT_FALSE(platform::InstallationLock(runDirectory()).isHeld()) << "held for the run";
}

TEST_F(StartUpTest, TheLoginWindowTakesInputOnceTheUserTableIsOpenAndTheRestOpenBehindIt) {
    app::LoginWindow window;
    app::showLoginWindow(window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(anyTableOpen());

    EXPECT_TRUE(app::openTablesBehind(window));
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(platform::isTableOpen(data::alias::settings));
    EXPECT_TRUE(platform::isTableOpen(data::alias::users));
    EXPECT_FALSE(platform::isTableOpen(data::alias::accountBalances));

    // One table per turn of the message loop, the window taking input meanwhile.
    QDeadlineTimer deadline(10'000);
    // Waits for the account balances, the last table in opening order. The deadline turns a table
    // that does not open into a failed check instead of an endless loop.
    while (!platform::isTableOpen(data::alias::accountBalances) && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
    }
    for (const data::TableLayout& layout : data::openedTables()) {
        EXPECT_TRUE(platform::isTableOpen(layout.alias)) << layout.alias.toStdString();
    }
    EXPECT_TRUE(boxes().boxes.empty());
}

TEST_F(StartUpTest, ALoginBeforeTheRestIsOpenOpensItBeforeTheMainWindow) {
    app::LoginWindow window;
    app::showLoginWindow(window);
    ASSERT_TRUE(app::openTablesBehind(window));
    // Starts as false, so the test also fails if no main window opens and the callback is not run.
    bool everyTableOpen = false;
    onModal = [&](QDialog&) {
        everyTableOpen = true;
        for (const data::TableLayout& layout : data::openedTables()) {
            everyTableOpen = everyTableOpen && platform::isTableOpen(layout.alias);
        }
        // Answers the main window as closed at once, so that the login call can return.
        return int(QDialog::Rejected);
    };
    window.findChild<QLineEdit*>(QStringLiteral("账号编辑框"))->setText(testing_support::adminName);
    window.findChild<QLineEdit*>(QStringLiteral("密码编辑框"))
        ->setText(testing_support::adminPassword);
    // No events are processed between opening the first tables and this call, so the login itself
    // has to open the rest.
    window.checkLogin();
    EXPECT_EQ(openedWindows, QStringList{QStringLiteral("QuarnZoven管理系统")});
    EXPECT_TRUE(everyTableOpen);
    EXPECT_TRUE(boxes().boxes.empty());
}

TEST_F(StartUpTest, QtsOwnTextsAreChinese) {
    ASSERT_TRUE(app::loadQtTranslation());
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));

    QLineEdit edit;
    // Qt leaves ownership of this menu to the caller, hence the smart pointer.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    ASSERT_FALSE(texts.isEmpty());
    // Matches by part of the text, since Qt's menu entries may also carry a mnemonic and a
    // shortcut.
    EXPECT_TRUE(texts.filter(QStringLiteral("粘贴")).size() == 1) << texts.join(u' ').toStdString();
    EXPECT_TRUE(texts.filter(QStringLiteral("Paste")).isEmpty());
}

} // namespace
