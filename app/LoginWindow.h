#pragma once
// The first window: account and password, checked against the user table.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace app {

class LoginWindow : public QDialog {
    Q_OBJECT
public:
    explicit LoginWindow(QWidget* parent = nullptr);

    // 登陆: finds the account (name and password without spaces), checks the
    // password, fixes user, role and stored password, hides this window and opens
    // the main window. A legacy plain-text password is rewritten as its hash.
    void checkLogin();
    // Enter in the account box moves to the password box; other keys do nothing.
    bool onAccountKeyPressed(int key);
    // Enter in the password box logs in as 登陆 does; other keys do nothing.
    bool onPasswordKeyPressed(int key);
    // 退出: ends the program (also Escape and closing the window).
    void onLoginExit();

    void reject() override;

protected:
    QLineEdit* accountBox_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;

private:
    void refuseLogin();
};

} // namespace app
