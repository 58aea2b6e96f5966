// Every window opened by an action asks one gate, the role rule: the ledger
// window's money slips as the main toolbar's, and the windows opened from inside
// a window (the order detail, the users window) come from the registry, so a
// window registered in their place is the one that opens.

#include "accounts/AccountActions.h"
#include "accounts/LedgerQueryWindow.h"
#include "app/DocumentWindows.h"
#include "app/MainWindow.h"
#include "data/EditionProfile.h"
#include "data/Program.h"
#include "fixture/Fixture.h"
#include "fixture/QueryWindows.h"
#include "fixture/RecordBuilders.h"
#include "platform/ResultGrid.h"
#include "platform/WindowRegistry.h"
#include "sales/OrderDetailWindow.h"
#include "sales/OrderQueryWindow.h"
#include "sales/SalesActions.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <map>

namespace {

using testing_support::controlOf;

// The tests open windows through the registry, so the fixture fills it before each test and
// empties it afterwards.
class WindowGateTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // Registered before the test body runs, so a test that registers its own window under the
        // same action replaces the standard one.
        app::registerAppWindows();
        sales::registerSalesWindows();
        accounts::registerAccountWindows();
    }
    void TearDown() override {
        // The registry is reached through free functions and outlives the fixture, so a test's
        // replacement would otherwise carry over into the next test. It also drops factories that
        // refer to a test's local variables.
        platform::clearRegisteredWindows();
        InstallationTest::TearDown();
    }
};

struct LedgerButton {
    int button;
    QString opened; // title of the window it opens
};

TEST_F(WindowGateTest, TheLedgerWindowOpensTheMoneySlipsOnlyForTheRolesTheMainToolbarAllows) {
    const std::vector<LedgerButton> buttons{
        {accounts::LedgerQueryWindow::buttonReceipt, QStringLiteral("收款单编号")},
        {accounts::LedgerQueryWindow::buttonPayment, QStringLiteral("付款单编号")}};
    // Expected outcome for each role, used both for the button's enabled state and for what its
    // handler opens.
    const std::map<int, bool> opensByRole{{data::roleAdministrator, true},
                                          {data::roleSales, true},
                                          {data::roleStore, false},
                                          {data::roleNone, false}};
    for (const auto& [role, opens] : opensByRole) {
        data::program().currentRole = role;
        // Made anew after the role is set, so that the toolbar state belongs to this role.
        const auto ledger = platform::createWindow<accounts::LedgerQueryWindow>();
        auto& toolbar = controlOf<platform::EventToolbar>(*ledger, QStringLiteral("工具条1"));
        for (const LedgerButton& button : buttons) {
            SCOPED_TRACE(testing::Message() << "role " << role << " button " << button.button);
            openedWindows.clear();
            EXPECT_EQ(toolbar.isButtonEnabled(button.button), opens);
            // The handler itself asks the gate: a grey button is not the only guard.
            ledger->onLedgerQueryToolbar(button.button);
            // Under roleSales the receipt button must give exactly one title, 收款单编号; under
            // roleStore the list must stay empty.
            EXPECT_EQ(openedWindows, opens ? QStringList{button.opened} : QStringList());
        }
    }
    EXPECT_TRUE(boxes().texts().isEmpty()) << "refused as the main toolbar refuses: silently";
}

TEST_F(WindowGateTest, ARefusedActionMakesNoWindow) {
    int made = 0;
    // Replaces the standard receipt window with a counting factory, which tells a window never
    // made from one made and then discarded.
    platform::registerWindow(QStringLiteral("收款单"), [&made](QWidget* parent) {
        ++made;
        return std::make_unique<QDialog>(parent);
    });
    data::program().currentRole = data::roleStore;
    EXPECT_FALSE(platform::openRegisteredWindow(QStringLiteral("收款单"), nullptr));
    EXPECT_EQ(made, 0);
    data::program().currentRole = data::roleSales;
    // The same action now succeeds, which shows that the refusal above came from the role and not
    // from an unknown action name.
    EXPECT_TRUE(platform::openRegisteredWindow(QStringLiteral("收款单"), nullptr));
    EXPECT_EQ(made, 1);
}

// An edition's own order detail: it shows the order as the 2.2 one does and says
// that it was the one made.
class OwnOrderDetailWindow : public sales::OrderDetailWindow {
public:
    using OrderDetailWindow::OrderDetailWindow;

protected:
    void loadOrderDetail() override {
        OrderDetailWindow::loadOrderDetail();
        // Set after the base class has loaded the order, so the title is the last one written and
        // marks the window as the registered replacement.
        setWindowTitle(QStringLiteral("本版订单明细"));
    }
};

TEST_F(WindowGateTest, TheOrderQueryOpensTheDetailRegisteredForIt) {
    // Two orders on one day differ by serial, so opening the wrong row would show another number.
    testing_support::givenOrder({.day = 5, .serial = 1});
    testing_support::givenOrder({.day = 5, .serial = 2});
    platform::registerWindow(sales::orderDetailAction,
                             platform::windowFactory<OwnOrderDetailWindow>());
    QString shownNumber;
    // Handles the detail in place of a user: the number is read while the window exists, and the
    // returned result ends it.
    onModal = [&shownNumber](QDialog& detail) {
        shownNumber = controlOf<QLineEdit>(detail, QStringLiteral("订单编号编辑框")).text();
        return int(QDialog::Rejected);
    };
    const auto query = testing_support::openOnDays<sales::OrderQueryWindow>(QDate(2024, 1, 5),
                                                                            QDate(2024, 1, 5))();
    controlOf<QPushButton>(*query, QStringLiteral("开始查询按钮")).click();
    controlOf<platform::ResultGridControl>(*query, QStringLiteral("高级表格1"))
        .gridDoubleClickCell(2, 0);
    EXPECT_EQ(openedWindows, QStringList{QStringLiteral("本版订单明细")});
    // The number is the day followed by a four-digit serial: 20240105 and 0002, the second order,
    // reached through grid row 2.
    EXPECT_EQ(shownNumber, QStringLiteral("202401050002"));
}

TEST_F(WindowGateTest, TheMainWindowOpensTheUsersWindowRegisteredForIt) {
    app::registerDocumentWindow(data::action::userSettings, [](QWidget* parent) {
        auto window = std::make_unique<QDialog>(parent);
        window->setWindowTitle(QStringLiteral("本版权限设置"));
        return window;
    });
    // A role without account rights, since the window must still open for changing one's own
    // password.
    data::program().currentRole = data::roleStore;
    app::MainWindow main;
    // Three ways lead to the same window: this toolbar button and the two menu entries below. The
    // replacement's title must therefore be recorded three times.
    main.toolbar().clickButton(23);
    main.menuBar().findChild<QAction*>(QStringLiteral("授权管理"))->trigger();
    main.menuBar().findChild<QAction*>(QStringLiteral("密码修改"))->trigger();
    EXPECT_EQ(openedWindows, QStringList(3, QStringLiteral("本版权限设置")));
}

} // namespace
