/*
 * Takes a sales contract from drawing its number to the printed sheet. The steps open one another:
 * a new contract enables party A, choosing party A enables the delivery date, and a price edit
 * asks for the save button. Customer details are copied from the customer record into boxes that
 * can still be changed, and saving reads the controls, not that record. Once the contract is
 * stored it is printed from the same controls, and then the head, customer and grid are emptied
 * while the clause texts stay.
 */
#include "edition14/SalesContractWindow.h"

#include "data/ContractRecord.h"
#include "data/CustomerRecord.h"
#include "data/EditionProfile.h"
#include "data/ProductRecord.h"
#include "documents/CustomerCombo.h"
#include "documents/DaysAhead.h"
#include "documents/DocumentPrint.h"
#include "documents/ItemGridHelpers.h"
#include "documents/ItemGridLayout.h"
#include "documents/NumberEntry.h"
#include "documents/ProductLists.h"
#include "documents/SlipControls.h"
#include "platform/Controls.h"
#include "platform/DateBox.h"
#include "platform/Dialogs.h"
#include "platform/DropDownComboBox.h"
#include "platform/DropOverList.h"
#include "platform/ItemGridControl.h"
#include "platform/Report.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace edition14 {

namespace {

const QString caption = QStringLiteral("Quarn自动化软件提醒");
// Serves as the label of the third toolbar button and also as the name under which
// openCustomerMaintenance opens the window, so a new wording changes that lookup as well.
const QString maintenanceAction = QStringLiteral("客户维护");
const QString partyA = QStringLiteral("北京Norvanta科技有限公司");
// Written into each contract saved from this window; no control here changes it.
const QString contractState = QStringLiteral("安排生产");

// The clause boxes' texts when the window opens; the user may change them for the
// contract at hand, and they stay for the next one.
const std::array<QString, SalesContractWindow::clauseCount> clauseTexts{
    QStringLiteral("产品质量：（出据质量证明，化验报告单，QS许可证）"),
    QStringLiteral("包装要求：无破损，如出现包装质量问题，损坏货物由供方全部承担。"),
    QStringLiteral("运输方式及费用承担：由供方付费。"),
    QStringLiteral("交货地点："),
    QStringLiteral("结算方式：预付40%货款，货物发货付清，以实际数量结算"),
    QStringLiteral("交货时间要求：双方要求"),
    QStringLiteral("违约责任：双方协商。"),
};
// Label, text and box of a clause share one index. Raising clauseCount without adding entries
// still compiles, but leaves a null label here and an empty text above.
const std::array<const char*, SalesContractWindow::clauseCount> clauseLabels{
    "一、", "二、", "三、", "四、", "五、", "六、", "七、"};

void tell(const QString& text, int flags) {
    platform::messageBox(text, flags, caption);
}

// The prefix and the value share one cell of the sheet, so an empty value still prints its prefix.
void setPrintCell(platform::PrintDataSource& source, const data::ContractPrintCell& cell,
                  const QString& value) {
    source.printSourceSetCell(cell.row, cell.column, cell.prefix + value);
}

} // namespace

SalesContractWindow::SalesContractWindow(QWidget* parent) : platform::EntryWindow(parent) {
    setObjectName(QStringLiteral("SalesContractWindow"));
    setWindowTitle(QStringLiteral("销售单窗口"));
    resize(860, 720);
    // Has to run before connectHandlers, which uses the control pointers set here. Grid layout and
    // the first locks wait for onWindowCreated.
    buildControls();
    connectHandlers();
}

// Asked from the profile at each use instead of being kept in a member, so layout, entry, saving
// and printing all work from the same measures.
const data::ContractGridGeometry& SalesContractWindow::geometry() {
    return data::currentProfile().contractGrid;
}

void SalesContractWindow::buildControls() {
    toolbar_ =
        documents::makeSlipToolbar(*this, {QStringLiteral("新建合同"), QStringLiteral("保存打印"),
                                           maintenanceAction, QStringLiteral("退出")});
    auto* head = new QGridLayout;
    partyCombo_ = new QComboBox(this);
    partyCombo_->setObjectName(QStringLiteral("甲方组合框"));
    partyCombo_->setEditable(true);
    // Pressing Enter on a typed name must not add it to the list; the customer box below follows
    // the same rule.
    partyCombo_->setInsertPolicy(QComboBox::NoInsert);
    partyCombo_->addItem(partyA);
    // Qt selects the first item added to an empty combo box. Taking the selection back leaves the
    // box blank, so party A has to be chosen, and that choice is what enables the delivery date.
    partyCombo_->setCurrentIndex(-1);
    dateBox_ = platform::makeNamedDateEntry(this, QStringLiteral("单据日期编辑框"),
                                            platform::paddedDateForm);
    deliveryBox_ = platform::makeNamedDateEntry(this, QStringLiteral("交货时间编辑框"),
                                                platform::documentDateForm);
    numberBox_ = platform::makeNamedEdit(this, QStringLiteral("编号编辑框"));
    documents::addLabelled(*head, "供方（甲方）：", partyCombo_, 0, 0);
    documents::addLabelled(*head, "签订日期：", dateBox_, 0, 2);
    documents::addLabelled(*head, "编号：", numberBox_, 0, 4);
    documents::addLabelled(*head, "交货时间：", deliveryBox_, 1, 0);

    customerGroup_ = new QGroupBox(this);
    customerGroup_->setObjectName(QStringLiteral("客户分组框"));
    customerCombo_ = new platform::DropDownComboBox(customerGroup_);
    customerCombo_->setObjectName(QStringLiteral("客户组合框"));
    customerCombo_->setEditable(true);
    customerCombo_->setInsertPolicy(QComboBox::NoInsert);
    customerCombo_->setCompleter(nullptr); // names compare exactly
    addressBox_ = platform::makeNamedEdit(customerGroup_, QStringLiteral("地址编辑框"));
    phoneBox_ = platform::makeNamedEdit(customerGroup_, QStringLiteral("联系电话编辑框"));
    faxBox_ = platform::makeNamedEdit(customerGroup_, QStringLiteral("传真电话编辑框"));
    auto* customerHead = new QGridLayout(customerGroup_);
    documents::addLabelled(*customerHead, "需方（乙方）：", customerCombo_, 0, 0);
    documents::addLabelled(*customerHead, "地址：", addressBox_, 0, 2);
    documents::addLabelled(*customerHead, "电话：", phoneBox_, 1, 0);
    documents::addLabelled(*customerHead, "传真：", faxBox_, 1, 2);
    suggestionList_ = new platform::DropOverList(*customerCombo_, QStringLiteral("列表框1"));

    grid_ = new platform::ItemGridControl(this);
    grid_->setObjectName(QStringLiteral("订单高级表格"));
    documents::refuseBadNumbers(*grid_);

    auto* clauses = new QGridLayout;
    // Object names count from 1 while the arrays count from 0: index 0 becomes 编辑框1 and index 6
    // becomes 编辑框7.
    for (int i = 0; i < clauseCount; ++i) {
        clauseBoxes_[i] =
            platform::makeNamedEdit(this, QStringLiteral("编辑框") + QString::number(i + 1));
        clauseBoxes_[i]->setText(clauseTexts[i]);
        documents::addLabelled(*clauses, clauseLabels[i], clauseBoxes_[i], i, 0);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar_);
    layout->addLayout(head);
    layout->addWidget(customerGroup_);
    layout->addWidget(grid_);
    layout->addLayout(clauses);
}

void SalesContractWindow::connectHandlers() {
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            [this](int index) { onContractToolbar(index); });
    // activated is sent for a choice by the user only, so emptying the box in resetContract does
    // not count as choosing party A.
    connect(partyCombo_, &QComboBox::activated, this, [this] { onContractPartyChosen(); });
    // A line edit has no clicked signal, so presses on the delivery box are caught in eventFilter.
    deliveryBox_->installEventFilter(this);
    // This signal also follows text set by code, which is why the methods that set the customer's
    // name block the box's signals while doing so.
    connect(customerCombo_, &QComboBox::editTextChanged, this, [this] { suggestCustomers(); });
    // The names are loaded when the list is about to open, not once at construction.
    customerCombo_->onAboutToDropDown([this] { fillCustomerCombo(); });
    connect(customerCombo_, &QComboBox::activated, this,
            [this](int index) { onContractCustomerChosen(index); });
    platform::onListItemChosen(*suggestionList_, [this] { onContractSuggestionChosen(); });
    connect(grid_, &platform::ItemGridControl::cellEntered, this,
            [this] { onContractCellEntered(); });
    connect(grid_, &platform::ItemGridControl::editEnded, this, [this] { onContractCellEdited(); });
}

void SalesContractWindow::onWindowCreated() {
    onContractWindowCreated();
}

void SalesContractWindow::onContractWindowCreated() {
    layoutContractGrid();
    toolbar_->toolbarDisableButton(documents::slipButtonSave);
    partyCombo_->setEnabled(false);
    deliveryBox_->setEnabled(false);
    // The number comes from "新建合同" alone: a typed one could repeat a stored
    // contract or let a price edit open saving before a contract was begun.
    numberBox_->setEnabled(false);
}

bool SalesContractWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the press before the box handles it, so the enabled state is tested here;
    // otherwise the question could come up before party A is chosen.
    if (watched == deliveryBox_ && event->type() == QEvent::MouseButtonPress &&
        deliveryBox_->isEnabled()) {
        askDeliveryDays();
    }
    // The press is passed on in either case, so the box still handles it as an ordinary click
    // after the date is set.
    return platform::EntryWindow::eventFilter(watched, event);
}

// ---- Toolbar, new contract, party A, delivery -----------------------------------

void SalesContractWindow::onContractToolbar(int index) {
    // The handlers stand in the order of the labels given to makeSlipToolbar: new, save and print,
    // customers, exit. Moving a label means moving its handler, and slipButtonNew and
    // slipButtonSave must still match the first two.
    documents::runSlipButton<SalesContractWindow>(
        *this, index,
        {&SalesContractWindow::startNewContract, &SalesContractWindow::saveContract,
         &SalesContractWindow::openCustomerMaintenance, &SalesContractWindow::closeContractWindow});
}

void SalesContractWindow::openCustomerMaintenance() {
    platform::openRegisteredWindow(maintenanceAction, this);
}

void SalesContractWindow::closeContractWindow() {
    platform::closeWindow(*this);
}

void SalesContractWindow::startNewContract() {
    // Set before the delivery box can be opened, because askDeliveryDays counts from this text.
    dateBox_->setText(data::contractSigningDate(platform::currentDateTime().date()));
    dateBox_->setEnabled(false);
    numberBox_->setEnabled(false);
    // Derived from the count of stored contracts and only shown here. Nothing is stored until
    // saveContract, so the contract is not yet on record while it is being typed.
    numberBox_->setText(data::nextContractNumber(data::contractCount()));
    partyCombo_->setEnabled(true);
    // Stays off until resetContract, so a second press cannot start another contract over the one
    // being typed.
    toolbar_->toolbarDisableButton(documents::slipButtonNew);
}

void SalesContractWindow::askDeliveryDays() {
    // The days are counted from the signing date in the box, not from the current day.
    deliveryBox_->setText(documents::askDateAfterDays(
        QStringLiteral("请输入多少天后交货"), QStringLiteral("Quarn自动化系统"), dateBox_->text()));
}

void SalesContractWindow::onContractPartyChosen() {
    // Party A can be chosen once per contract; startNewContract opens the box again for the next
    // one.
    partyCombo_->setEnabled(false);
    deliveryBox_->setEnabled(true);
}

// ---- Customer -------------------------------------------------------------------

void SalesContractWindow::fillCustomerCombo() {
    documents::fillCustomerNames(*customerCombo_);
}

void SalesContractWindow::suggestCustomers() {
    documents::suggestCustomerNames(*suggestionList_, platform::getComboText(*customerCombo_));
}

void SalesContractWindow::onContractCustomerChosen(int index) {
    // The name is taken from the chosen item by its index, so it does not matter whether the edit
    // field already shows it.
    fillCustomerContact(platform::comboItemText(*customerCombo_, index));
}

void SalesContractWindow::onContractSuggestionChosen() {
    {
        // The pick is no new typing: no fresh suggestions.
        const QSignalBlocker blocker(customerCombo_);
        platform::setComboText(*customerCombo_, platform::listBoxSelectedText(*suggestionList_));
    }
    suggestionList_->hide();
    // Unlike the sales slip the choice stays open: the name may still change.
    fillCustomerContact(platform::getComboText(*customerCombo_));
}

void SalesContractWindow::fillCustomerContact(const QString& name) {
    // The name alone finds the record; the phone is not compared. For an unknown name the three
    // boxes keep their texts, so the details of a customer not on file can be typed by hand.
    const std::optional<data::CustomerRecord> customer =
        data::readCustomer(data::findCustomerByName(name));
    if (!customer) {
        return;
    }
    addressBox_->setText(customer->address);
    phoneBox_->setText(customer->phone);
    faxBox_->setText(customer->fax);
}

// ---- Grid -----------------------------------------------------------------------

void SalesContractWindow::layoutContractGrid() {
    const data::ContractGridGeometry& contract = geometry();
    // Used when the window opens and again after each stored contract, once gridClear has emptied
    // the grid.
    documents::applyItemGridLayout(*grid_,
                                   documents::ownGridLayout(contract, contract.itemRows, true));
}

void SalesContractWindow::onContractCellEntered() {
    const int row = grid_->gridCursorRow();
    const int column = grid_->gridCursorColumn();
    // The name and size are read from the cells further down, so an edit still open has to be
    // committed first.
    grid_->gridCommitEdit();
    // Lists and units belong to the goods rows; the header and the total row take
    // none.
    if (row < 1 || row > geometry().itemRows) {
        return;
    }
    // Column 0 holds the product name, column 1 its size and column 2 its unit. Each depends on
    // the cells to its left: the sizes offered are those of this name, and the unit is looked up
    // by name and size together.
    const QString name = grid_->gridGetCell(row, 0);
    switch (column) {
    case 0:
        grid_->gridSetColumnKind(0, platform::columnKindList);
        documents::fillAllProductNameList(*grid_, 0);
        break;
    case 1:
        grid_->gridSetColumnKind(1, platform::columnKindList);
        documents::fillProductSpecByNameList(*grid_, 1, name, documents::ListRule::containment);
        break;
    case 2:
        // A pair with no product record leaves the unit as it is, so a unit typed by hand is kept.
        if (const std::optional<data::ProductRecord> product =
                data::findProductByNameAndSize(name, grid_->gridGetCell(row, 1))) {
            grid_->gridSetCell(row, 2, product->unit);
        }
        break;
    default:
        break;
    }
}

void SalesContractWindow::onContractCellEdited() {
    const data::ContractGridGeometry& contract = geometry();
    // Only a price edit refreshes the words and asks for saving; edits in other columns end here.
    // The sheet's separate total in words does not rely on this refresh, since printContract works
    // it out from the total cell.
    if (grid_->gridCursorColumn() != contract.priceColumn) {
        return;
    }
    documents::refreshTotalWords(*grid_, contract.totalRow(), contract.amountColumn);
    documents::allowSaveOnceNumbered(*toolbar_, *numberBox_);
}

// ---- Save, print, reset ---------------------------------------------------------

data::ContractRecord SalesContractWindow::typedContract() const {
    // Reads the controls without changing them, so a failed save can be repeated with the same
    // entries. The clause texts are not put into the record; they go to the printed sheet only.
    const data::ContractGridGeometry& contract = geometry();
    const int total = contract.totalRow();
    data::ContractRecord record;
    record.partyA = platform::getComboText(*partyCombo_);
    record.signedOn = dateBox_->text();
    record.deliveredOn = deliveryBox_->text();
    record.customerName = platform::getComboText(*customerCombo_);
    record.customerAddress = addressBox_->text();
    record.customerPhone = phoneBox_->text();
    record.customerFax = faxBox_->text();
    // The quantity's total cell lies under the merged caption: nothing fills it.
    record.totalQuantity = platform::toNumber(grid_->gridGetCell(total, contract.quantityColumn));
    // Taken from the total cell, not added up again, so the stored total is the one on screen.
    record.total = platform::toNumber(grid_->gridGetCell(total, contract.amountColumn));
    // Runs over the lines a record holds, not over the grid's own row count. Grid rows start at 1
    // and record lines at 0, so row 1 goes to lines[0]. Only storedColumns cells are asked for,
    // whereas printing copies all of the contract's columns.
    for (int row = 1; row <= data::contractLineCount; ++row) {
        record.lines[row - 1].parts = documents::itemRowCells(*grid_, row, contract.storedColumns);
    }
    record.state = contractState;
    record.number = platform::toNumber(numberBox_->text());
    return record;
}

void SalesContractWindow::saveContract() {
    // Tested here as well as through the button's state, because an empty number would otherwise
    // go into the record as a converted blank text.
    if (numberBox_->text().isEmpty()) {
        tell(QStringLiteral("没有合同编号，请先新建合同"), platform::boxWarning);
        return;
    }
    // A result of 0 means that nothing was added. The method then returns before printing and
    // resetting, so the number and the entries stay and saving can be tried again.
    if (data::addContractRecord(typedContract()) == 0) {
        tell(QStringLiteral("订单数据保存失败，请重新保存"), platform::boxWarning);
        return;
    }
    tell(QStringLiteral("订单数据保存成功"), platform::boxQuestion);
    // Has to come before resetContract: the sheet is filled from the controls, which the reset
    // empties.
    printContract();
    resetContract();
}

void SalesContractWindow::printContract() {
    const data::ContractPrintMap& map = data::currentProfile().contractPrint;
    const data::ContractGridGeometry& contract = geometry();
    platform::PrintDataSource source;
    // The template is loaded first, and the contract's values are then set into its cells.
    documents::loadDocumentTemplate(source, map.templateFile);
    setPrintCell(source, map.buyer, platform::getComboText(*customerCombo_));
    setPrintCell(source, map.number, numberBox_->text());
    // The chosen list item, whatever was typed over it.
    setPrintCell(source, map.supplier,
                 platform::comboItemText(*partyCombo_, platform::getCurrentIndex(*partyCombo_)));
    setPrintCell(source, map.signingDate, dateBox_->text());
    // Starts below the grid's header and includes the total row. Grid row 1 lands on firstGridRow,
    // hence the minus 1: if that were 6, grid row 3 would go to 6 + 3 - 1 = 8.
    for (int row = 1; row <= contract.totalRow(); ++row) {
        for (int column = 0; column < contract.columns; ++column) {
            source.printSourceSetCell(map.firstGridRow + row - 1, map.firstGridColumn + column,
                                      grid_->gridGetCell(row, column));
        }
    }
    const double total =
        platform::toNumber(grid_->gridGetCell(contract.totalRow(), contract.amountColumn));
    setPrintCell(source, map.totalInWords, platform::moneyToChineseUpper(total));
    // Bounded by both counts because the prefixes come from the profile: with fewer prefixes than
    // boxes, at(i) would run past the end of the list. Clauses without a prefix are not printed.
    for (int i = 0; i < clauseCount && i < map.clausePrefixes.size(); ++i) {
        source.printSourceSetCell(map.firstClauseRow + i, map.clauseColumn,
                                  map.clausePrefixes.at(i) + clauseBoxes_[i]->text());
    }
    // The customer's name appears twice on the sheet, here with the contact details and above as
    // the buyer.
    setPrintCell(source, map.unitName, platform::getComboText(*customerCombo_));
    setPrintCell(source, map.unitAddress, addressBox_->text());
    setPrintCell(source, map.phone, phoneBox_->text());
    setPrintCell(source, map.fax, faxBox_->text());
    platform::printReport(source);
}

void SalesContractWindow::resetContract() {
    {
        // Without the blockers, emptying the customer box would send editTextChanged and make
        // suggestCustomers run for an empty name.
        const QSignalBlocker partyBlocker(partyCombo_);
        const QSignalBlocker customerBlocker(customerCombo_);
        platform::setComboText(*partyCombo_, QString()); // and no item chosen
        platform::setComboText(*customerCombo_, QString());
    }
    suggestionList_->hide();
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{dateBox_, deliveryBox_, addressBox_,
                                                            phoneBox_, faxBox_, numberBox_}) {
        // The number is emptied with the rest, so saveContract refuses until startNewContract
        // draws the next one.
        box->clear();
    }
    grid_->gridClear();
    // Laid out after the clear, not before it, so that the clear cannot undo the fresh layout.
    layoutContractGrid();
    // Puts both buttons back as they were when the window opened: saving off, a new contract
    // possible.
    toolbar_->toolbarDisableButton(documents::slipButtonSave);
    toolbar_->toolbarEnableButton(documents::slipButtonNew);
}

} // namespace edition14
