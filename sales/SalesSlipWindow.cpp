/*
 * Runs the sales slip dialog from a new number to the stored and printed sale. The base window
 * supplies the shared head boxes and grid; this class adds settlement, discount and the sale's
 * price rules. Cell edits refresh the total and then run the item step, where product, pieces and
 * price each have their own handler. Cost and fixed prices of the rows lie in slots of the
 * program-wide data, which must be cleared between slips. Saving checks the entries, posts them,
 * prints from the still filled window and only then resets it.
 */
#include "sales/SalesSlipWindow.h"

#include "data/CustomerRecord.h"
#include "data/EarlierSalePrice.h"
#include "data/EditionProfile.h"
#include "data/ProductKey.h"
#include "data/ProductRecord.h"
#include "data/Program.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "documents/CustomerCombo.h"
#include "documents/DocumentPrint.h"
#include "documents/ItemGridHelpers.h"
#include "documents/ItemGridLayout.h"
#include "documents/NumberEntry.h"
#include "documents/RowSlots.h"
#include "platform/Amounts.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DropDownComboBox.h"
#include "platform/DropOverList.h"
#include "platform/ItemGridControl.h"
#include "platform/Message.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"
#include "sales/SalesSlipPosting.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

namespace sales {

namespace {

using documents::amountColumn;
using documents::clearSlots;
using documents::piecesColumn;
using documents::priceColumn;
using documents::rowSlot;
using documents::setRowSlot;

// The customer lookup by phone waits for exactly this many characters.
constexpr int phoneLength = 11;

const QString caption = QStringLiteral("Quarn企业自动化");

// Returns a reference to the program's settings, not a copy, so each use sees their current state.
data::Settings& settings() {
    return data::program().currentSettings;
}

int gridColumns() {
    return data::currentProfile().itemGrid.columns;
}

} // namespace

// The controls have to be built before the handlers are connected, because the connections use the
// widget pointers set there.
SalesSlipWindow::SalesSlipWindow(QWidget* parent) : documents::ItemSlipWindow(parent) {
    setWindowTitle(QStringLiteral("销货单窗口"));
    resize(data::currentProfile().itemGrid.slipWindowWidth, 560);
    buildControls();
    connectHandlers();
}

void SalesSlipWindow::buildControls() {
    // This call has to come first: the lines below use customerCombo_ and customerGroup_. The
    // button captions stand in the same order as the handlers in onSalesSlipToolbar.
    buildSlipHead({QStringLiteral("新建销货单"), QStringLiteral("保存打印"),
                   QStringLiteral("退货单"), QStringLiteral("退出")});
    suggestionList_ = new platform::DropOverList(*customerCombo_, QStringLiteral("列表框1"));
    settlementCombo_ = new QComboBox(customerGroup_);
    settlementCombo_->setObjectName(QStringLiteral("结算情况组合框"));
    settlementCombo_->addItems({QStringLiteral("已结算"), settlementUnsettled});
    // Filling an empty combo box selects its first entry. Clearing the selection makes the user
    // choose, and saveSalesSlip refuses an empty choice.
    settlementCombo_->setCurrentIndex(-1);
    discountBox_ = platform::makeNamedEdit(customerGroup_, QStringLiteral("优惠金额编辑框"));

    QGridLayout& head = layoutSlipHead({.number = {0, 0},
                                        .date = {0, 2},
                                        .customer = {1, 0},
                                        .customerPrice = {1, 2},
                                        .phone = {1, 3},
                                        .address = {2, 2},
                                        .operatorName = {3, 2}});
    documents::addLabelled(head, "结算情况：", settlementCombo_, 0, 4);
    documents::addLabelled(head, "优惠金额：", discountBox_, 3, 4);

    buildSlipGrid();
    documents::refuseBadNumbers(*discountBox_);
}

void SalesSlipWindow::connectHandlers() {
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            [this](int index) { onSalesSlipToolbar(index); });
    connect(customerCombo_, &QComboBox::editTextChanged, this, [this] { suggestCustomers(); });
    // Qt emits activated only for a choice made by the user, so setting the text from code does
    // not empty the grid through this handler.
    connect(customerCombo_, &QComboBox::activated, this,
            [this](int index) { onSalesCustomerChosen(index); });
    connect(suggestionList_, &QListWidget::itemClicked, this, [this] { onSuggestionChosen(); });
    // Qt emits textChanged for changes made by code too, which is why resetAfterSave blocks
    // signals while it clears the boxes.
    connect(phoneBox_, &QLineEdit::textChanged, this, [this] { onPhoneTyped(); });
    // The total is the item sum less the discount, kept so whenever either changes.
    connect(discountBox_, &QLineEdit::textChanged, this, [this] { refreshTotalAndWords(); });
    platform::onKeyPressed(*discountBox_, [this](int key) { return applyDiscount(key); });
    connect(grid_, &platform::ItemGridControl::cellEntered, this,
            [this] { onSalesItemCellEntered(); });
    connect(grid_, &platform::ItemGridControl::editEnded, this, [this] { onSalesItemEdited(); });
}

// Brings the window into its state before a slip is begun: grid laid out, save button off, and the
// grid, date, operator and number boxes locked.
void SalesSlipWindow::onWindowCreated() {
    layoutSalesGrid();
    toolbar_->toolbarDisableButton(buttonSave);
    if (const data::PaperLayout* layout = currentLayout()) {
        resize(width(), layout->slipWindowHeight);
        platform::setHeight(*grid_, layout->slipGridHeight);
    }
    platform::setChecked(*customerPriceBox_, settings().pricePerCustomer);
    for (QWidget* locked :
         std::initializer_list<QWidget*>{grid_, dateBox_, operatorBox_, numberBox_}) {
        locked->setEnabled(false);
    }
}

// QDialog's accept and reject both end here, so the restore runs whichever of them closes the
// window.
void SalesSlipWindow::done(int result) {
    data::restoreDeletedProducts();
    QDialog::done(result);
}

// ---- Toolbar, new slip, save -------------------------------------------------

void SalesSlipWindow::onSalesSlipToolbar(int index) {
    // Handlers are matched to buttons by position: index 0 starts a slip and index 3 closes the
    // window. A button added to the head needs its handler at the same place in this list.
    documents::runSlipButton<SalesSlipWindow>(
        *this, index,
        {&SalesSlipWindow::startNewSalesSlip, &SalesSlipWindow::saveSalesSlip,
         &SalesSlipWindow::openReturnSlipWindow, &SalesSlipWindow::closeSalesSlipWindow});
}

void SalesSlipWindow::openReturnSlipWindow() {
    platform::openRegisteredWindow(data::action::returnSlip, this);
}

void SalesSlipWindow::closeSalesSlipWindow() {
    platform::closeWindow(*this);
}

void SalesSlipWindow::startNewSalesSlip() {
    if (!drawSlipNumber(data::alias::orders,
                        QStringLiteral("今天的销货单编号已用完，不能再新建销货单"))) {
        // No box is open for typing: keys go to the toolbar, not into the slip.
        toolbar_->setFocus();
        return;
    }
    // Reached only with a number drawn, so a failed draw leaves the discount and the price slots
    // as they were. The slots are cleared because they are kept by row, and prices from an
    // abandoned slip would otherwise be taken for the new one's.
    discountBox_->clear();
    clearSlots(data::program().rowCostPrices);
    clearSlots(data::program().rowFixedPrices);
}

// The checks go from missing choices to the layout, the number and the figures, and each one
// returns before anything is posted.
void SalesSlipWindow::saveSalesSlip() {
    if (settlementCombo_->currentText().isEmpty()) {
        platform::messageBox(QStringLiteral("结算情况不能选择为空"), platform::boxQuestion,
                             caption);
        return;
    }
    if (platform::getComboText(*customerCombo_).isEmpty()) {
        platform::messageBox(QStringLiteral("客户名称能选择为空"), platform::boxQuestion, caption);
        return;
    }
    const data::PaperLayout* layout = currentLayout();
    if (!layout) {
        return;
    }
    if (numberBox_->text().isEmpty()) {
        platform::messageBox(QStringLiteral("没有订单编号，请先新建销货单"), platform::boxWarning,
                             caption);
        return;
    }
    if (!entryNumbersAccepted(*layout)) {
        return;
    }
    // The window's content is copied into a plain slip first, so the posting never touches the
    // widgets.
    const SaleFailure failure = postSalesSlip(readSlip(*layout), data::program().currentUser);
    if (failure != SaleFailure::none) {
        platform::showMessage(saleFailureMessage(failure));
        return; // nothing is stored and the slip stays for another try
    }
    platform::showMessage(data::editionMessage(QStringLiteral("saleSaved")));
    // Printing reads the boxes and the grid, so it has to come before resetAfterSave empties them.
    printSalesSlip(*layout);
    resetAfterSave();
    // Off the click: the window is ready for the next slip while the copy runs.
    data::startBackupAfterSave();
}

// A discount written past the box's own check, or rows each within the bound that
// together pass it, are refused before anything is written.
bool SalesSlipWindow::entryNumbersAccepted(const data::PaperLayout& layout) {
    if (!documents::readAmountBox(*discountBox_)) {
        return false;
    }
    // Uses the same slipTotal as the total cell, so the sum checked is the sum refreshTotal shows.
    if (platform::isAmountInRange(slipTotal(layout))) {
        return true;
    }
    platform::showMessage(documents::numberRefusedMessage());
    return false;
}

// Gathers the slip without changing the window. Each item row is read in two forms: cells for the
// stock leg and text for the order record.
SalesSlip SalesSlipWindow::readSlip(const data::PaperLayout& layout) const {
    SalesSlip slip;
    readSlipHead(slip, layout);
    slip.discountText = discountBox_->text();
    slip.settlement = settlementCombo_->currentText();
    // The stored text of a row carries its cost price after the cells, where the
    // edition keeps it.
    const data::RowSlots& costs = data::program().rowCostPrices;
    std::function<QString(int row)> costPrice;
    // For an edition that stores no cost price the function object stays empty. Otherwise the
    // lambda refers to the program's own slots, which outlive the call.
    if (data::currentProfile().orderLayout.storesCostPrice) {
        costPrice = [&costs](int row) { return rowSlot(costs, row); };
    }
    readItemRows(layout, gridColumns(), slip.itemRows, slip.storedItems, costPrice);
    return slip;
}

// Takes the head from the boxes and the item rows from the grid, so what is printed is what the
// window holds at that moment.
void SalesSlipWindow::printSalesSlip(const data::PaperLayout& layout) {
    documents::PrintHead head;
    head.title = settings().slipTitle;
    head.customerName = platform::getComboText(*customerCombo_);
    head.customerPhone = phoneBox_->text();
    head.date = dateBox_->text();
    head.number = numberBox_->text();
    head.settlement = settlementCombo_->currentText();
    head.operatorName = data::program().currentUser;
    documents::printThroughTemplate(layout, *grid_, head);
}

// Empties the window after a stored sale but leaves the settlement choice as it is. With the
// number box empty, saveSalesSlip refuses until a new slip is begun.
void SalesSlipWindow::resetAfterSave() {
    for (QLineEdit* box : {numberBox_, dateBox_, phoneBox_, addressBox_, discountBox_}) {
        // Keeps the clearing from starting the phone and discount handlers. Each blocker lasts for
        // one pass of the loop, so the box signals again afterwards.
        const QSignalBlocker blocker(box);
        box->clear();
    }
    platform::setComboText(*customerCombo_, QString());
    platform::setChecked(*customerPriceBox_, false);
    grid_->gridClear();
    // A new number is needed before the next save.
    toolbar_->toolbarDisableButton(buttonSave);
    // Follows both clearings: the emptied grid needs its layout again, and the total worked out
    // there must no longer contain the old discount.
    layoutSalesGrid();
    clearSlots(data::program().rowCostPrices);
    clearSlots(data::program().rowFixedPrices);
}

// ---- Grid layout --------------------------------------------------------------

void SalesSlipWindow::layoutSalesGrid() {
    const data::PaperLayout* layout = currentLayout();
    if (!layout) {
        return;
    }
    documents::applyItemGridLayout(*grid_, documents::itemEntryGridLayout(layout));
    // The total cell is the item sum less the discount, kept by refreshTotal in
    // place of a plain column sum; a grid laid out afresh starts from it too.
    refreshTotal();
}

// The single place where the total is worked out: rows of 300 and 200 with a discount of 50 give
// 450.
double SalesSlipWindow::slipTotal(const data::PaperLayout& layout) const {
    return documents::itemRowsTotal(*grid_, itemAmounts(layout),
                                    platform::toNumber(discountBox_->text()));
}

// Writes a plain value, not a live sum, so code that changes an amount or the discount has to call
// this afterwards.
void SalesSlipWindow::refreshTotal() {
    if (const data::PaperLayout* layout = currentLayout()) {
        grid_->gridSetCell(layout->totalRow(), amountColumn, slipTotal(*layout));
    }
}

// The total cell is brought up to date before the words are refreshed.
void SalesSlipWindow::refreshTotalAndWords() {
    refreshTotal();
    refreshAmountWords();
}

// ---- Customer entry -----------------------------------------------------------

void SalesSlipWindow::suggestCustomers() {
    documents::suggestCustomerNames(*suggestionList_, platform::getComboText(*customerCombo_));
}

// Choosing from the drop-down starts the items over: the grid is emptied and laid out again before
// the customer is filled in. Choosing from the suggestion list keeps the rows entered so far.
void SalesSlipWindow::onSalesCustomerChosen(int index) {
    grid_->gridClear();
    layoutSalesGrid();
    chooseCustomer(platform::comboItemText(*customerCombo_, index));
}

void SalesSlipWindow::onSuggestionChosen() {
    const QListWidgetItem* item = suggestionList_->currentItem();
    // Without a current item the name is empty, and the steps below still run with it.
    const QString name = item ? item->text() : QString();
    {
        // Without the blocker, setting the text would call suggestCustomers and refill the list
        // just being closed. The inner scope ends the block before chooseCustomer runs.
        const QSignalBlocker blocker(customerCombo_);
        platform::setComboText(*customerCombo_, name);
    }
    suggestionList_->hide();
    chooseCustomer(name);
}

// Looks the customer up only at full length, not at each digit. A phone that is not found leaves
// the other boxes untouched, so a new customer can be typed in.
void SalesSlipWindow::onPhoneTyped() {
    if (platform::textLength(phoneBox_->text()) != phoneLength) {
        return;
    }
    const int found = data::findCustomerByPhone(phoneBox_->text());
    if (found > 0) {
        fillCustomerBoxes(found, true);
    }
}

// Enter repeats the refresh that typing already causes. The result is false whether or not
// anything was done.
bool SalesSlipWindow::applyDiscount(int key) {
    if (key != platform::keyEnter || !currentLayout()) {
        return false;
    }
    refreshTotalAndWords();
    return false;
}

// ---- Item grid ----------------------------------------------------------------

void SalesSlipWindow::onSalesItemCellEntered() {
    if (enterItemCell()) {
        refreshTotal();
    }
}

void SalesSlipWindow::onSalesItemEdited() {
    if (!currentLayout()) {
        return;
    }
    // The total is refreshed before the item step, whose handlers refresh it again after changing
    // cells themselves.
    refreshTotal();
    runItemStep();
}

void SalesSlipWindow::onProductChosen(int row) {
    // The three-part slip asks for the low stock warning whatever the setting says; with another
    // layout, warnBelowStock decides.
    const bool warnsLow = settings().paperLayout == data::paperThirds || settings().warnBelowStock;
    const std::optional<data::ProductRecord> product = showChosenProduct(row, warnsLow);
    if (!product) {
        return;
    }
    // Only the fixed price mode fills the price cell at this point; in the other modes it is left
    // for later steps.
    if (settings().priceMode == data::priceFixed) {
        grid_->gridSetCell(row, priceColumn, product->salePrice);
    }
    // Both slots are filled in every price mode: warnBelowCost and readSlip read the cost price
    // later, and onPiecesEntered passes on the fixed price.
    setRowSlot(data::program().rowCostPrices, row, product->costPrice);
    setRowSlot(data::program().rowFixedPrices, row, product->salePrice);
    refreshTotal();
}

// The order matters: prices are put in first, then the total and words are refreshed, and only
// then is the price compared with the cost. The stock check comes last because it may empty the
// pieces cell again.
void SalesSlipWindow::onPiecesEntered(int row) {
    if (settings().priceMode == data::priceFromSales) {
        lookupEarlierSalePrice(row);
    }
    putFixedPrice(data::program().rowFixedPrices, row);
    refreshTotal();
    refreshAmountWords();
    warnBelowCost(row);
    if (!settings().allowNegativeStock) {
        checkStock(row);
    }
}

void SalesSlipWindow::onPriceEntered(int row) {
    refreshAmountWords();
    // Only a slip begun with 新建销货单 and not yet saved can be saved.
    allowSaveOnceNumbered();
    warnBelowCost(row);
}

// Warns but does not refuse: a price of 8 against a cost of 10 gives -2 and shows the message, and
// the price stays in the cell.
void SalesSlipWindow::warnBelowCost(int row) {
    const double price = platform::toNumber(grid_->gridGetCell(row, priceColumn));
    const double cost = platform::toNumber(rowSlot(data::program().rowCostPrices, row));
    if (settings().warnBelowCost && platform::isAmountNegative(price - cost)) {
        platform::messageBox(QStringLiteral("销售价格低于成本价格！"), platform::boxQuestion,
                             QStringLiteral("Quarn系统"));
    }
}

// A sale lowers every product with the row's key by the full pieces, so each record must cover
// them alone. With 5 pieces and stocks of 8 and 3, the second gives -2 and the pieces cell is
// emptied. A record without a stock figure counts as 0, and a key that finds no product passes.
void SalesSlipWindow::checkStock(int row) {
    const double pieces = platform::toNumber(grid_->gridGetCell(row, piecesColumn));
    for (const int recordNo : data::findProductsByKey(data::rowItemKey(*grid_, row))) {
        const double stock = data::productStock(recordNo).value_or(0);
        if (platform::isAmountNegative(stock - pieces)) {
            grid_->gridSetCell(row, piecesColumn, QString());
            // Done before the message box, which holds up this code until it is answered.
            refreshTotal();
            platform::messageBox(QStringLiteral("当前库存数量不足，请不足后在进行操作！！"),
                                 platform::boxQuestion, QStringLiteral("Quarn软件提醒"));
            return;
        }
    }
}

// Searches by a key made of the row's first three cells. When no earlier sale is found, the price
// cell keeps what it had.
void SalesSlipWindow::lookupEarlierSalePrice(int row) {
    data::EarlierSaleSearch search;
    search.key = data::earlierSaleKey(grid_->gridGetCell(row, 0), grid_->gridGetCell(row, 1),
                                      grid_->gridGetCell(row, 2));
    search.customerName = priceCustomer();
    search.itemFields = data::currentProfile().orderLayout.recallItemFields;
    if (const std::optional<QString> price = data::findEarlierSalePrice(search)) {
        grid_->gridSetCell(row, priceColumn, *price);
    }
}

} // namespace sales
