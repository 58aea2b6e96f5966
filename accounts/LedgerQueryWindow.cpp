/*
 * Builds the window that lists ledger rows by date range, kind and name, or the customers who owe
 * money, both on one shared grid. Picking a kind refills the names and lays out the columns; a
 * query looks the kind up again, repeats the layout and fills the rows. The print button doubles
 * as the state that says which list the grid holds: it is enabled once debtor rows are in and
 * disabled as soon as a ledger layout begins.
 */
#include "accounts/LedgerQueryWindow.h"

#include "accounts/AccountActions.h"
#include "accounts/DebtorPrint.h"
#include "accounts/LedgerListing.h"
#include "data/EditionProfile.h"
#include "data/Program.h"
#include "platform/Controls.h"
#include "platform/FilterComboBox.h"
#include "platform/ResultGrid.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <array>

namespace accounts {

namespace {

const data::AccountsProfile& profile() {
    return data::currentProfile().accounts;
}

// Ties a toolbar position to the registered window it opens. The action is held by reference, so
// an entry must name a string that outlives the table; a temporary would dangle.
struct ToolbarWindow {
    int button;
    const QString& action;
};

// The windows the toolbar opens, each through the registry and its gate.
const std::array<ToolbarWindow, 3>& toolbarWindows() {
    static const std::array<ToolbarWindow, 3> windows{{
        {LedgerQueryWindow::buttonReceipt, receiptSlipAction},
        {LedgerQueryWindow::buttonPayment, paymentSlipAction},
        {LedgerQueryWindow::buttonAccountSetup, accountSetupAction},
    }};
    return windows;
}

} // namespace

LedgerQueryWindow::LedgerQueryWindow(QWidget* parent) : platform::DocumentWindow(parent) {
    setWindowTitle(QStringLiteral("应收应付管理窗口"));
    buildControls();
    connectHandlers();
}

// Separators take a position of their own, so the four buttons land on 1, 3, 5 and 7. Moving a
// toolbar item means changing the button constants too.
void LedgerQueryWindow::buildControls() {
    toolbar_ = new platform::EventToolbar(this);
    toolbar_->setObjectName(QStringLiteral("工具条1"));
    toolbar_->addButton(QStringLiteral("收款单录入"));
    toolbar_->addSeparatorItem();
    toolbar_->addButton(QStringLiteral("付款单录入"));
    toolbar_->addSeparatorItem();
    toolbar_->addButton(QStringLiteral("建账录入"));
    toolbar_->addSeparatorItem();
    toolbar_->addButton(QStringLiteral("退出"));

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("分组框1"));
    firstDayBox_ = platform::makeNamedDateBox(group, QStringLiteral("启日期框"));
    lastDayBox_ = platform::makeNamedDateBox(group, QStringLiteral("止日期框"));
    kindCombo_ = new QComboBox(group);
    kindCombo_->setObjectName(QStringLiteral("搜索条件组合框"));
    for (const data::LedgerKind& kind : profile().ledgerKinds) {
        kindCombo_->addItem(kind.name);
    }
    // Qt selects the first item added to an empty combo box; -1 undoes that, so the window opens
    // with no kind chosen.
    kindCombo_->setCurrentIndex(-1);
    nameCombo_ = new platform::FilterComboBox(group);
    nameCombo_->setObjectName(QStringLiteral("客户名称组合框"));
    queryButton_ = platform::makeNamedButton(group, QStringLiteral("开始查询按钮"),
                                             QStringLiteral("开始查询"));
    debtorBox_ = new QCheckBox(QStringLiteral("客户欠款表"), group);
    debtorBox_->setObjectName(QStringLiteral("客户欠款选择框"));
    debtorPrintButton_ = platform::makeNamedButton(group, QStringLiteral("打印欠款按钮"),
                                                   QStringLiteral("打印欠款表"));
    grid_ = new platform::ResultGridControl(this);
    grid_->setObjectName(QStringLiteral("高级表格1"));

    auto* controls = new QGridLayout(group);
    platform::addDayRangeRow(*controls, 0, firstDayBox_, lastDayBox_);
    controls->addWidget(debtorBox_, 0, 4);
    controls->addWidget(new QLabel(QStringLiteral("搜索条件："), group), 1, 0);
    controls->addWidget(kindCombo_, 1, 1);
    controls->addWidget(new QLabel(QStringLiteral("客户名称："), group), 1, 2);
    controls->addWidget(nameCombo_, 1, 3);
    controls->addWidget(queryButton_, 1, 4);
    controls->addWidget(debtorPrintButton_, 1, 5);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar_);
    layout->addWidget(group);
    layout->addWidget(grid_, 1);
    resize(920, 560);
}

void LedgerQueryWindow::connectHandlers() {
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            &LedgerQueryWindow::onLedgerQueryToolbar);
    connect(kindCombo_, &QComboBox::activated, this, [this] { onLedgerKindChosen(); });
    connect(queryButton_, &QPushButton::clicked, this, [this] { runLedgerQuery(); });
    platform::onUserClick(*debtorBox_, [this] { onDebtorBoxClicked(); });
    connect(debtorPrintButton_, &QPushButton::clicked, this, [this] { printDebtorList(); });
}

// The gate must run before greyRefusedButtons: it may enable account set-up for an administrator,
// while the second step only disables and so has the last word. The gate is virtual, and a call
// from the constructor would not reach an override.
void LedgerQueryWindow::onWindowCreated() {
    grid_->gridSetRowCount(profile().ledgerGridRows);
    grid_->gridSetColumnCount(profile().ledgerGridColumns);
    gateAccountSetupButton();
    greyRefusedButtons();
    showDebtorList(false);
}

void LedgerQueryWindow::greyRefusedButtons() {
    for (const ToolbarWindow& opened : toolbarWindows()) {
        if (!platform::windowMayOpen(opened.action)) {
            toolbar_->toolbarDisableButton(opened.button);
        }
    }
}

void LedgerQueryWindow::gateAccountSetupButton() {
    toolbar_->toolbarDisableButton(buttonAccountSetup);
    if (data::program().currentRole == data::roleAdministrator) {
        toolbar_->toolbarEnableButton(buttonAccountSetup);
    }
}

// An index that matches no entry, such as 2 for a separator, opens nothing.
void LedgerQueryWindow::onLedgerQueryToolbar(int index) {
    if (index == buttonExit) {
        platform::closeWindow(*this);
        return;
    }
    for (const ToolbarWindow& opened : toolbarWindows()) {
        if (opened.button == index) {
            platform::openRegisteredWindow(opened.action, this);
        }
    }
}

const data::LedgerKind* LedgerQueryWindow::chosenKind() const {
    return findLedgerKind(kindCombo_->currentText());
}

void LedgerQueryWindow::onLedgerKindChosen() {
    const data::LedgerKind* kind = chosenKind();
    if (kind == nullptr) {
        return;
    }
    nameCombo_->setEnabled(true);
    // The box is emptied too: a customer's name kept for the payables would list none.
    nameCombo_->replaceNames(ledgerNames(*kind));
    const platform::ResultGridControl::NewList list(*grid_);
    layoutLedgerGrid(*kind);
}

// Disables debtor printing first, since the grid is about to take ledger columns. A width of 0 or
// less, or negative decimals, leaves the grid's own setting alone; 0 decimals is a real value and
// is applied. With five columns, a centred header covers columns 0 to 4 of row 0.
void LedgerQueryWindow::layoutLedgerGrid(const data::LedgerKind& kind) {
    showDebtorList(false);
    const int columns = static_cast<int>(kind.columns.size());
    grid_->gridSetColumnCount(columns);
    for (int column = 0; column < columns; ++column) {
        const data::LedgerColumn& columnLayout = kind.columns[static_cast<size_t>(column)];
        grid_->gridSetCell(0, column, columnLayout.header);
        if (columnLayout.width > 0) {
            grid_->gridSetColumnWidth(column, columnLayout.width);
        }
        grid_->gridSetColumnKind(column, columnLayout.isNumber ? platform::columnKindNumber
                                                               : platform::columnKindText);
        if (columnLayout.decimals >= 0) {
            grid_->gridSetColumnDecimals(column, columnLayout.decimals);
        }
    }
    if (kind.centredHeader) {
        grid_->gridSetAlignment(0, 0, 0, columns - 1, platform::alignCentre);
    }
}

QString LedgerQueryWindow::nameFilter() const {
    return nameCombo_->filterText(platform::FilterComboBox::Rule::pickedItem);
}

// Empties the grid before looking at the kind, so a query with no kind chosen leaves no old rows
// and no debtor printing. The columns are laid out again because the debtor list may have replaced
// them since the kind was picked.
void LedgerQueryWindow::runLedgerQuery() {
    const platform::ResultGridControl::NewList list(*grid_);
    grid_->gridClear();
    grid_->gridSetRowCount(profile().ledgerGridRows);
    const data::LedgerKind* kind = chosenKind();
    if (kind == nullptr) {
        showDebtorList(false);
        return;
    }
    layoutLedgerGrid(*kind);
    const LedgerQuery query{kind, platform::getDateValue(*firstDayBox_).date(),
                            platform::getDateValue(*lastDayBox_).date(), nameFilter()};
    platform::fillResultRows(*grid_, selectLedgerRows(query), platform::withoutTotal);
}

// listDebtors reads the grid's column count to find the amount column, so layoutDebtorGrid must
// run before it.
void LedgerQueryWindow::onDebtorBoxClicked() {
    if (!platform::isChecked(*debtorBox_)) {
        return;
    }
    const platform::ResultGridControl::NewList list(*grid_);
    layoutDebtorGrid();
    listDebtors();
}

// The last header is taken as the amount column: with four headers, column 3 becomes numeric. At
// least one header is needed, or that index would be -1.
void LedgerQueryWindow::layoutDebtorGrid() {
    const data::DebtorListLayout& layout = profile().debtorList;
    const int columns = static_cast<int>(layout.headers.size());
    grid_->gridClear();
    grid_->gridSetColumnCount(columns);
    for (int column = 0; column < columns; ++column) {
        grid_->gridSetColumnWidth(column, layout.columnWidth);
        grid_->gridSetCell(0, column, layout.headers.at(column));
    }
    grid_->gridSetColumnKind(columns - 1, platform::columnKindNumber);
    grid_->gridSetColumnDecimals(columns - 1, layout.amountDecimals);
}

// The count is taken before the rows are moved away, plus one for the total row: three debtors
// give 4. The accounts:: prefix is needed because this method hides the free function of the same
// name.
void LedgerQueryWindow::listDebtors() {
    std::vector<platform::ResultRow> debtors = accounts::listDebtors();
    const int amountColumn = grid_->gridColumnCount() - 1;
    debtorRowCount_ = static_cast<int>(debtors.size()) + 1;
    platform::fillResultRows(*grid_, std::move(debtors), amountColumn);
    showDebtorList(true);
}

void LedgerQueryWindow::showDebtorList(bool shown) {
    debtorPrintButton_->setEnabled(shown);
}

// Public, so it can be called without a click; testing the button keeps a ledger listing from
// being printed as the debtor list.
void LedgerQueryWindow::printDebtorList() {
    if (debtorPrintButton_->isEnabled()) {
        accounts::printDebtorList(*grid_, debtorRowCount_);
    }
}

} // namespace accounts
