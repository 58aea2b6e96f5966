/*
 * Builds the main window from the current edition's profile and routes toolbar and menu clicks to
 * actions. Most document windows open through openDocumentWindow, where the role gate applies;
 * leaving is handled here. The leaving_ flag ties the ways out together: whichever comes first
 * sets it, and a later pass through the closing routine then does nothing. The role must already
 * be in the program state when the window is constructed.
 */
#include "app/MainWindow.h"

#include "app/DocumentWindows.h"
#include "app/Roles.h"
#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/TableBackup.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <functional>
#include <map>

namespace app {

namespace {

enum class MenuAction { none, userSettings, exit };

struct MenuItem {
    QString menu;
    QString item;
    MenuAction action;
};

// Rows of one menu must stand together, because buildMenus starts a new menu whenever the name
// changes; the seven rows here make four menus. The list is built at the first call and kept.
const std::vector<MenuItem>& menuItems() {
    static const std::vector<MenuItem> items{
        {QStringLiteral("订单管理"), QStringLiteral("订单录入"), MenuAction::none},
        {QStringLiteral("订单管理"), QStringLiteral("订单查询"), MenuAction::none},
        {QStringLiteral("库房管理"), QStringLiteral("产品库"), MenuAction::none},
        {QStringLiteral("库房管理"), QStringLiteral("原料库"), MenuAction::none},
        {QStringLiteral("系统管理"), QStringLiteral("授权管理"), MenuAction::userSettings},
        {QStringLiteral("系统管理"), QStringLiteral("密码修改"), MenuAction::userSettings},
        {QStringLiteral("退出系统"), QStringLiteral("退出"), MenuAction::exit},
    };
    return items;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    const data::EditionTexts& texts = data::currentProfile().texts;
    setWindowTitle(texts.mainWindowTitle);
    resize(texts.mainWindowSize);
    auto* layout = new QVBoxLayout(this);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    toolbar_ = new platform::EventToolbar(this);
    toolbar_->setObjectName(QStringLiteral("工具条1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout->addWidget(toolbar_);
    layout->addStretch();
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("状态条1"));
    layout->addWidget(statusBar_);
    buildToolbar();
    buildMenus();
    // Must follow buildToolbar, since it disables buttons by index and they have to exist.
    applyRoleToToolbar();
    // Escape is how a user puts a list away; it never ends the program.
    platform::keepOpenOnEscape(*this);
}

void MainWindow::buildToolbar() {
    bool first = true;
    for (const data::ToolbarButton& button : data::currentProfile().mainToolbar) {
        // Separators stand only between buttons: three buttons get two.
        if (!first) {
            toolbar_->addSeparatorItem();
        }
        first = false;
        toolbar_->addButton(button.caption);
    }
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            [this](int index) { onMainToolbar(index); });
}

void MainWindow::buildMenus() {
    const std::map<MenuAction, std::function<void()>> handlers{
        {MenuAction::userSettings, [this] { openUserSettings(); }},
        {MenuAction::exit, [this] { onMenuExit(); }},
    };
    QMenu* menu = nullptr;
    for (const MenuItem& item : menuItems()) {
        // Compares with the menu opened last, not with all earlier ones, so a name coming back
        // later in the list would open a second menu.
        if (!menu || menu->title() != item.menu) {
            menu = menuBar_->addMenu(item.menu);
            menu->setObjectName(item.menu);
        }
        QAction* action = menu->addAction(item.item);
        action->setObjectName(item.item);
        const auto handler = handlers.find(item.action);
        if (handler != handlers.end()) {
            // connect keeps its own copy of the handler, so the local map may go when this method
            // returns.
            connect(action, &QAction::triggered, this, handler->second);
        }
    }
}

// Only disables and never enables again, so it suits a role that stays fixed for the life of the
// window.
void MainWindow::applyRoleToToolbar() {
    for (const int index : disabledToolbarButtons(data::program().currentRole)) {
        toolbar_->toolbarDisableButton(index);
    }
}

void MainWindow::onMainToolbar(int index) {
    // Decisions are made on the action's name, so the order of the buttons matters only to
    // toolbarAction.
    const QString action = toolbarAction(index);
    if (action == data::action::exitProgram) {
        onMainWindowClosing();
    } else if (action == data::action::userSettings) {
        openUserSettings();
    } else {
        // The result is not needed: a refused role or an unregistered action opens nothing.
        openDocumentWindow(action, this);
    }
}

void MainWindow::onMainWindowClosing() {
    if (leaving_) {
        return;
    }
    // Set before the backup and the end, because ending the program can close this window and come
    // back here through done; the second pass then returns at once and no second backup is taken.
    leaving_ = true;
    if (data::currentProfile().backupOnExit) {
        data::backupTables();
    }
    platform::endProgram(0);
}

void MainWindow::openUserSettings() {
    // Goes through the registry like other windows, so the role gate applies to the menus as well
    // as to the toolbar.
    openDocumentWindow(data::action::userSettings, this);
}

void MainWindow::onMenuExit() {
    // Leaving by the menu takes no backup, even if ending closes this window.
    leaving_ = true;
    platform::endProgram(0);
}

// QDialog brings accept, reject and closing together here, so one override catches them. The
// closing routine runs first; after the menu's exit it returns at once and only the base class's
// part is left.
void MainWindow::done(int result) {
    onMainWindowClosing();
    QDialog::done(result);
}

} // namespace app
