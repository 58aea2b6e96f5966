#pragma once
// Edition 1.4's statistics window (系统统计窗口): 2.2's window on the 1.4 report
// layouts, with 1.4's own row builders, whose kinds are offered to and run for
// the profile's report role only.

#include "statistics/StatisticsWindow.h"

namespace edition14 {

class StatisticsWindow : public statistics::StatisticsWindow {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

    // 开始查询, for a user of the report role; for any other user the grid is only
    // cleared, whatever the kind list holds.
    void runStatistics() override;

protected:
    // The filter combo off; the kinds listed only for a user of the report role.
    void fillReportKinds() override;
    // The drill-down lists stock, so it too is for the report role only.
    void drillDownStock(int row, int column) override;

private:
    // True when the logged-in user's role may see the reports.
    bool reportsOffered() const;
};

} // namespace edition14
