/*
 * Lists stock records of the chosen kind and opens the edit for an activated row. A query runs
 * from the button or the key handler through listStock() to showListing(), which remembers layout,
 * search text and rows together. openStockEdit() works from that remembered state, so a row number
 * keeps its meaning until the next listing.
 */
#include "edition14/StockViewWindow.h"

#include "data/EditionProfile.h"
#include "platform/ListViewControl.h"
#include "platform/Windows.h"
#include "stock/StockEditHandOver.h"
#include "stock/StockKindChoice.h"
#include "stock/StockListedRows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace edition14 {

StockViewWindow::StockViewWindow(QWidget* parent) : platform::DocumentWindow(parent) {
    setWindowTitle(QStringLiteral("查看库房"));
    buildControls();
    connectHandlers();
}

void StockViewWindow::buildControls() {
    const stock::StockSearchControls search = stock::makeStockSearchControls(this);
    kindCombo_ = search.kindCombo;
    searchBox_ = search.searchBox;
    queryButton_ = search.queryButton;
    list_ = new platform::ListViewControl(this);
    list_->setObjectName(QStringLiteral("库存超级列表框"));
    stock::layOutStockView(*this, search, *list_);
}

void StockViewWindow::connectHandlers() {
    platform::onKeyPressed(*searchBox_, [this](int key) { return onStockSearchKeyPressed(key); });
    connect(queryButton_, &QPushButton::clicked, this, [this] { listStock(); });
    connect(list_, &platform::ListViewControl::rowActivated, this,
            [this](int row) { openStockEdit(row); });
}

void StockViewWindow::onWindowCreated() {
    // Only the headers are set here; listed_ stays null until the first query, and openStockEdit()
    // checks for that.
    const data::StockViewLayout& products = data::currentProfile().stock.productView;
    kindCombo_->setCurrentText(products.kindWord);
    showColumns(products);
}

bool StockViewWindow::onStockSearchKeyPressed(int keyCode) {
    return stock::listOnEnter(keyCode, [this] { listStock(); });
}

void StockViewWindow::listStock() {
    if (const data::StockViewLayout* layout = stock::chosenStockLayout(*kindCombo_)) {
        showListing(*layout, searchBox_->text());
    }
}

void StockViewWindow::showColumns(const data::StockViewLayout& layout) {
    std::vector<platform::ListViewControl::Column> columns;
    for (const data::StockViewColumn& column : layout.columns) {
        columns.push_back({stock::stockColumnHeader(column), column.width});
    }
    list_->listViewSetColumns(columns);
}

void StockViewWindow::showListing(const data::StockViewLayout& layout, const QString& searchText) {
    showColumns(layout);
    // Only the address is kept, so the layout has to outlive the listing.
    listedLayout_ = &layout;
    listedSearch_ = searchText;
    listed_ =
        std::make_shared<const data::StockListing>(data::listStockRecords(layout, searchText));
    // The list view asks for a row's cells only when it draws them.
    list_->listViewShowRows(stock::stockListedRows(listed_, layout));
}

void StockViewWindow::openStockEdit(int row) {
    // Covers an activation before the first query as well as a row out of range: with 5 rows, 0 to
    // 4 pass.
    if (!listedLayout_ || !listed_ || row < 0 || row >= listed_->rowCount()) {
        return;
    }
    // The kind comes from the listing, not from the combo, which may have been changed since
    // without a new query.
    const data::StockViewLayout& layout = *listedLayout_;
    if (stock::openStockEditBehindPassword(layout, listed_->recordNo(row),
                                           data::listedStockKey(layout, *listed_, row), this)) {
        // Repeats the search the list was built with, even if the search box now holds other text.
        showListing(layout, listedSearch_);
    }
}

} // namespace edition14
