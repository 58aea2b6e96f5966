/*
 * Collects a range of days and an optional customer, lists the matching returns in a grid and
 * opens the one that is double-clicked. A click on the query button rebuilds the grid from
 * nothing: clear, lay out, read the filter, fill. The lookup of a double-clicked row goes by the
 * return number shown in column 0, so that column has to stay convertible back to a number. The
 * chosen record reaches the detail window through shared program state, not through a parameter.
 */
#include "returns/ReturnQueryWindow.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "documents/CustomerCombo.h"
#include "platform/Controls.h"
#include "platform/FilterComboBox.h"
#include "platform/ResultGrid.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"
#include "returns/ReturnActions.h"
#include "returns/ReturnQuery.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace returns {

namespace {

// Has to agree with the header list in layoutReturnQueryGrid and the getter list in returnColumns,
// which both hold six entries in the same order.
constexpr int queryColumns = 6;
// Counted from 0, so this is the fifth entry of both lists, the total.
constexpr int totalColumn = 4;
constexpr int totalDecimals = 2;

const data::ReturnProfile& profile() {
    return data::currentProfile().returns;
}

// The number is written with format 'f' and no decimals because the default format of
// QString::number turns large values into exponents: 1234567 would become "1.23457e+06" instead of
// "1234567", and openReturnDetail could not find the return again. The total stays a number, as
// its column is a number column. Voided returns are listed too, told apart by the grey.
platform::ListColumns<data::ReturnListing> returnColumns() {
    using Listing = const data::ReturnListing&;
    return {{[](Listing r) -> QVariant { return QString::number(r.number, 'f', 0); },
             [](Listing r) -> QVariant { return r.date; },
             [](Listing r) -> QVariant { return r.customerName; },
             [](Listing r) -> QVariant { return r.phone; },
             [](Listing r) -> QVariant { return r.total; },
             [](Listing r) -> QVariant { return r.treatment; }},
            [](Listing r) { return platform::greyWhen(r.voided); }};
}

} // namespace

ReturnQueryWindow::ReturnQueryWindow(QWidget* parent) : platform::DocumentWindow(parent) {
    setWindowTitle(profile().queryWindowTitle);
    resize(760, 480);
    buildControls();
    connect(queryButton_, &QPushButton::clicked, this, &ReturnQueryWindow::runReturnQuery);
    // The names are filled in each time the list is about to open, so the constructor does not
    // need them.
    customerCombo_->onAboutToDropDown([this] { fillCustomerCombo(); });
    connect(grid_, &platform::ItemGridControl::cellDoubleClicked, this,
            &ReturnQueryWindow::openReturnDetail);
}

void ReturnQueryWindow::buildControls() {
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("分组框1"));
    firstDayBox_ = platform::makeNamedDateBox(group, QStringLiteral("启日期框"));
    lastDayBox_ = platform::makeNamedDateBox(group, QStringLiteral("止日期框"));
    customerCombo_ = new platform::FilterComboBox(group);
    customerCombo_->setObjectName(QStringLiteral("客户名称组合框"));
    queryButton_ = platform::makeNamedButton(group, QStringLiteral("开始查询按钮"),
                                             QStringLiteral("开始查询"));

    auto* head = new QGridLayout(group);
    // The day range starts at column 0; the customer label, its box and the button follow from
    // column 4.
    platform::addDayRangeRow(*head, 0, firstDayBox_, lastDayBox_);
    head->addWidget(new QLabel(QStringLiteral("客户名称："), group), 0, 4);
    head->addWidget(customerCombo_, 0, 5);
    head->addWidget(queryButton_, 0, 6);

    grid_ = new platform::ResultGridControl(this);
    grid_->setObjectName(QStringLiteral("高级表格1"));
    grid_->gridSetColumnCount(queryColumns);
    grid_->gridSetRowCount(platform::resultGridStartRows);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(grid_);
}

void ReturnQueryWindow::onWindowCreated() {
    const platform::ResultGridControl::NewList list(*grid_);
    layoutReturnQueryGrid();
}

void ReturnQueryWindow::layoutReturnQueryGrid() {
    grid_->gridSetColumnKind(totalColumn, platform::columnKindNumber);
    grid_->gridSetColumnDecimals(totalColumn, totalDecimals);
    const QStringList headers{QStringLiteral("退单编号"), QStringLiteral("订货日期"),
                              QStringLiteral("客户姓名"), QStringLiteral("联系电话"),
                              QStringLiteral("合计价格"), QStringLiteral("退货处理")};
    // The headers are ordinary cells of row 0, so they have to be written again after every
    // gridClear.
    for (int column = 0; column < queryColumns; ++column) {
        grid_->gridSetCell(0, column, headers.at(column));
    }
}

void ReturnQueryWindow::runReturnQuery() {
    // Lives until the function returns and so spans the clearing, the layout and the filling.
    const platform::ResultGridControl::NewList list(*grid_);
    grid_->gridClear();
    grid_->gridSetRowCount(platform::resultGridStartRows);
    layoutReturnQueryGrid();
    ReturnQueryFilter filter;
    // Only the date part is kept, because the filter compares whole days.
    filter.firstDay = platform::getDateValue(*firstDayBox_).date();
    filter.lastDay = platform::getDateValue(*lastDayBox_).date();
    filter.customerName = customerCombo_->filterText(platform::FilterComboBox::Rule::pickedItem);
    platform::fillResultRows(*grid_, selectReturns(filter), returnColumns(), totalColumn);
}

void ReturnQueryWindow::fillCustomerCombo() {
    documents::fillCustomerNames(*customerCombo_);
}

void ReturnQueryWindow::openReturnDetail() {
    const int row = grid_->gridCursorRow();
    const int recordNo = data::findReturnByNumber(platform::toNumber(grid_->gridGetCell(row, 0)));
    // Record number 0 means that no return was found for the cell's number; the record handed over
    // earlier then stays as it was.
    if (recordNo == 0) {
        return;
    }
    // Set before the window is opened, since this is the only way the record number is passed on.
    data::program().returnDetailRecordNo = recordNo;
    platform::openRegisteredWindow(returnDetailAction, this);
}

} // namespace returns
