#include "edition14/StatisticsWindow.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "edition14/StatisticsReports.h"
#include "platform/FilterComboBox.h"
#include "platform/ResultGrid.h"

namespace edition14 {

StatisticsWindow::StatisticsWindow(QWidget* parent) : statistics::StatisticsWindow(parent) {
    useEdition14ReportBuilders(builders_);
}

bool StatisticsWindow::reportsOffered() const {
    const int role = data::currentProfile().statistics.reportRole;
    return role == 0 || data::program().currentRole == role;
}

void StatisticsWindow::fillReportKinds() {
    if (reportsOffered()) {
        statistics::StatisticsWindow::fillReportKinds();
        return;
    }
    filterCombo_->setEnabled(false);
}

void StatisticsWindow::runStatistics() {
    if (reportsOffered()) {
        statistics::StatisticsWindow::runStatistics();
        return;
    }
    const platform::ResultGridControl::NewList list(*grid_);
    grid_->gridClear();
}

void StatisticsWindow::drillDownStock(int row, int column) {
    if (reportsOffered())
        statistics::StatisticsWindow::drillDownStock(row, column);
}

} // namespace edition14
