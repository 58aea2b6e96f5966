#include "edition14/OrderQueryWindow.h"

#include "data/Program.h"
#include "documents/DocumentPrint.h"
#include "edition14/StatementMarks.h"
#include "platform/Dialogs.h"
#include "platform/Message.h"

namespace edition14 {

namespace {

constexpr int firstRowOffset = 2;           // grid row i is print row i + 2
constexpr int statementRecordNoColumn = 10; // 编码 of a statement row

// Print column (from 1) ← grid columns joined by "*": the colour and size share one.
const std::vector<std::vector<int>> printColumns{{0}, {1}, {2}, {3, 4}, {5}, {6}, {7}, {8}};

} // namespace

void OrderQueryWindow::printStatement() {
    if (customerText().isEmpty()) {
        sales::OrderQueryWindow::printStatement(); // refuses without a customer
        return;
    }
    printSource_ = platform::PrintDataSource();
    const bool loaded = documents::loadDocumentTemplate(printSource_, QStringLiteral("对账单.grd"));
    fillStatement();
    if (!platform::printReport(printSource_) || !loaded) {
        return;
    }
    if (!markStatementOrders(listedOrders())) {
        platform::messageBox(QStringLiteral("核对时出错，请重新核对"), platform::boxPlain,
                             QString());
    }
}

void OrderQueryWindow::fillStatement() {
    printSource_.printSourceSetCell(
        1, 1, data::program().companyName + customerText() + QStringLiteral("对帐单"));
    for (int row = 1; row <= orderQueryRowCount_; ++row) {
        const int printRow = row + firstRowOffset;
        printSource_.printSourceInsertRow(printRow);
        printSource_.printSourceStyleRange(printRow, 6, 1, 3, 6);
        printSource_.printSourceFormatRange(printRow, 1, 1, 4, 30);
        for (int column = 0; column < static_cast<int>(printColumns.size()); ++column) {
            QStringList cells;
            for (const int gridColumn : printColumns.at(column)) {
                cells << grid_->gridGetCell(row, gridColumn);
            }
            printSource_.printSourceSetCell(printRow, column + 1, cells.join(QLatin1Char('*')));
        }
    }
    printSource_.printSourceSetCell(orderQueryRowCount_ + firstRowOffset, 1,
                                    QStringLiteral("合计："));
    printSource_.printSourceDeleteRow(orderQueryRowCount_ + firstRowOffset + 1);
}

std::vector<int> OrderQueryWindow::listedOrders() const {
    std::vector<int> orders;
    for (int row = 1; row <= orderQueryRowCount_; ++row) {
        bool isNumber = false;
        const int recordNo = grid_->gridGetCell(row, statementRecordNoColumn).toInt(&isNumber);
        if (isNumber && recordNo > 0) {
            orders.push_back(recordNo);
        }
    }
    return orders;
}

} // namespace edition14
