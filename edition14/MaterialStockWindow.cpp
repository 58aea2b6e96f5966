/*
 * Applies this edition's rules to cell entry and to the two booking buttons. A cell entered under
 * a product kind gets its list or unit from the product records; otherwise the base class handles
 * it. Both buttons build a FirstMatchMove and end in bookFirstMatches, which clears the stored
 * rows and reports the unknown ones.
 */
#include "edition14/MaterialStockWindow.h"

#include "data/NamedProductKey.h"
#include "data/ProductRecord.h"
#include "data/Program.h"
#include "documents/ItemGridHelpers.h"
#include "documents/ProductLists.h"
#include "platform/ItemGridControl.h"
#include "platform/Windows.h"
#include "postings/MaterialStockLeg.h"

#include <QLabel>
#include <QLineEdit>

namespace edition14 {

namespace {

// Blanks the cells but keeps the row, so the other grid row numbers of the outcome stay right.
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
    // Comes before the cells are read, because name and spec are taken from the grid and not from
    // an open editor.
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
        // Record number 0 means no such product; then, or when the record cannot be read, the unit
        // cell and the hint keep what they had.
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
    if (outcome.result != stock::MaterialMoveResult::booked) {
        showMoveRefusal(outcome.result);
        return;
    }
    for (const int row : outcome.bookedRows) {
        emptyRow(*group.grid, row);
    }
    // If rows 1 to 3 were entered and 2 is unknown, 1 and 3 are empty by now. Once 2 is corrected,
    // the next press books it alone, as rows without an item are passed over.
    if (!outcome.unknownRows.empty()) {
        showUnknownRows(outcome.unknownRows);
    }
}

} // namespace edition14
