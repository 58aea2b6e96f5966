// Edition 1.4's users window: its two groups, the role that may add accounts, and
// the rule every users window applies: names and passwords stored without spaces,
// an empty one refused, a failed write reported.

#include "app/LoginWindow.h"
#include "app/MainWindow.h"
#include "data/Program.h"
#include "edition14/Edition14Windows.h"
#include "edition14/UserSettingsWindow.h"
#include "fixture/Fixture.h"
#include "platform/Password.h"
#include "tests/app/AppTestSupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using app_tests::accountCount;
using app_tests::control;
using app_tests::storedAccount;
using testing_support::adminName;

// The recorded box texts are compared character for character, so any change to the window's
// wording or punctuation fails these tests.
const QString incomplete = QStringLiteral("请把内容添加完整！");
const QString noPassword = QStringLiteral("请输入密码后在进行修改！！！");
// Expected on the success, failed-write and missing-password boxes. The refusal of an incomplete
// account carries another caption, which its test spells out.
const QString accountsCaption = QStringLiteral("Quarn企业自动化系统");

// No window exists until a test calls open(), so anything the window is to show, such as the
// current user, has to be set in data::program() before that.
class Edition14UserSettingsTest : public testing_support::InstallationTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }

    // The role is in place before the constructor runs. Calling this again, as the loops over
    // roles do, builds the new window first and then destroys the old one.
    void open(int role = data::roleAdministrator) {
        data::program().currentRole = role;
        window = std::make_unique<edition14::UserSettingsWindow>();
    }
    QLineEdit& edit(const QString& name) { return control<QLineEdit>(*window, name); }
    QComboBox& roles() { return control<QComboBox>(*window, QStringLiteral("权限组合框")); }
    // roleItem is a position in the role box, not a data::role value: 0 is 管理员, 1 is 业务员, 2 is
    // 库房管理, and -1 leaves no role chosen. The entry goes through the button, so it has no effect
    // while that button is disabled.
    void addAccount(const QString& name, const QString& password, int roleItem) {
        edit(QStringLiteral("员工名称编辑框")).setText(name);
        edit(QStringLiteral("登陆密码编辑框")).setText(password);
        roles().setCurrentIndex(roleItem);
        control<QPushButton>(*window, QStringLiteral("添加员工按钮")).click();
    }
    void changeOwnPassword(const QString& password, const QString& confirmation) {
        app_tests::changeOwnPassword(*window, password, confirmation);
    }
    bool canLogIn(const QString& name, const QString& password) {
        return app_tests::canLogIn(name, password, openedWindows);
    }
    // None of the offered role words is blank, so an empty current text means that no role is
    // chosen.
    bool accountBoxesEmpty() {
        return edit(QStringLiteral("员工名称编辑框")).text().isEmpty() &&
               edit(QStringLiteral("登陆密码编辑框")).text().isEmpty() &&
               roles().currentText().isEmpty();
    }

    // Null until open() has run; the helpers above dereference it unchecked.
    std::unique_ptr<edition14::UserSettingsWindow> window;
};

TEST_F(Edition14UserSettingsTest, TwoGroupsAndTheOlderRoleWords) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quarn系统权限设置"));
    EXPECT_EQ(control<QGroupBox>(*window, QStringLiteral("分组框1")).title(),
              QStringLiteral("管理授权添加"));
    EXPECT_EQ(control<QGroupBox>(*window, QStringLiteral("分组框2")).title(),
              QStringLiteral("修改登陆密码"));
    EXPECT_EQ(window->findChildren<QGroupBox*>().size(), 2);
    EXPECT_EQ(control<QPushButton>(*window, QStringLiteral("添加员工按钮")).text(),
              QStringLiteral("添加"));
    EXPECT_EQ(edit(QStringLiteral("登陆名称编辑框")).text(), adminName);
    for (const QString name : {"登陆密码编辑框", "输入新密码编辑框", "确认新编辑框"}) {
        EXPECT_EQ(edit(name).echoMode(), QLineEdit::Password) << name.toStdString();
    }
    QStringList words;
    for (int i = 0; i < roles().count(); ++i) {
        words << roles().itemText(i);
    }
    // The order matters as much as the words, because addAccount picks a role by its position
    // here.
    EXPECT_EQ(words, (QStringList{QStringLiteral("管理员"), QStringLiteral("业务员"),
                                  QStringLiteral("库房管理")}));
    // Nothing is preselected, so a user who forgets the role is refused instead of silently
    // creating an administrator.
    EXPECT_TRUE(roles().currentText().isEmpty());
}

TEST_F(Edition14UserSettingsTest, AnyRoleButTheAdministratorSeesOnlyTheOwnPassword) {
    for (const int role : {data::roleSales, data::roleStore, data::roleNone}) {
        SCOPED_TRACE(role);
        open(role);
        EXPECT_FALSE(control<QGroupBox>(*window, QStringLiteral("分组框1")).isEnabled());
        EXPECT_TRUE(control<QGroupBox>(*window, QStringLiteral("分组框2")).isEnabled());
        // The handler refuses too, not only the greyed group.
        edit(QStringLiteral("员工名称编辑框")).setText(QStringLiteral("intruder"));
        edit(QStringLiteral("登陆密码编辑框")).setText(QStringLiteral("pw"));
        roles().setCurrentIndex(0);
        // Clicking a disabled button does nothing in Qt, so going through addAccount could pass
        // without the handler running. Name, password and role are all filled in, so missing
        // content cannot be what stops the account.
        window->addEmployee();
        // The installation begins with one account. This refusal is silent: no message box
        // appears, unlike the one for incomplete entries.
        EXPECT_EQ(accountCount(), 1);
        EXPECT_TRUE(boxes().boxes.empty());
    }
}

TEST_F(Edition14UserSettingsTest, AnAddedAccountIsStoredWithoutSpacesAndLogsIn) {
    open();
    // Spaces go from the middle as well as the ends: " 库 管 " becomes 库管 and " p w3 " becomes pw3.
    // Item 2 is 库房管理.
    addAccount(QStringLiteral(" 库 管 "), QStringLiteral(" p w3 "), 2);
    // An assertion rather than an expectation, because the lines below index the first box.
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("员工添加成功"));
    EXPECT_EQ(boxes().boxes[0].flags, 32);
    EXPECT_EQ(boxes().boxes[0].caption, accountsCaption);
    ASSERT_EQ(accountCount(), 2);
    const app_tests::StoredAccount stored = storedAccount(2);
    EXPECT_EQ(stored.name, QStringLiteral("库管"));
    EXPECT_EQ(stored.role, QStringLiteral("库房管理"));
    // A hash cannot be compared with the typed text, so the login below is what proves that the
    // stripped password was the one stored.
    EXPECT_TRUE(platform::isStoredPasswordHash(stored.password));
    EXPECT_TRUE(accountBoxesEmpty());
    EXPECT_TRUE(canLogIn(QStringLiteral("库管"), QStringLiteral("pw3")));
    // Logging in turns the stored word 库房管理 back into data::roleStore, so the word written by this
    // window must be one the login knows.
    EXPECT_EQ(data::program().currentRole, data::roleStore);
}

TEST_F(Edition14UserSettingsTest, AnAccountEmptyAfterStrippingIsRefused) {
    struct Entry {
        QString name;
        QString password;
        int roleItem;
    };
    // Each entry lacks exactly one thing: the name, empty or only spaces; the password, likewise;
    // or, with -1, the role. One failing pass therefore points at one check.
    const std::vector<Entry> entries{
        {"", "pw", 0}, {"   ", "pw", 0}, {"小王", "", 1}, {"小王", "  ", 1}, {"小王", "pw", -1},
    };
    open();
    for (const Entry& entry : entries) {
        SCOPED_TRACE((entry.name + "/" + entry.password).toStdString());
        // The recorder keeps adding boxes, so it is emptied to make the count of one belong to
        // this entry alone.
        boxes().boxes.clear();
        addAccount(entry.name, entry.password, entry.roleItem);
        ASSERT_EQ(boxes().boxes.size(), 1u);
        EXPECT_EQ(boxes().boxes[0].text, incomplete);
        EXPECT_EQ(boxes().boxes[0].flags, 32);
        EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn自动化系统"));
        // What was typed stays for the user to complete.
        EXPECT_EQ(edit(QStringLiteral("员工名称编辑框")).text(), entry.name);
        // The last entry keeps its -1, and a name of three spaces stays in its box unstripped.
        EXPECT_EQ(roles().currentIndex(), entry.roleItem);
    }
    EXPECT_EQ(accountCount(), 1);
}

TEST_F(Edition14UserSettingsTest, TheOwnPasswordIsChangedForEveryRole) {
    // Qualified because the fixture's own addAccount hides this one, which takes the role as a
    // stored word and needs no open window.
    app_tests::addAccount(QStringLiteral("仓管"), QStringLiteral("old"),
                          QStringLiteral("库房管理"));
    data::program().currentUser = QStringLiteral("仓管");
    for (const int role : {data::roleStore, data::roleNone}) {
        SCOPED_TRACE(role);
        open(role);
        boxes().boxes.clear();
        EXPECT_EQ(edit(QStringLiteral("登陆名称编辑框")).text(), QStringLiteral("仓管"));
        // Four attempts, one box each: empty, only spaces (which counts as empty), two different
        // passwords, and a matching pair. Only the last one succeeds, and "n e w" is stored as
        // "new".
        changeOwnPassword(QString(), QString());
        changeOwnPassword(QStringLiteral("  "), QStringLiteral("  "));
        changeOwnPassword(QStringLiteral("abc"), QStringLiteral("abd"));
        changeOwnPassword(QStringLiteral("n e w"), QStringLiteral("n e w"));
        ASSERT_EQ(boxes().boxes.size(), 4u);
        EXPECT_EQ(boxes().texts(), (QStringList{noPassword, noPassword,
                                                QStringLiteral("您两次输入密码不相同请重新输入"),
                                                QStringLiteral("密码修改成功")}));
        EXPECT_EQ(boxes().boxes[0].flags, 48);
        EXPECT_EQ(boxes().boxes[0].caption, accountsCaption);
        EXPECT_EQ(boxes().boxes[3].flags, 32);
        // Success clears the box, whereas a failed write leaves the typed password there.
        EXPECT_TRUE(edit(QStringLiteral("输入新密码编辑框")).text().isEmpty());
        EXPECT_TRUE(canLogIn(QStringLiteral("仓管"), QStringLiteral("new")));
        // The next pass opens a window that shows the current user, so the name is set again after
        // the login.
        data::program().currentUser = QStringLiteral("仓管");
    }
}

TEST_F(Edition14UserSettingsTest, AFailedWriteSaysSoAndKeepsTheBoxes) {
    open();
    // Set anew before each attempt, so that the new account and the password change each meet
    // their own failed write, and set to 0 before the results are checked.
    platform::failWriteAfter(1);
    addAccount(QStringLiteral("小王"), QStringLiteral("pw"), 1);
    platform::failWriteAfter(1);
    changeOwnPassword(QStringLiteral("new"), QStringLiteral("new"));
    platform::failWriteAfter(0);
    EXPECT_EQ(boxes().texts(), (QStringList{QStringLiteral("账号保存失败，请重试"),
                                            QStringLiteral("密码修改失败，请重试")}));
    EXPECT_EQ(boxes().boxes[0].caption, accountsCaption);
    EXPECT_EQ(accountCount(), 1);
    EXPECT_EQ(edit(QStringLiteral("员工名称编辑框")).text(), QStringLiteral("小王"));
    EXPECT_EQ(edit(QStringLiteral("输入新密码编辑框")).text(), QStringLiteral("new"));
    // The administrator's old password still works, so the failed change left the stored one
    // intact.
    EXPECT_TRUE(canLogIn(adminName, testing_support::adminPassword));
}

} // namespace
