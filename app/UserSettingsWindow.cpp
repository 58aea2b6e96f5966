#include "app/UserSettingsWindow.h"

#include "app/Roles.h"
#include "app/SettingsEditor.h"
#include "app/UserAccounts.h"
#include "data/Program.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DropDownComboBox.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

const QString accountsCaption = QStringLiteral("Quarn企业自动化系统");

// A write that did not reach the table says so; the boxes keep what was typed.
void showWriteFailed(const QString& text) {
    platform::messageBox(text, platform::boxStop, accountsCaption);
}
const QString accountNotSaved = QStringLiteral("账号保存失败，请重试");

QLabel* addLabel(QWidget* parent, QGridLayout* layout, int row, const QString& name,
                 const QString& text) {
    QLabel* label = platform::makeNamedLabel(parent, name, text);
    layout->addWidget(label, row, 0);
    return label;
}

QLineEdit* addEdit(QWidget* parent, QGridLayout* layout, int row, const QString& name,
                   bool masked) {
    QLineEdit* edit = platform::makeNamedEdit(parent, name);
    if (masked) {
        platform::makePasswordBox(*edit);
    }
    layout->addWidget(edit, row, 1);
    return edit;
}

} // namespace

UserSettingsWindow::UserSettingsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("UserSettingsWindow"));
    setWindowTitle(QStringLiteral("Quarn系统权限设置"));
    resize(824, 441);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    buildAccountGroup();
    buildPasswordGroup();
    left->addWidget(accountGroup_);
    left->addWidget(findChild<QGroupBox*>(QStringLiteral("分组框2")));
    settingsEditor_ = new SettingsEditor(this);
    layout->addWidget(settingsEditor_, 1);
    // The grid's cell editor takes Escape for itself before the window sees it;
    // watching the application's key presses catches it first.
    qApp->installEventFilter(this);
    onUserSettingsCreated();
}

bool UserSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        QWidget& grid = settingsEditor_->grid();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && (widget == &grid || grid.isAncestorOf(widget))) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void UserSettingsWindow::buildAccountGroup() {
    accountGroup_ = new QGroupBox(QStringLiteral("管理授权添加"), this);
    accountGroup_->setObjectName(QStringLiteral("分组框1"));
    auto* grid = new QGridLayout(accountGroup_);
    addLabel(accountGroup_, grid, 0, QStringLiteral("标签1"), QStringLiteral("员工名称："));
    employeeCombo_ = new platform::DropDownComboBox(accountGroup_);
    employeeCombo_->setObjectName(QStringLiteral("员工组合框"));
    employeeCombo_->setEditable(true);
    employeeCombo_->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(employeeCombo_, 0, 1);
    addLabel(accountGroup_, grid, 1, QStringLiteral("标签2"), QStringLiteral("登陆密码："));
    accountPassword_ = addEdit(accountGroup_, grid, 1, QStringLiteral("登陆密码编辑框"), true);
    addLabel(accountGroup_, grid, 2, QStringLiteral("标签3"), QStringLiteral("权限："));
    roleCombo_ = new QComboBox(accountGroup_);
    roleCombo_->setObjectName(QStringLiteral("权限组合框"));
    roleCombo_->setEditable(true);
    roleCombo_->setInsertPolicy(QComboBox::NoInsert);
    for (const QString& word : offeredRoleWords()) {
        platform::comboAddItem(*roleCombo_, word);
    }
    platform::setComboText(*roleCombo_, QString());
    grid->addWidget(roleCombo_, 2, 1);
    auto* buttons = new QHBoxLayout;
    addButton_ = platform::makeNamedButton(accountGroup_, QStringLiteral("添加员工按钮"),
                                           QStringLiteral("添加"));
    QPushButton* modify = platform::makeNamedButton(accountGroup_, QStringLiteral("修改员工按钮"),
                                                    QStringLiteral("修改"));
    QPushButton* remove = platform::makeNamedButton(accountGroup_, QStringLiteral("删除员工按钮"),
                                                    QStringLiteral("删除"));
    buttons->addWidget(addButton_);
    buttons->addWidget(modify);
    buttons->addWidget(remove);
    grid->addLayout(buttons, 3, 0, 1, 2);

    employeeCombo_->onAboutToDropDown([this] { fillEmployeeCombo(); });
    connect(employeeCombo_, &QComboBox::activated, this,
            [this](int index) { showEmployee(index); });
    connect(addButton_, &QPushButton::clicked, this, [this] { addEmployee(); });
    connect(modify, &QPushButton::clicked, this, [this] { modifyEmployee(); });
    connect(remove, &QPushButton::clicked, this, [this] { deleteEmployee(); });
}

void UserSettingsWindow::buildPasswordGroup() {
    auto* group = new QGroupBox(QStringLiteral("修改登陆密码"), this);
    group->setObjectName(QStringLiteral("分组框2"));
    auto* grid = new QGridLayout(group);
    addLabel(group, grid, 0, QStringLiteral("标签5"), QStringLiteral("登陆名称："));
    ownName_ = addEdit(group, grid, 0, QStringLiteral("登陆名称编辑框"), false);
    addLabel(group, grid, 1, QStringLiteral("标签4"), QStringLiteral("输入新密码："));
    newPassword_ = addEdit(group, grid, 1, QStringLiteral("输入新密码编辑框"), true);
    addLabel(group, grid, 2, QStringLiteral("标签6"), QStringLiteral("确认新密码："));
    confirmPassword_ = addEdit(group, grid, 2, QStringLiteral("确认新编辑框"), true);
    QPushButton* change =
        platform::makeNamedButton(group, QStringLiteral("密码修改按钮"), QStringLiteral("修改"));
    grid->addWidget(change, 3, 1);
    connect(change, &QPushButton::clicked, this, [this] { changeOwnPassword(); });
}

void UserSettingsWindow::onUserSettingsCreated() {
    if (!mayAdministrate(data::program().currentRole)) {
        employeeCombo_->setEnabled(false);
        accountPassword_->setEnabled(false);
        roleCombo_->setEnabled(false);
        addButton_->setEnabled(false);
        accountGroup_->setEnabled(false);
        settingsEditor_->setEnabled(false);
    }
    ownName_->setText(data::program().currentUser);
    settingsEditor_->layoutSettingsGrid();
    settingsEditor_->showSettings();
}

void UserSettingsWindow::fillEmployeeCombo() {
    if (!mayAdministrate(data::program().currentRole)) {
        return;
    }
    const QString typed = platform::getComboText(*employeeCombo_);
    platform::comboClear(*employeeCombo_);
    const QStringList names = userNames();
    for (int i = 0; i < names.size(); ++i) {
        platform::comboAddItem(*employeeCombo_, names[i], i + 1);
    }
    // Rebuilding the list must not replace what the box shows with the first name.
    employeeCombo_->setCurrentIndex(-1);
    employeeCombo_->setEditText(typed);
}

void UserSettingsWindow::showEmployee(int index) {
    if (!mayAdministrate(data::program().currentRole)) {
        return;
    }
    const int recordNo = platform::comboItemData(*employeeCombo_, index).toInt();
    const std::optional<UserAccount> account = userAccountAt(recordNo);
    if (!account || account->name != platform::comboItemText(*employeeCombo_, index)) {
        return;
    }
    chosen_ = ChosenAccount{recordNo, account->name};
    employeeCombo_->setCurrentIndex(index);
    platform::setComboText(*roleCombo_, account->role);
    accountPassword_->clear();
}

std::optional<QString> UserSettingsWindow::pickedRole() const {
    const int index = platform::getCurrentIndex(*roleCombo_);
    if (index < 0) {
        return std::nullopt;
    }
    const QString word = platform::comboItemText(*roleCombo_, index);
    if (word != platform::getComboText(*roleCombo_)) {
        return std::nullopt;
    }
    return word;
}

void UserSettingsWindow::showIncomplete() const {
    platform::messageBox(QStringLiteral("请把内容添加完整！"), platform::boxQuestion,
                         QStringLiteral("Quarn自动化系统"));
}

void UserSettingsWindow::clearAccountBoxes() {
    platform::setComboText(*employeeCombo_, QString());
    accountPassword_->clear();
    platform::setComboText(*roleCombo_, QString());
}

void UserSettingsWindow::addEmployee() {
    if (!mayAdministrate(data::program().currentRole)) {
        return;
    }
    // Stored as the login will look them up: without spaces.
    const QString name = platform::removeAllSpaces(platform::getComboText(*employeeCombo_));
    const QString password = platform::removeAllSpaces(accountPassword_->text());
    const std::optional<QString> role = pickedRole();
    if (name.isEmpty() || password.isEmpty() || !role) {
        showIncomplete();
        return;
    }
    const int recordNo = addUserAccount(name, password, *role);
    if (recordNo == 0) {
        showWriteFailed(accountNotSaved);
        return;
    }
    chosen_ = ChosenAccount{recordNo, name};
    platform::messageBox(QStringLiteral("员工添加成功"), platform::boxQuestion, accountsCaption);
    clearAccountBoxes();
}

void UserSettingsWindow::modifyEmployee() {
    if (!mayAdministrate(data::program().currentRole)) {
        return;
    }
    const QString name = platform::removeAllSpaces(platform::getComboText(*employeeCombo_));
    const QString password = platform::removeAllSpaces(accountPassword_->text());
    const std::optional<QString> role = pickedRole();
    const QString shownRole = platform::getComboText(*roleCombo_);
    const std::optional<UserAccount> stored =
        chosen_ ? userAccountAt(chosen_->recordNo) : std::nullopt;
    // No list item picked keeps the stored word; any other typed word is no role.
    const bool roleKept = !role && stored && (shownRole.isEmpty() || shownRole == stored->role);
    if (name.isEmpty() || password.isEmpty() || !chosen_ || (!role && !roleKept)) {
        showIncomplete();
        return;
    }
    if (!rewriteUserAccount(chosen_->recordNo, chosen_->name, name, password, role)) {
        showWriteFailed(accountNotSaved);
        return;
    }
    chosen_->name = name;
    platform::messageBox(QStringLiteral("员工添加成功"), platform::boxQuestion, accountsCaption);
    clearAccountBoxes();
}

void UserSettingsWindow::deleteEmployee() {
    if (!mayAdministrate(data::program().currentRole)) {
        return;
    }
    const int index = platform::getCurrentIndex(*employeeCombo_);
    if (index < 0) {
        return;
    }
    const int recordNo = platform::comboItemData(*employeeCombo_, index).toInt();
    const QString shown = platform::getComboText(*employeeCombo_);
    switch (deleteUserAccount(recordNo, shown)) {
    case DeleteOutcome::deleted:
        if (chosen_ && chosen_->recordNo == recordNo) {
            chosen_.reset();
        } else if (chosen_ && chosen_->recordNo > recordNo) {
            --chosen_->recordNo; // the purge moved it up one number
        }
        fillEmployeeCombo();
        clearAccountBoxes();
        break;
    case DeleteOutcome::lastAdministrator:
        platform::messageBox(QStringLiteral("不能删除最后一个管理员账号"), platform::boxWarning,
                             accountsCaption);
        break;
    case DeleteOutcome::stale:
        fillEmployeeCombo(); // the list was older than the table
        break;
    case DeleteOutcome::failed:
        showWriteFailed(QStringLiteral("账号删除失败，请重试"));
        break;
    }
}

void UserSettingsWindow::changeOwnPassword() {
    const QString password = platform::removeAllSpaces(newPassword_->text());
    if (password.isEmpty()) {
        platform::messageBox(QStringLiteral("请输入密码后在进行修改！！！"), platform::boxWarning,
                             accountsCaption);
        return;
    }
    if (newPassword_->text() != confirmPassword_->text()) {
        platform::messageBox(QStringLiteral("您两次输入密码不相同请重新输入"), platform::boxWarning,
                             accountsCaption);
        return;
    }
    const std::optional<UserAccount> own = findUserByName(data::program().currentUser);
    if (!own) {
        return;
    }
    const QString stored = setUserPassword(own->recordNo, password);
    if (stored.isEmpty()) {
        showWriteFailed(QStringLiteral("密码修改失败，请重试"));
        return;
    }
    data::program().loginPassword = stored;
    platform::messageBox(QStringLiteral("密码修改成功"), platform::boxQuestion, accountsCaption);
    newPassword_->clear();
    confirmPassword_->clear();
}

} // namespace app
