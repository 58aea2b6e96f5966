#include "sales/OrderQueryWindow.h"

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
        grid.gridSetColumnKind(column, column == layout.numberColumn ? platform::columnKindNumber
                                                                     : platform::columnKindText);
        grid.gridSetCell(0, column, layout.headers.at(column));
    }
    grid.gridSetColumnDecimals(layout.numberColumn, resultDecimals);
}

QStringList statementCaptions() {
    const data::Settings& settings = data::program().currentSettings;
    return {settings.productNameCaption, settings.modelCaption, settings.specCaption,
            settings.stockUnitCaption};
}

} // namespace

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

void OrderQueryWindow::connectHandlers() {
    customerCombo_->onAboutToDropDown([this] { fillCustomerCombo(); });
    platform::onUserClick(*statementBox_, [this] { onStatementToggled(); });
    connect(queryButton_, &QPushButton::clicked, this, [this] { runOrderQuery(); });
    connect(statementButton_, &QPushButton::clicked, this, [this] { printStatement(); });
    connect(grid_, &platform::ItemGridControl::cellDoubleClicked, this,
            [this](int row, int) { openOrderDetail(row); });
    platform::onKeyPressed(*grid_, [this](int keyCode) { return deleteQueryRow(keyCode); });
}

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
    const OrderQueryFilter filter{
        platform::getDateValue(*firstDayBox_).date(), platform::getDateValue(*lastDayBox_).date(),
        platform::isChecked(*skipVoidedBox_), isStatementMode(), customerFilter()};
    const std::vector<FoundOrder> orders = selectOrders(filter);
    std::vector<platform::ResultRow> rows;
    rows.reserve(orders.size());
    for (const FoundOrder& found : orders) {
        if (!filter.statementMode) {
            addOrderQueryRow(rows, found);
            continue;
        }
        for (const QString& item : statementItems(found.order)) {
            addStatementRow(rows, item, found);
        }
    }
    platform::fillResultRows(*grid_, rows, sumColumn());
    orderQueryRowCount_ = static_cast<int>(rows.size()) + 1;
}

void OrderQueryWindow::addOrderQueryRow(std::vector<platform::ResultRow>& rows,
                                        const FoundOrder& found) {
    const data::OrderRecord& order = found.order;
    rows.push_back(
        {{data::orderNumberText(order.number), order.date, order.customerName, order.phone,
          order.total, order.vatInvoice, order.settlement, QString::number(found.recordNo)},
         order.isVoided()});
}

void OrderQueryWindow::addStatementRow(std::vector<platform::ResultRow>& rows,
                                       const QString& itemText, const FoundOrder& found) {
    const QStringList cells = data::itemCells(itemText);
    rows.push_back(
        {{data::orderNumberText(found.order.number), found.order.date, cells[0], cells[1], cells[2],
          cells[4], cells[5], cells[6], cells[7], cells[8], QString::number(found.recordNo)},
         found.order.isVoided()});
}

bool OrderQueryWindow::deleteQueryRow(int keyCode) {
    if (keyCode != platform::keyF10) {
        return false;
    }
    if (platform::removeResultRow(*grid_, grid_->gridCursorRow(), orderQueryRowCount_,
                                  sumColumn())) {
        --orderQueryRowCount_;
    }
    return true;
}

void OrderQueryWindow::openOrderDetail(int row) {
    if (row < 1) {
        return; // the header
    }
    const QString recordNoText = grid_->gridGetCell(row, recordNoColumn());
    bool isNumber = false;
    const double orderNumber = grid_->gridGetCell(row, 0).toDouble(&isNumber);
    if (recordNoText.isEmpty() || !isNumber) {
        return; // the "合计" row or an empty row
    }
    const int recordNo = data::locateOrder(recordNoText.toInt(), orderNumber);
    if (recordNo == 0) {
        return;
    }
    data::program().orderDetailRecordNo = recordNo;
    platform::openRegisteredWindow(orderDetailAction, this);
}

void OrderQueryWindow::printStatement() {
    const QString customer = customerText();
    if (customer.isEmpty()) {
        platform::messageBox(QStringLiteral("请选择要对帐的客户名称！！"), platform::boxQuestion,
                             QStringLiteral("错误"));
        return;
    }
    printSource_ = platform::PrintDataSource();
    documents::loadDocumentTemplate(printSource_, statementTemplate);
    fillStatementPrint(printSource_, *grid_, orderQueryRowCount_,
                       data::program().companyName + customer + QStringLiteral("对帐单"),
                       statementCaptions());
    platform::printReport(printSource_);
}

} // namespace sales
