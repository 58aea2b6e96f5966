#pragma once
// Edition 1.2's statistics window: 1.4's window on 1.2's report layouts, whose
// finished-goods movements show neither colour nor record number.

#include "edition14/StatisticsWindow.h"

namespace edition12 {

// Puts 1.2's builders over 1.4's in builders (its finished-goods movements).
void useEdition12ReportBuilders(statistics::ReportBuilders& builders);

class StatisticsWindow : public edition14::StatisticsWindow {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);
};

} // namespace edition12
