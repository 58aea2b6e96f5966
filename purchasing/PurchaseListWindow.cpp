/*
 * Lists stored purchases for a range of days and a supplier, and opens the detail of the one
 * double-clicked. A query empties the grid, writes the headers again and fills rows from 1 on with
 * the summaries from data::listPurchases. The grid is also the link to the detail: the record
 * number and purchase number are read back from its cells, and the record found is handed over
 * through data::program().
 */
#include "purchasing/PurchaseListWindow.h"

#include "data/Program.h"
#include "data/PurchaseRecord.h"
#include "data/SupplierRecord.h"
#include "platform/Controls.h"
#include "platform/FilterComboBox.h"
#include "platform/ResultGrid.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"
#include "purchasing/PurchaseActions.h"
#include "purchasing/SupplierCombo.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace purchasing {

namespace {

constexpr int listedRows = 15; // the rows a fresh list has below its header
// Index of the last header and last getter below; it has to move with them, because
// openPurchaseDetail reads the record number from this column.
constexpr int recordNoColumn = 7;

// Its size also sets the grid's column count, so a new column needs a header here and a getter in
// purchaseColumns at the same position.
const QStringList& listHeaders() {
    static const QStringList headers{QStringLiteral("采购单编号"), QStringLiteral("供应商名称"),
                                     QStringLiteral("订货日期"),   QStringLiteral("到货日期"),
                                     QStringLiteral("合计金额"),   QStringLiteral("经手人"),
                                     QStringLiteral("状态"),       QStringLiteral("编码")};
    return headers;
}

// Getters in header order. Columns 0 and 7, the purchase number and record number, are read back
// on a double click.
platform::ListColumns<data::PurchaseSummary> purchaseColumns() {
    using Summary = const data::PurchaseSummary&;
    return {{[](Summary p) -> QVariant { return p.number; },
             [](Summary p) -> QVariant { return p.supplierName; },
             [](Summary p) -> QVariant { return p.date; },
             [](Summary p) -> QVariant { return p.arrivalDate; },
             [](Summary p) -> QVariant { return p.total; },
             [](Summary p) -> QVariant { return p.operatorName; },
             [](Summary p) -> QVariant { return p.state; },
             [](Summary p) -> QVariant { return QString::number(p.recordNo); }}};
}

} // namespace

PurchaseListWindow::PurchaseListWindow(QWidget* parent) : platform::DocumentWindow(parent) {
    setWindowTitle(QStringLiteral("采购管理窗口"));
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("分组框1"));
    firstDayBox_ = platform::makeNamedDateBox(group, QStringLiteral("启日期框"));
    lastDayBox_ = platform::makeNamedDateBox(group, QStringLiteral("止日期框"));
    supplierCombo_ = new platform::FilterComboBox(group);
    supplierCombo_->setObjectName(QStringLiteral("类别条件组合框"));
    queryButton_ = new QPushButton(QStringLiteral("开始查询"), group);
    queryButton_->setObjectName(QStringLiteral("开始查询按钮"));
    // In a dialog, an auto-default button can be pressed by Enter from another field; this keeps a
    // query to a deliberate press.
    queryButton_->setAutoDefault(false);
    grid_ = new platform::ResultGridControl(this);
    grid_->setObjectName(QStringLiteral("高级表格1"));
    grid_->gridSetColumnCount(static_cast<int>(listHeaders().size()));
    // One row more than the listed ones, for the header in row 0.
    grid_->gridSetRowCount(listedRows + 1);

    auto* controls = new QGridLayout(group);
    platform::addDayRangeRow(*controls, 0, firstDayBox_, lastDayBox_);
    controls->addWidget(new QLabel(QStringLiteral("供应商名称："), group), 1, 0);
    controls->addWidget(supplierCombo_, 1, 1, 1, 2);
    controls->addWidget(queryButton_, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(grid_, 1);
    resize(860, 520);

    supplierCombo_->onAboutToDropDown([this] { fillSupplierCombo(); });
    connect(queryButton_, &QPushButton::clicked, this, [this] { runPurchaseQuery(); });
    // Any column of the row opens the purchase; the column is ignored.
    connect(grid_, &platform::ItemGridControl::cellDoubleClicked, this,
            [this](int row, int) { openPurchaseDetail(row); });
}

void PurchaseListWindow::onWindowCreated() {
    const platform::ResultGridControl::NewList list(*grid_);
    layoutPurchaseListGrid();
}

void PurchaseListWindow::layoutPurchaseListGrid() {
    for (int column = 0; column < listHeaders().size(); ++column) {
        grid_->gridSetCell(0, column, listHeaders().at(column));
    }
}

void PurchaseListWindow::fillSupplierCombo() {
    fillSupplierNames(*supplierCombo_);
}

// Rebuilds the list from scratch, so no row of an earlier query remains.
void PurchaseListWindow::runPurchaseQuery() {
    // Named, so it lives until the function returns and spans the clearing, resizing and filling;
    // a temporary would end on this line.
    const platform::ResultGridControl::NewList list(*grid_);
    grid_->gridClear();
    grid_->gridSetRowCount(listedRows + 1);
    layoutPurchaseListGrid();
    // The stored day compared, not a date-time made per purchase.
    const data::DayRange days(platform::getDateValue(*firstDayBox_).date(),
                              platform::getDateValue(*lastDayBox_).date());
    const QString supplier = supplierCombo_->filterText(platform::FilterComboBox::Rule::pickedItem);
    std::vector<data::PurchaseSummary> kept = data::listPurchases({days, supplier});
    // Short results keep the fresh size: 3 purchases give max(15, 3) + 1 = 16 rows, 40 give 41.
    // The size is taken here because kept is moved from on the next line.
    grid_->gridSetRowCount(std::max(listedRows, static_cast<int>(kept.size())) + 1);
    grid_->gridShowRows(1, platform::listedRows(std::move(kept), purchaseColumns()));
}

// Finds the stored purchase behind a row before opening it, instead of trusting that the list is
// still current.
void PurchaseListWindow::openPurchaseDetail(int row) {
    const int recordNo =
        static_cast<int>(platform::toNumber(grid_->gridGetCell(row, recordNoColumn)));
    // The search gets both the record number and the purchase number, and what it returns is
    // opened, even if that differs from the record number listed.
    const int found =
        data::findPurchaseFrom(recordNo, platform::toNumber(grid_->gridGetCell(row, 0)));
    // Zero means no such purchase, as for a row that holds none, and nothing opens.
    if (found == 0) {
        return;
    }
    // Set before the window opens, because the detail window loads the purchase this number names.
    data::program().purchaseDetailRecordNo = found;
    platform::openRegisteredWindow(purchaseDetailAction, this);
}

} // namespace purchasing
