/*
 * Takes a sales return from a new number through item entry to storing and printing. A number has
 * to be drawn first, because saving is disabled until then and again after each stored return.
 * Saving runs in a fixed order: checks, reading the controls into a slip, posting, printing,
 * emptying the window. The fixed sale price of each grid row is kept in the program state, not in
 * the window, so it is cleared whenever a new slip begins or a stored one is removed. The paper
 * layout in force shapes the grid, and without one neither item steps nor saving run.
 */
#include "returns/ReturnSlipWindow.h"

#include "data/EditionProfile.h"
#include "data/ProductRecord.h"
#include "data/Program.h"
#include "data/ReturnRecord.h"
#include "data/Tables.h"
#include "documents/DocumentPrint.h"
#include "documents/ItemGridHelpers.h"
#include "documents/ItemGridLayout.h"
#include "documents/RowSlots.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DropDownComboBox.h"
#include "platform/ItemGridControl.h"
#include "platform/Message.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"
#include "returns/ReturnActions.h"
#include "returns/ReturnPosting.h"
#include "returns/ReturnPriceRecall.h"
#include "returns/ReturnSlipPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <array>

namespace returns {

namespace {

using documents::amountColumn;
using documents::priceColumn;

const QString caption = QStringLiteral("Quarn企业自动化");
const QString reminder = QStringLiteral("Quarn自动化软件提醒");

// Returns a reference to the program's own settings, so each call sees the values in force at that
// moment.
data::Settings& settings() {
    return data::program().currentSettings;
}

const data::ReturnProfile& profile() {
    return data::currentProfile().returns;
}

} // namespace

ReturnSlipWindow::ReturnSlipWindow(QWidget* parent) : documents::ItemSlipWindow(parent) {
    setWindowTitle(profile().slipWindowTitle);
    resize(848, profile().slipFormHeight);
    buildControls();
    connectHandlers();
}

void ReturnSlipWindow::buildControls() {
    // The order of the captions has to match the handler list in onReturnSlipToolbar.
    buildSlipHead({QStringLiteral("新建退货单"), QStringLiteral("保存打印"),
                   QStringLiteral("退单查询"), QStringLiteral("退出")});
    treatmentCombo_ = new QComboBox(customerGroup_);
    treatmentCombo_->setObjectName(QStringLiteral("处理组合框"));
    treatmentCombo_->addItems({data::treatmentRestock, data::treatmentNoRestock});
    // With index -1 the current text is empty, which makes hasTreatment refuse the save until the
    // user has picked a treatment.
    treatmentCombo_->setCurrentIndex(-1);

    QGridLayout& head = layoutSlipHead({.number = {0, 0},
                                        .date = {0, 2},
                                        .customer = {0, 4},
                                        .customerPrice = {0, 6},
                                        .phone = {1, 2},
                                        .address = {1, 0},
                                        .operatorName = {1, 4}});
    // Row 1, column 6 is the place that the positions above leave free.
    documents::addLabelled(head, "退货处理：", treatmentCombo_, 1, 6);

    buildSlipGrid();
}

// The handlers are called when a signal arrives, not during construction, so the override of a
// derived class takes effect although the connections are made in the constructor.
void ReturnSlipWindow::connectHandlers() {
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            [this](int index) { onReturnSlipToolbar(index); });
    // Qt emits activated only when the user picks an entry, not when code changes the combo box,
    // so emptying the customer after a save does not run this handler. Picking the same customer
    // again does run it.
    connect(customerCombo_, &QComboBox::activated, this,
            [this](int index) { onReturnCustomerChosen(index); });
    connect(grid_, &platform::ItemGridControl::cellEntered, this,
            [this] { onReturnItemCellEntered(); });
    connect(grid_, &platform::ItemGridControl::editEnded, this, [this] { onReturnItemEdited(); });
}

void ReturnSlipWindow::onWindowCreated() {
    layoutReturnGrid();
    if (const data::PaperLayout* layout = currentLayout()) {
        // Replaces the height taken from the profile in the constructor; the width is kept.
        resize(width(), layout->detailWindowHeight);
        platform::setHeight(*grid_, layout->detailGridHeight);
    }
    platform::setChecked(*customerPriceBox_, settings().pricePerCustomer);
    for (QLineEdit* locked : {dateBox_, operatorBox_, numberBox_}) {
        locked->setEnabled(false);
    }
    // No number is drawn yet: saving waits for "新建退货单".
    toolbar_->toolbarDisableButton(buttonSave);
}

// ---- Toolbar, new slip, save -------------------------------------------------

void ReturnSlipWindow::onReturnSlipToolbar(int index) {
    // The handlers stand in the order of the toolbar captions: new slip, save, query, exit.
    documents::runSlipButton<ReturnSlipWindow>(
        *this, index,
        {&ReturnSlipWindow::startNewReturnSlip, &ReturnSlipWindow::saveReturnSlip,
         &ReturnSlipWindow::openReturnQuery, &ReturnSlipWindow::endWholeProgram});
}

void ReturnSlipWindow::openReturnQuery() {
    platform::openRegisteredWindow(returnQueryAction, this);
}

void ReturnSlipWindow::endWholeProgram() {
    platform::endProgram(0);
}

void ReturnSlipWindow::startNewReturnSlip() {
    if (drawSlipNumber(data::alias::returns,
                       QStringLiteral("今天的退货单编号已用完，不能再新建退货单"))) {
        // The slots are tied to row numbers, so a price left from the last slip would be applied
        // to another product in the same row. They are cleared only once a number has been drawn;
        // if the day's numbers are used up, the entry stays as it is.
        documents::clearSlots(data::program().returnFixedPrice);
    }
}

bool ReturnSlipWindow::hasTreatment() const {
    if (treatmentCombo_->currentText().isEmpty()) {
        platform::messageBox(QStringLiteral("处理不能选择为空"), platform::boxQuestion, caption);
        return false;
    }
    return true;
}

bool ReturnSlipWindow::hasNumber() const {
    if (numberBox_->text().isEmpty()) {
        platform::messageBox(QStringLiteral("没有退单编号，请先新建退货单"), platform::boxWarning,
                             caption);
        return false;
    }
    return true;
}

// Stops at the first refusal, so the user sees one message at a time. A true result also
// guarantees that currentLayout() is not null, which saveReturnSlip relies on.
bool ReturnSlipWindow::passesChecks() const {
    if (!hasTreatment()) {
        return false;
    }
    // The customer is judged by the list entry at the current index, not by the text shown in the
    // box.
    const int chosen = platform::getCurrentIndex(*customerCombo_);
    if (platform::comboItemText(*customerCombo_, chosen).isEmpty()) {
        platform::messageBox(QStringLiteral("购货单位不能为空"), platform::boxQuestion, caption);
        return false;
    }
    return currentLayout() != nullptr && hasNumber();
}

void ReturnSlipWindow::saveReturnSlip() {
    if (!passesChecks()) {
        return;
    }
    const data::PaperLayout& layout = *currentLayout();
    // Printing reads the boxes and the grid, so it has to come before the reset. If storing fails,
    // neither runs and the entry stays on screen.
    if (storeReturnSlip(readSlip(layout))) {
        printReturnSlip(layout);
        resetAfterSave();
    }
}

bool ReturnSlipWindow::storeReturnSlip(const ReturnSlip& slip) {
    const ReturnFailure failure = postReturnSlip(slip, data::program().currentUser);
    if (failure != ReturnFailure::none) {
        platform::showMessage(returnSaveMessage(failure));
        return false; // nothing is stored and the slip stays for another try
    }
    platform::messageBox(QStringLiteral("退单数据保存成功"), platform::boxQuestion, reminder);
    return true;
}

ReturnSlip ReturnSlipWindow::readSlip(const data::PaperLayout& layout) const {
    ReturnSlip slip;
    readSlipHead(slip, layout);
    slip.treatment = treatmentCombo_->currentText();
    // Fills both itemRows and storedItems; the goods are worked out from itemRows and so have to
    // come after it.
    readItemRows(layout, grid_->gridColumnCount(), slip.itemRows, slip.storedItems);
    slip.goods = itemRowGoods(slip.itemRows);
    return slip;
}

// Takes the head from the controls and the items from the grid, not from the stored slip, so both
// must still hold the return when this is called.
void ReturnSlipWindow::printReturnSlip(const data::PaperLayout& layout) {
    documents::printThroughTemplate(layout, *grid_,
                                    returnPrintHead(platform::getComboText(*customerCombo_),
                                                    phoneBox_->text(), dateBox_->text(),
                                                    numberBox_->text()),
                                    data::currentProfile().printMaps.returnSlip);
}

void ReturnSlipWindow::emptyHeadAfterSave() {
    for (QLineEdit* box : {numberBox_, dateBox_, phoneBox_, addressBox_}) {
        box->clear();
    }
    platform::setComboText(*customerCombo_, QString());
    // The stored number is used up: the next save needs a new one.
    toolbar_->toolbarDisableButton(buttonSave);
}

void ReturnSlipWindow::resetAfterSave() {
    emptyHeadAfterSave();
    // Clearing comes before the layout, which prepares the emptied grid for the next entry. The
    // fixed prices go last, as the rows they belonged to are gone.
    grid_->gridClear();
    layoutReturnGrid();
    documents::clearSlots(data::program().returnFixedPrice);
}

// Does nothing without a paper layout, and the grid then keeps its present form. Summing of the
// amounts is switched on before the layout is applied, because the grid receives it as part of
// that layout.
void ReturnSlipWindow::layoutReturnGrid() {
    if (const data::PaperLayout* layout = currentLayout()) {
        documents::ItemGridLayout gridLayout = documents::itemEntryGridLayout(layout);
        gridLayout.entry->sumsAmounts = true;
        documents::applyItemGridLayout(*grid_, gridLayout);
    }
}

// ---- Customer choice ----------------------------------------------------------

void ReturnSlipWindow::onReturnCustomerChosen(int index) {
    // The rows entered so far are dropped when the customer changes, because a recalled price can
    // depend on the customer.
    grid_->gridClear();
    layoutReturnGrid();
    chooseCustomer(platform::comboItemText(*customerCombo_, index));
}

// ---- Item grid ----------------------------------------------------------------

void ReturnSlipWindow::onReturnItemCellEntered() {
    enterItemCell();
}

void ReturnSlipWindow::onReturnItemEdited() {
    if (currentLayout()) {
        runItemStep();
    }
}

// Remembers the sale price of the product for this row, to be used once the pieces are entered. If
// no product comes back, the slot keeps its earlier value.
void ReturnSlipWindow::onProductChosen(int row) {
    if (const std::optional<data::ProductRecord> product = showChosenProduct(row, true)) {
        documents::setRowSlot(data::program().returnFixedPrice, row, product->salePrice);
    }
}

// The recalled price is written first, then putFixedPrice runs on the row, and the amount in words
// is refreshed last so that it follows both. The search through earlier sales is made only in the
// price mode that asks for it.
void ReturnSlipWindow::onPiecesEntered(int row) {
    if (settings().priceMode == data::priceFromSales) {
        lookupEarlierSalePrice(row);
    }
    putFixedPrice(data::program().returnFixedPrice, row);
    refreshAmountWords();
}

// Unlike the pieces step, this one also calls allowSaveOnceNumbered, so a slip with a number can
// become ready for saving here.
void ReturnSlipWindow::onPriceEntered(int) {
    refreshAmountWords();
    allowSaveOnceNumbered();
}

// Overwrites the price cell only when an earlier price was found; otherwise its content stays.
void ReturnSlipWindow::lookupEarlierSalePrice(int row) {
    if (const std::optional<QString> price = recallReturnPrice(
            documents::itemRowCells(*grid_, row, grid_->gridColumnCount()), priceCustomer())) {
        grid_->gridSetCell(row, priceColumn, *price);
    }
}

} // namespace returns
