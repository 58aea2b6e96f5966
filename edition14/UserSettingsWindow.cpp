/*
 * Puts two groups in one dialog: adding an account, and changing the own password, which is left
 * to OwnPasswordGroup. The constructor builds both groups and then sets them up for the current
 * role. Adding reads the boxes, hands the values to the shared account functions and empties the
 * boxes only after success.
 */
#include "edition14/UserSettingsWindow.h"

#include "app/AccountBoxes.h"
#include "app/OwnPasswordGroup.h"
#include "app/Roles.h"
#include "app/UserAccounts.h"
#include "data/Program.h"
#include "platform/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace edition14 {

namespace {

// The role word of the list item shown; none when nothing was picked.
std::optional<QString> pickedRole(const QComboBox& roles) {
    const int index = roles.currentIndex();
    // Index -1 means no item is selected; it is passed on as no role rather than as an empty word.
    if (index < 0) {
        return std::nullopt;
    }
    return roles.itemText(index);
}

} // namespace

UserSettingsWindow::UserSettingsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("UserSettingsWindow"));
    setWindowTitle(QStringLiteral("Quarn系统权限设置"));
    auto* layout = new QVBoxLayout(this);
    buildAccountGroup();
    passwordGroup_ = new app::OwnPasswordGroup(this);
    layout->addWidget(accountGroup_);
    layout->addWidget(passwordGroup_);
    // Has to come last, because it uses both groups.
    onUserSettingsCreated();
}

void UserSettingsWindow::buildAccountGroup() {
    accountGroup_ = new QGroupBox(QStringLiteral("管理授权添加"), this);
    accountGroup_->setObjectName(QStringLiteral("分组框1"));
    auto* grid = new QGridLayout(accountGroup_);
    employeeName_ =
        app::addLabelledEdit(accountGroup_, grid, 0, QStringLiteral("标签1"),
                             QStringLiteral("员工名称："), QStringLiteral("员工名称编辑框"), false);
    accountPassword_ =
        app::addLabelledEdit(accountGroup_, grid, 1, QStringLiteral("标签2"),
                             QStringLiteral("登陆密码："), QStringLiteral("登陆密码编辑框"), true);
    grid->addWidget(
        platform::makeNamedLabel(accountGroup_, QStringLiteral("标签3"), QStringLiteral("权限：")),
        2, 0);
    roleCombo_ = new QComboBox(accountGroup_);
    roleCombo_->setObjectName(QStringLiteral("权限组合框"));
    roleCombo_->addItems(app::offeredRoleWords());
    // A combo box selects its first item when items are added to an empty list. Setting -1 undoes
    // that, so a role is granted only when someone picks it.
    roleCombo_->setCurrentIndex(-1);
    grid->addWidget(roleCombo_, 2, 1);
    QPushButton* add = platform::makeNamedButton(accountGroup_, QStringLiteral("添加员工按钮"),
                                                 QStringLiteral("添加"));
    grid->addWidget(add, 3, 1);
    connect(add, &QPushButton::clicked, this, [this] { addEmployee(); });
}

void UserSettingsWindow::onUserSettingsCreated() {
    // Disabling the group also disables the boxes and the button inside it. The role is read once
    // here, while addEmployee() reads it again at each click.
    accountGroup_->setEnabled(app::mayAdministrate(data::program().currentRole));
    passwordGroup_->showOwnName();
}

void UserSettingsWindow::clearAccountBoxes() {
    employeeName_->clear();
    accountPassword_->clear();
    roleCombo_->setCurrentIndex(-1);
}

void UserSettingsWindow::addEmployee() {
    // The role is checked here too: a disabled group is no access right.
    if (!app::mayAdministrate(data::program().currentRole)) {
        return;
    }
    const app::AddedAccount added = app::addTypedAccount(
        employeeName_->text(), accountPassword_->text(), pickedRole(*roleCombo_));
    // After a refusal the typed values stay in the boxes, so they can be corrected without typing
    // everything again.
    if (app::reportAccountAdded(added)) {
        clearAccountBoxes();
    }
}

void UserSettingsWindow::changeOwnPassword() {
    passwordGroup_->changeOwnPassword();
}

} // namespace edition14
