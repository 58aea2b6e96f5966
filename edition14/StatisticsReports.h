#pragma once
// The report rows edition 1.4 builds its own way: finished goods and raw materials
// by their 1.x fields, sales amounts and order lines with voided orders listed,
// raw-material movements without colour or record number, and the order and
// purchase lines by the cells their captions name. The movement and contract
// kinds are 2.2's.

#include "statistics/StatisticsReports.h"

namespace edition14 {

// Puts edition 1.4's builders in place of 2.2's for the kinds it builds its own way.
void useEdition14ReportBuilders(statistics::ReportBuilders& builders);

} // namespace edition14
