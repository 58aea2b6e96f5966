/*
 * Lets the user add a customer or change the contact data of an existing one, with the name as the
 * lookup key. Typing a name empties the other boxes and refreshes the suggestions; picking a
 * suggestion loads the stored contact data instead. Both buttons look the name up first, since
 * adding needs it to be absent and modifying needs it to be present, and then write the typed
 * record. The boxes are emptied only after a successful write.
 */
#include "edition14/CustomerMaintenanceWindow.h"

#include "app/OwnPasswordGroup.h"
#include "data/CustomerRecord.h"
#include "documents/CustomerCombo.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DropOverList.h"
#include "platform/Windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace edition14 {

namespace {

const QString maintenanceCaption = QStringLiteral("Quarn自动化系统提醒");

void tell(const QString& text, int flags) {
    platform::messageBox(text, flags, maintenanceCaption);
}

// A write that did not reach the table; the boxes keep their text for a retry.
void tellNotStored() {
    tell(QStringLiteral("客户数据保存失败，请重新保存"), platform::boxWarning);
}

} // namespace

CustomerMaintenanceWindow::CustomerMaintenanceWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CustomerMaintenanceWindow"));
    setWindowTitle(QStringLiteral("客户维护"));
    auto* grid = new QGridLayout(this);
    nameBox_ =
        app::addLabelledEdit(this, grid, 0, QStringLiteral("标签1"), QStringLiteral("客户名称："),
                             QStringLiteral("名称编辑框"), false);
    addressBox_ =
        app::addLabelledEdit(this, grid, 1, QStringLiteral("标签2"), QStringLiteral("客户地址："),
                             QStringLiteral("地址编辑框"), false);
    phoneBox_ =
        app::addLabelledEdit(this, grid, 2, QStringLiteral("标签3"), QStringLiteral("联系电话："),
                             QStringLiteral("电话编辑框"), false);
    faxBox_ =
        app::addLabelledEdit(this, grid, 3, QStringLiteral("标签4"), QStringLiteral("传    真："),
                             QStringLiteral("传真编辑框"), false);
    auto* buttons = new QHBoxLayout;
    QPushButton* add =
        platform::makeNamedButton(this, QStringLiteral("添加客户按钮"), QStringLiteral("添加客户"));
    QPushButton* modify =
        platform::makeNamedButton(this, QStringLiteral("修改客户按钮"), QStringLiteral("修改"));
    buttons->addWidget(add);
    buttons->addWidget(modify);
    grid->addLayout(buttons, 4, 0, 1, 2);
    // The list is built on the name box, so that box must exist by now.
    suggestionList_ = new platform::DropOverList(*nameBox_, QStringLiteral("列表框1"));

    connect(nameBox_, &QLineEdit::textChanged, this, [this] { suggestCustomers(); });
    platform::onListItemChosen(*suggestionList_, [this] { onMaintenanceSuggestionChosen(); });
    connect(add, &QPushButton::clicked, this, [this] { addCustomer(); });
    connect(modify, &QPushButton::clicked, this, [this] { updateCustomer(); });
}

// Runs on every change of the name, so contact data shown for one name is never left standing
// beside another. Details typed before the name is changed are lost.
void CustomerMaintenanceWindow::suggestCustomers() {
    addressBox_->clear();
    phoneBox_->clear();
    faxBox_->clear();
    documents::suggestCustomerNames(*suggestionList_, nameBox_->text());
}

void CustomerMaintenanceWindow::onMaintenanceSuggestionChosen() {
    const QString name = platform::listBoxSelectedText(*suggestionList_);
    {
        // The pick is no new typing: no fresh suggestions.
        const QSignalBlocker blocker(nameBox_);
        nameBox_->setText(name);
    }
    suggestionList_->hide();
    // Looks the record up again by the chosen name. If the read yields no customer, the three
    // boxes are emptied rather than keeping earlier text.
    const std::optional<data::CustomerRecord> customer =
        data::readCustomer(data::findCustomerByName(name));
    addressBox_->setText(customer ? customer->address : QString());
    phoneBox_->setText(customer ? customer->phone : QString());
    faxBox_->setText(customer ? customer->fax : QString());
}

void CustomerMaintenanceWindow::clearBoxes() {
    // Without the blocker, clearing the name would run suggestCustomers for an empty text and
    // refresh the suggestion list.
    const QSignalBlocker blocker(nameBox_);
    nameBox_->clear();
    addressBox_->clear();
    phoneBox_->clear();
    faxBox_->clear();
}

data::CustomerRecord CustomerMaintenanceWindow::typedCustomer() const {
    data::CustomerRecord customer;
    customer.name = nameBox_->text();
    customer.phone = phoneBox_->text();
    customer.address = addressBox_->text();
    customer.fax = faxBox_->text();
    return customer;
}

void CustomerMaintenanceWindow::addCustomer() {
    // Names are compared whole: a trailing space makes another customer.
    if (data::findCustomerByName(nameBox_->text()) > 0) {
        tell(QStringLiteral("客户重名不能添加请检查后在添加"), platform::boxQuestion);
        return;
    }
    if (!data::addCustomerContact(typedCustomer())) {
        tellNotStored();
        return;
    }
    clearBoxes();
}

void CustomerMaintenanceWindow::updateCustomer() {
    const QString name = nameBox_->text();
    // The typed name finds the record, so this window cannot rename a customer: a different name
    // selects another record or, with 0, none.
    const int recordNo = data::findCustomerByName(name);
    if (recordNo == 0) {
        tell(QStringLiteral("没有找到客户信息，不能进行修改，请检查后继续"), platform::boxQuestion);
        return;
    }
    // The name that found the record is passed along with its number, and typedCustomer reads the
    // same box, so the record written carries that name too.
    if (!data::writeCustomerContact(recordNo, name, typedCustomer())) {
        tellNotStored();
        return;
    }
    clearBoxes();
}

} // namespace edition14
