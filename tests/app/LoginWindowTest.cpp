/*
 * Drives the login window through its real controls against a small set of stored accounts, and
 * checks what a login leaves behind: the message shown, the content of the boxes, the user, role
 * and password kept in data::program(), and the window opened next. The fixture records message
 * boxes, opened windows and program endings, so the tests read these lists instead of facing real
 * dialogs. The accounts are added once per test, while freshWindow() can reset the login state
 * many times within one. Several tests depend on the order in which the accounts are added.
 */
#include "app/LoginWindow.h"

#include "app/MainWindow.h"
#include "app/UserAccounts.h"
#include "data/Program.h"
#include "fixture/Fixture.h"
#include "platform/Password.h"
#include "tests/app/AppTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using app_tests::addAccount;
using app_tests::control;
using testing_support::adminName;
using testing_support::adminPassword;

const QString emptyBoxes = QStringLiteral("账号密码不能为空");
const QString wrongLogin = QStringLiteral("账号或密码输入错误");
const QString mainTitle = QStringLiteral("QuarnZoven管理系统");

// Accounts are stored in the order of the calls below, after the administrator as record 1: sales
// is 2, store 3, other 4, the two named dup 5 and 6, legacy 7 and Case 8. The legacy test reads
// record 7 by number, so a new account belongs at the end.
class LoginWindowTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // Record 1 is the administrator of the installation.
        addAccount(QStringLiteral("sales"), QStringLiteral("pw2"),
                   QStringLiteral("销售员（会计）"));
        addAccount(QStringLiteral("store"), QStringLiteral("pw3"), QStringLiteral("库房管理"));
        addAccount(QStringLiteral("other"), QStringLiteral("pw0"), QStringLiteral("业务员"));
        addAccount(QStringLiteral("dup"), QStringLiteral("first"), QStringLiteral("管理员"));
        addAccount(QStringLiteral("dup"), QStringLiteral("second"),
                   QStringLiteral("销售员（会计）"));
        // The last argument false stores the password as plain text instead of its hash, which the
        // legacy test needs.
        addAccount(QStringLiteral("legacy"), QStringLiteral("plainpw"),
                   QStringLiteral("销售员（会计）"), false);
        addAccount(QStringLiteral("Case"), QStringLiteral("pw"), QStringLiteral("管理员"));
        freshWindow();
    }
    // A new login window on a program nobody has logged in to yet.
    void freshWindow() {
        // The program state and the recorded lists outlive a window, so they are cleared by hand;
        // a user or message from the previous login case would otherwise count for the next.
        data::program().currentUser.clear();
        data::program().currentRole = data::roleNone;
        data::program().loginPassword.clear();
        boxes().boxes.clear();
        openedWindows.clear();
        window = std::make_unique<app::LoginWindow>();
        window->show();
    }
    QLineEdit& accountBox() { return control<QLineEdit>(*window, QStringLiteral("账号编辑框")); }
    QLineEdit& passwordBox() { return control<QLineEdit>(*window, QStringLiteral("密码编辑框")); }
    void type(const QString& name, const QString& password) {
        accountBox().setText(name);
        passwordBox().setText(password);
    }
    void pressLogin() { control<QPushButton>(*window, QStringLiteral("登陆按钮")).click(); }
    // Compares the whole list, so the login must have opened the main window once and nothing
    // else. A second opening would fail here too.
    bool loggedIn() const { return openedWindows == QStringList{mainTitle}; }

    std::unique_ptr<app::LoginWindow> window;
};

// One login attempt and the state expected after it. An empty box selects the branch for success.
// A role of 0 doesn't mean refusal by itself: other logs in with it, and only the user name tells
// the two apart.
struct LoginCase {
    QString name;
    QString password;
    QString box; // empty when the login succeeds
    QString user;
    int role;
};

TEST_F(LoginWindowTest, LoginTable) {
    // Three blanks count as filled in, so they get the wrong-login message and not the empty-box
    // one. Blanks are dropped even inside a password: " secret -1 " is taken as "secret-1". Names
    // are matched by case, so case doesn't find Case. Of two accounts with one name the first
    // decides: dup logs in with first and is refused with second.
    const std::vector<LoginCase> cases{
        {"", "x", emptyBoxes, "", 0},
        {adminName, "", emptyBoxes, "", 0},
        {"   ", "x", wrongLogin, "", 0},
        {" " + adminName + " ", adminPassword, "", adminName, 1},
        {adminName, " secret -1 ", "", adminName, 1},
        {adminName, "wrong", wrongLogin, "", 0},
        {"nobody", "x", wrongLogin, "", 0},
        {"case", "pw", wrongLogin, "", 0},
        {"dup", "second", wrongLogin, "", 0},
        {"dup", "first", "", "dup", 1},
        {"sales", "pw2", "", "sales", 2},
        {"store", "pw3", "", "store", 3},
        {"other", "pw0", "", "other", 0},
    };
    for (const LoginCase& login : cases) {
        SCOPED_TRACE((login.name + "/" + login.password).toStdString());
        freshWindow();
        type(login.name, login.password);
        pressLogin();
        if (login.box.isEmpty()) {
            EXPECT_TRUE(loggedIn());
            EXPECT_TRUE(boxes().boxes.empty());
            EXPECT_FALSE(window->isVisible());
            // loginPassword is the stored form, so it is verified and not compared as text. The
            // typed password loses its blanks first, as the login does it.
            EXPECT_TRUE(platform::checkPassword(login.password.trimmed().remove(' '),
                                                data::program().loginPassword));
        } else {
            EXPECT_FALSE(loggedIn());
            // Must stop the test when the list is empty, since the next lines read element 0.
            ASSERT_EQ(boxes().boxes.size(), 1u);
            EXPECT_EQ(boxes().boxes[0].text, login.box);
            EXPECT_EQ(boxes().boxes[0].flags, 16);
            EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("登陆窗口提示您"));
            EXPECT_TRUE(window->isVisible());
        }
        // The boxes keep their content only after the empty-box message.
        const bool keeps = login.box == emptyBoxes;
        EXPECT_EQ(accountBox().text(), keeps ? login.name : QString());
        EXPECT_EQ(passwordBox().text(), keeps ? login.password : QString());
        EXPECT_EQ(data::program().currentUser, login.user);
        EXPECT_EQ(data::program().currentRole, login.role);
    }
}

TEST_F(LoginWindowTest, WindowShowsItsTextsAndMasksThePassword) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zoven管理系统鞋业2.2"));
    EXPECT_EQ(window->size(), QSize(308, 295));
    const std::vector<std::pair<QString, QString>> labels{
        {"标签3", "欢迎使用Quarn管理系统"}, {"标签1", "请输入账号："}, {"标签2", "请输入密码："}};
    // Labels are found by object name and not by their text, so a changed text shows up as a
    // failed comparison for that label.
    for (const auto& [name, text] : labels) {
        EXPECT_EQ(control<QLabel>(*window, name).text(), text) << name.toStdString();
    }
    EXPECT_EQ(control<QPushButton>(*window, QStringLiteral("登陆按钮")).text(), "登陆");
    EXPECT_EQ(control<QPushButton>(*window, QStringLiteral("取消按钮")).text(), "退出");
    EXPECT_EQ(passwordBox().echoMode(), QLineEdit::Password);
}

TEST_F(LoginWindowTest, LegacyPlainPasswordIsRewrittenAsItsHashAtLogin) {
    type(QStringLiteral("legacy"), QStringLiteral("plainpw"));
    pressLogin();
    ASSERT_TRUE(loggedIn());
    const app_tests::StoredAccount stored = app_tests::storedAccount(7);
    EXPECT_TRUE(platform::isStoredPasswordHash(stored.password));
    EXPECT_TRUE(platform::checkPassword(QStringLiteral("plainpw"), stored.password));
    // The program must keep the new hash, not the plain text that was stored when the login began.
    EXPECT_EQ(data::program().loginPassword, stored.password);

    // Reading again from reopened tables shows that the hash reached the file and not just the
    // record in memory.
    reopenTables();
    EXPECT_EQ(app_tests::storedAccount(7).password, stored.password);
}

TEST_F(LoginWindowTest, MainWindowOfTheLoginCarriesTheRoleRule) {
    bool salesDisabled = false;
    // Runs while the main window is being shown, the one moment the test can reach it, because the
    // login code owns it. The flag starts as false and stays so if the window is of another type,
    // so a wrong window fails the test. The returned 0 is the dialog's result.
    onModal = [&salesDisabled](QDialog& shown) {
        auto* main = dynamic_cast<app::MainWindow*>(&shown);
        salesDisabled = main && !main->toolbar().isButtonEnabled(1);
        return 0;
    };
    type(QStringLiteral("store"), QStringLiteral("pw3"));
    pressLogin();
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(salesDisabled);
}

// Return is tried in the account box and the keypad's Enter in the password box, so both key codes
// are covered. Name and password are already complete at the first key, so a login there would
// succeed and show up in openedWindows.
TEST_F(LoginWindowTest, EnterInTheAccountBoxOnlyMovesOnAndEnterInThePasswordBoxLogsIn) {
    type(adminName, adminPassword);
    accountBox().setFocus();
    ASSERT_EQ(window->focusWidget(), &accountBox());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&accountBox(), &enter);
    EXPECT_TRUE(openedWindows.isEmpty());
    EXPECT_TRUE(boxes().boxes.empty());
    EXPECT_EQ(window->focusWidget(), &passwordBox());

    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&passwordBox(), &letter);
    EXPECT_TRUE(openedWindows.isEmpty());
    // The letter sent above went into the box as well, so the right password is set again before
    // Enter.
    passwordBox().setText(adminPassword);
    QKeyEvent keypadEnter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(&passwordBox(), &keypadEnter);
    EXPECT_TRUE(loggedIn());
}

TEST_F(LoginWindowTest, ExitEndsTheProgramWithoutABackup) {
    control<QPushButton>(*window, QStringLiteral("取消按钮")).click();
    EXPECT_EQ(endedWith, std::vector<int>{0});
    EXPECT_TRUE(openedWindows.isEmpty());
    EXPECT_FALSE(QDir(runDirectory() + QStringLiteral("/drives/d/sover")).exists());
}

// Every refused attempt costs one password-hash verification, so the time taken does
// not tell an unknown name from a known one with a wrong password.
TEST_F(LoginWindowTest, EveryRefusedLoginCostsOneHashVerification) {
    // Must be declared before restore: the installed check refers to it, and restore, destroyed
    // first, takes that check out again.
    int hashVerifications = 0;
    // The password check is shared by the whole program. Putting it back in a destructor also
    // covers a test that is left early by a failed assertion or an exception.
    struct Restore {
        app::PasswordCheck previous;
        ~Restore() { app::installPasswordCheck(std::move(previous)); }
    } const restore{app::installPasswordCheck([&](const QString& typed, const QString& stored) {
        // Counts only comparisons with a stored hash. The plain-text password of legacy adds
        // nothing, so that attempt reaches 1 only if a hash is verified besides, and so does
        // nobody, which has no account at all.
        hashVerifications += platform::isStoredPasswordHash(stored) ? 1 : 0;
        return platform::checkPassword(typed, stored);
    })};
    const std::vector<std::pair<QString, QString>> attempts{
        {"nobody", "pw"}, {"sales", "wrong"}, {"legacy", "wrong"}, {"Sales", "pw2"}};
    for (const auto& [name, password] : attempts) {
        hashVerifications = 0;
        type(name, password);
        pressLogin();
        EXPECT_EQ(hashVerifications, 1) << name.toStdString();
        EXPECT_FALSE(loggedIn()) << name.toStdString();
    }
    // No freshWindow() runs inside the loop, so the messages add up: four attempts must leave four
    // equal texts.
    EXPECT_EQ(boxes().texts(), QStringList(int(attempts.size()), wrongLogin));
}

} // namespace
