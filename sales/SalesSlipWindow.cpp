#include "sales/SalesSlipWindow.h"

#include "data/CustomerRecord.h"
#include "data/EarlierSalePrice.h"
#include "data/EditionProfile.h"
#include "data/ProductKey.h"
#include "data/ProductRecord.h"
#include "data/Program.h"
#include "data/Records.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "documents/CustomerCombo.h"
#include "documents/DocumentPrint.h"
#include "documents/ItemGridHelpers.h"
#include "documents/ItemGridLayout.h"
#include "documents/NumberEntry.h"
#include "documents/ProductLists.h"
#include "platform/Amounts.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DropDownComboBox.h"
#include "platform/ItemGridControl.h"
#include "platform/Message.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"
#include "postings/DocumentNumbers.h"
#include "sales/SalesSlipPosting.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace sales {

namespace {

using documents::amountColumn;
using documents::keyColumns;
using documents::piecesColumn;
using documents::priceColumn;
using documents::unitsColumn;

constexpr int buttonNew = 1;
constexpr int buttonSave = 3;
constexpr int buttonReturns = 5;
constexpr int buttonExit = 7;
constexpr int phoneLength = 11;
constexpr int suggestionRows = 8; // shown at once; more scroll

const QString caption = QStringLiteral("Quarn企业自动化");

data::Settings& settings() {
    return data::program().currentSettings;
}

using RowSlots = std::array<QString, 20>;

// Slot r of a per-row program array (rows count from 1, as the slots do); rows
// outside the array have an empty slot.
QString rowSlot(const RowSlots& rowSlots, int row) {
    return row >= 0 && row < static_cast<int>(rowSlots.size()) ? rowSlots[static_cast<size_t>(row)]
                                                               : QString();
}

void setRowSlot(RowSlots& rowSlots, int row, const QString& value) {
    if (row >= 0 && row < static_cast<int>(rowSlots.size())) {
        rowSlots[static_cast<size_t>(row)] = value;
    }
}

void clearSlots(RowSlots& rowSlots) {
    rowSlots.fill(QString());
}

QLineEdit* makeEdit(const char* name, QWidget* parent) {
    return platform::makeNamedEdit(parent, QString::fromUtf8(name));
}

} // namespace

namespace {

int gridColumns() {
    return data::currentProfile().itemGrid.columns;
}

} // namespace

SalesSlipWindow::SalesSlipWindow(QWidget* parent) : platform::DocumentWindow(parent) {
    setWindowTitle(QStringLiteral("销货单窗口"));
    resize(data::currentProfile().itemGrid.slipWindowWidth, 560);
    buildControls();
    connectHandlers();
}

void SalesSlipWindow::buildControls() {
    toolbar_ = new platform::EventToolbar(this);
    toolbar_->setObjectName(QStringLiteral("工具条1"));
    toolbar_->addButton(QStringLiteral("新建销货单"));
    toolbar_->addSeparatorItem();
    toolbar_->addButton(QStringLiteral("保存打印"));
    toolbar_->addSeparatorItem();
    toolbar_->addButton(QStringLiteral("退货单"));
    toolbar_->addSeparatorItem();
    toolbar_->addButton(QStringLiteral("退出"));

    hintLabel_ = new QLabel(QStringLiteral("库存数量："), this);
    hintLabel_->setObjectName(QStringLiteral("提示标签"));
    hintLabel_->setTextFormat(Qt::PlainText);

    customerGroup_ = new QGroupBox(this);
    customerGroup_->setObjectName(QStringLiteral("客户分组框"));
    numberBox_ = makeEdit("订单编号编辑框", customerGroup_);
    dateBox_ = makeEdit("单据日期编辑框", customerGroup_);
    customerCombo_ = new platform::DropDownComboBox(customerGroup_);
    customerCombo_->setObjectName(QStringLiteral("客户组合框"));
    customerCombo_->setEditable(true);
    customerCombo_->setInsertPolicy(QComboBox::NoInsert);
    // The suggestions drop over the window under the customer box, outside every
    // layout, so that no box moves when they show or hide.
    suggestionList_ = new QListWidget(this);
    suggestionList_->setObjectName(QStringLiteral("列表框1"));
    suggestionList_->hide();
    customerPriceBox_ = new QCheckBox(QStringLiteral("客户单价"), customerGroup_);
    customerPriceBox_->setObjectName(QStringLiteral("客户单价"));
    addressBox_ = makeEdit("单位名称编辑框", customerGroup_);
    phoneBox_ = makeEdit("联系电话编辑框", customerGroup_);
    operatorBox_ = makeEdit("经手人编辑框", customerGroup_);
    settlementCombo_ = new QComboBox(customerGroup_);
    settlementCombo_->setObjectName(QStringLiteral("结算情况组合框"));
    settlementCombo_->addItems({QStringLiteral("已结算"), settlementUnsettled});
    settlementCombo_->setCurrentIndex(-1);
    discountBox_ = makeEdit("优惠金额编辑框", customerGroup_);

    auto* head = new QGridLayout(customerGroup_);
    const auto addLabelled = [&](const char* text, QWidget* field, int row, int column) {
        head->addWidget(new QLabel(QString::fromUtf8(text), customerGroup_), row, column);
        head->addWidget(field, row, column + 1);
    };
    addLabelled("订单编号：", numberBox_, 0, 0);
    addLabelled("单据日期：", dateBox_, 0, 2);
    addLabelled("结算情况：", settlementCombo_, 0, 4);
    addLabelled("购货单位：", customerCombo_, 1, 0);
    head->addWidget(customerPriceBox_, 1, 2);
    addLabelled("联系电话：", phoneBox_, 1, 3);
    addLabelled("单位名称(地址)：", addressBox_, 2, 2);
    addLabelled("开票人：", operatorBox_, 3, 2);
    addLabelled("优惠金额：", discountBox_, 3, 4);

    grid_ = new platform::ItemGridControl(this);
    grid_->setObjectName(QStringLiteral("订单高级表格"));
    grid_->gridSetColumnCount(gridColumns());
    documents::refuseBadNumbers(*grid_);
    documents::refuseBadNumbers(*discountBox_);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar_);
    layout->addWidget(hintLabel_);
    layout->addWidget(customerGroup_);
    layout->addWidget(grid_);
}

void SalesSlipWindow::connectHandlers() {
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            &SalesSlipWindow::onSalesSlipToolbar);
    connect(customerCombo_, &QComboBox::editTextChanged, this, &SalesSlipWindow::suggestCustomers);
    customerCombo_->onAboutToDropDown([this] { fillCustomerCombo(); });
    connect(customerCombo_, &QComboBox::activated, this, &SalesSlipWindow::onSalesCustomerChosen);
    connect(suggestionList_, &QListWidget::itemClicked, this, [this] { onSuggestionChosen(); });
    connect(phoneBox_, &QLineEdit::textChanged, this, &SalesSlipWindow::onPhoneTyped);
    // The total is the item sum less the discount, kept so whenever either changes.
    connect(discountBox_, &QLineEdit::textChanged, this, [this] { refreshTotalAndWords(); });
    platform::onKeyPressed(*discountBox_, [this](int key) { return applyDiscount(key); });
    connect(grid_, &platform::ItemGridControl::cellEntered, this,
            &SalesSlipWindow::onSalesItemCellEntered);
    connect(grid_, &platform::ItemGridControl::editEnded, this,
            &SalesSlipWindow::onSalesItemEdited);
}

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

const data::PaperLayout* SalesSlipWindow::currentLayout() const {
    return data::findPaperLayout(settings().paperLayout);
}

void SalesSlipWindow::done(int result) {
    data::restoreDeletedProducts();
    QDialog::done(result);
}

// ---- Toolbar, new slip, save -------------------------------------------------

void SalesSlipWindow::onSalesSlipToolbar(int index) {
    using Action = void (SalesSlipWindow::*)();
    static const std::array<std::pair<int, Action>, 4> actions{{
        {buttonNew, &SalesSlipWindow::startNewSalesSlip},
        {buttonSave, &SalesSlipWindow::saveSalesSlip},
        {buttonReturns, &SalesSlipWindow::openReturnSlipWindow},
        {buttonExit, &SalesSlipWindow::closeSalesSlipWindow},
    }};
    for (const auto& [button, action] : actions) {
        if (button == index) {
            (this->*action)();
        }
    }
}

void SalesSlipWindow::openReturnSlipWindow() {
    platform::openRegisteredWindow(data::action::returnSlip, this);
}

void SalesSlipWindow::closeSalesSlipWindow() {
    platform::closeWindow(*this);
}

void SalesSlipWindow::startNewSalesSlip() {
    const QDate today = platform::currentDateTime().date();
    const std::optional<qint64> number =
        postings::nextDocumentNumber(data::alias::orders, QStringLiteral("订单编号"), today);
    if (!number) {
        // Today's serials are used up: a further number would repeat or spill
        // into the date digits.
        numberBox_->clear();
        platform::messageBox(QStringLiteral("今天的销货单编号已用完，不能再新建销货单"),
                             platform::boxWarning, caption);
        // No box is open for typing: keys go to the toolbar, not into the slip.
        toolbar_->setFocus();
        return;
    }
    numberBox_->setText(QString::number(*number));
    dateBox_->setText(data::formatDocumentDate(today));
    operatorBox_->setText(data::program().currentUser);
    customerCombo_->setEnabled(true);
    toolbar_->toolbarDisableButton(buttonSave);
    grid_->setEnabled(true);
    discountBox_->clear();
    clearSlots(data::program().rowCostPrices);
    clearSlots(data::program().rowFixedPrices);
}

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
    const SaleFailure failure = postSalesSlip(readSlip(*layout), data::program().currentUser);
    if (failure != SaleFailure::none) {
        platform::showMessage(saleFailureMessage(failure));
        return; // nothing is stored and the slip stays for another try
    }
    platform::showMessage(data::editionMessage(QStringLiteral("saleSaved")));
    printSlip(*layout);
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
    const double total = platform::toNumber(grid_->gridGetCell(layout.totalRow(), amountColumn));
    if (platform::isAmountInRange(total)) {
        return true;
    }
    platform::showMessage(documents::numberRefusedMessage());
    return false;
}

SalesSlip SalesSlipWindow::readSlip(const data::PaperLayout& layout) const {
    SalesSlip slip;
    slip.numberText = numberBox_->text();
    slip.date = dateBox_->text();
    slip.customerName = platform::getComboText(*customerCombo_);
    slip.phone = phoneBox_->text();
    slip.address = addressBox_->text();
    slip.operatorName = operatorBox_->text();
    slip.discountText = discountBox_->text();
    slip.settlement = settlementCombo_->currentText();
    slip.paperLayout = layout.paperWord;
    slip.total = platform::toNumber(grid_->gridGetCell(layout.totalRow(), amountColumn));
    const RowSlots& costs = data::program().rowCostPrices;
    for (int row = 1; row <= layout.storedRows; ++row) {
        QStringList cells = documents::itemRowCells(*grid_, row, gridColumns());
        if (row <= layout.itemRows) {
            slip.itemRows.push_back(cells);
        }
        slip.storedItems << data::buildItemText(cells << rowSlot(costs, row));
    }
    return slip;
}

void SalesSlipWindow::printSlip(const data::PaperLayout& layout) {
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

void SalesSlipWindow::resetAfterSave() {
    for (QLineEdit* box : {numberBox_, dateBox_, phoneBox_, addressBox_, discountBox_}) {
        const QSignalBlocker blocker(box);
        box->clear();
    }
    platform::setComboText(*customerCombo_, QString());
    platform::setChecked(*customerPriceBox_, false);
    grid_->gridClear();
    // A new number is needed before the next save.
    toolbar_->toolbarDisableButton(buttonSave);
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

void SalesSlipWindow::refreshTotal() {
    const data::PaperLayout* layout = currentLayout();
    if (!layout) {
        return;
    }
    double sum = 0;
    for (int row = 1; row <= layout->itemRows; ++row) {
        sum += platform::toNumber(grid_->gridGetCell(row, amountColumn));
    }
    const double total = sum - platform::toNumber(discountBox_->text());
    grid_->gridSetCell(layout->totalRow(), amountColumn, platform::toText(total));
}

void SalesSlipWindow::refreshTotalAndWords() {
    refreshTotal();
    if (const data::PaperLayout* layout = currentLayout()) {
        documents::refreshTotalWords(*grid_, layout->totalRow(), amountColumn);
    }
}

// ---- Customer entry -----------------------------------------------------------

void SalesSlipWindow::suggestCustomers() {
    suggestionList_->clear();
    const QString typed = platform::getComboText(*customerCombo_);
    if (!typed.isEmpty()) {
        suggestionList_->addItems(data::customerNamesStartingWith(typed));
    }
    if (suggestionList_->count() == 0) {
        suggestionList_->hide();
        return;
    }
    placeSuggestionList();
    suggestionList_->show();
    suggestionList_->raise();
}

void SalesSlipWindow::placeSuggestionList() {
    const QPoint below = customerCombo_->mapTo(this, QPoint(0, customerCombo_->height()));
    const int rows = std::min(suggestionList_->count(), suggestionRows);
    const int height =
        rows * suggestionList_->sizeHintForRow(0) + 2 * suggestionList_->frameWidth();
    suggestionList_->setGeometry(below.x(), below.y(), customerCombo_->width(), height);
}

void SalesSlipWindow::fillCustomerCombo() {
    documents::fillCustomerNames(*customerCombo_);
}

void SalesSlipWindow::fillCustomerBoxes(int customerRecordNo, bool fillName) {
    const std::optional<data::CustomerRecord> customer = data::readCustomer(customerRecordNo);
    if (!customer) {
        return;
    }
    // Boxes filled from a look-up do not start further look-ups of their own.
    const QSignalBlocker phoneBlocker(phoneBox_);
    const QSignalBlocker comboBlocker(customerCombo_);
    if (fillName) {
        platform::setComboText(*customerCombo_, customer->name);
    } else {
        phoneBox_->setText(customer->phone);
    }
    addressBox_->setText(customer->address);
}

void SalesSlipWindow::chooseCustomer(const QString& name) {
    const int found = data::findCustomerByName(name);
    if (found == 0) {
        return;
    }
    fillCustomerBoxes(found, false);
    customerCombo_->setEnabled(false);
}

void SalesSlipWindow::onSalesCustomerChosen(int index) {
    grid_->gridClear();
    layoutSalesGrid();
    chooseCustomer(platform::comboItemText(*customerCombo_, index));
}

void SalesSlipWindow::onSuggestionChosen() {
    const QListWidgetItem* item = suggestionList_->currentItem();
    const QString name = item ? item->text() : QString();
    {
        const QSignalBlocker blocker(customerCombo_);
        platform::setComboText(*customerCombo_, name);
    }
    suggestionList_->hide();
    chooseCustomer(name);
}

void SalesSlipWindow::onPhoneTyped() {
    if (platform::textLength(phoneBox_->text()) != phoneLength) {
        return;
    }
    const int found = data::findCustomerByPhone(phoneBox_->text());
    if (found > 0) {
        fillCustomerBoxes(found, true);
    }
}

bool SalesSlipWindow::applyDiscount(int key) {
    const data::PaperLayout* layout = currentLayout();
    if (key != platform::keyEnter || !layout) {
        return false;
    }
    refreshTotal();
    documents::refreshTotalWords(*grid_, layout->totalRow(), amountColumn);
    return false;
}

// ---- Item grid ----------------------------------------------------------------

void SalesSlipWindow::onSalesItemCellEntered() {
    const int column = grid_->gridCursorColumn();
    const int row = grid_->gridCursorRow();
    grid_->gridCommitEdit();
    const data::PaperLayout* layout = currentLayout();
    if (!layout) {
        return;
    }
    const bool itemRow = row < layout->totalRow();
    if (column < keyColumns) {
        if (column == 0 && !itemRow) {
            return;
        }
        grid_->gridSetColumnKind(column, platform::columnKindList);
        using Filler = void (*)(platform::ItemGridControl&, int);
        static const std::array<Filler, keyColumns> fillers{
            [](platform::ItemGridControl& grid, int r) {
                documents::fillProductColourList(grid, r);
            },
            &documents::fillProductNameList, &documents::fillProductSpecList};
        // The name list of the total row stays empty; its 规格型号 list is still built.
        if (itemRow || column == 2) {
            fillers[static_cast<size_t>(column)](*grid_, row);
        }
        return;
    }
    if (column != unitsColumn) {
        return;
    }
    if (const auto product = data::findProductRecordByKey(data::rowItemKey(*grid_, row))) {
        grid_->gridSetCell(row, unitsColumn, platform::toText(product->unitsPerPiece));
        refreshTotal();
    }
}

void SalesSlipWindow::onSalesItemEdited() {
    const int column = grid_->gridCursorColumn();
    const int row = grid_->gridCursorRow();
    if (!currentLayout()) {
        return;
    }
    refreshTotal();
    using Step = void (SalesSlipWindow::*)(int);
    static const std::array<std::pair<int, Step>, 3> steps{{
        {keyColumns - 1, &SalesSlipWindow::onProductChosen},
        {piecesColumn, &SalesSlipWindow::onPiecesEntered},
        {priceColumn, &SalesSlipWindow::onPriceEntered},
    }};
    for (const auto& [stepColumn, step] : steps) {
        if (stepColumn == column) {
            (this->*step)(row);
        }
    }
}

void SalesSlipWindow::onProductChosen(int row) {
    const std::optional<data::ProductRecord> product =
        data::findProductRecordByKey(data::rowItemKey(*grid_, row));
    if (!product) {
        return;
    }
    documents::showStockHint(*hintLabel_, product->stock);
    const bool warnsLow = settings().paperLayout == data::paperThirds || settings().warnBelowStock;
    if (warnsLow) {
        documents::warnLowStock(*product, settings().lowStockThreshold);
    }
    grid_->gridSetCell(row, unitsColumn, platform::toText(product->unitsPerPiece));
    if (settings().priceMode == data::priceFixed) {
        grid_->gridSetCell(row, priceColumn, product->salePrice);
    }
    setRowSlot(data::program().rowCostPrices, row, product->costPrice);
    setRowSlot(data::program().rowFixedPrices, row, product->salePrice);
    refreshTotal();
}

void SalesSlipWindow::onPiecesEntered(int row) {
    if (settings().priceMode == data::priceFromSales) {
        lookupEarlierSalePrice(row);
    }
    // Each row takes the fixed price of its own product; a row without one keeps
    // what was typed.
    const QString fixedPrice = rowSlot(data::program().rowFixedPrices, row);
    if (settings().priceMode == data::priceFixed && !fixedPrice.isEmpty()) {
        grid_->gridSetCell(row, priceColumn, fixedPrice);
    }
    refreshTotal();
    documents::refreshTotalWords(*grid_, currentLayout()->totalRow(), amountColumn);
    warnBelowCost(row);
    if (!settings().allowNegativeStock) {
        checkStock(row);
    }
}

void SalesSlipWindow::onPriceEntered(int row) {
    documents::refreshTotalWords(*grid_, currentLayout()->totalRow(), amountColumn);
    // Only a slip begun with 新建销货单 and not yet saved can be saved: a save
    // empties the number and leaves saving off until the next new slip.
    if (!numberBox_->text().isEmpty()) {
        toolbar_->toolbarEnableButton(buttonSave);
    }
    warnBelowCost(row);
}

void SalesSlipWindow::warnBelowCost(int row) {
    const double price = platform::toNumber(grid_->gridGetCell(row, priceColumn));
    const double cost = platform::toNumber(rowSlot(data::program().rowCostPrices, row));
    if (settings().warnBelowCost && platform::isAmountNegative(price - cost)) {
        platform::messageBox(QStringLiteral("销售价格低于成本价格！"), platform::boxQuestion,
                             QStringLiteral("Quarn系统"));
    }
}

void SalesSlipWindow::checkStock(int row) {
    const double pieces = platform::toNumber(grid_->gridGetCell(row, piecesColumn));
    for (const int recordNo : data::findProductsByKey(data::rowItemKey(*grid_, row))) {
        const double stock = data::productStock(recordNo).value_or(0);
        if (platform::isAmountNegative(stock - pieces)) {
            grid_->gridSetCell(row, piecesColumn, QString());
            refreshTotal();
            platform::messageBox(QStringLiteral("当前库存数量不足，请不足后在进行操作！！"),
                                 platform::boxQuestion, QStringLiteral("Quarn软件提醒"));
            return;
        }
    }
}

void SalesSlipWindow::lookupEarlierSalePrice(int row) {
    data::EarlierSaleSearch search;
    search.key = data::earlierSaleKey(grid_->gridGetCell(row, 0), grid_->gridGetCell(row, 1),
                                      grid_->gridGetCell(row, 2));
    if (platform::isChecked(*customerPriceBox_)) {
        search.customerName = platform::getComboText(*customerCombo_);
    }
    search.itemFields = data::currentProfile().orderLayout.itemFieldCount;
    if (const std::optional<QString> price = data::findEarlierSalePrice(search)) {
        grid_->gridSetCell(row, priceColumn, *price);
    }
}

} // namespace sales
