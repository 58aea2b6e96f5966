/*
 * Turns the chosen report kind into a filled grid: the kind's text finds a layout, the layout sets
 * the filter combo and the grid's columns, and a query of kind, days and filter text goes to
 * builders_, whose rows fill the grid. Choosing, running and drilling down each clear the grid
 * before laying it out, and rows go in only after the layout. The role check is made where the
 * kinds are listed and again before a report is built, so no build rests on the list alone.
 */
#include "statistics/StatisticsWindow.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "platform/Controls.h"
#include "platform/FilterComboBox.h"
#include "platform/ResultGrid.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "statistics/ReportGrid.h"
#include "statistics/StatisticsReports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace statistics {

namespace {

// True when the logged-in user's role may see the reports: the profile names one
// role, or none for every role.
bool reportsOffered() {
    // Role 0 in the profile stands for no restriction. With reportRole 2, only a user whose
    // currentRole is 2 passes.
    const int role = data::currentProfile().statistics.reportRole;
    return role == 0 || data::program().currentRole == role;
}

} // namespace

// grid_ is made first because buildControls sizes and places it, and connectHandlers needs every
// control to exist. The kinds are filled later, from onWindowCreated: fillReportKinds is virtual,
// and a call from this constructor would not reach a subclass's override.
StatisticsWindow::StatisticsWindow(QWidget* parent)
    : platform::DocumentWindow(parent), grid_(new platform::ResultGridControl(this)) {
    setWindowTitle(QStringLiteral("系统统计窗口"));
    buildControls();
    connectHandlers();
}

void StatisticsWindow::buildControls() {
    auto* group = new QGroupBox(this);
    kindCombo_ = new QComboBox(group);
    kindCombo_->setObjectName(QStringLiteral("搜索条件组合框"));
    filterCombo_ = new platform::FilterComboBox(group);
    filterCombo_->setObjectName(QStringLiteral("客户组合框"));
    filterLabel_ =
        platform::makeNamedLabel(group, QStringLiteral("标签1"), QStringLiteral("客户名称："));
    firstDayBox_ = platform::makeNamedDateBox(group, QStringLiteral("启日期框"));
    lastDayBox_ = platform::makeNamedDateBox(group, QStringLiteral("止日期框"));
    queryButton_ = platform::makeNamedButton(group, QStringLiteral("开始查询按钮"),
                                             QStringLiteral("开始查询"));
    printButton_ =
        platform::makeNamedButton(group, QStringLiteral("打印按钮"), QStringLiteral("打印"));
    grid_->setObjectName(QStringLiteral("高级表格1"));
    const data::StatisticsProfile& profile = data::currentProfile().statistics;
    grid_->gridSetRowCount(profile.startRows);
    grid_->gridSetColumnCount(profile.startColumns);

    auto* controls = new QGridLayout(group);
    controls->addWidget(
        platform::makeNamedLabel(group, QStringLiteral("标签5"), QStringLiteral("搜索名称：")), 0,
        0);
    controls->addWidget(kindCombo_, 0, 1);
    controls->addWidget(filterLabel_, 0, 2);
    controls->addWidget(filterCombo_, 0, 3);
    controls->addWidget(queryButton_, 0, 4);
    controls->addWidget(
        platform::makeNamedLabel(group, QStringLiteral("标签2"), QStringLiteral("日期（启）：")), 1,
        0);
    controls->addWidget(firstDayBox_, 1, 1);
    controls->addWidget(
        platform::makeNamedLabel(group, QStringLiteral("标签3"), QStringLiteral("日期（止）：")), 1,
        2);
    controls->addWidget(lastDayBox_, 1, 3);
    controls->addWidget(printButton_, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    // Only the grid has a stretch factor, so extra window height goes to the rows and not to the
    // controls.
    layout->addWidget(grid_, 1);
    resize(980, 600);
}

void StatisticsWindow::connectHandlers() {
    // activated is sent only for a choice by the user, so the setCurrentIndex in fillReportKinds
    // does not start a layout.
    connect(kindCombo_, &QComboBox::activated, this, [this] { onReportKindChosen(); });
    connect(queryButton_, &QPushButton::clicked, this, [this] { runStatistics(); });
    connect(printButton_, &QPushButton::clicked, this, [this] { printStatistics(); });
    connect(grid_, &platform::ItemGridControl::cellDoubleClicked, this,
            [this](int row, int column) {
                // Asked at each double-click: the connection exists in every edition, and the
                // profile decides whether it does anything.
                if (data::currentProfile().statistics.drillsDownStock)
                    drillDownStock(row, column);
            });
}

void StatisticsWindow::onWindowCreated() {
    fillReportKinds();
}

void StatisticsWindow::fillReportKinds() {
    // Done before the role check, so the combo is off for a user without reports too.
    filterCombo_->setEnabled(false);
    if (!reportsOffered())
        return;
    for (const QString& kind : data::currentProfile().statistics.offeredKinds)
        platform::comboAddItem(*kindCombo_, kind);
    // A combo box selects the first item added to an empty list; without this the first kind would
    // look chosen before the user picked one.
    kindCombo_->setCurrentIndex(-1);
}

QString StatisticsWindow::selectedKindText() const {
    const int selected = platform::getCurrentIndex(*kindCombo_);
    return selected < 0 ? QString() : platform::comboItemText(*kindCombo_, selected);
}

void StatisticsWindow::fillFilterList(const data::ReportLayout& layout) {
    const data::ReportFilterList& filter = layout.filter;
    // Such a kind leaves the combo's names, label and enabled state as the previous kind set them;
    // runStatistics then passes an empty filter text, whatever the box holds.
    if (!filter.touched)
        return;
    filterCombo_->setEnabled(true);
    if (!filter.labelCaption.isEmpty())
        platform::setText(*filterLabel_, filter.labelCaption);
    // The box starts empty: a report filters only by a name the user gives.
    filterCombo_->replaceNames(reportFilterItems(filter));
}

void StatisticsWindow::onReportKindChosen() {
    const platform::ResultGridControl::NewList list(*grid_);
    grid_->gridClear();
    const data::ReportLayout* layout = data::findReportLayout(selectedKindText());
    if (layout == nullptr)
        return;
    fillFilterList(*layout);
    layoutReportGrid(*grid_, *layout);
}

void StatisticsWindow::runStatistics() {
    const platform::ResultGridControl::NewList list(*grid_);
    grid_->gridClear();
    if (!reportsOffered())
        return;
    const data::ReportLayout* layout = data::findReportLayout(selectedKindText());
    if (layout == nullptr)
        return;
    if (layout->kind == data::ReportKind::grossProfit)
        filterCombo_->setEnabled(true);
    // Needed again although choosing the kind laid the grid out: it has just been cleared, and a
    // drill-down may have left it with the stock layout.
    layoutReportGrid(*grid_, *layout);
    const ReportQuery query{
        .kind = layout->kind,
        .firstDay = platform::getDateValue(*firstDayBox_).date(),
        .lastDay = platform::getDateValue(*lastDayBox_).date(),
        .filterText = layout->filter.touched
                          ? filterCombo_->filterText(platform::FilterComboBox::Rule::boxText)
                          : QString()};
    fillReportGrid(*grid_, *layout, builders_.build(query));
}

void StatisticsWindow::drillDownStock(int row, int column) {
    if (column != 0 || !reportsOffered())
        return;
    // Must be read before gridClear, which would take the text away.
    const QString colour = grid_->gridGetCell(row, 0);
    const platform::ResultGridControl::NewList list(*grid_);
    grid_->gridClear();
    const data::ReportLayout& layout = data::reportLayout(data::ReportKind::productStock);
    layoutReportGrid(*grid_, layout);
    // Days and filter text keep their empty defaults, so the colour alone narrows the products.
    fillReportGrid(*grid_, layout,
                   builders_.build({.kind = data::ReportKind::productStock, .colour = colour}));
}

void StatisticsWindow::printStatistics() {
    grid_->setPrintTitle(data::program().companyName + selectedKindText());
    grid_->gridPrint();
}

} // namespace statistics
