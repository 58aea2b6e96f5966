/*
 * Turns what the payment window shows into a PaymentSlip and hands it to postPayment, which
 * decides whether it is stored. A new payment gets a number and refilled lists; choosing a
 * supplier shows the details held for it; a save reads the boxes, posts them, and empties them
 * only when the posting succeeded. The boxes and lists come from MoneySlipWindow, which receives
 * its names and captions from here.
 */
#include "accounts/PaymentSlipWindow.h"

#include "accounts/PaymentPosting.h"
#include "accounts/Suppliers.h"
#include "data/AccountBalance.h"
#include "data/EditionProfile.h"
#include "data/SupplierRecord.h"
#include "documents/NumberEntry.h"
#include "platform/DropDownComboBox.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QLineEdit>

namespace accounts {

namespace {

// The entries are matched by position and all are strings, so a swapped pair would still compile.
MoneySlipNames paymentNames() {
    return {QStringLiteral("付款单编号"),   QStringLiteral("付款单编号编辑框"),
            QStringLiteral("付款单编号："), QStringLiteral("供应商组合框"),
            QStringLiteral("供应商名称："), QStringLiteral("付款方式组合框"),
            QStringLiteral("付款方式："),   QStringLiteral("付款金额编辑框"),
            QStringLiteral("付款金额："),   QStringLiteral("货款编辑框提醒"),
            QStringLiteral("摘要：")};
}

} // namespace

PaymentSlipWindow::PaymentSlipWindow(QWidget* parent) : MoneySlipWindow(paymentNames(), parent) {
    connect(partyCombo_, &QComboBox::activated, this, &PaymentSlipWindow::onPaymentSupplierChosen);
}

void PaymentSlipWindow::startNewPayment() {
    // Without a number the start ends here and the lists are not refilled.
    if (!offerSlipNumber(data::currentProfile().accounts.paymentCounter,
                         QStringLiteral("今天的付款单编号已用完，不能再新建付款单"),
                         QStringLiteral("Quarn自动化系统"))) {
        return;
    }
    fillPartyCombo(data::supplierNames());
    fillAccountCombo(data::accountNames());
}

void PaymentSlipWindow::savePayment() {
    if (!documents::readAmountBox(*amountBox_)) {
        return;
    }
    PaymentSlip slip;
    slip.numberText = numberBox_->text();
    slip.date = dateBox_->text();
    slip.supplierName = platform::getComboText(*partyCombo_);
    slip.phone = phoneBox_->text();
    slip.address = addressBox_->text();
    slip.operatorName = operatorBox_->text();
    slip.accountName = platform::getComboText(*accountCombo_);
    slip.amount = platform::toNumber(amountBox_->text());
    slip.summary = summaryBox_->text();
    const PaymentFailure failure = postPayment(slip);
    if (failure != PaymentFailure::none) {
        platform::showMessage(paymentFailureMessage(failure));
        return; // nothing is stored; the boxes keep the payment for another try
    }
    // Reached only after a stored posting; this window adds no box of its own, so the list is
    // empty.
    clearStoredSlip({}, false);
}

void PaymentSlipWindow::onPaymentSupplierChosen(int index) {
    // The item's data is the record number and its text the name; both are passed so that a record
    // now carrying another name is noticed.
    const std::optional<data::SupplierRecord> supplier =
        readListedSupplier(platform::comboItemData(*partyCombo_, index).toInt(),
                           platform::comboItemText(*partyCombo_, index));
    if (supplier) {
        showParty(supplier->phone, supplier->address, supplier->balance);
    }
}

} // namespace accounts
