#include "edition14/MaterialStockWindow.h"

#include "data/NamedProductKey.h"
#include "data/ProductRecord.h"
#include "data/Program.h"
#include "documents/ItemGridHelpers.h"
#include "documents/ProductLists.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/Windows.h"
#include "postings/EntryChecks.h"
#include "postings/MaterialStockLeg.h"

#include <QLabel>
#include <QLineEdit>

namespace edition14 {

namespace {

const QString caption = QStringLiteral("Quarn自动化系统");

// "第2、5行的原料/产品在库中不存在，请检查"
QString unknownRowsText(const std::vector<int>& rows) {
    QStringList numbers;
    for (const int row : rows) {
        numbers << QString::number(row);
    }
    return QStringLiteral("第%1行的原料/产品在库中不存在，请检查")
        .arg(numbers.join(QStringLiteral("、")));
}

void emptyRow(platform::ItemGridControl& grid, int row) {
    for (int column = 0; column < grid.gridColumnCount(); ++column) {
        grid.gridSetCell(row, column, QString());
    }
}

} // namespace

void MaterialStockWindow::onOtherCellEntered() {
    const data::OtherMoveKind* kind = chosenOtherKind();
    if (kind && kind->goods == data::StockGoods::products) {
        enterProductCell();
    } else {
        stock::MaterialStockWindow::onOtherCellEntered();
    }
}

void MaterialStockWindow::enterProductCell() {
    platform::ItemGridControl& grid = *other_.grid;
    const int column = grid.gridCursorColumn();
    const int row = grid.gridCursorRow();
    grid.gridCommitEdit();
    if (column == 0 || column == 1) {
        grid.gridSetColumnKind(column, platform::columnKindList);
    }
    if (column == 0) {
        documents::fillAllProductNameList(grid, column);
    } else if (column == 1) {
        documents::fillProductSpecByNameList(grid, column, grid.gridGetCell(row, 0),
                                             documents::ListRule::none);
    } else if (column == stock::materialGridColumns().unit) {
        const int recordNo = data::findProductByNameAndSpec(
            data::namedProductKey(grid.gridGetCell(row, 0), grid.gridGetCell(row, 1)));
        if (const std::optional<data::ProductRecord> product =
                recordNo == 0 ? std::nullopt : data::readProduct(recordNo)) {
            grid.gridSetCell(row, column, product->unit);
            platform::setText(*other_.hint,
                              documents::stockHintText(product->stock, product->unit));
        }
    }
}

void MaterialStockWindow::issueMaterial() {
    bookFirstMatches(issue_,
                     {data::StockGoods::materials,
                      {postings::issueMaterialOut.direction, postings::issueMaterialOut.reason},
                      false});
}

void MaterialStockWindow::bookOtherStockMove() {
    if (const data::OtherMoveKind* kind = chosenOtherKind()) {
        bookFirstMatches(other_, {kind->goods, kind->movement, kind->remarkFromRow});
    }
}

void MaterialStockWindow::bookFirstMatches(const EntryGroup& group, const FirstMatchMove& move) {
    const FirstMatchOutcome outcome = postFirstMatchMoves(
        gridRows(group), move, group.dateBox->text(), data::program().currentUser);
    switch (outcome.result) {
    case FirstMatchResult::booked:
        for (const int row : outcome.bookedRows) {
            emptyRow(*group.grid, row);
        }
        if (!outcome.unknownRows.empty()) {
            platform::messageBox(unknownRowsText(outcome.unknownRows), platform::boxWarning,
                                 caption);
        }
        return;
    case FirstMatchResult::writeFailed:
        platform::messageBox(QStringLiteral("原料/产品出入库保存失败，请重新操作"),
                             platform::boxStop, caption);
        return;
    case FirstMatchResult::badNumber:
        platform::showMessage(postings::entryFaultMessage(postings::EntryFault::badNumber));
        return;
    case FirstMatchResult::badDate:
        platform::showMessage(postings::entryFaultMessage(postings::EntryFault::badDate));
        return;
    }
}

} // namespace edition14
