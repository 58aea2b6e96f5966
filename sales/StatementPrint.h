#pragma once
// The printed customer statement (对账单.grd), filled from the statement rows of the
// order query's grid.

#include <QString>

namespace data {
struct Settings;
struct StatementPrintMap;
} // namespace data

namespace platform {
class ItemGridControl;
class PrintDataSource;
} // namespace platform

namespace sales {

// Fills a loaded statement template by the edition's map: the title in (1, 1), the
// captions of the settings the map names, grid rows 1 … rowCount (the last one the
// "合计" row) as inserted print rows with the map's columns, "合计：" over the total
// row's first cell, and the template's own data row removed.
void fillStatementPrint(platform::PrintDataSource& source, const platform::ItemGridControl& grid,
                        int rowCount, const QString& title, const data::StatementPrintMap& map,
                        const data::Settings& settings);

} // namespace sales
