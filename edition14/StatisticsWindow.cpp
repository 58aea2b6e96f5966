/*
 * Lets the base window set itself up, then replaces builders in its builders_.
 */
#include "edition14/StatisticsWindow.h"

#include "edition14/StatisticsReports.h"

namespace edition14 {

StatisticsWindow::StatisticsWindow(QWidget* parent) : statistics::StatisticsWindow(parent) {
    useEdition14ReportBuilders(builders_);
}

} // namespace edition14
