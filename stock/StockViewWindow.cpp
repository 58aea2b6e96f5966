#include "stock/StockViewWindow.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/StockRecords.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Password.h"
#include "platform/ResultGrid.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"
#include "stock/StockActions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

const QString passwordPrompt = QStringLiteral("请输入密码");
const QString passwordCaption = QStringLiteral("Quarn系统");

const data::StockProfile& stockProfile() {
    return data::currentProfile().stock;
}

QString headerOf(const data::StockViewColumn& column) {
    return column.caption ? data::program().currentSettings.*column.caption : column.header;
}

// The kind's word in column 0, the record's cells from column 1, its record number
// in the layout's record-number column (over a cell that would reach that far).
platform::ListColumns<data::StockListRow> stockColumns(const data::StockViewLayout& layout) {
    using Listed = const data::StockListRow&;
    platform::ListColumns<data::StockListRow> columns;
    const QString kindWord = layout.kindWord;
    columns.cells.push_back([kindWord](Listed) -> QVariant { return kindWord; });
    for (int column = 1; column < int(layout.columns.size()); ++column) {
        if (column == layout.recordNoColumn) {
            columns.cells.push_back(
                [](Listed listed) -> QVariant { return QString::number(listed.recordNo); });
            continue;
        }
        const int cell = column - 1;
        columns.cells.push_back([cell](Listed listed) -> QVariant {
            return cell < listed.cells.size() ? QVariant(listed.cells.at(cell)) : QVariant();
        });
    }
    return columns;
}

} // namespace

StockViewWindow::StockViewWindow(QWidget* parent) : platform::DocumentWindow(parent) {
    setWindowTitle(QStringLiteral("查看库房"));
    buildControls();
    connectHandlers();
}

void StockViewWindow::buildControls() {
    auto* group = new QGroupBox(QStringLiteral("模糊查询"), this);
    group->setObjectName(QStringLiteral("分组框2"));
    kindCombo_ = new QComboBox(group);
    kindCombo_->setObjectName(QStringLiteral("分类组合框"));
    kindCombo_->addItems(
        {stockProfile().productView.kindWord, stockProfile().materialView.kindWord});
    kindCombo_->setCurrentIndex(-1);
    searchBox_ = platform::makeNamedEdit(group, QStringLiteral("内容编辑框"));
    queryButton_ =
        platform::makeNamedButton(group, QStringLiteral("查询按钮"), QStringLiteral("查询"));
    grid_ = new platform::ResultGridControl(this);
    grid_->setObjectName(QStringLiteral("订单高级表格"));

    auto* controls = new QHBoxLayout(group);
    controls->addWidget(
        platform::makeNamedLabel(group, QStringLiteral("标签1"), QStringLiteral("选择库房：")));
    controls->addWidget(kindCombo_);
    controls->addWidget(searchBox_, 1);
    controls->addWidget(queryButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(grid_, 1);
    resize(860, 560);
}

void StockViewWindow::connectHandlers() {
    connect(kindCombo_, &QComboBox::activated, this, [this] { onStockKindChosen(); });
    platform::onKeyPressed(*searchBox_, [this](int key) { return onStockSearchKeyPressed(key); });
    connect(queryButton_, &QPushButton::clicked, this, [this] { listStock(); });
    connect(grid_, &platform::ItemGridControl::cellDoubleClicked, this,
            [this](int row, int) { openStockEdit(row); });
}

void StockViewWindow::onWindowCreated() {
    onStockViewCreated();
}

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

void StockViewWindow::layoutStockGrid(const data::StockViewLayout& layout) {
    grid_->gridClear();
    grid_->gridSetColumnCount(int(layout.columns.size()));
    grid_->gridSetRowCount(stockProfile().stockViewRows);
    for (int column = 0; column < int(layout.columns.size()); ++column) {
        const data::StockViewColumn& columnLayout = layout.columns[size_t(column)];
        grid_->gridSetColumnWidth(column, columnLayout.width);
        grid_->gridSetCell(0, column, headerOf(columnLayout));
    }
}

const data::StockViewLayout* StockViewWindow::chosenLayout() const {
    return kindCombo_->currentIndex() < 0 ? nullptr
                                          : data::stockViewLayoutOfKind(kindCombo_->currentText());
}

void StockViewWindow::onStockKindChosen() {
    if (const data::StockViewLayout* layout = chosenLayout()) {
        const platform::ResultGridControl::NewList list(*grid_);
        layoutStockGrid(*layout);
    }
}

bool StockViewWindow::onStockSearchKeyPressed(int keyCode) {
    if (keyCode != platform::keyEnter) {
        return false;
    }
    listStock();
    return true;
}

void StockViewWindow::listStock() {
    const data::StockViewLayout* layout = chosenLayout();
    if (!layout) {
        return;
    }
    const platform::ResultGridControl::NewList list(*grid_);
    layoutStockGrid(*layout);
    std::vector<data::StockListRow> rows = data::listStockRecords(*layout, searchBox_->text());
    // The grid keeps its 24 rows and grows by one row per record past them.
    grid_->gridSetRowCount(std::max(grid_->gridRowCount(), int(rows.size()) + 1));
    grid_->gridShowRows(1, platform::listedRows(std::move(rows), stockColumns(*layout)));
}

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

bool StockViewWindow::passwordAccepted() const {
    const std::optional<QString> typed = platform::inputPassword(passwordPrompt, passwordCaption);
    return typed && platform::checkPassword(*typed, data::program().loginPassword);
}

void StockViewWindow::openStockEdit(int row) {
    const data::StockViewLayout* layout = chosenLayout();
    if (!layout || row < 1) {
        return;
    }
    bool isNumber = false;
    const int recordNo = grid_->gridGetCell(row, layout->recordNoColumn).toInt(&isNumber);
    if (!isNumber || !passwordAccepted()) {
        return;
    }
    // The list may be older than the table: open only the record still listed.
    if (data::stockRecordKey(*layout, recordNo) != rowKey(*layout, row)) {
        return;
    }
    data::Program& state = data::program();
    state.stockEditTable = layout->alias;
    state.stockEditRecordNo = recordNo;
    platform::openRegisteredWindow(stockEditAction, this);
    listStock();
}

} // namespace stock
