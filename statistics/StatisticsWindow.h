#pragma once
// The statistics window (系统统计窗口): read-only reports over the stock, order,
// movement and purchase tables. The user picks a report kind, may narrow it by a day
// range and a filter text, runs it into the grid, prints the grid, or double-clicks
// a 产品颜色 in column 0 to see the finished-goods stock of that colour.

#include "platform/WindowSeam.h"
#include "statistics/StatisticsReports.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace data {
struct ReportLayout;
}

namespace platform {
class FilterComboBox;
class ResultGridControl;
} // namespace platform

namespace statistics {

class StatisticsWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

    // Kind chosen in 搜索条件组合框: the grid cleared and laid out for the kind, the
    // filter combo and its label set as the kind wants them.
    void onReportKindChosen();
    // 开始查询: the kind's rows from row 1, its totals under them; no kind chosen,
    // or a user outside the profile's report role, leaves the grid empty. The filter
    // text narrows only a kind that fills the filter combo.
    virtual void runStatistics();
    // 打印: the grid as shown, titled with the company name and the kind.
    void printStatistics();

protected:
    void onWindowCreated() override;
    // The window's created handler: filter combo off, the kinds listed (for a user of
    // the profile's report role only), none chosen.
    virtual void fillReportKinds();
    // Double-click on cell (row, column), in an edition that drills down: column 0
    // shows the finished-goods stock of the 产品颜色 the cell holds, to a user of the
    // report role; other columns do nothing.
    virtual void drillDownStock(int row, int column);
    // The selected kind's item text; empty when none is selected.
    QString selectedKindText() const;

    // The row builder of each kind; an edition replaces the kinds it builds its own way.
    ReportBuilders builders_;
    QComboBox* kindCombo_ = nullptr;
    platform::FilterComboBox* filterCombo_ = nullptr;
    QLabel* filterLabel_ = nullptr;
    QDateEdit* firstDayBox_ = nullptr;
    QDateEdit* lastDayBox_ = nullptr;
    QPushButton* queryButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    platform::ResultGridControl* grid_ = nullptr;

private:
    void buildControls();
    void connectHandlers();
    void fillFilterList(const data::ReportLayout& layout);
};

} // namespace statistics
