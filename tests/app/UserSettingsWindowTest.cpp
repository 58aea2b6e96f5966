/*
 * Drives the window for employee accounts, own-password changes and settings through its named
 * controls, then compares the stored account records, the recorded message boxes and the program's
 * login state. A test usually opens the window under a role, fills the boxes, clicks a button and
 * reads the account table back. Accounts are addressed by record number: the installation starts
 * with the administrator in record 1, and added accounts follow from 2. Picking an account works
 * by list position, so accounts a test adds directly must be in the table before the list is
 * dropped down. Failure tests arm a write error by count around one action and expect the old
 * record and the typed text to survive.
 */
#include "app/UserSettingsWindow.h"

#include "app/LoginWindow.h"
#include "app/SettingsEditor.h"
#include "data/Program.h"
#include "fixture/Fixture.h"
#include "platform/DropDownComboBox.h"
#include "platform/ItemGridControl.h"
#include "platform/Password.h"
#include "tests/app/AppTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

namespace {

using app_tests::accountCount;
using app_tests::addAccount;
using app_tests::control;
using app_tests::storedAccount;
using testing_support::adminName;
using testing_support::adminPassword;

const QString incomplete = QStringLiteral("请把内容添加完整！");
// Add and modify both report success with this text, so a test tells them apart by the button
// clicked and by the stored record.
const QString added = QStringLiteral("员工添加成功");
// Compared with the role list's items as well as with the role stored in the account, so it has to
// match both character for character, full-width brackets included.
const QString salesRole = QStringLiteral("销售员（会计）");
const QString adminRole = QStringLiteral("管理员");

// Message boxes and opened windows are collected by the base fixture, not by the window, so they
// pile up across windows within one test unless the test clears them.
class UserSettingsWindowTest : public testing_support::InstallationTest {
protected:
    // The role is set first so that the window is built under it. A second call replaces the
    // window; the old one is destroyed after the new one exists, because make_unique runs before
    // the assignment.
    void open(int role = data::roleAdministrator) {
        data::program().currentRole = role;
        window = std::make_unique<app::UserSettingsWindow>();
    }
    // Looked up again on each call, so the reference belongs to the window open() made last and
    // must not be kept across another open().
    platform::DropDownComboBox& employees() {
        return control<platform::DropDownComboBox>(*window, QStringLiteral("员工组合框"));
    }
    QComboBox& roles() { return control<QComboBox>(*window, QStringLiteral("权限组合框")); }
    QLineEdit& edit(const QString& name) { return control<QLineEdit>(*window, name); }
    void click(const QString& button) { control<QPushButton>(*window, button).click(); }
    // Fills the account boxes as a user would; roleItem -1 leaves the role list unpicked.
    void enterAccount(const QString& name, const QString& password, int roleItem) {
        // setEditText changes the text without picking a list item, so an account entered this way
        // does not count as chosen for a later modify.
        employees().setEditText(name);
        edit(QStringLiteral("登陆密码编辑框")).setText(password);
        roles().setCurrentIndex(roleItem);
    }
    // Drops the employee list down and picks the item of that record number.
    void chooseAccount(int recordNo) {
        // Dropping the list down before picking makes the box offer the accounts now in the table;
        // with too few items the index below would select nothing.
        employees().showPopup();
        employees().hidePopup();
        // Records count from 1 and list items from 0, so record 2 is item 1.
        employees().setCurrentIndex(recordNo - 1);
        // Qt sends activated for a user's choice but not for setCurrentIndex, so it is emitted by
        // hand to reach the handler of a pick.
        emit employees().activated(recordNo - 1);
    }
    void changeOwnPassword(const QString& password, const QString& confirmation) {
        app_tests::changeOwnPassword(*window, password, confirmation);
    }
    bool canLogIn(const QString& name, const QString& password) {
        return app_tests::canLogIn(name, password, openedWindows);
    }
    // Runs the action with the n-th write failing; what went to standard error.
    std::string withFailingWrite(int n, const std::function<void()>& action) {
        // Counts from 1: with 1 the first write of the action fails, with 2 the first goes through
        // and the second fails.
        platform::failWriteAfter(n);
        testing::internal::CaptureStderr();
        action();
        const std::string log = testing::internal::GetCapturedStderr();
        // Zero disarms the failure, so that the checks and later rounds of a test run with working
        // writes.
        platform::failWriteAfter(0);
        return log;
    }
    // Gives the names in list order after a fresh drop-down; equal names stay separate entries.
    QStringList listed() {
        employees().showPopup();
        employees().hidePopup();
        QStringList names;
        for (int i = 0; i < employees().count(); ++i) {
            names << employees().itemText(i);
        }
        return names;
    }

    // Null until open() has run, so the control helpers need that call first.
    std::unique_ptr<app::UserSettingsWindow> window;
};

// The text a label, button, check box or group box shows.
QString shownText(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        return label->text();
    }
    // QAbstractButton covers push buttons and check boxes alike. A widget that is none of the
    // three kinds yields an empty string, which fails against the expected text.
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return button->text();
    }
    auto* group = qobject_cast<QGroupBox*>(&widget);
    return group ? group->title() : QString();
}

TEST_F(UserSettingsWindowTest, ControlsShowTheirTextsAndMaskThePasswords) {
    const std::vector<std::pair<QString, QString>> texts{
        {"分组框1", "管理授权添加"},
        {"标签1", "员工名称："},
        {"标签2", "登陆密码："},
        {"标签3", "权限："},
        {"添加员工按钮", "添加"},
        {"修改员工按钮", "修改"},
        {"删除员工按钮", "删除"},
        {"分组框2", "修改登陆密码"},
        {"标签5", "登陆名称："},
        {"标签4", "输入新密码："},
        {"标签6", "确认新密码："},
        {"密码修改按钮", "修改"},
        {"分组框4", "票据格式设置"},
        {"发票份数二选择框", "二等分票据"},
        {"发票份数三选择框", "三等分票据"},
        {"固定价格选择框", "固定价格"},
        {"销货单选择框", "销货单价格"},
        {"客户选择框", "按客户分单价"},
        {"结算情况选择框", "销货单显示结算情况"},
        {"低于成本选择框", "低于成本价提醒"},
        {"低于库存选择框", "低于库存价提醒"},
        {"负库存选择框", "可以负库存提醒"},
        {"保存设置按钮", "保存设置"},
    };
    open();
    EXPECT_EQ(window->size(), QSize(824, 441));
    for (const auto& [name, text] : texts) {
        // Asked for as a plain QWidget because the table mixes labels, buttons, check boxes and
        // group boxes; shownText sorts out the kind.
        EXPECT_EQ(shownText(control<QWidget>(*window, name)), text) << name.toStdString();
    }
    for (const QString name : {"登陆密码编辑框", "输入新密码编辑框", "确认新编辑框"}) {
        EXPECT_EQ(edit(name).echoMode(), QLineEdit::Password) << name.toStdString();
    }
    EXPECT_EQ(edit(QStringLiteral("登陆名称编辑框")).echoMode(), QLineEdit::Normal);
}

TEST_F(UserSettingsWindowTest, OnlyTheAdministratorGetsAccountsAndSettings) {
    for (const int role : {data::roleSales, data::roleStore, data::roleNone}) {
        open(role);
        EXPECT_FALSE(control<QGroupBox>(*window, QStringLiteral("分组框1")).isEnabled()) << role;
        EXPECT_FALSE(window->settingsEditor().isEnabled()) << role;
        // Changing one's own password stays open to the lesser roles, so this group must not be
        // greyed along with the other two.
        EXPECT_TRUE(control<QGroupBox>(*window, QStringLiteral("分组框2")).isEnabled()) << role;
        // The handlers refuse as well, not only the greyed controls.
        enterAccount(QStringLiteral("intruder"), QStringLiteral("pw"), 0);
        // Called directly, because click() on a disabled button does nothing and would prove the
        // greying alone.
        window->addEmployee();
        window->deleteEmployee();
        // The administrator is the sole account here, so a count of 1 shows that neither the add
        // nor the delete reached the table.
        EXPECT_EQ(accountCount(), 1);
    }
    open(data::roleAdministrator);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quarn系统权限设置"));
    EXPECT_TRUE(control<QGroupBox>(*window, QStringLiteral("分组框1")).isEnabled());
    EXPECT_TRUE(window->settingsEditor().isEnabled());
    EXPECT_EQ(edit(QStringLiteral("登陆名称编辑框")).text(), adminName);
    // Two roles are offered. 库房管理, which a stored account may carry, is not among them, and the
    // tests on unpicked roles build on that.
    EXPECT_EQ(roles().count(), 2);
    EXPECT_EQ(roles().itemText(0), adminRole);
    EXPECT_EQ(roles().itemText(1), salesRole);
}

// Spaces go from the middle as well as from the ends: " 小 王 " is stored as 小王, and "p w1" logs in
// as pw1.
TEST_F(UserSettingsWindowTest, AddedAccountIsStoredWithoutSpacesAndCanLogIn) {
    open();
    enterAccount(QStringLiteral(" 小 王 "), QStringLiteral("p w1"), 1);
    click(QStringLiteral("添加员工按钮"));
    EXPECT_EQ(boxes().texts(), QStringList{added});
    EXPECT_EQ(boxes().boxes[0].flags, 32);
    EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn企业自动化系统"));
    ASSERT_EQ(accountCount(), 2);
    const app_tests::StoredAccount account = storedAccount(2);
    EXPECT_EQ(account.name, QStringLiteral("小王"));
    EXPECT_EQ(account.role, salesRole);
    // The field holds a hash, so the typed password can be confirmed through checkPassword or a
    // login but not by comparing texts.
    EXPECT_TRUE(platform::isStoredPasswordHash(account.password));
    // Success empties the boxes for the next entry; a failed write must leave them filled, as the
    // failure test below checks.
    EXPECT_TRUE(employees().currentText().isEmpty());
    EXPECT_TRUE(edit(QStringLiteral("登陆密码编辑框")).text().isEmpty());
    EXPECT_TRUE(roles().currentText().isEmpty());
    EXPECT_TRUE(canLogIn(QStringLiteral("小王"), QStringLiteral("pw1")));
    // open() had set the administrator role, so finding roleSales here shows that the login took
    // the role from the stored account.
    EXPECT_EQ(data::program().currentRole, data::roleSales);
}

TEST_F(UserSettingsWindowTest, IncompleteOrUnofferedEntriesAreRefused) {
    // typedRole is text put into the role box without picking an item; empty means nothing is
    // typed there.
    struct Entry {
        QString name;
        QString password;
        int roleItem;
        QString typedRole;
    };
    const std::vector<Entry> entries{
        {"", "pw", 0, ""},      {"   ", "pw", 0, ""},   {"小王", "", 0, ""},
        {"小王", "   ", 0, ""}, {"小王", "pw", -1, ""}, {"小王", "pw", -1, "库房管理"},
    };
    open();
    for (const Entry& entry : entries) {
        enterAccount(entry.name, entry.password, entry.roleItem);
        if (!entry.typedRole.isEmpty()) {
            // Typed after enterAccount, because setting the index rewrites the box's text and
            // would wipe it.
            roles().setEditText(entry.typedRole);
        }
        click(QStringLiteral("添加员工按钮"));
    }
    // Six entries give six identical refusals, so none slipped through or was reported twice.
    EXPECT_EQ(boxes().texts(), QStringList(int(entries.size()), incomplete));
    // The refusal carries another caption than the success box, which says Quarn企业自动化系统.
    EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn自动化系统"));
    EXPECT_EQ(accountCount(), 1);
}

// A name is no unique key: both accounts are kept, and a login under the name is checked against
// the earlier record. Record 2 has "one" and record 3 has "two", so "two" is refused.
TEST_F(UserSettingsWindowTest, SameNameTwiceMakesTwoAccounts) {
    open();
    enterAccount(QStringLiteral("小王"), QStringLiteral("one"), 1);
    click(QStringLiteral("添加员工按钮"));
    enterAccount(QStringLiteral("小王"), QStringLiteral("two"), 0);
    click(QStringLiteral("添加员工按钮"));
    EXPECT_EQ(listed(), (QStringList{adminName, QStringLiteral("小王"), QStringLiteral("小王")}));
    EXPECT_FALSE(canLogIn(QStringLiteral("小王"), QStringLiteral("two")));
    EXPECT_TRUE(canLogIn(QStringLiteral("小王"), QStringLiteral("one")));
}

TEST_F(UserSettingsWindowTest, ChoosingAnAccountShowsItWithoutItsPassword) {
    // Written straight to the table, since the window itself would refuse a role it does not
    // offer.
    addAccount(QStringLiteral("仓管"), QStringLiteral("pw"), QStringLiteral("库房管理"));
    open();
    // Seeds the box so that finding it empty later proves that choosing an account clears it.
    edit(QStringLiteral("登陆密码编辑框")).setText(QStringLiteral("left over"));
    chooseAccount(2);
    EXPECT_EQ(employees().currentText(), QStringLiteral("仓管"));
    EXPECT_EQ(roles().currentText(), QStringLiteral("库房管理"));
    // The stored role is no item of the list, so it appears as text while the index stays at -1.
    EXPECT_EQ(roles().currentIndex(), -1);
    EXPECT_TRUE(edit(QStringLiteral("登陆密码编辑框")).text().isEmpty());

    // Without its password typed again the account cannot be changed.
    click(QStringLiteral("修改员工按钮"));
    EXPECT_EQ(boxes().texts(), QStringList{incomplete});
}

TEST_F(UserSettingsWindowTest, ModifyRewritesTheChosenAccountAndKeepsAnUnpickedRole) {
    addAccount(QStringLiteral("仓管"), QStringLiteral("old"), QStringLiteral("库房管理"));
    addAccount(QStringLiteral("会计"), QStringLiteral("old"), salesRole);
    open();
    chooseAccount(2);
    // The new name matches no account, so the change has to find its record through the earlier
    // choice and not through the name. The space is dropped as in an add.
    employees().setEditText(QStringLiteral("仓 管2"));
    edit(QStringLiteral("登陆密码编辑框")).setText(QStringLiteral("new pw"));
    click(QStringLiteral("修改员工按钮"));
    EXPECT_EQ(boxes().texts(), QStringList{added});
    EXPECT_EQ(storedAccount(2).name, QStringLiteral("仓管2"));
    // No item was picked in the role list, so the stored role is kept even though the list does
    // not offer it.
    EXPECT_EQ(storedAccount(2).role, QStringLiteral("库房管理"));
    EXPECT_TRUE(platform::checkPassword(QStringLiteral("newpw"), storedAccount(2).password));

    // The chosen account stays chosen: a second change with a picked role.
    employees().setEditText(QStringLiteral("仓管2"));
    edit(QStringLiteral("登陆密码编辑框")).setText(QStringLiteral("x"));
    roles().setCurrentIndex(0);
    click(QStringLiteral("修改员工按钮"));
    EXPECT_EQ(storedAccount(2).role, adminRole);
    // The neighbouring record must be untouched after both changes.
    EXPECT_EQ(storedAccount(3).name, QStringLiteral("会计"));
    EXPECT_TRUE(canLogIn(QStringLiteral("仓管2"), QStringLiteral("x")));
}

// The first click has a name that exists but was merely typed, so no account is chosen. The second
// has a chosen account but a role that is neither its stored one nor offered.
TEST_F(UserSettingsWindowTest, ModifyNeedsAChosenAccountAndAnOfferedRole) {
    addAccount(QStringLiteral("会计"), QStringLiteral("old"), salesRole);
    open();
    enterAccount(QStringLiteral("会计"), QStringLiteral("pw"), 0);
    click(QStringLiteral("修改员工按钮"));
    chooseAccount(2);
    edit(QStringLiteral("登陆密码编辑框")).setText(QStringLiteral("pw"));
    roles().setCurrentIndex(-1);
    roles().setEditText(QStringLiteral("老总"));
    click(QStringLiteral("修改员工按钮"));
    EXPECT_EQ(boxes().texts(), (QStringList{incomplete, incomplete}));
    EXPECT_EQ(storedAccount(1).name, adminName);
    EXPECT_EQ(storedAccount(2).role, salesRole);
    EXPECT_TRUE(platform::checkPassword(QStringLiteral("old"), storedAccount(2).password));
}

TEST_F(UserSettingsWindowTest, DeleteRemovesTheSelectedAccountAndRebuildsTheList) {
    addAccount(QStringLiteral("甲"), QStringLiteral("pw"), salesRole);
    addAccount(QStringLiteral("乙"), QStringLiteral("pw"), salesRole);
    open();
    chooseAccount(2);
    click(QStringLiteral("删除员工按钮"));
    // A successful delete is silent, unlike a successful add or modify.
    EXPECT_TRUE(boxes().boxes.empty());
    EXPECT_EQ(accountCount(), 2);
    // 乙 was record 3 and moves up to 2 once 甲 is gone, so record numbers must not be kept across a
    // delete.
    EXPECT_EQ(storedAccount(2).name, QStringLiteral("乙"));
    EXPECT_TRUE(employees().currentText().isEmpty());
    EXPECT_EQ(listed(), (QStringList{adminName, QStringLiteral("乙")}));
}

TEST_F(UserSettingsWindowTest, DeleteActsOnlyWhileTheRecordStillHoldsTheNameShown) {
    addAccount(QStringLiteral("甲"), QStringLiteral("pw"), salesRole);
    addAccount(QStringLiteral("乙"), QStringLiteral("pw"), salesRole);
    open();
    chooseAccount(2);
    // Meanwhile 甲 goes, so record 2 now holds 乙.
    platform::selectTable(data::alias::users);
    platform::gotoRecord(2);
    // This marks the record; the purge after it removes the marked record and closes the gap,
    // which renumbers those behind it.
    platform::deleteRecord();
    platform::purgeDeletedRecords();
    click(QStringLiteral("删除员工按钮"));
    // Three accounts less 甲 leave two. A delete that went by the number 2 alone would have taken 乙
    // and left one.
    EXPECT_EQ(accountCount(), 2);
    EXPECT_EQ(storedAccount(2).name, QStringLiteral("乙"));
}

TEST_F(UserSettingsWindowTest, TheLastAdministratorCannotBeDeleted) {
    open();
    chooseAccount(1);
    click(QStringLiteral("删除员工按钮"));
    EXPECT_EQ(accountCount(), 1);
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].flags, 48);

    addAccount(QStringLiteral("副总"), QStringLiteral("pw"), adminRole);
    // Chosen again so that the list is refreshed with the second administrator; now the first may
    // go, and 副总 moves from record 2 to 1.
    chooseAccount(1);
    click(QStringLiteral("删除员工按钮"));
    EXPECT_EQ(accountCount(), 1);
    EXPECT_EQ(storedAccount(1).name, QStringLiteral("副总"));
}

TEST_F(UserSettingsWindowTest, OwnPasswordChangeForEveryRole) {
    for (const int role : {data::roleAdministrator, data::roleStore, data::roleNone}) {
        open(role);
        // The recorded boxes outlive the window, so each round starts empty; otherwise the second
        // round would find eight texts instead of four.
        boxes().boxes.clear();
        changeOwnPassword(QString(), QString());
        changeOwnPassword(QStringLiteral("   "), QStringLiteral("   "));
        changeOwnPassword(QStringLiteral("abc"), QStringLiteral("abd"));
        // Matches once the spaces are dropped and is stored as "new". From the second round on it
        // equals the password in force, and the change still succeeds.
        changeOwnPassword(QStringLiteral("n e w"), QStringLiteral("n e w"));
        EXPECT_EQ(boxes().texts(), (QStringList{QStringLiteral("请输入密码后在进行修改！！！"),
                                                QStringLiteral("请输入密码后在进行修改！！！"),
                                                QStringLiteral("您两次输入密码不相同请重新输入"),
                                                QStringLiteral("密码修改成功")}));
        EXPECT_EQ(boxes().boxes[2].flags, 48);
        EXPECT_EQ(boxes().boxes[3].flags, 32);
        const app_tests::StoredAccount own = storedAccount(1);
        // The program keeps the stored hash of the logged-in account, which has to follow the
        // record after a change.
        EXPECT_EQ(data::program().loginPassword, own.password);
        EXPECT_TRUE(platform::checkPassword(QStringLiteral("new"), own.password));
        // The record's role must survive the rewrite, even in the rounds where the program runs
        // under a lesser role.
        EXPECT_EQ(own.role, adminRole);
        EXPECT_TRUE(edit(QStringLiteral("输入新密码编辑框")).text().isEmpty());
        EXPECT_TRUE(edit(QStringLiteral("确认新编辑框")).text().isEmpty());
    }
    EXPECT_FALSE(canLogIn(adminName, adminPassword));
    EXPECT_TRUE(canLogIn(adminName, QStringLiteral("new")));
}

TEST_F(UserSettingsWindowTest, EscapeClosesTheWindowFromTheSettingsGrid) {
    // On the grid itself, and in a cell being edited (whose editor takes Escape first).
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing);
        open();
        // Without this the isVisible() check below would hold even if Escape did nothing.
        window->show();
        platform::ItemGridControl& grid = window->settingsEditor().grid();
        grid.gridMoveCursor(1, 1);
        if (editing) {
            grid.edit(grid.currentIndex());
            // An assertion, not an expectation, because the key event below is sent to this editor
            // and needs a real widget.
            ASSERT_NE(grid.gridOpenEditor(), nullptr);
        }
        QWidget* focused = editing ? grid.gridOpenEditor() : &grid;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers before it returns, so the outcome can be checked at once without
        // running an event loop.
        QApplication::sendEvent(focused, &escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Rejected);
    }
}

TEST_F(UserSettingsWindowTest, FailedAccountWritesSaySoAndKeepWhatWasTyped) {
    const QString notSaved = QStringLiteral("账号保存失败，请重试");
    addAccount(QStringLiteral("会计"), QStringLiteral("old"), salesRole);
    open();
    enterAccount(QStringLiteral("小王"), QStringLiteral("pw"), 1);
    std::string log = withFailingWrite(1, [&] { click(QStringLiteral("添加员工按钮")); });
    EXPECT_NE(log.find("failWriteAfter"), std::string::npos) << log;
    // The administrator and 会计: the failed add must not leave a third, half-written record.
    EXPECT_EQ(accountCount(), 2);
    EXPECT_EQ(employees().currentText(), QStringLiteral("小王"));
    EXPECT_EQ(edit(QStringLiteral("登陆密码编辑框")).text(), QStringLiteral("pw"));

    chooseAccount(2);
    edit(QStringLiteral("登陆密码编辑框")).setText(QStringLiteral("new"));
    log = withFailingWrite(1, [&] { click(QStringLiteral("修改员工按钮")); });
    EXPECT_NE(log.find("failWriteAfter"), std::string::npos) << log;
    EXPECT_TRUE(platform::checkPassword(QStringLiteral("old"), storedAccount(2).password));
    // The typed password stays in the box, so the user can retry without entering it again.
    EXPECT_EQ(edit(QStringLiteral("登陆密码编辑框")).text(), QStringLiteral("new"));

    EXPECT_EQ(boxes().texts(), (QStringList{notSaved, notSaved}));
    EXPECT_EQ(boxes().boxes[0].flags, 16);
    EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn企业自动化系统"));
}

TEST_F(UserSettingsWindowTest, FailedDeleteSaysSoAndLeavesTheAccountWhole) {
    addAccount(QStringLiteral("会计"), QStringLiteral("pw"), salesRole);
    open();
    // The mark failing, then the purge after it: either way the account stays usable.
    for (const int failing : {1, 2}) {
        SCOPED_TRACE(failing);
        boxes().boxes.clear();
        // Both rounds use the same window and account, so the second also shows that the account
        // can still be chosen after a failed delete.
        chooseAccount(2);
        const std::string log =
            withFailingWrite(failing, [&] { click(QStringLiteral("删除员工按钮")); });
        EXPECT_NE(log.find("failWriteAfter"), std::string::npos) << log;
        EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("账号删除失败，请重试")});
        ASSERT_EQ(accountCount(), 2);
        platform::selectTable(data::alias::users);
        platform::gotoRecord(2);
        // In the second round the mark was written before the purge failed, so it has to be taken
        // back; a mark left behind would let a later purge remove the account.
        EXPECT_FALSE(platform::isRecordDeleted());
        EXPECT_EQ(employees().currentText(), QStringLiteral("会计"));
    }
}

TEST_F(UserSettingsWindowTest, FailedOwnPasswordChangeSaysSoAndKeepsTheOldOne) {
    open();
    const std::string log = withFailingWrite(
        1, [&] { changeOwnPassword(QStringLiteral("new"), QStringLiteral("new")); });
    EXPECT_NE(log.find("failWriteAfter"), std::string::npos) << log;
    EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("密码修改失败，请重试")});
    EXPECT_EQ(boxes().boxes[0].flags, 16);
    EXPECT_TRUE(platform::checkPassword(adminPassword, storedAccount(1).password));
    // Memory and record must still agree: a failed write may not leave the new hash in the program
    // alone.
    EXPECT_EQ(data::program().loginPassword, storedAccount(1).password);
    EXPECT_EQ(edit(QStringLiteral("输入新密码编辑框")).text(), QStringLiteral("new"));
}

} // namespace
