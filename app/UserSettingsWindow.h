#pragma once
// Users and settings: accounts (管理员 only), the own password (everyone) and the
// document settings (管理员 only).

#include <QDialog>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace platform {
class DropDownComboBox;
}

namespace app {

class OwnPasswordGroup;
class SettingsEditor;

class UserSettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit UserSettingsWindow(QWidget* parent = nullptr);

    // Creation: role gate, own name, settings editor filled.
    void onUserSettingsCreated();
    // Rebuilds the account list in record order (before each drop-down).
    void fillEmployeeCombo();
    // The account of list item `index` becomes the chosen account and is shown.
    void showEmployee(int index);
    // Appends an account (name and password without spaces, an offered role word).
    void addEmployee();
    // Rewrites the chosen account; with no role picked its stored 权限 stays.
    void modifyEmployee();
    // Deletes the account of the selected item while it still holds the name shown;
    // never the last 管理员.
    void deleteEmployee();
    // Stores a new password for the logged-in account.
    void changeOwnPassword();

    SettingsEditor& settingsEditor() { return *settingsEditor_; }

protected:
    // Escape in the settings grid closes the window, a cell being edited included.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QGroupBox* accountGroup_ = nullptr;
    platform::DropDownComboBox* employeeCombo_ = nullptr;
    QLineEdit* accountPassword_ = nullptr;
    QComboBox* roleCombo_ = nullptr;
    QPushButton* addButton_ = nullptr;
    OwnPasswordGroup* passwordGroup_ = nullptr;
    SettingsEditor* settingsEditor_ = nullptr;

private:
    struct ChosenAccount {
        int recordNo;
        QString name;
    };
    void buildAccountGroup();
    void clearAccountBoxes();
    // The role word picked from the list; nullopt when the box shows no list item.
    std::optional<QString> pickedRole() const;

    std::optional<ChosenAccount> chosen_;
};

} // namespace app
