/*
 * Runs a day-range query over the stored orders and shows the result in one grid that has two
 * column layouts, one row per order or one row per order item. The statement check box decides the
 * layout, the filter and the column indexes used later, so grid and box have to change together. A
 * query clears and lays out the grid, fills it, and remembers the row of the total line. Row
 * removal and printing then work on that remembered count, while a double-click goes from the
 * row's record number back to the stored order.
 */
#include "sales/OrderQueryWindow.h"

#include "data/EditionProfile.h"
#include "data/OrderRecord.h"
#include "data/Program.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "documents/CustomerCombo.h"
#include "documents/DocumentPrint.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/FilterComboBox.h"
#include "platform/ItemGridControl.h"
#include "platform/ResultGrid.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"
#include "sales/SalesActions.h"
#include "sales/StatementPrint.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales {

namespace {

// Column indexes count from 0, and both must be kept in step with the headers and with the cell
// functions that fill the same layout.
struct ResultGridLayout {
    QStringList headers;
    int columnWidth;
    int numberColumn; // summed under the rows, 2 decimals
    int recordNoColumn;
};

constexpr int resultDecimals = 2;
const QString statementTemplate = QStringLiteral("对账单.grd");

ResultGridLayout orderLayout() {
    return {{QStringLiteral("订单编号"), QStringLiteral("订货日期"), QStringLiteral("客户姓名"),
             QStringLiteral("联系电话"), QStringLiteral("合计价格"), QStringLiteral("增值票"),
             QStringLiteral("结算情况"), QStringLiteral("编码")},
            111,
            4,
            7};
}

// Four captions come from the current settings, so they are read again at each call. Columns 2 to
// 9 hold the item's cells, which puts the total price at 8 and the record number at 10.
ResultGridLayout statementLayout() {
    const data::Settings& settings = data::program().currentSettings;
    return {{QStringLiteral("订单编号"), QStringLiteral("订单日期"), settings.productNameCaption,
             settings.modelCaption, settings.specCaption, settings.stockUnitCaption,
             QStringLiteral("总数"), QStringLiteral("单价（元）"), QStringLiteral("总价（元）"),
             QStringLiteral("备注"), QStringLiteral("编码")},
            90,
            8,
            10};
}

void applyLayout(platform::ItemGridControl& grid, const ResultGridLayout& layout) {
    const int columns = static_cast<int>(layout.headers.size());
    grid.gridSetColumnCount(columns);
    for (int column = 0; column < columns; ++column) {
        grid.gridSetColumnWidth(column, layout.columnWidth);
        // The summed column alone is of the number kind; the others, order number and record
        // number included, are text.
        grid.gridSetColumnKind(column, column == layout.numberColumn ? platform::columnKindNumber
                                                                     : platform::columnKindText);
        grid.gridSetCell(0, column, layout.headers.at(column));
    }
    grid.gridSetColumnDecimals(layout.numberColumn, resultDecimals);
}

// One item of a statement: its order and the stored item text.
struct StatementLine {
    // Repeated on each item line of an order, so a double-click on any of them leads back to that
    // order.
    int recordNo = 0;
    double number = 0;
    QString date;
    QString item;
    bool voided = false;
};

QString recordNoText(int recordNo) {
    return QString::number(recordNo);
}

// The functions stand in the order of the headers in orderLayout(): the total is the fifth, column
// 4, and the record number the eighth, column 7. Moving one means changing the headers and both
// indexes there.
platform::ListColumns<data::OrderSummary> orderColumns() {
    using Order = const data::OrderSummary&;
    return {{[](Order o) -> QVariant { return data::orderNumberText(o.number); },
             [](Order o) -> QVariant { return o.date; },
             [](Order o) -> QVariant { return o.customerName; },
             [](Order o) -> QVariant { return o.phone; },
             [](Order o) -> QVariant { return o.total; },
             [](Order o) -> QVariant { return o.vatInvoice; },
             [](Order o) -> QVariant { return o.settlement; },
             [](Order o) -> QVariant { return recordNoText(o.recordNo); }},
            [](Order o) { return platform::greyWhen(o.voided); }};
}

// Cells of the item text 0 … 2 and 4 … 8 (the stock unit count, cell 3, is not shown).
platform::ListColumns<StatementLine> statementColumns() {
    using Line = const StatementLine&;
    platform::ListColumns<StatementLine> columns{
        {[](Line l) -> QVariant { return data::orderNumberText(l.number); },
         [](Line l) -> QVariant { return l.date; }},
        [](Line l) { return platform::greyWhen(l.voided); }};
    // With two order cells in front, these eight land in columns 2 to 9. Leaving out cell 3 shifts
    // the later ones: cell 7 comes to column 8, the summed one, and cell 8 to column 9.
    for (const int cell : {0, 1, 2, 4, 5, 6, 7, 8}) {
        columns.cells.push_back(
            [cell](Line l) -> QVariant { return data::itemCell(l.item, cell).toString(); });
    }
    columns.cells.push_back([](Line l) -> QVariant { return recordNoText(l.recordNo); });
    return columns;
}

} // namespace

// The grid exists before the body runs because buildControls() names it and puts it in the layout;
// the handlers come last since they attach to the widgets made there.
OrderQueryWindow::OrderQueryWindow(QWidget* parent)
    : platform::DocumentWindow(parent), grid_(new platform::ResultGridControl(this)) {
    setWindowTitle(QStringLiteral("订单查询"));
    buildControls();
    connectHandlers();
}

void OrderQueryWindow::buildControls() {
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("分组框1"));
    firstDayBox_ = platform::makeNamedDateBox(group, QStringLiteral("启日期框"));
    lastDayBox_ = platform::makeNamedDateBox(group, QStringLiteral("止日期框"));
    skipVoidedBox_ = new QCheckBox(QStringLiteral("作废单"), group);
    skipVoidedBox_->setObjectName(QStringLiteral("作废单选择框"));
    statementBox_ = new QCheckBox(QStringLiteral("对账单"), group);
    statementBox_->setObjectName(QStringLiteral("对账单选择框"));
    customerCombo_ = new platform::FilterComboBox(group);
    customerCombo_->setObjectName(QStringLiteral("客户名称组合框"));
    queryButton_ = new QPushButton(QStringLiteral("开始查询"), group);
    queryButton_->setObjectName(QStringLiteral("开始查询按钮"));
    statementButton_ = new QPushButton(QStringLiteral("打印对账单"), group);
    statementButton_->setObjectName(QStringLiteral("对账单按钮"));
    grid_->setObjectName(QStringLiteral("高级表格1"));

    auto* controls = new QGridLayout(group);
    platform::addDayRangeRow(*controls, 0, firstDayBox_, lastDayBox_);
    controls->addWidget(skipVoidedBox_, 0, 4);
    controls->addWidget(statementBox_, 0, 5);
    controls->addWidget(new QLabel(QStringLiteral("客户名称："), group), 1, 0);
    controls->addWidget(customerCombo_, 1, 1, 1, 3);
    controls->addWidget(queryButton_, 1, 4);
    controls->addWidget(statementButton_, 1, 5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(grid_, 1);
    resize(920, 560);
}

// The handlers call member functions when the event arrives, so overrides of the virtual ones,
// such as fillCustomerCombo() and printStatement(), take effect for a derived window.
void OrderQueryWindow::connectHandlers() {
    customerCombo_->onAboutToDropDown([this] { fillCustomerCombo(); });
    platform::onUserClick(*statementBox_, [this] { onStatementToggled(); });
    connect(queryButton_, &QPushButton::clicked, this, [this] { runOrderQuery(); });
    connect(statementButton_, &QPushButton::clicked, this, [this] { printStatement(); });
    connect(grid_, &platform::ItemGridControl::cellDoubleClicked, this,
            [this](int row, int) { openOrderDetail(row); });
    platform::onKeyPressed(*grid_, [this](int keyCode) { return deleteQueryRow(keyCode); });
}

// Starts in the order layout with printing disabled, which matches a statement box that is not
// ticked.
void OrderQueryWindow::onWindowCreated() {
    const platform::ResultGridControl::NewList list(*grid_);
    grid_->gridSetRowCount(platform::resultGridStartRows);
    layoutOrderQueryGrid();
    statementButton_->setEnabled(false);
    // The range comes first: Tab walks the boxes, not the grid.
    firstDayBox_->setFocus();
}

void OrderQueryWindow::layoutOrderQueryGrid() {
    applyLayout(*grid_, orderLayout());
}

void OrderQueryWindow::layoutStatementGrid() {
    applyLayout(*grid_, statementLayout());
}

bool OrderQueryWindow::isStatementMode() const {
    return platform::isChecked(*statementBox_);
}

// Read from the check box, not from the grid. It fits the columns shown because a click on the box
// lays the grid out again at once; other code that changes the box has to do the same.
int OrderQueryWindow::sumColumn() const {
    return isStatementMode() ? statementLayout().numberColumn : orderLayout().numberColumn;
}

int OrderQueryWindow::recordNoColumn() const {
    return isStatementMode() ? statementLayout().recordNoColumn : orderLayout().recordNoColumn;
}

QString OrderQueryWindow::customerText() const {
    return platform::getComboText(*customerCombo_);
}

QString OrderQueryWindow::customerFilter() const {
    return customerCombo_->filterText(isStatementMode()
                                          ? platform::FilterComboBox::Rule::boxText
                                          : platform::FilterComboBox::Rule::pickedItem);
}

// Clears the grid and lays it out for the ticked mode; the print button needs the
// statement mode and a customer.
void OrderQueryWindow::layoutForMode() {
    // The button is set here when the mode is clicked or a query runs, not while the customer is
    // being edited. That is why printStatementSheet() tests the customer again.
    statementButton_->setEnabled(isStatementMode() && !customerText().isEmpty());
    grid_->gridClear();
    if (isStatementMode()) {
        layoutStatementGrid();
    } else {
        layoutOrderQueryGrid();
    }
}

void OrderQueryWindow::onStatementToggled() {
    const platform::ResultGridControl::NewList list(*grid_);
    layoutForMode();
}

void OrderQueryWindow::fillCustomerCombo() {
    documents::fillCustomerNames(*customerCombo_);
}

void OrderQueryWindow::runOrderQuery() {
    const platform::ResultGridControl::NewList list(*grid_);
    grid_->gridSetRowCount(platform::resultGridStartRows);
    layoutForMode();
    // Filled by position, so the order must follow the fields of OrderQueryFilter: first day, last
    // day, skip voided, statement mode, customer.
    const OrderQueryFilter filter{
        platform::getDateValue(*firstDayBox_).date(), platform::getDateValue(*lastDayBox_).date(),
        platform::isChecked(*skipVoidedBox_), isStatementMode(), customerFilter()};
    const int totalRow = filter.statementMode ? fillStatement(filter) : fillOrders(filter);
    // The fill gives the row of the total line: three orders in rows 1 to 3 give 4. An empty
    // result gives 0, which is raised to 1 so that the count still covers one row.
    orderQueryRowCount_ = std::max(totalRow, 1);
}

int OrderQueryWindow::fillOrders(const OrderQueryFilter& filter) {
    return platform::fillResultRows(*grid_, selectOrderSummaries(filter), orderColumns(),
                                    sumColumn());
}

// Needs the orders with their items, hence selectOrders() and not the summaries. An order with
// three goods items adds three lines with the same number, date and record number; an order
// without any adds none.
int OrderQueryWindow::fillStatement(const OrderQueryFilter& filter) {
    std::vector<StatementLine> lines;
    for (const FoundOrder& found : selectOrders(filter)) {
        for (const QString& item : statementItems(found.order))
            lines.push_back({found.recordNo, found.order.number, found.order.date, item,
                             found.order.isVoided()});
    }
    return platform::fillResultRows(*grid_, std::move(lines), statementColumns(), sumColumn());
}

bool OrderQueryWindow::deleteQueryRow(int keyCode) {
    // Other keys are reported as unused. F10 counts as used even when the cursor is on a row that
    // cannot be removed.
    if (keyCode != platform::keyF10) {
        return false;
    }
    if (platform::removeResultRow(*grid_, grid_->gridCursorRow(), orderQueryRowCount_,
                                  sumColumn())) {
        // Lowered after a successful removal only, so the count stays on the total row: with three
        // data rows it goes from 4 to 3 as that row moves up.
        --orderQueryRowCount_;
    }
    return true;
}

void OrderQueryWindow::openOrderDetail(int row) {
    if (row < 1) {
        return; // the header
    }
    // The record number sits in a different column in each mode, 7 for orders and 10 for statement
    // lines, while the order number is in column 0 in both.
    const QString recordNoText = grid_->gridGetCell(row, recordNoColumn());
    bool isNumber = false;
    const double orderNumber = grid_->gridGetCell(row, 0).toDouble(&isNumber);
    if (recordNoText.isEmpty() || !isNumber) {
        return; // the "合计" row or an empty row
    }
    // Looks the order up by record number and order number together, as the grid holds a copy from
    // the time of the query. A result of 0 means no such order, and no window is opened.
    const int recordNo = data::locateOrder(recordNoText.toInt(), orderNumber);
    if (recordNo == 0) {
        return;
    }
    // Must be set before the window is opened, because the order detail takes the order to show
    // from here.
    data::program().orderDetailRecordNo = recordNo;
    platform::openRegisteredWindow(orderDetailAction, this);
}

void OrderQueryWindow::printStatement() {
    printStatementSheet();
}

bool OrderQueryWindow::printStatementSheet() {
    const QString customer = customerText();
    if (customer.isEmpty()) {
        platform::messageBox(QStringLiteral("请选择要对帐的客户名称！！"), platform::boxQuestion,
                             QStringLiteral("错误"));
        return false;
    }
    // A fresh source for each print keeps the values of an earlier statement out of this one.
    printSource_ = platform::PrintDataSource();
    const bool loaded = documents::loadDocumentTemplate(printSource_, statementTemplate);
    // The sheet is filled from the grid and not from a new query, so rows removed with F10 are
    // missing from the print too. The title joins company name, customer and 对帐单 without
    // separators.
    fillStatementPrint(printSource_, *grid_, orderQueryRowCount_,
                       data::program().companyName + customer + QStringLiteral("对帐单"),
                       data::currentProfile().printMaps.statement, data::program().currentSettings);
    const bool accepted = platform::printReport(printSource_);
    return loaded && accepted;
}

} // namespace sales
