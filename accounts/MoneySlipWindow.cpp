/*
 * Builds the entry form that receipt and payment slips share, with the captions and object names
 * passed in. Toolbar clicks go to startNewSlip and saveSlip, which a derived window supplies; the
 * helpers here offer the number, fill the lists, show the chosen party and empty the form. The
 * save button carries the state of the slip: disabled when the window is created, enabled by a
 * change of the amount text, disabled again when the form is emptied.
 */
#include "accounts/MoneySlipWindow.h"

#include "data/Program.h"
#include "data/Records.h"
#include "documents/NumberEntry.h"
#include "platform/Controls.h"
#include "platform/DateBox.h"
#include "platform/Dialogs.h"
#include "platform/DropDownComboBox.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "postings/SlipNumbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace accounts {

// Controls are built before the connections, which need their pointers. textChanged also fires
// when code sets the amount, so code that empties the box without blocking its signals enables
// saving.
MoneySlipWindow::MoneySlipWindow(const MoneySlipNames& names, QWidget* parent)
    : platform::EntryWindow(parent) {
    setWindowTitle(names.title);
    buildControls(names);
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            &MoneySlipWindow::onMoneySlipToolbar);
    // Any new amount makes the slip worth saving.
    connect(amountBox_, &QLineEdit::textChanged, this,
            [this] { toolbar_->toolbarEnableButton(buttonSave); });
}

void MoneySlipWindow::buildControls(const MoneySlipNames& names) {
    toolbar_ = new platform::EventToolbar(this);
    toolbar_->setObjectName(QStringLiteral("工具条1"));
    const QStringList buttons{QStringLiteral("新建"), QStringLiteral("保存"),
                              QStringLiteral("打印"), QStringLiteral("退出")};
    for (const QString& button : buttons) {
        // A separator goes before each button but the first and takes a position too, which puts
        // the buttons on 1, 3, 5 and 7. The test compares captions, so no later button may repeat
        // the first one's text.
        if (button != buttons.first()) {
            toolbar_->addSeparatorItem();
        }
        toolbar_->addButton(button);
    }
    group_ = new QGroupBox(this);
    group_->setObjectName(QStringLiteral("分组框1"));
    numberBox_ = platform::makeNamedEdit(group_, names.numberBox);
    dateBox_ = platform::makeNamedDateEntry(group_, QStringLiteral("单据日期编辑框"),
                                            platform::documentDateForm);
    partyCombo_ = new platform::DropDownComboBox(group_);
    partyCombo_->setObjectName(names.partyCombo);
    partyCombo_->setEditable(true);
    // Without this, Enter on a typed name would add it to the list as an item with no record
    // number.
    partyCombo_->setInsertPolicy(QComboBox::NoInsert);
    partyCombo_->setCompleter(nullptr); // names compare exactly
    phoneBox_ = platform::makeNamedEdit(group_, QStringLiteral("联系电话编辑框"));
    addressBox_ = platform::makeNamedEdit(group_, QStringLiteral("单位名称编辑框"));
    operatorBox_ = platform::makeNamedEdit(group_, QStringLiteral("经手人编辑框"));
    accountCombo_ = new QComboBox(group_);
    accountCombo_->setObjectName(names.accountCombo);
    accountCombo_->setEditable(true);
    accountCombo_->setInsertPolicy(QComboBox::NoInsert);
    accountCombo_->setCompleter(nullptr);
    amountBox_ = platform::makeNamedEdit(group_, names.amountBox);
    documents::refuseBadNumbers(*amountBox_);
    summaryBox_ = platform::makeNamedEdit(group_, QStringLiteral("摘要编辑框"));
    reminderBox_ = platform::makeNamedEdit(group_, names.reminderBox);
    reminderBox_->setReadOnly(true);
    // Number, date and operator come from 新建 only: shown, never typed, and Tab
    // passes them by.
    for (QLineEdit* filled : {numberBox_, dateBox_, operatorBox_}) {
        filled->setReadOnly(true);
        filled->setFocusPolicy(Qt::ClickFocus);
    }

    form_ = new QGridLayout(group_);
    // A label and its field take two neighbouring columns, so the pairs start at columns 0 and 2.
    // Rows 2 and 5 are left free on the grid.
    const auto addLabelled = [this](const QString& label, QWidget* field, int row, int column) {
        form_->addWidget(new QLabel(label, group_), row, column);
        form_->addWidget(field, row, column + 1);
    };
    addLabelled(names.numberLabel, numberBox_, 0, 0);
    addLabelled(QStringLiteral("单据日期："), dateBox_, 0, 2);
    addLabelled(names.partyLabel, partyCombo_, 1, 0);
    addLabelled(QStringLiteral("联系电话："), phoneBox_, 1, 2);
    addLabelled(QStringLiteral("单位名称（地址）："), addressBox_, 3, 0);
    addLabelled(QStringLiteral("经手人："), operatorBox_, 3, 2);
    addLabelled(names.accountLabel, accountCombo_, 4, 0);
    addLabelled(names.amountLabel, amountBox_, 4, 2);
    addLabelled(names.summaryLabel, summaryBox_, 6, 0);
    addLabelled(QStringLiteral("货款提醒："), reminderBox_, 6, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar_);
    layout->addWidget(group_);
    resize(640, 320);
    orderTabs({});
}

// An empty list gives a chain of seven boxes, one extra box gives eight. buildControls sets the
// plain chain; a window that adds boxes has to call this again with them.
void MoneySlipWindow::orderTabs(const std::vector<QWidget*>& afterAmount) {
    std::vector<QWidget*> chain{partyCombo_, phoneBox_, addressBox_, accountCombo_, amountBox_};
    chain.insert(chain.end(), afterAmount.begin(), afterAmount.end());
    chain.insert(chain.end(), {summaryBox_, reminderBox_});
    platform::setTabChain(chain);
}

void MoneySlipWindow::onWindowCreated() {
    toolbar_->toolbarDisableButton(buttonSave);
}

void MoneySlipWindow::onMoneySlipToolbar(int index) {
    if (index == buttonNew) {
        startNewSlip();
    } else if (index == buttonSave) {
        saveSlip();
    } else if (index == buttonExit) {
        platform::closeWindow(*this);
    }
}

// The clock is read once, so a slip started around midnight cannot pair one day's number with the
// next day's date. When no number is left, the date and operator boxes keep what they showed.
bool MoneySlipWindow::offerSlipNumber(const data::SlipCounter& counter, const QString& usedUpText,
                                      const QString& caption) {
    const QDate today = platform::currentDateTime().date();
    const std::optional<qint64> number = postings::nextSlipNumber(counter, today);
    if (!number) {
        numberBox_->clear();
        platform::messageBox(usedUpText, platform::boxWarning, caption);
        return false;
    }
    numberBox_->setText(QString::number(*number));
    dateBox_->setText(data::formatDocumentDate(today));
    operatorBox_->setText(data::program().currentUser);
    return true;
}

// The typed text is kept across the refill, and the combo's signals are blocked so that handlers
// do not take the refill for a user's change. Item data is the position counted from 1:
// names.at(0) carries 1. A filtered or sorted list would therefore give wrong record numbers.
void MoneySlipWindow::fillPartyCombo(const QStringList& names) {
    const QSignalBlocker blocker(partyCombo_);
    const QString typed = platform::getComboText(*partyCombo_);
    platform::comboClear(*partyCombo_);
    for (int recordNo = 1; recordNo <= names.size(); ++recordNo) {
        platform::comboAddItem(*partyCombo_, names.at(recordNo - 1), recordNo);
    }
    platform::setComboText(*partyCombo_, typed);
}

// Unlike the party list, the accounts carry no record number, and signals are not blocked during
// the refill.
void MoneySlipWindow::fillAccountCombo(const QStringList& accounts) {
    const QString typed = platform::getComboText(*accountCombo_);
    platform::comboClear(*accountCombo_);
    for (const QString& account : accounts) {
        platform::comboAddItem(*accountCombo_, account);
    }
    platform::setComboText(*accountCombo_, typed);
}

void MoneySlipWindow::showParty(const QString& phone, const QString& address, double balance) {
    phoneBox_->setText(phone);
    addressBox_->setText(address);
    reminderBox_->setText(platform::toText(balance));
}

QString MoneySlipWindow::pickedPartyName() const {
    const int index = platform::getCurrentIndex(*partyCombo_);
    return index < 0 ? QString() : platform::comboItemText(*partyCombo_, index);
}

void MoneySlipWindow::clearStoredSlip(const std::vector<QLineEdit*>& extraBoxes,
                                      bool clearAccount) {
    std::vector<QLineEdit*> boxes{numberBox_,   dateBox_,   phoneBox_,   addressBox_,
                                  operatorBox_, amountBox_, summaryBox_, reminderBox_};
    boxes.insert(boxes.end(), extraBoxes.begin(), extraBoxes.end());
    // Clearing the amount box would emit textChanged and enable saving on an emptied slip, so each
    // box is silenced first. Pointers in extraBoxes must not be null.
    for (QLineEdit* box : boxes) {
        const QSignalBlocker blocker(box);
        box->clear();
    }
    {
        const QSignalBlocker blocker(partyCombo_);
        platform::setComboText(*partyCombo_, QString());
    }
    if (clearAccount) {
        platform::setComboText(*accountCombo_, QString());
    }
    toolbar_->toolbarDisableButton(buttonSave);
}

} // namespace accounts
