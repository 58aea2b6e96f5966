/*
 * Takes one purchase at a time from a fresh number through entry, posting and printing to an
 * emptied window. The constructor builds the controls and then wires them; the paper layout held
 * in layout_ fixes the item row count, and most grid and save steps do nothing while it is null.
 * Starting a new purchase opens the grid and the save button, and a successful save closes the
 * button again. Saving copies the widgets into a PurchaseEntry for postPurchase, prints from the
 * same widgets and clears them last. The chosen goods kind decides the captions, the key columns
 * and the drop-down lists.
 */
#include "purchasing/PurchaseEntryWindow.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/PurchaseProfile.h"
#include "data/PurchaseRecord.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "documents/DaysAhead.h"
#include "documents/ItemGridHelpers.h"
#include "documents/MaterialLists.h"
#include "documents/NumberEntry.h"
#include "documents/ProductLists.h"
#include "documents/SlipControls.h"
#include "documents/WindowPaperLayout.h"
#include "platform/Controls.h"
#include "platform/DateBox.h"
#include "platform/Dialogs.h"
#include "platform/DropDownComboBox.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"
#include "postings/DocumentNumbers.h"
#include "purchasing/PurchaseActions.h"
#include "purchasing/PurchaseGrid.h"
#include "purchasing/PurchaseLookups.h"
#include "purchasing/PurchasePosting.h"
#include "purchasing/PurchasePrint.h"
#include "purchasing/SupplierCombo.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <vector>

namespace purchasing {

namespace {

using documents::slipButtonSave;

const QString checkCaption = QStringLiteral("Quarn自动化系统");

using Grid = platform::ItemGridControl;
// A key column's list for grid row r, the kind's key starting in column first.
using Filler = void (*)(Grid&, int r, int first);
// Passed to the fillers that take a repeat rule; the material colour, product name and product
// spec fillers are called without one.
constexpr auto containment = documents::ListRule::containment;

// The drop-down fillers of a goods kind's key parts, in key order; the purchase
// grid skips repeats by the containment rule. A raw material keyed by its colour
// too (2.2) has its key from column 0.
const std::vector<Filler>* fillersOf(const QString& goodsKind) {
    // Static, because callers keep a pointer to it after the function returns. The order has to
    // match data::purchaseKeyColumns, since onPurchaseCellEntered picks a filler by the position
    // of the key column.
    static const std::vector<Filler> materials{
        [](Grid& g, int r, int first) {
            documents::fillMaterialNameList(g, r, containment, first);
        },
        [](Grid& g, int r, int first) {
            documents::fillMaterialSpecList(g, r, containment, first);
        },
        [](Grid& g, int r, int) { documents::fillMaterialColourList(g, r); }};
    // Same contract as the materials: position 0 serves the first key column of a finished
    // product, position 2 the third.
    static const std::vector<Filler> products{
        [](Grid& g, int r, int first) {
            documents::fillProductColourList(g, r, containment, first);
        },
        [](Grid& g, int r, int first) { documents::fillProductNameList(g, r, first); },
        [](Grid& g, int r, int first) { documents::fillProductSpecList(g, r, first); }};
    if (goodsKind == data::goodsMaterial) {
        return &materials;
    }
    // A kind that is neither, including the empty text before a choice, gives null, and the caller
    // then offers no list.
    return goodsKind == data::goodsProduct ? &products : nullptr;
}

// Builds a fixed-choice box that starts with nothing chosen.
QComboBox* makeCombo(QWidget* parent, const QString& name, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    // Has to follow addItems, because Qt selects the first item when an empty box is filled. With
    // index -1 the current text is empty, which is what the save checks test for.
    combo->setCurrentIndex(-1);
    return combo;
}

} // namespace

// The controls have to exist before connectHandlers, which dereferences them.
PurchaseEntryWindow::PurchaseEntryWindow(QWidget* parent) : platform::EntryWindow(parent) {
    setWindowTitle(QStringLiteral("采购录入窗口"));
    resize(760, 482);
    buildControls();
    connectHandlers();
}

// Creates the widgets and places them; nothing here depends on the paper layout, whose sizes are
// applied in onWindowCreated.
void PurchaseEntryWindow::buildControls() {
    toolbar_ =
        documents::makeSlipToolbar(*this, {QStringLiteral("新建"), QStringLiteral("保存打印"),
                                           QStringLiteral(" 查询"), QStringLiteral("退出")});

    group_ = new QGroupBox(this);
    group_->setObjectName(QStringLiteral("分组框1"));
    const auto edit = [this](const char* name, QWidget* parent) {
        return platform::makeNamedEdit(parent, QString::fromUtf8(name));
    };
    numberBox_ = edit("编号编辑框", group_);
    const auto dateEntry = [this](const char* name) {
        return platform::makeNamedDateEntry(group_, QString::fromUtf8(name),
                                            platform::documentDateForm);
    };
    dateBox_ = dateEntry("单据日期编辑框");
    arrivalBox_ = dateEntry("到货日期编辑框");
    buyerBox_ = edit("需方编辑框", group_);
    supplierCombo_ = new platform::DropDownComboBox(group_);
    supplierCombo_->setObjectName(QStringLiteral("供方组合框"));
    supplierCombo_->setEditable(true);
    // A supplier name typed and confirmed with Enter stays in the edit line without becoming a
    // list item, so the list holds what fillSupplierCombo put there.
    supplierCombo_->setInsertPolicy(QComboBox::NoInsert);
    supplierCombo_->setCompleter(nullptr); // names compare exactly
    addressBox_ = edit("供方地址编辑框", group_);
    phoneBox_ = edit("供方电话编辑框", group_);
    faxBox_ = edit("供方传真编辑框", this);
    goodsKindCombo_ = makeCombo(group_, QStringLiteral("采购物品组合框"),
                                {data::goodsMaterial, data::goodsProduct});
    // The object name, the choices and the caption of this box come from the edition's profile, so
    // code that looks the box up by name must use the profile too.
    const data::PurchaseBox& payment = data::currentProfile().purchase.paymentBox;
    settlementCombo_ = makeCombo(group_, payment.objectName, payment.items);
    operatorBox_ = edit("经手人编辑框", group_);
    remarkBox_ = edit("备注编辑框", group_);

    auto* head = new QGridLayout(group_);
    documents::addLabelled(*head, "采购单编号：", numberBox_, 0, 0);
    documents::addLabelled(*head, "单据日期：", dateBox_, 0, 2);
    documents::addLabelled(*head, "入库日期：", arrivalBox_, 0, 4);
    documents::addLabelled(*head, "需方公司名称：", buyerBox_, 1, 0);
    documents::addLabelled(*head, "供方公司名称：", supplierCombo_, 1, 2);
    documents::addLabelled(*head, "供方地址：", addressBox_, 1, 4);
    documents::addLabelled(*head, "供方电话：", phoneBox_, 2, 0);
    documents::addLabelled(*head, "采购物品：", goodsKindCombo_, 2, 2);
    head->addWidget(new QLabel(payment.caption, group_), 2, 4);
    head->addWidget(settlementCombo_, 2, 5);
    documents::addLabelled(*head, "经手人：", operatorBox_, 3, 0);
    documents::addLabelled(*head, "备注：", remarkBox_, 3, 2);

    grid_ = new platform::ItemGridControl(this);
    grid_->setObjectName(QStringLiteral("高级表格1"));
    documents::refuseBadNumbers(*grid_);

    auto* faxRow = new QHBoxLayout;
    faxRow->addWidget(new QLabel(QStringLiteral("供方传真："), this));
    faxRow->addWidget(faxBox_);
    faxRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    // Set as the menu bar, the toolbar sits above the layout's contents and outside its margins.
    layout->setMenuBar(toolbar_);
    layout->addWidget(group_);
    layout->addLayout(faxRow);
    layout->addWidget(grid_);
}

void PurchaseEntryWindow::connectHandlers() {
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            [this](int index) { onPurchaseEntryToolbar(index); });
    // QComboBox::activated fires on a user's choice and not on setCurrentIndex, so filling or
    // resetting a box in code does not re-lay the grid.
    connect(goodsKindCombo_, &QComboBox::activated, this, [this] { onGoodsKindChosen(); });
    // The names are fetched as the list opens, so a supplier stored since the last opening can
    // appear without reopening the window.
    supplierCombo_->onAboutToDropDown([this] { fillSupplierCombo(); });
    connect(supplierCombo_, &QComboBox::activated, this,
            [this](int index) { onPurchaseSupplierChosen(index); });
    connect(grid_, &platform::ItemGridControl::cellEntered, this,
            [this] { onPurchaseCellEntered(); });
    connect(grid_, &platform::ItemGridControl::editEnded, this, [this] { onPurchaseCellEdited(); });
    // A line edit has no clicked signal, so the mouse press is caught in eventFilter.
    arrivalBox_->installEventFilter(this);
}

// Picks the layout from the edition's purchase layouts and reports whether there is one. The
// pointer is kept as it is and not owned here, so the object behind it has to outlive the window.
bool PurchaseEntryWindow::takeWorkingFacts() {
    layout_ = documents::takePaperLayout(data::currentProfile().purchase.layouts, windowTitle());
    return layout_ != nullptr;
}

const data::PaperLayout* PurchaseEntryWindow::currentLayout() const {
    return layout_;
}

// Puts the window in its waiting state: the grid is laid out for raw materials but locked, and
// saving is off until startNewPurchase runs.
void PurchaseEntryWindow::onWindowCreated() {
    layoutMaterialPurchaseItemGrid();
    grid_->setEnabled(false);
    buyerBox_->setText(data::program().companyName);
    if (const data::PaperLayout* layout = currentLayout()) {
        // Only the height depends on the paper; the width stays as the constructor set it.
        resize(width(), layout->slipWindowHeight);
        platform::setHeight(*grid_, layout->slipGridHeight);
    }
    // The number and date are filled in by startNewPurchase and are not meant to be typed.
    numberBox_->setEnabled(false);
    dateBox_->setEnabled(false);
    // A purchase is saved once per number.
    toolbar_->toolbarDisableButton(slipButtonSave);
}

// Asks for the arrival days when the arrival box is pressed. The press is then handed to the base
// filter, not swallowed here.
bool PurchaseEntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == arrivalBox_ && event->type() == QEvent::MouseButtonPress) {
        askArrivalDays();
    }
    return platform::EntryWindow::eventFilter(watched, event);
}

// Empty until the user picks a kind, even though the grid already shows the raw material captions.
// Until then no key lists are offered and the save is refused.
QString PurchaseEntryWindow::goodsKind() const {
    return goodsKindCombo_->currentText();
}

// ---- Toolbar, new purchase, arrival date --------------------------------------

void PurchaseEntryWindow::onPurchaseEntryToolbar(int index) {
    // The handlers stand in the order of the captions given to makeSlipToolbar; moving one means
    // moving the other. Calls through these member pointers still dispatch virtually, so an
    // overridden startNewPurchase or savePurchase is the one that runs.
    documents::runSlipButton<PurchaseEntryWindow>(
        *this, index,
        {&PurchaseEntryWindow::startNewPurchase, &PurchaseEntryWindow::savePurchase,
         &PurchaseEntryWindow::openPurchaseList, &PurchaseEntryWindow::closePurchaseEntry});
}

void PurchaseEntryWindow::openPurchaseList() {
    platform::openRegisteredWindow(purchaseListAction, this);
}

void PurchaseEntryWindow::closePurchaseEntry() {
    platform::closeWindow(*this);
}

// Numbers a purchase and unlocks entry. Rows already typed are not cleared, so pressing the button
// again before saving gives the same rows a new number.
void PurchaseEntryWindow::startNewPurchase() {
    // Read once, so the number and the date shown belong to the same day even around midnight.
    const QDate today = platform::currentDateTime().date();
    const std::optional<qint64> number =
        postings::nextDocumentNumber(data::alias::purchases, QStringLiteral("采购单编号"), today);
    if (!number) {
        // An empty number box makes storePurchase refuse, so a number left from an earlier press
        // cannot be saved after this failure.
        numberBox_->clear();
        platform::messageBox(QStringLiteral("今天的采购单编号已用完，不能再新建采购单"),
                             platform::boxWarning, checkCaption);
        return;
    }
    grid_->setEnabled(true);
    numberBox_->setText(QString::number(*number));
    dateBox_->setText(data::formatDocumentDate(today));
    operatorBox_->setText(data::program().currentUser);
    numberBox_->setEnabled(false);
    dateBox_->setEnabled(false);
    // Comes last, after the number is in its box; resetAfterSave switches the button off again.
    toolbar_->toolbarEnableButton(slipButtonSave);
}

// The days are counted from the date in dateBox_, not from the current day.
void PurchaseEntryWindow::askArrivalDays() {
    arrivalBox_->setText(documents::askDateAfterDays(QStringLiteral("请输入几天后到货"),
                                                     QStringLiteral("Quarn企业内部自动化系统"),
                                                     dateBox_->text()));
}

// ---- Grid layout --------------------------------------------------------------

void PurchaseEntryWindow::onGoodsKindChosen() {
    if (goodsKind() == data::goodsMaterial) {
        layoutMaterialPurchaseItemGrid();
    }
    if (goodsKind() == data::goodsProduct) {
        layoutProductPurchaseItemGrid();
    }
}

void PurchaseEntryWindow::layoutMaterialPurchaseItemGrid() {
    layoutPurchaseItemGrid(data::goodsMaterial);
}

void PurchaseEntryWindow::layoutProductPurchaseItemGrid() {
    layoutPurchaseItemGrid(data::goodsProduct);
}

// Common path of both goods kinds; the two virtual wrappers let a derived window replace the
// layout of one kind alone.
void PurchaseEntryWindow::layoutPurchaseItemGrid(const QString& kind) {
    const QStringList captions = purchaseKeyCaptions(kind);
    if (const data::PaperLayout* layout = currentLayout()) {
        // The layout goes first because the formulas address item rows and the total row that it
        // sets up.
        documents::applyItemGridLayout(*grid_, purchaseItemGridLayout(*layout, captions));
        setPurchaseGridFormulas(*grid_, *layout);
    }
    // printEntry takes its captions from here, so they have to be refreshed with each change of
    // layout.
    data::program().purchaseEntryCaptions = captions;
}

// ---- Save ---------------------------------------------------------------------

bool PurchaseEntryWindow::checkGoodsKind() {
    if (!goodsKind().isEmpty()) {
        return true;
    }
    platform::messageBox(QStringLiteral("请选择采购物品属性！！"), platform::boxQuestion,
                         checkCaption);
    return false;
}

// Reports one problem at a time: first the goods kind, then the first failed entry of the array,
// so the array order is the order in which the user meets the messages.
bool PurchaseEntryWindow::checkEntry() {
    struct Check {
        bool failed;
        const char* text;
    };
    // Both conditions are worked out here, before any message box opens. A supplier name made of
    // spaces alone counts as missing, yet the name that passes is stored as typed, spaces
    // included.
    const std::array<Check, 2> checks{{
        {settlementCombo_->currentText().isEmpty(), "请选择结算方式！！"},
        // The typed name counts: the first purchase from a supplier names one not
        // yet in the list.
        {platform::removeAllSpaces(platform::getComboText(*supplierCombo_)).isEmpty(),
         "请选择供方公司！！"},
    }};
    if (!checkGoodsKind()) {
        return false;
    }
    for (const Check& check : checks) {
        if (check.failed) {
            platform::messageBox(QString::fromUtf8(check.text), platform::boxQuestion,
                                 checkCaption);
            return false;
        }
    }
    return true;
}

// Virtual, so a derived window can put other checks in front of storePurchase, which itself tests
// just for a layout and a number.
void PurchaseEntryWindow::savePurchase() {
    if (checkEntry()) {
        storePurchase();
    }
}

// Runs post, print, clear in that order. Printing first would leave paper for a purchase that
// failed to post, and clearing first would empty the widgets that printEntry reads.
void PurchaseEntryWindow::storePurchase() {
    const data::PaperLayout* layout = currentLayout();
    // Without a layout the row count is unknown, so the save ends without a message.
    if (!layout) {
        return;
    }
    if (numberBox_->text().isEmpty()) {
        platform::messageBox(QStringLiteral("没有采购单编号，请先新建采购单"), platform::boxWarning,
                             checkCaption);
        return;
    }
    // The entry is a copy of the widgets, so posting works on values and not on the window.
    const PurchaseFailure failure = postPurchase(readEntry(*layout), data::program().currentUser);
    if (failure != PurchaseFailure::none) {
        platform::showMessage(purchaseFailureMessage(failure));
        return; // nothing is stored and the purchase stays for another try
    }
    printEntry(*layout);
    resetAfterSave();
}

// Takes the texts as they stand, without trimming or parsing them.
PurchaseEntry PurchaseEntryWindow::readEntry(const data::PaperLayout& layout) const {
    PurchaseEntry entry;
    entry.numberText = numberBox_->text();
    entry.date = dateBox_->text();
    entry.arrivalDate = arrivalBox_->text();
    entry.buyerName = buyerBox_->text();
    entry.supplier = {platform::getComboText(*supplierCombo_), addressBox_->text(),
                      phoneBox_->text(), faxBox_->text(), 0};
    entry.goodsKind = goodsKind();
    entry.settlement = settlementCombo_->currentText();
    entry.paperLayout = layout.paperWord;
    // Added up again from the item rows, not read from the total cell.
    entry.total = purchaseTotal(*grid_, layout);
    // Has one element per item row of the layout, blank rows included. With 8 item rows and 2
    // filled in, 8 rows are passed on.
    entry.itemRows = purchaseItemRows(*grid_, layout);
    return entry;
}

// Has to run before resetAfterSave, because the supplier, date, number and rows come from the live
// widgets.
void PurchaseEntryWindow::printEntry(const data::PaperLayout& layout) {
    PurchasePrintout printout;
    printout.supplierName = platform::getComboText(*supplierCombo_);
    printout.date = dateBox_->text();
    printout.number = numberBox_->text();
    printout.captions = data::program().purchaseEntryCaptions;
    printout.settlement = settlementCombo_->currentText();
    // The same user the posting was made under, not the text of operatorBox_.
    printout.operatorName = data::program().currentUser;
    printPurchase(layout, *grid_, printout, data::currentProfile().printMaps.purchase);
}

// Readies the window for the next purchase. The buyer, operator and settlement are left standing,
// as they often repeat.
void PurchaseEntryWindow::resetAfterSave() {
    for (QLineEdit* box :
         {numberBox_, dateBox_, arrivalBox_, faxBox_, phoneBox_, addressBox_, remarkBox_}) {
        box->clear();
    }
    platform::setComboText(*supplierCombo_, QString());
    // Cleared before the layout call, which then writes captions and formulas into an empty grid.
    grid_->gridClear();
    layoutMaterialPurchaseItemGrid();
    // Together with the emptied number box this stops the same purchase from being saved twice.
    toolbar_->toolbarDisableButton(slipButtonSave);
}

// ---- Supplier -----------------------------------------------------------------

void PurchaseEntryWindow::fillSupplierCombo() {
    fillSupplierNames(*supplierCombo_);
}

// Looks the supplier up by the text of the picked item. When no record is found, the address,
// phone and fax keep what they showed.
void PurchaseEntryWindow::onPurchaseSupplierChosen(int index) {
    if (const std::optional<data::SupplierRecord> supplier =
            supplierForName(platform::comboItemText(*supplierCombo_, index))) {
        showSupplier(*supplier);
    }
}

void PurchaseEntryWindow::showSupplier(const data::SupplierRecord& supplier) {
    addressBox_->setText(supplier.address);
    phoneBox_->setText(supplier.phone);
    faxBox_->setText(supplier.fax);
}

// ---- Item grid ----------------------------------------------------------------

void PurchaseEntryWindow::onPurchaseCellEntered() {
    const int row = grid_->gridCursorRow();
    const int column = grid_->gridCursorColumn();
    // Ends an open edit after the cursor is noted, so row and column still mean the cell that was
    // entered and its fillers work on committed text.
    grid_->gridCommitEdit();
    const data::PaperLayout* layout = currentLayout();
    const std::vector<Filler>* fillers = fillersOf(goodsKind());
    const std::vector<int>& keys = data::purchaseKeyColumns(goodsKind());
    const auto key = std::find(keys.begin(), keys.end(), column);
    // The total row and anything below it get no list, nor do columns outside the key. Passing
    // this test also proves keys is not empty, which keys.front() below relies on.
    if (!layout || !fillers || row >= layout->totalRow() || key == keys.end()) {
        return;
    }
    // The list kind applies to the whole column, while the filler prepares the choices for this
    // row. With key columns 0, 1, 2, entering column 2 gives position 2 and so the third filler.
    // The index is not range-checked, so a kind may have at most three key columns.
    grid_->gridSetColumnKind(column, platform::columnKindList);
    (*fillers)[static_cast<size_t>(key - keys.begin())](*grid_, row, keys.front());
}

void PurchaseEntryWindow::onPurchaseCellEdited() {
    const int row = grid_->gridCursorRow();
    const int column = grid_->gridCursorColumn();
    const data::PaperLayout* layout = currentLayout();
    if (!layout) {
        return;
    }
    // The unit follows the last key part.
    const std::vector<int>& keys = data::purchaseKeyColumns(goodsKind());
    // The unit is looked up once the last key part is edited, since it needs the joined key. The
    // empty test protects back() when no goods kind is chosen. If no item matches, the unit cell
    // keeps its text.
    if (!keys.empty() && column == keys.back()) {
        if (const auto unit = unitOfItem(goodsKind(), purchaseRowKey(*grid_, row, goodsKind()))) {
            grid_->gridSetCell(row, unitColumn, *unit);
        }
    }
    // Rewrites the words in the total row from the amount column.
    if (column == priceColumn) {
        documents::refreshTotalWords(*grid_, layout->totalRow(), amountColumn);
    }
}

} // namespace purchasing
