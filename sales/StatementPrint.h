#pragma once
// The printed customer statement (对账单.grd), filled from the statement rows of the
// order query's grid.

#include <QString>
#include <QStringList>

namespace platform {
class ItemGridControl;
class PrintDataSource;
} // namespace platform

namespace sales {

// Fills a loaded statement template: the title in (1, 1), the four captions in
// (2, 3) … (2, 6), grid rows 1 … rowCount (the last one the "合计" row) as print rows
// 3 … rowCount + 2 with columns 0 … 9, "合计：" over the total caption, and the
// template's own data row removed.
void fillStatementPrint(platform::PrintDataSource& source, const platform::ItemGridControl& grid,
                        int rowCount, const QString& title, const QStringList& captions);

} // namespace sales
