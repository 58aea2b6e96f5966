#pragma once
// Edition 1.4's statistics window (系统统计窗口): 2.2's window on the 1.4 report
// layouts, with 1.4's own row builders.

#include "statistics/StatisticsWindow.h"

namespace edition14 {

class StatisticsWindow : public statistics::StatisticsWindow {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);
};

} // namespace edition14
