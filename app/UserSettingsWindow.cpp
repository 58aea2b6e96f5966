/*
 * Builds the dialog, with the account boxes and the own password on the left and the settings
 * editor on the right, and turns its buttons into calls on the account functions. Each item of the
 * employee list carries a record number, so the list is rebuilt before it drops down and after a
 * delete. chosen_ remembers the number and name of the account last shown or added; modifying
 * works on that account, while deleting works on the list's current item. The account handlers
 * test the role themselves, besides the disabling done at creation.
 */
#include "app/UserSettingsWindow.h"

#include "app/AccountBoxes.h"
#include "app/OwnPasswordGroup.h"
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

QLabel* addLabel(QWidget* parent, QGridLayout* layout, int row, const QString& name,
                 const QString& text) {
    QLabel* label = platform::makeNamedLabel(parent, name, text);
    layout->addWidget(label, row, 0);
    return label;
}

} // namespace

UserSettingsWindow::UserSettingsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("UserSettingsWindow"));
    setWindowTitle(QStringLiteral("Quarn系统权限设置"));
    resize(824, 441);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    // Creates accountGroup_, so it has to run before the group is added to the left column.
    buildAccountGroup();
    passwordGroup_ = new OwnPasswordGroup(this);
    left->addWidget(accountGroup_);
    left->addWidget(passwordGroup_);
    // The editor must exist before the event filter is installed, because eventFilter dereferences
    // it whenever Escape is pressed anywhere in the application.
    settingsEditor_ = new SettingsEditor(this);
    layout->addWidget(settingsEditor_, 1);
    // The grid's cell editor takes Escape for itself before the window sees it;
    // watching the application's key presses catches it first.
    qApp->installEventFilter(this);
    onUserSettingsCreated();
}

// Being installed on the application, this sees the events of every object in it. The event type
// is tested before the cast to QKeyEvent, which is valid only for key events.
bool UserSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        QWidget& grid = settingsEditor_->grid();
        // The watched object need not be a widget; the cast then gives null and the event takes
        // its normal way.
        auto* widget = qobject_cast<QWidget*>(watched);
        // A cell editor is a descendant of the grid, not the grid itself, so both are tested.
        // Escape elsewhere, in a message box for instance, is left alone.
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
    // The box is editable so that a new name can be typed. Without NoInsert, Enter would add the
    // typed text as an item that carries no record number.
    employeeCombo_->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(employeeCombo_, 0, 1);
    accountPassword_ =
        addLabelledEdit(accountGroup_, grid, 1, QStringLiteral("标签2"),
                        QStringLiteral("登陆密码："), QStringLiteral("登陆密码编辑框"), true);
    addLabel(accountGroup_, grid, 2, QStringLiteral("标签3"), QStringLiteral("权限："));
    roleCombo_ = new QComboBox(accountGroup_);
    roleCombo_->setObjectName(QStringLiteral("权限组合框"));
    roleCombo_->setEditable(true);
    // Typed text must not become a list item here either, since pickedRole would then accept any
    // typed word as a role.
    roleCombo_->setInsertPolicy(QComboBox::NoInsert);
    for (const QString& word : offeredRoleWords()) {
        platform::comboAddItem(*roleCombo_, word);
    }
    // A QComboBox makes its first item current when it is filled, so the text is emptied
    // afterwards and no role appears to be picked.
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
    // activated is sent only for a choice by the user, so the setCurrentIndex calls in
    // fillEmployeeCombo and showEmployee do not lead back into showEmployee.
    connect(employeeCombo_, &QComboBox::activated, this,
            [this](int index) { showEmployee(index); });
    connect(addButton_, &QPushButton::clicked, this, [this] { addEmployee(); });
    connect(modify, &QPushButton::clicked, this, [this] { modifyEmployee(); });
    connect(remove, &QPushButton::clicked, this, [this] { deleteEmployee(); });
}

void UserSettingsWindow::onUserSettingsCreated() {
    // The own-password group is left out of this block and stays usable for every role.
    if (!mayAdministrate(data::program().currentRole)) {
        employeeCombo_->setEnabled(false);
        accountPassword_->setEnabled(false);
        roleCombo_->setEnabled(false);
        addButton_->setEnabled(false);
        accountGroup_->setEnabled(false);
        settingsEditor_->setEnabled(false);
    }
    passwordGroup_->showOwnName();
    // The grid is laid out before it is filled, and both steps run for every role, also when the
    // editor is disabled.
    settingsEditor_->layoutSettingsGrid();
    settingsEditor_->showSettings();
}

void UserSettingsWindow::fillEmployeeCombo() {
    if (!mayAdministrate(data::program().currentRole)) {
        return;
    }
    // Clearing the list would lose a name half typed, so the text is saved here and put back at
    // the end.
    const QString typed = platform::getComboText(*employeeCombo_);
    platform::comboClear(*employeeCombo_);
    const QStringList names = userNames();
    for (int i = 0; i < names.size(); ++i) {
        // The item data is the record number: the third name has i = 2 and carries 3. This also
        // keeps two accounts of the same name apart.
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
    // The table may have changed since the list was filled, and the number may now belong to
    // another account, so the name has to agree before anything is chosen.
    if (!account || account->name != platform::comboItemText(*employeeCombo_, index)) {
        return;
    }
    chosen_ = ChosenAccount{recordNo, account->name};
    employeeCombo_->setCurrentIndex(index);
    platform::setComboText(*roleCombo_, account->role);
    // Only the stored form of the password is known, so the box is emptied; modifyEmployee then
    // asks for a password to be typed.
    accountPassword_->clear();
}

std::optional<QString> UserSettingsWindow::pickedRole() const {
    const int index = platform::getCurrentIndex(*roleCombo_);
    if (index < 0) {
        return std::nullopt;
    }
    const QString word = platform::comboItemText(*roleCombo_, index);
    // Editing the text of a combo box can leave its index on the item picked before. If a word is
    // picked and a letter is then added to it, the index is still valid but the texts differ, and
    // no role counts as picked.
    if (word != platform::getComboText(*roleCombo_)) {
        return std::nullopt;
    }
    return word;
}

// Empties only the boxes. chosen_ is kept, so a modification after an add goes to the account just
// added.
void UserSettingsWindow::clearAccountBoxes() {
    platform::setComboText(*employeeCombo_, QString());
    accountPassword_->clear();
    platform::setComboText(*roleCombo_, QString());
}

void UserSettingsWindow::addEmployee() {
    if (!mayAdministrate(data::program().currentRole)) {
        return;
    }
    const AddedAccount added = addTypedAccount(platform::getComboText(*employeeCombo_),
                                               accountPassword_->text(), pickedRole());
    // When nothing was added the boxes keep their contents, so the user can correct the input.
    if (!reportAccountAdded(added)) {
        return;
    }
    // Takes the name as stored, not as typed: "a b" is stored as "ab", and a later rewrite
    // compares the stored name exactly.
    chosen_ = ChosenAccount{added.recordNo, added.name};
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
    // Read afresh so that the role shown is compared with the word now in the table. It is empty
    // when no account is chosen or its record is gone, and then only a picked role gets past the
    // check below.
    const std::optional<UserAccount> stored =
        chosen_ ? userAccountAt(chosen_->recordNo) : std::nullopt;
    // No list item picked keeps the stored word; any other typed word is no role.
    const bool roleKept = !role && stored && (shownRole.isEmpty() || shownRole == stored->role);
    // With no list item picked, an empty role box or one showing the stored word passes and the
    // role is kept; any other word ends here as incomplete.
    if (name.isEmpty() || password.isEmpty() || !chosen_ || (!role && !roleKept)) {
        showAccountIncomplete();
        return;
    }
    // The name box may hold a new name, so the old one from chosen_ identifies the record and the
    // new one is written to it.
    if (!rewriteUserAccount(chosen_->recordNo, chosen_->name, name, password, role)) {
        showAccountWriteFailed(QStringLiteral("账号保存失败，请重试"));
        return;
    }
    // Follows the rename; with the old name left here the next modification would be refused as a
    // changed record.
    chosen_->name = name;
    showEmployeeAdded();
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
    // The text shown serves as the expected name, so if the user typed over it after picking, the
    // delete comes back as stale and removes nothing.
    const QString shown = platform::getComboText(*employeeCombo_);
    switch (deleteUserAccount(recordNo, shown)) {
    case DeleteOutcome::deleted:
        if (chosen_ && chosen_->recordNo == recordNo) {
            // The chosen account itself is gone, and its number may now belong to the account that
            // followed it.
            chosen_.reset();
        } else if (chosen_ && chosen_->recordNo > recordNo) {
            // With record 5 chosen and record 3 deleted, the chosen account is now record 4.
            --chosen_->recordNo; // the purge moved it up one number
        }
        // The numbers in the old items are out of date after a purge, so the list is rebuilt. The
        // boxes are cleared afterwards because the rebuild puts the shown text back.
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
        showAccountWriteFailed(QStringLiteral("账号删除失败，请重试"));
        break;
    }
}

// Has no role test, unlike the account handlers, because each user may change the own password.
void UserSettingsWindow::changeOwnPassword() {
    passwordGroup_->changeOwnPassword();
}

} // namespace app
