/*
 * Copies the shown grid rows into a print template, adding a styled row for each, and sends the
 * result to the printer.
 */
#include "accounts/DebtorPrint.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "documents/DocumentPrint.h"
#include "platform/ItemGridControl.h"
#include "platform/Report.h"

namespace accounts {

namespace {

constexpr int printedColumns = 4;
constexpr int firstRowOffset = 2; // grid row i is print row i + 2

} // namespace

void printDebtorList(const platform::ItemGridControl& grid, int rowCount) {
    platform::PrintDataSource source;
    documents::loadDocumentTemplate(source,
                                    data::currentProfile().accounts.debtorList.templateFile);
    source.printSourceSetCell(1, 1, data::program().companyName);
    for (int row = 1; row <= rowCount; ++row) {
        const int printRow = row + firstRowOffset;
        source.printSourceInsertRow(printRow);
        source.printSourceStyleRange(printRow, 4, 1, 1, 6);
        source.printSourceFormatRange(printRow, 1, 1, 4, 30);
        for (int column = 0; column < printedColumns; ++column) {
            source.printSourceSetCell(printRow, column + 1, grid.gridGetCell(row, column));
        }
    }
    // Each insertion pushes the template's own data row down by one. With 5 grid rows, print rows
    // 3 to 7 are filled and that row stands at 5 + 2 + 1 = 8, so it can be dropped only after the
    // loop.
    source.printSourceDeleteRow(rowCount + firstRowOffset + 1);
    platform::printReport(source);
}

} // namespace accounts
