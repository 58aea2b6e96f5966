/*
 * Logs a user in and hands the run over to the main window. checkLogin takes the account and
 * password from the boxes, has them authenticated, and fills the shared program state with user,
 * stored password and role; then it hides this window, opens the remaining tables and runs the
 * main window modally. A refusal leaves the window open with empty boxes. The exit button, Escape
 * and closing the window all end the program.
 */
#include "app/LoginWindow.h"

#include "app/MainWindow.h"
#include "app/Roles.h"
#include "app/TableOpening.h"
#include "app/UserAccounts.h"
#include "data/EditionProfile.h"
#include "data/Program.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Password.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace app {

namespace {

const QString loginCaption = QStringLiteral("登陆窗口提示您");

// A plain-text password left by an older installation is replaced by its hash as
// soon as its owner has proved it; the stored form in use is returned.
QString upgradeLegacyPassword(const UserAccount& account, const QString& password) {
    // Already a hash, so there is nothing to rewrite.
    if (platform::isStoredPasswordHash(account.storedPassword)) {
        return account.storedPassword;
    }
    // An empty result means no new form was stored; the old one is then still in use and is
    // returned, so the login goes on either way.
    const QString stored = setUserPassword(account.recordNo, password);
    return stored.isEmpty() ? account.storedPassword : stored;
}

} // namespace

LoginWindow::LoginWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LoginWindow"));
    setWindowTitle(data::currentProfile().texts.loginTitle);
    resize(308, 295);
    auto* layout = new QGridLayout(this);
    layout->addWidget(platform::makeNamedLabel(this, QStringLiteral("标签3"),
                                               data::currentProfile().texts.loginGreeting),
                      0, 0, 1, 2);
    layout->addWidget(
        platform::makeNamedLabel(this, QStringLiteral("标签1"), QStringLiteral("请输入账号：")), 1,
        0);
    accountBox_ = new QLineEdit(this);
    accountBox_->setObjectName(QStringLiteral("账号编辑框"));
    layout->addWidget(accountBox_, 1, 1);
    layout->addWidget(
        platform::makeNamedLabel(this, QStringLiteral("标签2"), QStringLiteral("请输入密码：")), 2,
        0);
    passwordBox_ = new QLineEdit(this);
    passwordBox_->setObjectName(QStringLiteral("密码编辑框"));
    platform::makePasswordBox(*passwordBox_);
    layout->addWidget(passwordBox_, 2, 1);
    QPushButton* login =
        platform::makeNamedButton(this, QStringLiteral("登陆按钮"), QStringLiteral("登陆"));
    QPushButton* exit =
        platform::makeNamedButton(this, QStringLiteral("取消按钮"), QStringLiteral("退出"));
    layout->addWidget(login, 3, 0);
    layout->addWidget(exit, 3, 1);

    connect(login, &QPushButton::clicked, this, [this] { checkLogin(); });
    connect(exit, &QPushButton::clicked, this, [this] { onLoginExit(); });
    platform::onKeyPressed(*accountBox_, [this](int key) { return onAccountKeyPressed(key); });
    platform::onKeyPressed(*passwordBox_, [this](int key) { return onPasswordKeyPressed(key); });
}

// One wording serves every refusal and does not say which of the two entries was wrong.
void LoginWindow::refuseLogin() {
    platform::messageBox(QStringLiteral("账号或密码输入错误"), platform::boxStop, loginCaption);
    accountBox_->clear();
    passwordBox_->clear();
}

void LoginWindow::checkLogin() {
    if (accountBox_->text().isEmpty() || passwordBox_->text().isEmpty()) {
        platform::messageBox(QStringLiteral("账号密码不能为空"), platform::boxStop, loginCaption);
        return;
    }
    // Spaces are dropped inside the text as well as at its ends: "wang 01" is looked up as
    // "wang01". The password is treated the same way.
    const QString name = platform::removeAllSpaces(accountBox_->text());
    const QString password = platform::removeAllSpaces(passwordBox_->text());
    const std::optional<UserAccount> account = authenticateUser(name, password);
    if (!account) {
        refuseLogin();
        return;
    }
    // The state must be complete before MainWindow is constructed, because its constructor reads
    // currentRole to disable toolbar buttons.
    data::Program& state = data::program();
    state.currentUser = account->name;
    // Keeps the form held in the user table, which after a successful rewrite is the new hash and
    // no longer account->storedPassword.
    state.loginPassword = upgradeLegacyPassword(*account, password);
    state.currentRole = roleFromWord(account->role);
    // This window is only hidden and lives on behind the main window, so the typed password is not
    // left in it.
    accountBox_->clear();
    passwordBox_->clear();
    // Hidden rather than closed: closing would go through reject and end the program.
    setVisible(false);
    // A login quicker than the start-up: the main window needs every table.
    openRemainingTables();
    // The run ends from the main window; nothing runs here after it.
    MainWindow mainWindow;
    // mainWindow is a local object, so this call has to last as long as the window is open; a
    // plain show would return and destroy it.
    platform::openWindowModal(mainWindow);
}

bool LoginWindow::onAccountKeyPressed(int key) {
    if (key != platform::keyEnter) {
        return false;
    }
    passwordBox_->setFocus();
    return true;
}

bool LoginWindow::onPasswordKeyPressed(int key) {
    if (key != platform::keyEnter) {
        return false;
    }
    // Takes the same path as the button, including the check for empty boxes.
    checkLogin();
    return true;
}

void LoginWindow::onLoginExit() {
    platform::endProgram(0);
}

// QDialog sends Escape and the close button here. Its own version would only hide the dialog, so
// it is replaced and not called.
void LoginWindow::reject() {
    onLoginExit();
}

} // namespace app
