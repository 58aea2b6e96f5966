#pragma once
// The users window of edition 1.4: two groups, adding an account (管理员 only) and
// the own password (everyone); no account list and no document settings.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace app {
class OwnPasswordGroup;
}

namespace edition14 {

class UserSettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit UserSettingsWindow(QWidget* parent = nullptr);

    // Creation: any role but 管理员 sees only the own password; the own name shown.
    void onUserSettingsCreated();
    // Appends the account typed in (the users windows' one rule) for 管理员 only.
    void addEmployee();
    // Stores a new password for the logged-in account.
    void changeOwnPassword();

private:
    void buildAccountGroup();
    void clearAccountBoxes();

    QGroupBox* accountGroup_ = nullptr;
    QLineEdit* employeeName_ = nullptr;
    QLineEdit* accountPassword_ = nullptr;
    QComboBox* roleCombo_ = nullptr;
    app::OwnPasswordGroup* passwordGroup_ = nullptr;
};

} // namespace edition14
