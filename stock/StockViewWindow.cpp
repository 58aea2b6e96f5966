/*
 * Lists the stock of the chosen kind in a grid and opens the stock edit from a double-clicked row.
 * Choosing a kind lays out an empty grid; the button, Enter and the return from the edit all run
 * the same query. The record number and key of a row are read back from its cells, so the grid
 * must still be laid out for the kind the combo shows.
 */
#include "stock/StockViewWindow.h"

#include "data/EditionProfile.h"
#include "data/StockRecords.h"
#include "platform/ResultGrid.h"
#include "platform/Windows.h"
#include "stock/StockEditHandOver.h"
#include "stock/StockKindChoice.h"
#include "stock/StockListedRows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

namespace {

const data::StockProfile& stockProfile() {
    return data::currentProfile().stock;
}

} // namespace

StockViewWindow::StockViewWindow(QWidget* parent) : platform::DocumentWindow(parent) {
    setWindowTitle(QStringLiteral("查看库房"));
    buildControls();
    connectHandlers();
}

void StockViewWindow::buildControls() {
    const StockSearchControls search = makeStockSearchControls(this);
    kindCombo_ = search.kindCombo;
    searchBox_ = search.searchBox;
    queryButton_ = search.queryButton;
    grid_ = new platform::ResultGridControl(this);
    grid_->setObjectName(QStringLiteral("订单高级表格"));
    layOutStockView(*this, search, *grid_);
}

void StockViewWindow::connectHandlers() {
    // activated comes from the user's choice, not from setCurrentIndex in code. It also comes when
    // the same kind is chosen again, which empties the grid.
    connect(kindCombo_, &QComboBox::activated, this, [this] { onStockKindChosen(); });
    platform::onKeyPressed(*searchBox_, [this](int key) { return onStockSearchKeyPressed(key); });
    connect(queryButton_, &QPushButton::clicked, this, [this] { listStock(); });
    connect(grid_, &platform::ItemGridControl::cellDoubleClicked, this,
            [this](int row, int) { openStockEdit(row); });
}

void StockViewWindow::onWindowCreated() {
    onStockViewCreated();
}

// No kind is chosen yet, so the product columns serve as the first view; a query still needs a
// choice in the combo. The NewList object is held to the end of the scope, around the whole
// rebuild.
void StockViewWindow::onStockViewCreated() {
    const platform::ResultGridControl::NewList list(*grid_);
    layoutProductStockGrid();
}

void StockViewWindow::layoutProductStockGrid() {
    layoutStockGrid(stockProfile().productView);
}

void StockViewWindow::layoutMaterialStockGrid() {
    layoutStockGrid(stockProfile().materialView);
}

// Row 0 carries the headers. Setting the row count back to the edition's number drops the rows
// that a longer list added before.
void StockViewWindow::layoutStockGrid(const data::StockViewLayout& layout) {
    grid_->gridClear();
    grid_->gridSetColumnCount(int(layout.columns.size()));
    grid_->gridSetRowCount(stockProfile().stockViewRows);
    for (int column = 0; column < int(layout.columns.size()); ++column) {
        const data::StockViewColumn& columnLayout = layout.columns[size_t(column)];
        grid_->gridSetColumnWidth(column, columnLayout.width);
        grid_->gridSetCell(0, column, stockColumnHeader(columnLayout));
    }
}

const data::StockViewLayout* StockViewWindow::chosenLayout() const {
    return chosenStockLayout(*kindCombo_);
}

void StockViewWindow::onStockKindChosen() {
    if (const data::StockViewLayout* layout = chosenLayout()) {
        const platform::ResultGridControl::NewList list(*grid_);
        layoutStockGrid(*layout);
    }
}

bool StockViewWindow::onStockSearchKeyPressed(int keyCode) {
    return listOnEnter(keyCode, [this] { listStock(); });
}

void StockViewWindow::listStock() {
    const data::StockViewLayout* layout = chosenLayout();
    if (!layout) {
        return;
    }
    const platform::ResultGridControl::NewList list(*grid_);
    layoutStockGrid(*layout);
    auto listing = std::make_shared<const data::StockListing>(
        data::listStockRecords(*layout, searchBox_->text()));
    // The grid keeps its 24 rows and grows by one row per record past them.
    grid_->gridSetRowCount(std::max(grid_->gridRowCount(), listing->rowCount() + 1));
    // Moves the listing away, so its row count has to be read before this line.
    grid_->gridShowRows(1, stockListedRows(std::move(listing), *layout));
}

// Joins the cells in the order of keyFields, not of the columns, with nothing between them. The
// result must equal what data::stockRecordKey gives for the same record, or the stock edit will
// not open. With key fields A and B holding "x" and "y" the key is "xy", even if B's column stands
// to the left of A's.
QString StockViewWindow::rowKey(const data::StockViewLayout& layout, int row) const {
    QString key;
    for (const QString& field : layout.keyFields) {
        for (int column = 0; column < int(layout.columns.size()); ++column) {
            if (layout.columns[size_t(column)].field == field) {
                key += grid_->gridGetCell(row, column);
            }
        }
    }
    return key;
}

void StockViewWindow::openStockEdit(int row) {
    const data::StockViewLayout* layout = chosenLayout();
    if (!layout || row < 1) {
        return;
    }
    // An empty row has no number in its record-number cell, so toInt clears isNumber and the
    // password is not asked.
    bool isNumber = false;
    const int recordNo = grid_->gridGetCell(row, layout->recordNoColumn).toInt(&isNumber);
    if (isNumber && openStockEditBehindPassword(*layout, recordNo, rowKey(*layout, row), this)) {
        // Runs whenever the edit was opened, whether or not anything was changed, and uses the
        // search text as it stands now.
        listStock();
    }
}

} // namespace stock
