/*
 * Adds to the common money slip window what a receipt needs: a discount box, a list of customer
 * suggestions and Enter shortcuts for the summary. Typing in the customer box refreshes the
 * suggestions; picking one, or choosing from the combo itself, ends in showCustomer, which shows
 * the details held in the table. A save copies the boxes into a ReceiptSlip for postReceipt and
 * empties them only when that reports no failure.
 */
#include "accounts/ReceiptSlipWindow.h"

#include "accounts/ReceiptPosting.h"
#include "data/AccountBalance.h"
#include "data/CustomerRecord.h"
#include "data/EditionProfile.h"
#include "documents/CustomerCombo.h"
#include "documents/NumberEntry.h"
#include "platform/Controls.h"
#include "platform/DropDownComboBox.h"
#include "platform/DropOverList.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace accounts {

namespace {

MoneySlipNames receiptNames() {
    return {QStringLiteral("收款单编号"),   QStringLiteral("收款单编号编辑框"),
            QStringLiteral("收款单编号："), QStringLiteral("客户组合框"),
            QStringLiteral("客户名称："),   QStringLiteral("收款方式组合框"),
            QStringLiteral("收款方式："),   QStringLiteral("收款金额编辑框"),
            QStringLiteral("收款金额："),   QStringLiteral("货款提醒编辑框"),
            QStringLiteral("摘    要：")};
}

} // namespace

ReceiptSlipWindow::ReceiptSlipWindow(QWidget* parent) : MoneySlipWindow(receiptNames(), parent) {
    // The box is placed in the group and grid the base class has already built, which is why this
    // follows the base constructor.
    discountBox_ = platform::makeNamedEdit(group_, QStringLiteral("优惠金额编辑框"));
    documents::refuseBadNumbers(*discountBox_);
    form_->addWidget(new QLabel(QStringLiteral("优惠金额："), group_), 5, 2);
    form_->addWidget(discountBox_, 5, 3);
    orderTabs({discountBox_});
    // After the tab order: Tab from the customer box reaches the suggestions first.
    suggestionList_ = new platform::DropOverList(*partyCombo_, QStringLiteral("列表框1"));

    // editTextChanged also fires when code sets the text, which onReceiptSuggestionPicked has to
    // allow for.
    connect(partyCombo_, &QComboBox::editTextChanged, this, &ReceiptSlipWindow::suggestCustomers);
    connect(partyCombo_, &QComboBox::activated, this, &ReceiptSlipWindow::onReceiptCustomerChosen);
    platform::onListItemChosen(*suggestionList_, [this] { onReceiptSuggestionPicked(); });
    platform::onKeyPressed(*amountBox_, [this](int key) { return onReceiptAmountKey(key); });
    platform::onKeyPressed(*discountBox_, [this](int key) { return onReceiptDiscountKey(key); });
}

void ReceiptSlipWindow::startNewReceipt() {
    const QString caption = QStringLiteral("Quarn企业自动化系统");
    if (!offerSlipNumber(data::currentProfile().accounts.receiptCounter,
                         QStringLiteral("今天的收款单编号已用完，不能再新建收款单"), caption)) {
        return;
    }
    fillPartyCombo(data::customerNames());
    fillAccountCombo(data::accountNames());
}

void ReceiptSlipWindow::saveReceipt() {
    // The second box is not checked when the first is refused, so the user deals with one box at a
    // time.
    if (!documents::readAmountBox(*amountBox_) || !documents::readAmountBox(*discountBox_)) {
        return;
    }
    ReceiptSlip slip;
    slip.numberText = numberBox_->text();
    slip.date = dateBox_->text();
    slip.customerName = platform::getComboText(*partyCombo_);
    slip.phone = phoneBox_->text();
    slip.address = addressBox_->text();
    slip.operatorName = operatorBox_->text();
    slip.accountName = platform::getComboText(*accountCombo_);
    slip.amount = platform::toNumber(amountBox_->text());
    slip.discount = platform::toNumber(discountBox_->text());
    slip.summary = summaryBox_->text();
    const ReceiptFailure failure = postReceipt(slip);
    if (failure != ReceiptFailure::none) {
        platform::showMessage(receiptFailureMessage(failure));
        return; // nothing is stored; the boxes keep the receipt for another try
    }
    // The base class does not know the discount box, so it is named here to be emptied with the
    // others.
    clearStoredSlip({discountBox_}, true);
}

void ReceiptSlipWindow::suggestCustomers() {
    documents::suggestCustomerNames(*suggestionList_, platform::getComboText(*partyCombo_));
}

void ReceiptSlipWindow::onReceiptSuggestionPicked() {
    const QString name = platform::listBoxSelectedText(*suggestionList_);
    {
        // Without the blocker, setting the name would fire editTextChanged and run
        // suggestCustomers again on the list just picked from. The inner block ends the blocking
        // at once, so later typing brings suggestions as before.
        const QSignalBlocker blocker(partyCombo_);
        platform::setComboText(*partyCombo_, name);
    }
    suggestionList_->hide();
    // Only a positive record number counts as found; otherwise the picked name stays in the box
    // and no details are shown.
    if (const int found = data::findCustomerByName(name); found > 0) {
        showCustomer(found);
    }
}

void ReceiptSlipWindow::onReceiptCustomerChosen(int index) {
    const int recordNo = platform::comboItemData(*partyCombo_, index).toInt();
    const QString name = platform::comboItemText(*partyCombo_, index);
    // The list may be older than the table: the record must still carry the name.
    const std::optional<data::CustomerRecord> customer = data::readCustomer(recordNo);
    // The name outranks the number: if the item says record 7 and 甲, but record 7 now carries 乙,
    // the customer is looked up as 甲.
    showCustomer(customer && customer->name == name ? recordNo : data::findCustomerByName(name));
}

// Reads the record afresh, so the balance shown is the one in the table now. A number without a
// record changes nothing, so callers may pass on a failed lookup.
void ReceiptSlipWindow::showCustomer(int recordNo) {
    if (const std::optional<data::CustomerRecord> customer = data::readCustomer(recordNo)) {
        showParty(customer->phone, customer->address, customer->balance);
    }
}

// Enter replaces whatever the summary holds; for a party named 甲 it becomes 收甲款.
bool ReceiptSlipWindow::onReceiptAmountKey(int key) {
    if (key != platform::keyEnter) {
        return false;
    }
    summaryBox_->setText(QStringLiteral("收") + pickedPartyName() + QStringLiteral("款"));
    return true;
}

// Replaces the summary as the amount box does, with the discount added: 甲 and 50 give 收甲款优惠50元.
// The discount is copied as typed, not converted to a number first.
bool ReceiptSlipWindow::onReceiptDiscountKey(int key) {
    if (key != platform::keyEnter) {
        return false;
    }
    summaryBox_->setText(QStringLiteral("收") + pickedPartyName() + QStringLiteral("款优惠") +
                         discountBox_->text() + QStringLiteral("元"));
    return true;
}

} // namespace accounts
