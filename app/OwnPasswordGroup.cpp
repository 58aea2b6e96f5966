/*
 * Builds the group where the logged-in user changes their own password, and carries the change
 * out. The constructor lays out a name box and two masked boxes and ties the button to
 * changeOwnPassword. That method checks the typed texts first, then finds the account through the
 * program-wide currentUser and writes the password. The value handed back by the write becomes the
 * program's loginPassword, so the running session and the account record stay in step.
 */
#include "app/OwnPasswordGroup.h"

#include "app/AccountBoxes.h"
#include "app/UserAccounts.h"
#include "data/Program.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace app {

namespace {

const QString accountsCaption = QStringLiteral("Quarn企业自动化系统");

} // namespace

QLineEdit* addLabelledEdit(QWidget* group, QGridLayout* layout, int row, const QString& labelName,
                           const QString& label, const QString& editName, bool masked) {
    layout->addWidget(platform::makeNamedLabel(group, labelName, label), row, 0);
    QLineEdit* edit = platform::makeNamedEdit(group, editName);
    if (masked) {
        platform::makePasswordBox(*edit);
    }
    layout->addWidget(edit, row, 1);
    return edit;
}

OwnPasswordGroup::OwnPasswordGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("修改登陆密码"), parent) {
    setObjectName(QStringLiteral("分组框2"));
    auto* grid = new QGridLayout(this);
    ownName_ = addLabelledEdit(this, grid, 0, QStringLiteral("标签5"), QStringLiteral("登陆名称："),
                               QStringLiteral("登陆名称编辑框"), false);
    newPassword_ =
        addLabelledEdit(this, grid, 1, QStringLiteral("标签4"), QStringLiteral("输入新密码："),
                        QStringLiteral("输入新密码编辑框"), true);
    confirmPassword_ =
        addLabelledEdit(this, grid, 2, QStringLiteral("标签6"), QStringLiteral("确认新密码："),
                        QStringLiteral("确认新编辑框"), true);
    QPushButton* change =
        platform::makeNamedButton(this, QStringLiteral("密码修改按钮"), QStringLiteral("修改"));
    grid->addWidget(change, 3, 1);
    connect(change, &QPushButton::clicked, this, [this] { changeOwnPassword(); });
}

void OwnPasswordGroup::showOwnName() {
    ownName_->setText(data::program().currentUser);
}

void OwnPasswordGroup::changeOwnPassword() {
    // Both the emptiness test and the stored value use the text without spaces, so a box holding
    // only spaces counts as empty.
    const QString password = platform::removeAllSpaces(newPassword_->text());
    if (password.isEmpty()) {
        platform::messageBox(QStringLiteral("请输入密码后在进行修改！！！"), platform::boxWarning,
                             accountsCaption);
        return;
    }
    // The two boxes are compared as typed, spaces included.
    if (newPassword_->text() != confirmPassword_->text()) {
        platform::messageBox(QStringLiteral("您两次输入密码不相同请重新输入"), platform::boxWarning,
                             accountsCaption);
        return;
    }
    // The result is empty when no account has this name, so it must be tested before recordNo is
    // read.
    const std::optional<UserAccount> own = findUserByName(data::program().currentUser);
    if (!own) {
        return;
    }
    // The return value doubles as the outcome: empty means the write failed, otherwise it is the
    // stored form of the password.
    const QString stored = setUserPassword(own->recordNo, password);
    if (stored.isEmpty()) {
        showAccountWriteFailed(QStringLiteral("密码修改失败，请重试"));
        return;
    }
    data::program().loginPassword = stored;
    platform::messageBox(QStringLiteral("密码修改成功"), platform::boxQuestion, accountsCaption);
    // Cleared only after success; a failed write leaves both entries in place for another try.
    newPassword_->clear();
    confirmPassword_->clear();
}

} // namespace app
