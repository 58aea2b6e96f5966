#include "sales/StatementPrint.h"

#include "platform/ItemGridControl.h"
#include "platform/Report.h"

namespace sales {

namespace {

constexpr int printedColumns = 10; // grid columns 0 … 9; the record number is not printed
constexpr int firstRowOffset = 2;  // grid row i is print row i + 2

// The template's look of a statement row: figures right, texts left.
void formatStatementRow(platform::PrintDataSource& source, int printRow) {
    source.printSourceStyleRange(printRow, 6, 1, 4, 6);
    source.printSourceFormatRange(printRow, 1, 1, 5, 30);
}

} // namespace

void fillStatementPrint(platform::PrintDataSource& source, const platform::ItemGridControl& grid,
                        int rowCount, const QString& title, const QStringList& captions) {
    source.printSourceSetCell(1, 1, title);
    for (int i = 0; i < captions.size(); ++i) {
        source.printSourceSetCell(2, 3 + i, captions.at(i));
    }
    for (int row = 1; row <= rowCount; ++row) {
        const int printRow = row + firstRowOffset;
        source.printSourceInsertRow(printRow);
        formatStatementRow(source, printRow);
        for (int column = 0; column < printedColumns; ++column) {
            source.printSourceSetCell(printRow, column + 1, grid.gridGetCell(row, column));
        }
    }
    if (rowCount > 0) { // before any query there is no total row to caption
        source.printSourceSetCell(rowCount + firstRowOffset, 1, QStringLiteral("合计："));
    }
    source.printSourceDeleteRow(rowCount + firstRowOffset + 1);
}

} // namespace sales
