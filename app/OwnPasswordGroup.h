#pragma once
// The group "修改登陆密码" of every users window: the logged-in account's own password.

#include <QGroupBox>

class QGridLayout;
class QLineEdit;

namespace app {

// One row of a users window's group: the named label in column 0, the named box
// (masked for a password) in column 1.
QLineEdit* addLabelledEdit(QWidget* group, QGridLayout* layout, int row, const QString& labelName,
                           const QString& label, const QString& editName, bool masked);

class OwnPasswordGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit OwnPasswordGroup(QWidget* parent);

    // Shows the logged-in name (shown only; the change looks the account up by
    // currentUser).
    void showOwnName();
    // Stores a new password, without spaces, for the logged-in account.
    void changeOwnPassword();

private:
    QLineEdit* ownName_ = nullptr;
    QLineEdit* newPassword_ = nullptr;
    QLineEdit* confirmPassword_ = nullptr;
};

} // namespace app
