/*
 * Copies the rows of a statement grid into a loaded print template, which grows by one inserted
 * row per grid row. Title and captions are written first, then each row is inserted, formatted and
 * filled, and the template's own data row goes last. The map decides which grid columns meet in
 * one print column and where the rows start.
 */
#include "sales/StatementPrint.h"

#include "data/PrintCellMap.h"
#include "platform/ItemGridControl.h"
#include "platform/Report.h"

#include <QStringList>

namespace sales {

namespace {

// The template's look of a statement row: figures right, texts left.
void formatStatementRow(platform::PrintDataSource& source, int printRow,
                        const data::StatementPrintMap& map) {
    const data::PrintColumnRange& figures = map.styledFigures;
    const data::PrintColumnRange& texts = map.formattedTexts;
    source.printSourceStyleRange(printRow, figures.column, 1, figures.columns, figures.value);
    source.printSourceFormatRange(printRow, texts.column, 1, texts.columns, texts.value);
}

// The grid cells of one print column, joined by "*".
QString printedCell(const platform::ItemGridControl& grid, int row,
                    const std::vector<int>& gridColumns) {
    // Grid columns holding 20 and 30 print as "20*30"; a single column prints without a star.
    QStringList cells;
    for (const int column : gridColumns) {
        cells << grid.gridGetCell(row, column);
    }
    return cells.join(QLatin1Char('*'));
}

} // namespace

void fillStatementPrint(platform::PrintDataSource& source, const platform::ItemGridControl& grid,
                        int rowCount, const QString& title, const data::StatementPrintMap& map,
                        const data::Settings& settings) {
    source.printSourceSetCell(1, 1, title);
    for (int i = 0; i < static_cast<int>(map.captions.size()); ++i) {
        source.printSourceSetCell(2, map.captionColumn + i, settings.*map.captions.at(i));
    }
    for (int row = 1; row <= rowCount; ++row) {
        // With an offset of 2, grid rows 1 to 3 land on print rows 3 to 5.
        const int printRow = row + map.firstRowOffset;
        source.printSourceInsertRow(printRow);
        formatStatementRow(source, printRow, map);
        for (int column = 0; column < static_cast<int>(map.columns.size()); ++column) {
            source.printSourceSetCell(printRow, column + 1,
                                      printedCell(grid, row, map.columns.at(column)));
        }
    }
    if (rowCount > 0) { // before any query there is no total row to caption
        source.printSourceSetCell(rowCount + map.firstRowOffset, 1, QStringLiteral("合计："));
    }
    // Each insertion pushed the template's data row down by one: after three rows with an offset
    // of 2 it stands at 6.
    source.printSourceDeleteRow(rowCount + map.firstRowOffset + 1);
}

} // namespace sales
