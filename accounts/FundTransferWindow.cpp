/*
 * Gathers the accounts, day, amount and summary of a transfer and hands them to
 * accounts::transferFunds, which makes the checks once the amount has been read. The account lists
 * are filled when they drop down, not when the window is built, so no account is chosen at the
 * start. After a success the date and the user stay for the next transfer while the other boxes
 * are emptied.
 */
#include "accounts/FundTransferWindow.h"

#include "accounts/FundTransfer.h"
#include "data/AccountBalance.h"
#include "data/Program.h"
#include "documents/NumberEntry.h"
#include "platform/Controls.h"
#include "platform/DateBox.h"
#include "platform/DropDownComboBox.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace accounts {

namespace {

platform::DropDownComboBox* makeAccountCombo(QWidget* parent, const QString& name) {
    auto* combo = new platform::DropDownComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

} // namespace

FundTransferWindow::FundTransferWindow(QWidget* parent) : platform::EntryWindow(parent) {
    setWindowTitle(QStringLiteral("资金转换窗口"));
    auto* group = new QGroupBox(QStringLiteral("转款操作"), this);
    group->setObjectName(QStringLiteral("分组框1"));
    outCombo_ = makeAccountCombo(group, QStringLiteral("转出账户组合框"));
    inCombo_ = makeAccountCombo(group, QStringLiteral("转入账户组合框"));
    dateBox_ = platform::makeNamedDateEntry(group, QStringLiteral("单据日期编辑框"),
                                            platform::plainDateForm);
    operatorBox_ = platform::makeNamedEdit(group, QStringLiteral("经手人编辑框"));
    // The user's name is for display: it is set when the window is created and is not part of the
    // FundTransfer that gets posted.
    operatorBox_->setReadOnly(true);
    amountBox_ = platform::makeNamedEdit(group, QStringLiteral("转款金额编辑框"));
    documents::refuseBadNumbers(*amountBox_);
    summaryBox_ = platform::makeNamedEdit(group, QStringLiteral("摘要编辑框"));
    transferButton_ =
        platform::makeNamedButton(group, QStringLiteral("转款按钮"), QStringLiteral("确认转款"));

    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("转出账户："), outCombo_);
    form->addRow(QStringLiteral("转入账户："), inCombo_);
    form->addRow(QStringLiteral("单据日期："), dateBox_);
    form->addRow(QStringLiteral("经手人："), operatorBox_);
    form->addRow(QStringLiteral("转款金额："), amountBox_);
    form->addRow(QStringLiteral("摘    要："), summaryBox_);
    form->addRow(transferButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);

    for (platform::DropDownComboBox* combo : {outCombo_, inCombo_}) {
        // combo is captured by value because the loop variable is gone by the time the list drops
        // down; each combo then refills itself only.
        combo->onAboutToDropDown([this, combo] { fillAccountCombo(*combo); });
    }
    connect(transferButton_, &QPushButton::clicked, this, [this] { transferFunds(); });
}

void FundTransferWindow::onWindowCreated() {
    operatorBox_->setText(data::program().currentUser);
    // This is a starting value. What counts is the text the box holds at the click, which
    // checkTransfer tests.
    dateBox_->setText(platform::dateText(platform::currentDateTime().date()));
}

void FundTransferWindow::fillAccountCombo(platform::DropDownComboBox& combo) {
    const QString picked = combo.currentText();
    platform::comboClear(combo);
    for (const QString& account : data::accountNames()) {
        platform::comboAddItem(combo, account);
    }
    // Clearing loses the choice, so it is sought again by its exact text. An account no longer
    // listed gives -1, which leaves the combo without a choice. Without this line Qt would leave
    // the first account selected, since adding to an empty combo selects the first item.
    combo.setCurrentIndex(combo.findText(picked, Qt::MatchExactly));
}

void FundTransferWindow::transferFunds() {
    const std::optional<double> amount = documents::readAmountBox(*amountBox_);
    if (!amount) {
        return;
    }
    const FundTransfer transfer{outCombo_->currentText(), inCombo_->currentText(), dateBox_->text(),
                                *amount, summaryBox_->text()};
    // The namespace is needed: inside this method the plain name would find the method itself, not
    // the free function.
    const TransferFailure failure = accounts::transferFunds(transfer);
    platform::showMessage(transferMessage(failure));
    if (failure != TransferFailure::none) {
        return; // nothing moved; the boxes keep the transfer
    }
    // Index -1 selects nothing, so the next transfer does not silently reuse the last pair of
    // accounts.
    outCombo_->setCurrentIndex(-1);
    inCombo_->setCurrentIndex(-1);
    amountBox_->clear();
    summaryBox_->clear();
}

} // namespace accounts
