#include "sales/SalesSlipWindow.h"

#include "data/TableBackup.h"
#include "data/Program.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/Controls.h"
#include "platform/DropDownComboBox.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "sales/EarlierSalePrice.h"
#include "documents/ItemGridHelpers.h"
#include "data/ProductKey.h"
#include "documents/ProductLists.h"
#include "sales/SalesSlipLayout.h"
#include "sales/SalesSlipPosting.h"
#include "sales/SalesSlipPrint.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

namespace sales {

namespace {

constexpr int buttonNew = 1;
constexpr int buttonSave = 3;
constexpr int buttonReturns = 5;
constexpr int buttonExit = 7;
constexpr int gridColumns = 9;
constexpr int keyColumns = 3;
constexpr int unitsColumn = 3;
constexpr int piecesColumn = 4;
constexpr int priceColumn = 6;
constexpr int amountColumn = 7;
constexpr int phoneLength = 11;

const QString caption = QStringLiteral("Quarn企业自动化");

ReturnWindowFactory& returnWindowFactory() {
    static ReturnWindowFactory factory;
    return factory;
}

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

QString fieldText(const char* name) {
    return platform::readField(QString::fromUtf8(name)).toString();
}

// First 客户 record whose field equals value; 0 when none.
int findCustomerBy(const char* field, const QString& value) {
    platform::selectTable(data::alias::customers);
    platform::gotoFirstRecord();
    const QString name = QString::fromUtf8(field);
    const bool found = platform::findRecord(
        [&](const platform::RecordView& record) { return record.field(name).toString() == value; });
    return found ? platform::currentRecordNo() : 0;
}

QLineEdit* makeEdit(const char* name, QWidget* parent) {
    return platform::makeNamedEdit(parent, QString::fromUtf8(name));
}

} // namespace

void registerReturnSlipWindow(ReturnWindowFactory factory) {
    returnWindowFactory() = std::move(factory);
}

SalesSlipWindow::SalesSlipWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("销货单窗口"));
    resize(832, 560);
    buildControls();
    connectHandlers();
    onSalesSlipWindowCreated();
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
    suggestionList_ = new QListWidget(customerGroup_);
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
    head->addWidget(suggestionList_, 2, 1, 2, 1);
    addLabelled("单位名称(地址)：", addressBox_, 2, 2);
    addLabelled("开票人：", operatorBox_, 3, 2);
    addLabelled("优惠金额：", discountBox_, 3, 4);

    grid_ = new platform::ItemGridControl(this);
    grid_->setObjectName(QStringLiteral("订单高级表格"));
    grid_->gridSetColumnCount(gridColumns);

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
    connect(discountBox_, &QLineEdit::textChanged, this, [this] {
        refreshTotal();
        if (const SalesSlipLayout* layout = currentLayout()) {
            documents::refreshTotalWords(*grid_, layout->totalRow(), amountColumn);
        }
    });
    platform::onKeyPressed(*discountBox_, [this](int key) { return applyDiscount(key); });
    connect(grid_, &platform::ItemGridControl::cellEntered, this,
            &SalesSlipWindow::onSalesItemCellEntered);
    connect(grid_, &platform::ItemGridControl::editEnded, this,
            &SalesSlipWindow::onSalesItemEdited);
}

void SalesSlipWindow::onSalesSlipWindowCreated() {
    layoutSalesGrid();
    toolbar_->toolbarDisableButton(buttonSave);
    if (const SalesSlipLayout* layout = currentLayout()) {
        resize(width(), layout->windowHeight);
        platform::setHeight(*grid_, layout->gridHeight);
    }
    platform::setChecked(*customerPriceBox_, settings().pricePerCustomer);
    for (QWidget* locked :
         std::initializer_list<QWidget*>{grid_, dateBox_, operatorBox_, numberBox_}) {
        locked->setEnabled(false);
    }
}

const SalesSlipLayout* SalesSlipWindow::currentLayout() const {
    return findSalesSlipLayout(settings().paperLayout);
}

void SalesSlipWindow::done(int result) {
    restoreDeletedProducts();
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
    if (returnWindowFactory()) {
        const std::unique_ptr<QDialog> window = returnWindowFactory()(this);
        platform::openWindowModal(*window);
    }
}

void SalesSlipWindow::closeSalesSlipWindow() {
    platform::closeWindow(*this);
}

void SalesSlipWindow::startNewSalesSlip() {
    const QDate today = platform::currentDateTime().date();
    const std::optional<qint64> number =
        data::nextDocumentNumber(data::alias::orders, QStringLiteral("订单编号"), today);
    if (!number) {
        // Today's serials are used up: a further number would repeat or spill
        // into the date digits.
        numberBox_->clear();
        platform::messageBox(QStringLiteral("今天的销货单编号已用完，不能再新建销货单"),
                             platform::boxWarning, caption);
        return;
    }
    numberBox_->setText(QString::number(*number));
    dateBox_->setText(data::documentDate(today));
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
    const SalesSlipLayout* layout = currentLayout();
    if (!layout) {
        return;
    }
    if (numberBox_->text().isEmpty()) {
        platform::messageBox(QStringLiteral("没有订单编号，请先新建销货单"), platform::boxWarning,
                             caption);
        return;
    }
    const SaleFailure failure = postSalesSlip(readSlip(*layout), data::program().currentUser);
    if (failure != SaleFailure::none) {
        const SaleMessage message = saleFailureMessage(failure);
        platform::messageBox(message.text, message.flags, message.caption);
        return; // nothing is stored and the slip stays for another try
    }
    platform::messageBox(QStringLiteral("订单数据保存成功"), platform::boxQuestion,
                         QStringLiteral("Quarn自动化软件提醒"));
    printSlip(*layout);
    resetAfterSave();
    data::backupTables();
}

SalesSlip SalesSlipWindow::readSlip(const SalesSlipLayout& layout) const {
    SalesSlip slip;
    slip.numberText = numberBox_->text();
    slip.date = dateBox_->text();
    slip.customerName = platform::getComboText(*customerCombo_);
    slip.phone = phoneBox_->text();
    slip.address = addressBox_->text();
    slip.operatorName = operatorBox_->text();
    slip.discountText = discountBox_->text();
    slip.settlement = settlementCombo_->currentText();
    slip.paperLayout = layout.paperLayout;
    slip.total = platform::toNumber(grid_->gridGetCell(layout.totalRow(), amountColumn));
    const RowSlots& costs = data::program().rowCostPrices;
    for (int row = 1; row <= layout.storedRows; ++row) {
        QStringList cells;
        for (int column = 0; column < gridColumns; ++column) {
            cells << grid_->gridGetCell(row, column);
        }
        if (row <= layout.itemRows) {
            slip.itemRows.push_back(cells);
        }
        slip.storedItems << data::buildItemText(cells << rowSlot(costs, row));
    }
    return slip;
}

void SalesSlipWindow::printSlip(const SalesSlipLayout& layout) {
    SalesSlipPrintout printout;
    printout.title = settings().slipTitle;
    printout.customerName = platform::getComboText(*customerCombo_);
    printout.customerPhone = phoneBox_->text();
    printout.date = dateBox_->text();
    printout.number = numberBox_->text();
    for (int row = 1; row <= layout.itemRows; ++row) {
        QStringList cells;
        for (int column = 0; column < gridColumns; ++column) {
            cells << grid_->gridGetCell(row, column);
        }
        printout.itemRows.push_back(cells);
    }
    printout.totalText = grid_->gridGetCell(layout.totalRow(), amountColumn);
    printout.settlement = settlementCombo_->currentText();
    printout.operatorName = data::program().currentUser;
    printSalesSlip(layout, printout);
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
    const SalesSlipLayout* layout = currentLayout();
    if (!layout) {
        return;
    }
    const int total = layout->totalRow();
    const int last = layout->itemRows;
    platform::ItemGridControl& grid = *grid_;
    grid.gridSetRowCount(layout->gridRowCount());
    static const std::array<std::pair<int, int>, 6> widths{
        {{0, 100}, {1, 100}, {2, 100}, {3, 60}, {4, 60}, {6, 60}}};
    for (const auto& [column, pixels] : widths) {
        grid.gridSetColumnWidth(column, pixels);
    }
    grid.gridSetColumnWidth(5, 100);
    grid.gridMergeCells(total, 0, total, 6);
    grid.gridMergeCells(total, 7, total, 8);
    const data::Settings& s = settings();
    const QStringList headers{s.productNameCaption,   s.modelCaption,
                              s.specCaption,          s.unitCaption,
                              s.stockUnitCaption,     QStringLiteral("总数量"),
                              QStringLiteral("单价"), QStringLiteral("金额（元）"),
                              QStringLiteral("备注")};
    for (int column = 0; column < gridColumns; ++column) {
        grid.gridSetCell(0, column, headers.at(column));
    }
    grid.gridSetAlignment(0, 0, 0, 8, platform::alignCentre);
    grid.gridSetAlignment(1, 0, last, 4, platform::alignCentre);
    grid.gridSetAlignment(1, 5, last, 7, platform::alignRight);
    grid.gridSetCell(total, 0, QStringLiteral("合计金额（大写）"));
    for (int column = unitsColumn; column <= amountColumn; ++column) {
        grid.gridSetColumnKind(column, platform::columnKindNumber);
    }
    grid.gridSetColumnDecimals(5, s.salesQuantityDecimals);
    grid.gridSetColumnDecimals(priceColumn, s.salesPriceDecimals);
    grid.gridSetColumnDecimals(amountColumn, s.salesAmountDecimals);
    grid.gridSetColumnFormula(5, unitsColumn, piecesColumn, 1, last);
    grid.gridSetColumnFormula(amountColumn, 5, priceColumn, 1, last);
    // The total cell is the item sum less the discount, kept by refreshTotal in
    // place of a plain column sum; a grid laid out afresh starts from it too.
    refreshTotal();
}

void SalesSlipWindow::refreshTotal() {
    const SalesSlipLayout* layout = currentLayout();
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

// ---- Customer entry -----------------------------------------------------------

void SalesSlipWindow::suggestCustomers() {
    suggestionList_->show();
    suggestionList_->clear();
    const QString typed = platform::getComboText(*customerCombo_);
    if (!typed.isEmpty()) {
        platform::selectTable(data::alias::customers);
        const int count = platform::recordCount();
        for (int i = 1; i <= count; ++i) {
            platform::gotoRecord(i);
            const QString name = fieldText("姓名");
            if (name.startsWith(typed)) {
                suggestionList_->addItem(name);
            }
        }
    }
    suggestionList_->setVisible(suggestionList_->count() > 0);
}

void SalesSlipWindow::fillCustomerCombo() {
    // The typed text stays while the list is rebuilt.
    const QSignalBlocker blocker(customerCombo_);
    const QString typed = platform::getComboText(*customerCombo_);
    platform::comboClear(*customerCombo_);
    platform::selectTable(data::alias::customers);
    const int count = platform::recordCount();
    for (int i = 1; i <= count; ++i) {
        platform::gotoRecord(i);
        platform::comboAddItem(*customerCombo_, fieldText("姓名"));
    }
    platform::setComboText(*customerCombo_, typed);
}

void SalesSlipWindow::fillCustomerBoxes(int customerRecordNo, bool fillName) {
    platform::selectTable(data::alias::customers);
    platform::gotoRecord(customerRecordNo);
    // Boxes filled from a look-up do not start further look-ups of their own.
    const QSignalBlocker phoneBlocker(phoneBox_);
    const QSignalBlocker comboBlocker(customerCombo_);
    if (fillName) {
        platform::setComboText(*customerCombo_, fieldText("姓名"));
    } else {
        phoneBox_->setText(fieldText("联系电话"));
    }
    addressBox_->setText(fieldText("地址"));
}

void SalesSlipWindow::onSalesCustomerChosen(int index) {
    grid_->gridClear();
    layoutSalesGrid();
    const int found = findCustomerBy("姓名", platform::comboItemText(*customerCombo_, index));
    if (found == 0) {
        return;
    }
    fillCustomerBoxes(found, false);
    customerCombo_->setEnabled(false);
}

void SalesSlipWindow::onSuggestionChosen() {
    const QListWidgetItem* item = suggestionList_->currentItem();
    const QString name = item ? item->text() : QString();
    {
        const QSignalBlocker blocker(customerCombo_);
        platform::setComboText(*customerCombo_, name);
    }
    suggestionList_->hide();
    const int found = findCustomerBy("姓名", name);
    if (found == 0) {
        return;
    }
    fillCustomerBoxes(found, false);
    customerCombo_->setEnabled(false);
}

void SalesSlipWindow::onPhoneTyped() {
    if (platform::textLength(phoneBox_->text()) != phoneLength) {
        return;
    }
    const int found = findCustomerBy("联系电话", phoneBox_->text());
    if (found > 0) {
        fillCustomerBoxes(found, true);
    }
}

bool SalesSlipWindow::applyDiscount(int key) {
    const SalesSlipLayout* layout = currentLayout();
    if (key != platform::keyEnter || !layout) {
        return false;
    }
    refreshTotal();
    documents::refreshTotalWords(*grid_, layout->totalRow(), amountColumn);
    return false;
}

void SalesSlipWindow::restoreDeletedProducts() {
    platform::selectTable(data::alias::products);
    const int count = platform::recordCount();
    for (int i = 1; i <= count; ++i) {
        platform::gotoRecord(i);
        if (platform::isRecordDeleted()) {
            platform::undeleteRecord();
        }
    }
}

// ---- Item grid ----------------------------------------------------------------

void SalesSlipWindow::onSalesItemCellEntered() {
    const int column = grid_->gridCursorColumn();
    const int row = grid_->gridCursorRow();
    grid_->gridCommitEdit();
    const SalesSlipLayout* layout = currentLayout();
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
            [](platform::ItemGridControl& grid, int r) { documents::fillProductColourList(grid, r); },
            &documents::fillProductNameList, &documents::fillProductSpecList};
        // The name list of the total row stays empty; its 规格型号 list is still built.
        if (itemRow || column == 2) {
            fillers[static_cast<size_t>(column)](*grid_, row);
        }
        return;
    }
    if (column == unitsColumn && data::findProductByKey(data::rowItemKey(*grid_, row)) > 0) {
        grid_->gridSetCell(
            row, unitsColumn,
            platform::toText(platform::toNumber(platform::readField(QStringLiteral("单件数量")))));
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
        {2, &SalesSlipWindow::onProductChosen},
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
    if (data::findProductByKey(data::rowItemKey(*grid_, row)) == 0) {
        return;
    }
    const double units = platform::toNumber(platform::readField(QStringLiteral("单件数量")));
    const QString salePrice = fieldText("销售价格");
    const QString costPrice = fieldText("成本价格");
    documents::showStockHint(*hintLabel_);
    const bool warnsLow = settings().paperLayout == data::paperThirds || settings().warnBelowStock;
    if (warnsLow) {
        documents::warnLowStock(settings().lowStockThreshold);
    }
    grid_->gridSetCell(row, unitsColumn, platform::toText(units));
    if (settings().priceMode == data::priceFixed) {
        grid_->gridSetCell(row, priceColumn, salePrice);
    }
    setRowSlot(data::program().rowCostPrices, row, costPrice);
    setRowSlot(data::program().rowFixedPrices, row, salePrice);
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
    toolbar_->toolbarEnableButton(buttonSave);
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
        platform::gotoRecord(recordNo);
        const double stock = platform::toNumber(platform::readField(QStringLiteral("数量")));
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
    const QString key = earlierSaleKey(grid_->gridGetCell(row, 0), grid_->gridGetCell(row, 1),
                                       grid_->gridGetCell(row, 2));
    const std::optional<QString> customer =
        platform::isChecked(*customerPriceBox_)
            ? std::optional<QString>(platform::getComboText(*customerCombo_))
            : std::nullopt;
    if (const std::optional<QString> price = findEarlierSalePrice(key, customer)) {
        grid_->gridSetCell(row, priceColumn, *price);
    }
}

} // namespace sales
