/*
 * Checks the main window as the hub of the program: which toolbar buttons and menu items open
 * which window, what each role may open, and how leaving backs up the tables and ends the program.
 * Simple titled dialogs are registered in place of the document windows, so a click is judged by
 * the title that the fixture adds to openedWindows. Endings are collected in endedWith, and a
 * backup is recognised by its folder. Role, registered windows and backup folder are shared state
 * outside the window, so tests that loop over several cases reset what they need.
 */
#include "app/MainWindow.h"

#include "app/DocumentWindows.h"
#include "app/Roles.h"
#include "app/StartUp.h"
#include "data/Program.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <map>
#include <set>

namespace {

// The buttons have the odd event indexes from 1 to 25, thirteen in all. The even ones carry no
// button.
const std::map<int, QString> toolbarButtons{
    {1, "销售单"},    {3, "单据查询"},  {5, "收款单"},    {7, "付款单"},    {9, "资金转换"},
    {11, "资金查询"}, {13, "原料采购"}, {15, "原料管理"}, {17, "成品入库"}, {19, "库房查询"},
    {21, "统计表"},   {23, "系统设置"}, {25, "退出系统"}};

// Indexes 23 and 25 are absent on purpose: 23 opens the user settings, which the tests expect
// separately, and 25 leaves the program.
const std::map<int, QString> documentTitles{
    {1, "销货单窗口"},   {3, "订单查询"},          {5, "收款单编号"},    {7, "付款单编号"},
    {9, "资金转换窗口"}, {11, "应收应付管理窗口"}, {13, "采购录入窗口"}, {15, "原料库"},
    {17, "入库管理"},    {19, "查看库房"},         {21, "系统统计窗口"}};

const QString userSettingsTitle = QStringLiteral("Quarn系统权限设置");

class MainWindowTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        app::registerAppWindows();
        for (const auto& [index, title] : documentTitles) {
            // The title is captured by value, because the registered function is called long after
            // the loop variable is gone. A plain QDialog is enough here: the tests look at which
            // window opens, not at what it does.
            app::registerDocumentWindow(app::toolbarAction(index), [title](QWidget* parent) {
                auto window = std::make_unique<QDialog>(parent);
                window->setWindowTitle(title);
                return window;
            });
        }
    }
    void TearDown() override {
        // The registry is global, so the dialogs registered here would otherwise still be found by
        // later tests.
        app::clearDocumentWindows();
        InstallationTest::TearDown();
    }
    // The role is set before the window is built, so the constructor already sees it. It is kept
    // in data::program() and not in the window, so a later call changes it for the whole program.
    std::unique_ptr<app::MainWindow> mainWindow(int role) {
        data::program().currentRole = role;
        return std::make_unique<app::MainWindow>();
    }
    bool backupTaken() const { return QDir(data::backupFolder()).exists(); }
    // Forgets the backup so that a second one would show.
    void dropBackup() const { QDir(data::backupFolder()).removeRecursively(); }
    // Finds the action by object name, not by its visible text, and gives null when there is none.
    QAction* menuItem(app::MainWindow& window, const QString& name) {
        return window.menuBar().findChild<QAction*>(name);
    }
};

TEST_F(MainWindowTest, ToolbarShowsThirteenButtonsByEventIndex) {
    const auto window = mainWindow(data::roleAdministrator);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QuarnZoven管理系统"));
    EXPECT_EQ(window->size(), QSize(976, 721));
    for (const auto& [index, caption] : toolbarButtons) {
        EXPECT_EQ(window->toolbar().buttonText(index), caption) << index;
    }
}

TEST_F(MainWindowTest, RoleRuleDisablesButtonsPerRole) {
    // A user without a role loses what the sales and the store role lose together: 9 and 11 plus
    // 1, 3, 5 and 7. Each button is checked for each role, so one disabled without being listed
    // here fails as well.
    const std::map<int, std::set<int>> disabledByRole{
        {data::roleAdministrator, {}},
        {data::roleSales, {9, 11}},
        {data::roleStore, {1, 3, 5, 7}},
        {data::roleNone, {1, 3, 5, 7, 9, 11}},
    };
    for (const auto& [role, disabled] : disabledByRole) {
        const auto window = mainWindow(role);
        for (const auto& [index, caption] : toolbarButtons) {
            EXPECT_EQ(window->toolbar().isButtonEnabled(index), !disabled.contains(index))
                << "role " << role << " button " << index;
        }
    }
}

TEST_F(MainWindowTest, EveryToolbarButtonOpensItsWindow) {
    const auto window = mainWindow(data::roleAdministrator);
    QStringList expected;
    // The map is walked in index order, so the clicks and the expected titles are in the same
    // sequence and the two lists can be compared whole. Button 25 is left out because it would end
    // the program.
    for (const auto& [index, title] : documentTitles) {
        window->toolbar().clickButton(index);
        expected << title;
    }
    window->toolbar().clickButton(23);
    expected << userSettingsTitle;
    EXPECT_EQ(openedWindows, expected);
    EXPECT_TRUE(endedWith.empty());
    EXPECT_FALSE(backupTaken());
}

TEST_F(MainWindowTest, IndexesWithoutAWindowDoNothing) {
    const auto window = mainWindow(data::roleAdministrator);
    // After this, 1 and 13 still have buttons but no registered window, while 0, 2, 24, 26 and 99
    // never had a button. Both kinds must be ignored without a window or an ending.
    app::clearDocumentWindows();
    for (const int index : {0, 1, 2, 13, 24, 26, 99}) {
        window->onMainToolbar(index);
    }
    EXPECT_TRUE(openedWindows.isEmpty());
    EXPECT_TRUE(endedWith.empty());
}

TEST_F(MainWindowTest, RoleIsCheckedWhereTheWindowIsOpened) {
    const std::map<int, std::vector<int>> refusedByRole{
        {data::roleSales, {9, 11}},
        {data::roleStore, {1, 3, 5, 7}},
        {data::roleNone, {1, 3, 5, 7, 9, 11}},
    };
    for (const auto& [role, refused] : refusedByRole) {
        const auto window = mainWindow(role);
        for (const int index : refused) {
            // Calls the handler directly, past the disabled button, and then the opening function
            // beneath it. Both must refuse, so the rule doesn't rest on the button being greyed
            // out.
            window->onMainToolbar(index);
            EXPECT_FALSE(app::openDocumentWindow(app::toolbarAction(index), window.get()))
                << role << "/" << index;
        }
        EXPECT_TRUE(openedWindows.isEmpty()) << role;
    }
    // The counterpart that must succeed: the store role may open 13 and 23. It shows that the
    // refusals above came from the role and not from windows that can't open at all.
    const auto store = mainWindow(data::roleStore);
    store->onMainToolbar(13);
    store->onMainToolbar(23);
    EXPECT_EQ(openedWindows, (QStringList{QStringLiteral("采购录入窗口"), userSettingsTitle}));
}

TEST_F(MainWindowTest, MenusOpenTheUsersWindowOrEndWithoutBackup) {
    const auto window = mainWindow(data::roleStore);
    // These four items exist but open nothing when chosen; the null check keeps a renamed item
    // from passing unnoticed.
    for (const QString item : {"订单录入", "订单查询", "产品库", "原料库"}) {
        ASSERT_NE(menuItem(*window, item), nullptr) << item.toStdString();
        menuItem(*window, item)->trigger();
    }
    EXPECT_TRUE(openedWindows.isEmpty());
    menuItem(*window, QStringLiteral("授权管理"))->trigger();
    menuItem(*window, QStringLiteral("密码修改"))->trigger();
    EXPECT_EQ(openedWindows, (QStringList{userSettingsTitle, userSettingsTitle}));
    EXPECT_TRUE(endedWith.empty());

    // Unlike button 25 and the close button, this item ends the program without a backup. The
    // single entry in endedWith must stay single after the window is closed as well.
    menuItem(*window, QStringLiteral("退出"))->trigger();
    EXPECT_EQ(endedWith, std::vector<int>{0});
    // Even when ending closes the window afterwards, no backup follows.
    window->show();
    window->close();
    EXPECT_FALSE(backupTaken());
    EXPECT_EQ(endedWith, std::vector<int>{0});
}

TEST_F(MainWindowTest, MenuBarHasItsFourMenusInOrder) {
    const auto window = mainWindow(data::roleAdministrator);
    QStringList titles;
    for (const QAction* action : window->menuBar().actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles, (QStringList{"订单管理", "库房管理", "系统管理", "退出系统"}));
}

TEST_F(MainWindowTest, EveryWayOutBacksUpOnceThenEnds) {
    // Each entry is a different first way to leave. The one named escape calls reject() directly;
    // it doesn't press the key, which the main window ignores. The map runs them by name, but the
    // order is of no account since each pass starts from a cleared state.
    const std::map<QString, std::function<void(app::MainWindow&)>> firstWays{
        {"toolbar 25", [](app::MainWindow& w) { w.toolbar().clickButton(25); }},
        {"close", [](app::MainWindow& w) { w.close(); }},
        {"escape", [](app::MainWindow& w) { w.reject(); }},
        {"closing event", [](app::MainWindow& w) { w.onMainWindowClosing(); }},
    };
    for (const auto& [way, leave] : firstWays) {
        SCOPED_TRACE(way.toStdString());
        endedWith.clear();
        // Needed because the pass before left a backup folder, which would make backupTaken() true
        // before this window has done anything.
        dropBackup();
        const auto window = mainWindow(data::roleAdministrator);
        window->show();
        leave(*window);
        EXPECT_TRUE(backupTaken());
        EXPECT_EQ(endedWith, std::vector<int>{0});
        // Whatever else then tears the window down runs no second backup or end.
        dropBackup();
        window->show();
        window->close();
        window->onMainToolbar(25);
        EXPECT_FALSE(backupTaken());
        EXPECT_EQ(endedWith, std::vector<int>{0});
    }
}

// A save's backup runs on behind the windows; whichever way the program ends, it
// ends only once that copy is complete.
TEST_F(MainWindowTest, EveryWayOutWaitsForTheBackupOfASave) {
    const std::map<QString, std::function<void(app::MainWindow&)>> ways{
        {"closing routine", [](app::MainWindow& w) { w.onMainWindowClosing(); }},
        {"menu exit, then the program's end",
         [](app::MainWindow& w) {
             // The menu exit takes no backup of its own, so the wait has to come from
             // freeProgramVariables(), which is called here as the program's end would.
             w.onMenuExit();
             app::freeProgramVariables();
         }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way.toStdString());
        // The previous pass has already gone through a way out, so the tables are opened again
        // before a record is added.
        reopenTables();
        dropBackup();
        const auto window = mainWindow(data::roleAdministrator);
        addRecord(data::alias::customers, {way});
        // Only starts the copy; leave() follows at once, while it may still be running. A way out
        // that didn't wait could be caught with tables missing from the backup.
        data::startBackupAfterSave();
        leave(*window);
        expectBackupHoldsEveryTable();
    }
}

} // namespace
