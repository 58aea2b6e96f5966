#pragma once
// The hub of the program: toolbar of document windows, menus, role rule, and the one
// closing routine (backup, then end).

#include "platform/Windows.h"

#include <QDialog>

class QMenuBar;
class QStatusBar;

namespace app {

class MainWindow : public QDialog {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    platform::EventToolbar& toolbar() { return *toolbar_; }
    QMenuBar& menuBar() { return *menuBar_; }

    // Disables the buttons the current role may not use (creation handler).
    void applyRoleToToolbar();
    // Toolbar click: opens the window of the index; 25 leaves through the closing
    // routine; an index outside the toolbar does nothing.
    void onMainToolbar(int index);
    // Backs the tables up (where the edition backs up on exit), then ends the
    // program; runs once however the window goes.
    void onMainWindowClosing();
    // Opens the users and settings window registered for "系统设置" (toolbar 23, menus
    // 授权管理 and 密码修改).
    void openUserSettings();
    // Menu 退出: ends the program without a backup.
    void onMenuExit();

    // Every way the window goes away (its close button, the window manager);
    // Escape is not one of them.
    void done(int result) override;

private:
    void buildToolbar();
    void buildMenus();

    platform::EventToolbar* toolbar_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    bool leaving_ = false;
};

} // namespace app
