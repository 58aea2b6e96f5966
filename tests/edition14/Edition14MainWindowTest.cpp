// Edition 1.4's login and main window: the older role words, the fourteen-button
// toolbar with the role rule by window, the window each position opens, and the
// money windows it shares with 2.2 on the older tables.

#include "accounts/LedgerQueryWindow.h"
#include "accounts/ReceiptSlipWindow.h"
#include "app/DocumentWindows.h"
#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "app/Roles.h"
#include "data/Program.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "edition14/Edition14Windows.h"
#include "fixture/AccountsBuilders.h"
#include "fixture/Fixture.h"
#include "platform/Password.h"
#include "platform/TextServices.h"
#include "tests/app/AppTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <map>

namespace {

using app_tests::addAccount;
using app_tests::control;
using testing_support::adminName;
using testing_support::adminPassword;

// Runs the 1.4 login, main window, menus and ledger against a test installation and checks who may
// open which window. The login puts the user and role into data::program(), a state shared by the
// whole process, and the later tests set the role there directly. Windows open through a registry
// of factories, and the role rule is checked both on the toolbar buttons and where a window is
// opened. The fixture records window titles, message boxes and exit codes, so nothing waits for a
// person and the program does not really end. The last test follows a receipt into the tables.
const QString mainTitle = QStringLiteral("QuarnZoven管理系统");

class Edition14MainWindowTest : public testing_support::InstallationTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }
    // The registered factories outlive a test, so they are dropped here and the next test starts
    // with only those it registers itself.
    void TearDown() override {
        app::clearDocumentWindows();
        InstallationTest::TearDown();
    }
};

// ---- Login -----------------------------------------------------------------------

struct LoginCase {
    QString name;
    QString password;
    bool logsIn;
    QString user;
    int role;
};

TEST_F(Edition14MainWindowTest, TheLoginTakesTheOlderRoleWords) {
    // Record 1 is the administrator of the installation.
    addAccount(QStringLiteral("sales"), QStringLiteral("pw2"), QStringLiteral("业务员"));
    addAccount(QStringLiteral("store"), QStringLiteral("pw3"), QStringLiteral("库房管理"));
    // A role word the program does not know. The login still succeeds but gives role 0, the same
    // result as the empty role word of norole.
    addAccount(QStringLiteral("other"), QStringLiteral("pw0"), QStringLiteral("销售员（会计）"));
    // The false stores the password as clear text. This account becomes record 5, which is read
    // again after the loop.
    addAccount(QStringLiteral("legacy"), QStringLiteral("plainpw"), QStringLiteral("业务员"),
               false);
    // Two accounts of one name: the first in record order is the one that logs in.
    addAccount(QStringLiteral("twin"), QStringLiteral("first"), QStringLiteral("业务员"));
    addAccount(QStringLiteral("twin"), QStringLiteral("second"), QStringLiteral("管理员"));
    addAccount(QStringLiteral("norole"), QStringLiteral("pw9"), QString());
    // Spaces are dropped anywhere in the name and password, not only at the ends: "st ore" finds
    // store, and "p w 2" matches pw2. For twin the search stops at record 6, so the password
    // "second" of record 7 is refused and its administrator role is never reached.
    const std::vector<LoginCase> cases{
        {"", "x", false, "", 0},
        {" " + adminName + " ", adminPassword, true, adminName, 1},
        {adminName, " secret -1 ", true, adminName, 1},
        {adminName, "wrong", false, "", 0},
        {"sales", "pw2", true, "sales", 2},
        {"st ore", "pw3", true, "store", 3},
        {"other", "pw0", true, "other", 0},
        {"legacy", "plainpw", true, "legacy", 2},
        {adminName, "", false, "", 0},
        {"", "", false, "", 0},
        {" sa les ", "p w 2", true, "sales", 2},
        {"twin", "first", true, "twin", 2},
        {"twin", "second", false, "", 0},
        {"norole", "pw9", true, "norole", 0},
    };
    QString shownTitle;
    // Stands in for running a modal dialog: it notes the title and returns at once, so the main
    // window opened by a successful login is seen without blocking the loop.
    onModal = [&shownTitle](QDialog& shown) {
        shownTitle = shown.windowTitle();
        return 0;
    };
    for (const LoginCase& login : cases) {
        SCOPED_TRACE((login.name + "/" + login.password).toStdString());
        // User and role are reset for each case. Without this a refused login would show the
        // values of the case before it, and the expected empty user and role 0 would not hold.
        data::program().currentUser.clear();
        data::program().currentRole = data::roleNone;
        boxes().boxes.clear();
        shownTitle.clear();
        app::LoginWindow window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Zoven管理系统鞋业1.4"));
        control<QLineEdit>(window, QStringLiteral("账号编辑框")).setText(login.name);
        control<QLineEdit>(window, QStringLiteral("密码编辑框")).setText(login.password);
        control<QPushButton>(window, QStringLiteral("登陆按钮")).click();
        EXPECT_EQ(shownTitle, login.logsIn ? mainTitle : QString());
        // A refused login shows exactly one message box, a successful one none.
        EXPECT_EQ(boxes().boxes.size(), login.logsIn ? 0u : 1u);
        EXPECT_EQ(data::program().currentUser, login.user);
        EXPECT_EQ(data::program().currentRole, login.role);
    }
    // The clear-text password of an older installation is stored as its hash now.
    const QString stored = app_tests::storedAccount(5).password;
    EXPECT_TRUE(platform::isStoredPasswordHash(stored));
    EXPECT_TRUE(platform::checkPassword(QStringLiteral("plainpw"), stored));
}

// ---- Toolbar and role rule ----------------------------------------------------------

// Per position: caption, and whether roles 1, 2, 3 and an unknown role (0) may use it.
struct ButtonCase {
    int position;
    const char* caption;
    bool administrator;
    bool sales;
    bool store;
    bool unknown;
};

// Positions are the odd numbers 1 to 27. Sales loses only 11 and 13, the store role loses 1 to 9,
// and from 15 on every role is let in, the unknown one too.
const std::vector<ButtonCase>& buttonCases() {
    static const std::vector<ButtonCase> cases{
        {1, "销售合同", true, true, false, false},  {3, "销售单", true, true, false, false},
        {5, "单据查询", true, true, false, false},  {7, "收款单", true, true, false, false},
        {9, "付款单", true, true, false, false},    {11, "资金转换", true, false, true, false},
        {13, "资金查询", true, false, true, false}, {15, "原料采购", true, true, true, true},
        {17, "原料管理", true, true, true, true},   {19, "成品入库", true, true, true, true},
        {21, "库房查询", true, true, true, true},   {23, "统计表", true, true, true, true},
        {25, "系统设置", true, true, true, true},   {27, "退出系统", true, true, true, true},
    };
    return cases;
}

// Picks the column for a role. Role 0 and any other number fall to the unknown column.
bool allowed(const ButtonCase& button, int role) {
    switch (role) {
    case data::roleAdministrator:
        return button.administrator;
    case data::roleSales:
        return button.sales;
    case data::roleStore:
        return button.store;
    default:
        return button.unknown;
    }
}

TEST_F(Edition14MainWindowTest, TheToolbarAndTheRoleRuleByWindow) {
    // A window behind every action but the exit, to see which ones the gate lets open.
    for (const ButtonCase& button : buttonCases()) {
        const QString action = QString::fromUtf8(button.caption);
        if (action != data::action::exitProgram) {
            // The action is captured by value because the factory runs later, when the loop
            // variable is gone. The title equals the action, so openedWindows tells which factory
            // ran.
            app::registerDocumentWindow(action, [action](QWidget* parent) {
                auto window = std::make_unique<QDialog>(parent);
                window->setWindowTitle(action);
                return window;
            });
        }
    }
    for (const int role :
         {data::roleAdministrator, data::roleSales, data::roleStore, data::roleNone}) {
        // Set before the window is built, and each role gets a new window, so no button state
        // carries over from the previous role.
        data::program().currentRole = role;
        app::MainWindow window;
        EXPECT_EQ(window.windowTitle(), mainTitle);
        for (const ButtonCase& button : buttonCases()) {
            SCOPED_TRACE(std::to_string(role) + " " + button.caption);
            const QString caption = QString::fromUtf8(button.caption);
            EXPECT_EQ(window.toolbar().buttonText(button.position), caption);
            EXPECT_EQ(window.toolbar().isButtonEnabled(button.position), allowed(button, role));
            if (caption == data::action::exitProgram) {
                continue;
            }
            // Refused where the window opens, whoever asks for it.
            openedWindows.clear();
            // Asks for the window directly, past the toolbar, so a disabled button is not the only
            // thing that stops a role. For the store role, 销售合同 must return false and leave
            // openedWindows empty.
            EXPECT_EQ(app::openDocumentWindow(caption, &window), allowed(button, role));
            EXPECT_EQ(openedWindows, allowed(button, role) ? QStringList{caption} : QStringList{});
        }
        // Nothing follows 退出系统 at 27, so the toolbar has no further button at the next odd
        // position.
        EXPECT_TRUE(window.toolbar().buttonText(29).isEmpty());
    }
}

// Every button of the toolbar opens its window; 退出系统 ends the program.
TEST_F(Edition14MainWindowTest, EveryToolbarButtonOpensItsWindowAndExitEndsWithoutABackup) {
    // The real windows are registered here, so the titles are their own and differ from the
    // captions: 销售合同 at 1 opens 销售单窗口, while 销售单 at 3 opens 销货单窗口. By the role table only the
    // administrator may use all of these positions, and the test runs with the role it finds at
    // the start.
    edition14::registerEdition14Windows();
    // One window a line.
    // clang-format off
    const std::map<int, QString> windows{
        {1, QStringLiteral("销售单窗口")},
        {3, QStringLiteral("销货单窗口")},
        {5, QStringLiteral("订单查询")},
        {7, QStringLiteral("收款单编号")},
        {9, QStringLiteral("付款单编号")},
        {11, QStringLiteral("资金转换窗口")},
        {13, QStringLiteral("应收应付管理窗口")},
        {15, QStringLiteral("采购录入窗口")},
        {17, QStringLiteral("原料库管理")},
        {19, QStringLiteral("入库管理")},
        {21, QStringLiteral("查看库房")},
        {23, QStringLiteral("系统统计窗口")},
        {25, QStringLiteral("Quarn系统权限设置")},
    };
    // clang-format on
    app::MainWindow window;
    for (const ButtonCase& button : buttonCases()) {
        if (button.position == 27) {
            continue;
        }
        SCOPED_TRACE(button.caption);
        openedWindows.clear();
        window.onMainToolbar(button.position);
        // Stops the test with a clear failure for a position without a title, where at() would
        // throw.
        ASSERT_TRUE(windows.contains(button.position));
        EXPECT_EQ(openedWindows, QStringList{windows.at(button.position)});
    }
    // 退出系统 ends the program at once, with no backup.
    window.onMainToolbar(27);
    // The exit is recorded as its code and the test goes on, so the backup folder can still be
    // examined.
    EXPECT_EQ(endedWith, std::vector<int>{0});
    // A backup still being written would not be seen yet. Waiting first makes the missing folder
    // proof that none was started.
    data::waitForBackup();
    EXPECT_FALSE(QDir(data::backupFolder()).exists());
}

// The menus: 授权管理 and 密码修改 open the 1.4 users window for every role, the
// order and stock items open nothing, 退出 ends the program without a backup.
TEST_F(Edition14MainWindowTest, TheMenusOpenTheUsersWindowOrEndWithoutBackup) {
    edition14::registerEdition14Windows();
    // The store role is barred from several toolbar windows, so this shows that the users window
    // is open to a role with fewer rights.
    data::program().currentRole = data::roleStore;
    app::MainWindow window;
    // Finds a menu item by its object name. A missing item is reported by name, and the null
    // result lets the loop below pass over it and try the rest.
    const auto item = [&window](const char* name) {
        QAction* found = window.menuBar().findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    for (const char* name : {"订单录入", "订单查询", "产品库", "原料库", "授权管理", "密码修改"}) {
        if (QAction* action = item(name)) {
            action->trigger();
        }
    }
    // Six items are triggered but only 授权管理 and 密码修改 open a window, both the same one, hence two
    // equal titles.
    EXPECT_EQ(openedWindows, QStringList(2, QStringLiteral("Quarn系统权限设置")));
    EXPECT_TRUE(endedWith.empty());
    item("退出")->trigger();
    EXPECT_EQ(endedWith, std::vector<int>{0});
    data::waitForBackup();
    EXPECT_FALSE(QDir(data::backupFolder()).exists());
}

// The ledger window's own buttons open the money slips through the same rule.
TEST_F(Edition14MainWindowTest, TheLedgerWindowOpensTheMoneySlipsByTheSameRule) {
    edition14::registerEdition14Windows();
    for (const int role :
         {data::roleAdministrator, data::roleSales, data::roleStore, data::roleNone}) {
        data::program().currentRole = role;
        // The same answer as positions 7 and 9 of the main toolbar: roles 1 and 2 may open the
        // slips, role 3 and role 0 may not.
        const bool opens = role == data::roleAdministrator || role == data::roleSales;
        // Built directly and not through openDocumentWindow, so no role is turned away before its
        // two buttons can be tried.
        const auto ledger = platform::createWindow<accounts::LedgerQueryWindow>();
        for (const auto& [button, title] :
             {std::pair{accounts::LedgerQueryWindow::buttonReceipt, QStringLiteral("收款单编号")},
              std::pair{accounts::LedgerQueryWindow::buttonPayment,
                        QStringLiteral("付款单编号")}}) {
            SCOPED_TRACE(testing::Message() << "role " << role << " button " << button);
            openedWindows.clear();
            ledger->onLedgerQueryToolbar(button);
            EXPECT_EQ(openedWindows, opens ? QStringList{title} : QStringList());
        }
    }
}

TEST_F(Edition14MainWindowTest, AReceiptForANewCustomerStoresTheOlderCustomerWithAnEmptyFax) {
    // A fixed clock keeps the slip independent of the day the test runs. The null QDateTime after
    // the last click takes the fixed time away again.
    platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
    // The account must exist under the name chosen as the payment method below, since its balance
    // is what the receipt raises.
    testing_support::givenAccount(QStringLiteral("现金"), 1000);
    auto window = platform::createWindow<accounts::ReceiptSlipWindow>();
    control<platform::EventToolbar>(*window, QStringLiteral("工具条1")).clickButton(1);
    platform::setComboText(control<QComboBox>(*window, QStringLiteral("客户组合框")),
                           QStringLiteral("李四"));
    platform::setComboText(control<QComboBox>(*window, QStringLiteral("收款方式组合框")),
                           QStringLiteral("现金"));
    control<QLineEdit>(*window, QStringLiteral("收款金额编辑框")).setText(QStringLiteral("50"));
    control<QLineEdit>(*window, QStringLiteral("联系电话编辑框")).setText(QStringLiteral("139"));
    control<platform::EventToolbar>(*window, QStringLiteral("工具条1")).clickButton(3);
    platform::setCurrentDateTimeForTests(QDateTime());

    // The tables are opened anew, so the checks read what was stored and not what the window still
    // held.
    reopenTables();
    // The customers table had no 李四 before. The receipt itself added him as the only record, which
    // is why record 1 is read next.
    ASSERT_EQ(testing_support::countOf(data::alias::customers), 1);
    platform::selectTable(data::alias::customers);
    platform::gotoRecord(1);
    const QStringList expectedFields{"姓名",     "联系电话", "地址", "账款数额",
                                     "订单数量", "最近日期", "传真"};
    // Checks the layout in use: seven fields with the fax last. The fields below are then read by
    // name, whatever their position.
    EXPECT_EQ(data::fieldNames(*data::findTableLayout(data::alias::customers)), expectedFields);
    EXPECT_EQ(platform::readField(QStringLiteral("姓名")).toString(), QStringLiteral("李四"));
    EXPECT_DOUBLE_EQ(platform::readField(QStringLiteral("账款数额")).toDouble(), 50);
    EXPECT_TRUE(platform::readField(QStringLiteral("传真")).toString().isEmpty());
    EXPECT_EQ(testing_support::countOf(data::alias::receivables), 1);
    // The opening 1000 plus the 50 received gives 1050, and the same 50 stands in the new
    // customer's account above.
    EXPECT_EQ(testing_support::storedField(data::alias::accountBalances, "账户余额").toDouble(),
              1050);
}

} // namespace
