/*
 * Lets a customer be added, corrected or deleted from one set of boxes. Choosing a name in the
 * list loads the boxes and remembers the record number together with the name; modify and delete
 * pass that pair on, so that a record changed meanwhile is refused. pickedShown_ decides whether
 * the pair may be used, and it drops to false as soon as the name text changes. Qt reports the
 * text change before the choice, which is why a choice ends with the pick shown.
 */
#include "accounts/AccountSetupWindow.h"

#include "accounts/AccountSetup.h"
#include "documents/NumberEntry.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DropDownComboBox.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace accounts {

AccountSetupWindow::AccountSetupWindow(QWidget* parent) : platform::EntryWindow(parent) {
    setWindowTitle(QStringLiteral("建账录入"));
    customerCombo_ = new platform::DropDownComboBox(this);
    customerCombo_->setObjectName(QStringLiteral("客户组合框"));
    // The combo is editable so that a new customer's name can be typed. NoInsert keeps Enter from
    // adding the typed text to the list, and the null completer keeps Qt from completing it into
    // the name of an existing customer.
    customerCombo_->setEditable(true);
    customerCombo_->setInsertPolicy(QComboBox::NoInsert);
    customerCombo_->setCompleter(nullptr);
    phoneBox_ = platform::makeNamedEdit(this, QStringLiteral("联系电话编辑框"));
    addressBox_ = platform::makeNamedEdit(this, QStringLiteral("地址编辑框"));
    balanceBox_ = platform::makeNamedEdit(this, QStringLiteral("账款金额编辑框"));
    documents::refuseBadNumbers(*balanceBox_);
    addButton_ =
        platform::makeNamedButton(this, QStringLiteral("添加按钮"), QStringLiteral("添加"));
    updateButton_ =
        platform::makeNamedButton(this, QStringLiteral("修改按钮"), QStringLiteral("修改"));
    deleteButton_ =
        platform::makeNamedButton(this, QStringLiteral("删除按钮"), QStringLiteral("删除"));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("姓    名："), customerCombo_);
    form->addRow(QStringLiteral("联系电话："), phoneBox_);
    form->addRow(QStringLiteral("地    址："), addressBox_);
    form->addRow(QStringLiteral("账款数额："), balanceBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton_);
    buttons->addWidget(updateButton_);
    buttons->addWidget(deleteButton_);
    form->addRow(buttons);

    customerCombo_->onAboutToDropDown([this] { fillCustomerCombo(); });
    // A pick changes the name first and then shows its customer.
    connect(customerCombo_, &QComboBox::editTextChanged, this, [this] { showPicked(false); });
    // activated is emitted for a choice by the user only, so text set from code never loads a
    // customer into the boxes.
    connect(customerCombo_, &QComboBox::activated, this,
            &AccountSetupWindow::onAccountSetupCustomerChosen);
    connect(addButton_, &QPushButton::clicked, this, [this] { addCustomerAccount(); });
    connect(updateButton_, &QPushButton::clicked, this, [this] { updateCustomerAccount(); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { deleteCustomerAccount(); });
}

void AccountSetupWindow::onWindowCreated() {
    showPicked(false);
}

void AccountSetupWindow::fillCustomerCombo() {
    // Refilling changes the edit text, which would reach showPicked(false) through
    // editTextChanged. With the signals blocked, just opening the list does not end the current
    // pick.
    const QSignalBlocker blocker(customerCombo_);
    const QString typed = platform::getComboText(*customerCombo_);
    platform::comboClear(*customerCombo_);
    for (const QString& name : data::customerNames()) {
        platform::comboAddItem(*customerCombo_, name);
    }
    // The typed name is put back because clearing and filling the list does not preserve it.
    platform::setComboText(*customerCombo_, typed);
}

void AccountSetupWindow::onAccountSetupCustomerChosen(int index) {
    const QString name = platform::comboItemText(*customerCombo_, index);
    // The list holds names without numbers, so the record is looked up anew at each choice.
    const int recordNo = data::findCustomerByName(name);
    const std::optional<data::CustomerRecord> customer = data::readCustomer(recordNo);
    if (!customer) {
        return; // a name no longer held leaves everything as it was
    }
    phoneBox_->setText(customer->phone);
    addressBox_->setText(customer->address);
    balanceBox_->setText(platform::toText(customer->balance));
    // This comes after the boxes are filled, so the buttons are enabled only once they show the
    // picked customer. The name kept is the one read from the record, which is what the later
    // check compares.
    pickCustomer(recordNo, customer->name);
}

void AccountSetupWindow::pickCustomer(int recordNo, const QString& name) {
    pickedRecordNo_ = recordNo;
    pickedName_ = name;
    showPicked(true);
}

// Turning the pick off leaves pickedRecordNo_ and pickedName_ as they are; only the flag and the
// two buttons change, so code that uses the pair must test pickedShown_ first.
void AccountSetupWindow::showPicked(bool shown) {
    pickedShown_ = shown;
    updateButton_->setEnabled(shown);
    deleteButton_->setEnabled(shown);
}

void AccountSetupWindow::showRefusal(AccountSetupFailure failure) {
    // Trying again cannot succeed once the picked record has changed, so the pick is dropped until
    // the user chooses anew. Other refusals keep it, and the boxes can be corrected and sent
    // again.
    if (failure == AccountSetupFailure::pickedChanged) {
        showPicked(false);
    }
    if (const platform::Message message = accountSetupMessage(failure); !message.text.isEmpty()) {
        platform::showMessage(message);
    }
}

void AccountSetupWindow::clearBoxes() {
    platform::setComboText(*customerCombo_, QString());
    for (QLineEdit* box : {phoneBox_, addressBox_, balanceBox_}) {
        box->clear();
    }
    // Called outright because the combo emits no text change when its name was already empty.
    showPicked(false);
}

// lastDate is left unset here; only an add fills it in, as the set-up day.
data::CustomerRecord AccountSetupWindow::customerOfBoxes(double balance) const {
    data::CustomerRecord customer;
    customer.name = platform::getComboText(*customerCombo_);
    customer.phone = phoneBox_->text();
    customer.address = addressBox_->text();
    customer.balance = balance;
    return customer;
}

void AccountSetupWindow::addCustomerAccount() {
    const std::optional<double> balance = documents::readAmountBox(*balanceBox_);
    if (!balance) {
        return;
    }
    data::CustomerRecord customer = customerOfBoxes(*balance);
    customer.lastDate = platform::dateText(platform::currentDateTime().date());
    const AddedCustomer added = setUpCustomerAccount(customer);
    if (added.recordNo == 0) {
        showRefusal(added.failure);
        return;
    }
    // From here pickedRecordNo() reports the new record. clearBoxes below then disables modify and
    // delete but does not forget the number.
    pickCustomer(added.recordNo, customer.name);
    platform::messageBox(QStringLiteral("新用户添加成功"), platform::boxPlain, QString());
    clearBoxes();
}

void AccountSetupWindow::updateCustomerAccount() {
    // The method is public and can be called without the button, so a disabled button is not
    // enough to keep it from running without a shown pick.
    if (!pickedShown_) {
        return;
    }
    const std::optional<double> balance = documents::readAmountBox(*balanceBox_);
    if (!balance) {
        return;
    }
    const data::CustomerRecord customer = customerOfBoxes(*balance);
    if (const AccountSetupFailure failure =
            changeCustomerAccount(pickedRecordNo_, pickedName_, customer);
        failure != AccountSetupFailure::none) {
        showRefusal(failure);
        return;
    }
    platform::messageBox(QStringLiteral("用户修改成功"), platform::boxPlain, QString());
    clearBoxes();
}

void AccountSetupWindow::deleteCustomerAccount() {
    if (!pickedShown_) {
        return;
    }
    // The boxes play no part in a removal: only the remembered number and name count, so an
    // unreadable balance does not stand in its way.
    if (const AccountSetupFailure failure = removeCustomerAccount(pickedRecordNo_, pickedName_);
        failure != AccountSetupFailure::none) {
        showRefusal(failure);
        return;
    }
    // With the pick dropped before the window closes, a further call would return at the test
    // above.
    showPicked(false);
    platform::closeWindow(*this);
}

} // namespace accounts
