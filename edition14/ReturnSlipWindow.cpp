/*
 * Runs return entry on a grid where the category of each row decides whether products or raw
 * materials are consulted. Entering a cell commits the open edit and then offers a list or fills
 * in a value from stock; finishing an edit refreshes the stock hint, the total in words and the
 * save button. Saving gathers head and rows into one slip and stores it, and only a stored slip is
 * printed and its head emptied. The profile supplies the grid's measures, while the key, unit and
 * price columns are fixed constants.
 */
#include "edition14/ReturnSlipWindow.h"

#include "data/EditionProfile.h"
#include "data/ProductKey.h"
#include "data/ProductRecord.h"
#include "data/RawMaterialRecord.h"
#include "documents/ItemGridHelpers.h"
#include "documents/ItemGridLayout.h"
#include "documents/MaterialLists.h"
#include "documents/ProductLists.h"
#include "edition14/ReturnGridLayout.h"
#include "edition14/ReturnRows.h"
#include "platform/Controls.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "returns/ReturnPosting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>
#include <span>

namespace edition14 {

namespace {

using documents::ListRule;
using Filler = void (*)(platform::ItemGridControl& grid, int row);

// The drop-down list of a key column: which column, and what fills it.
struct KeyList {
    int column;
    // A plain function pointer is enough because the lambdas below capture nothing; one that
    // captured would not convert to it.
    Filler fill;
};

// Raw materials: names and their 规格型号, each offered once and not when it
// occurs inside one offered before.
const std::array<KeyList, 2> materialLists{{
    {firstKeyColumn,
     [](platform::ItemGridControl& grid, int row) {
         documents::fillMaterialNameList(grid, row, ListRule::containment, firstKeyColumn);
     }},
    {firstKeyColumn + 1,
     [](platform::ItemGridControl& grid, int row) {
         documents::fillMaterialSpecList(grid, row, ListRule::containment, firstKeyColumn);
     }},
}};

// Finished goods: the cascading product lists, the key one column to the right.
const std::array<KeyList, 3> productLists{{
    {firstKeyColumn,
     [](platform::ItemGridControl& grid, int row) {
         documents::fillProductColourList(grid, row, ListRule::exact, firstKeyColumn);
     }},
    {firstKeyColumn + 1,
     [](platform::ItemGridControl& grid, int row) {
         documents::fillProductNameList(grid, row, firstKeyColumn);
     }},
    {firstKeyColumn + 2,
     [](platform::ItemGridControl& grid, int row) {
         documents::fillProductSpecList(grid, row, firstKeyColumn);
     }},
}};

// 数量 of the last stock record of the row's key; nullopt when none has it.
std::optional<double> lastStock(const QStringList& cells) {
    // With duplicate keys the hint and the filled-in values can come from different records: for
    // matches at 3 and 8 this reads 8, whereas fillFromFirstRecord takes the first.
    const QString key = stockKeyOf(cells);
    if (isMaterialRow(cells)) {
        const std::vector<int> found = data::findMaterialsByKey(key);
        // The empty test has to come first, since back() on an empty vector is undefined. A record
        // that cannot be read ends as nullopt too.
        const std::optional<data::RawMaterialRecord> material =
            found.empty() ? std::nullopt : data::readRawMaterial(found.back());
        return material ? std::optional(material->quantity) : std::nullopt;
    }
    const std::vector<int> found = data::findProductsByKey(key);
    return found.empty() ? std::nullopt : data::productStock(found.back());
}

} // namespace

const data::ReturnGridGeometry& ReturnSlipWindow::returnGrid() {
    return data::currentProfile().returns.grid;
}

void ReturnSlipWindow::onWindowCreated() {
    layoutReturnGrid();
    resize(width(), returnGrid().paper.slipWindowHeight);
    platform::setHeight(*grid_, returnGrid().paper.slipGridHeight);
    // A number is drawn, never typed: a typed one could repeat a stored one or be 0.
    numberBox_->setEnabled(false);
    // A return recalls no prices, so there is no customer's price to choose.
    customerPriceBox_->hide();
    // No number is drawn yet: saving waits for "新建退货单".
    toolbar_->toolbarDisableButton(buttonSave);
}

void ReturnSlipWindow::layoutReturnGrid() {
    applyReturnGridGeometry(*grid_, returnGrid(), ReturnGridUse::entry);
}

// Row 0 is the header and the rows after itemRows are not goods: with 8 item rows, 1 and 8 pass
// while 0 and 9 do not. Both grid handlers rely on this before they read or change a row.
bool ReturnSlipWindow::isItemRow(int row) const {
    return row >= 1 && row <= returnGrid().paper.itemRows;
}

QStringList ReturnSlipWindow::rowCells(int row) const {
    return documents::itemRowCells(*grid_, row, returnGrid().columns);
}

// ---- Item grid ----------------------------------------------------------------

void ReturnSlipWindow::onReturnItemCellEntered() {
    const int row = grid_->gridCursorRow();
    const int column = grid_->gridCursorColumn();
    // Committed before rowCells runs, so that the key is built from the text just typed.
    grid_->gridCommitEdit();
    if (!isItemRow(row)) {
        return;
    }
    if (column == categoryColumn) {
        grid_->gridSetColumnKind(categoryColumn, platform::columnKindList);
        for (const QString& word : {rawMaterialWord, finishedGoodsWord}) {
            grid_->gridAddListItem(categoryColumn, word);
        }
        return;
    }
    // One snapshot of the row serves both calls, which do not overlap: a raw-material row has
    // lists on columns 1 and 2 and a fill on 3, any other row lists on 1 to 3 and a fill on 4.
    const QStringList cells = rowCells(row);
    enterKeyCell(row, column, cells);
    fillFromFirstRecord(row, column, cells);
}

void ReturnSlipWindow::enterKeyCell(int row, int column, const QStringList& cells) {
    // The two tables differ in length, 2 and 3 entries, and so in type; the span gives both one
    // type for the loop. A column found in neither keeps its kind.
    const std::span<const KeyList> lists =
        isMaterialRow(cells) ? std::span<const KeyList>(materialLists) : productLists;
    for (const KeyList& list : lists) {
        if (list.column == column) {
            grid_->gridSetColumnKind(column, platform::columnKindList);
            list.fill(*grid_, row);
        }
    }
}

void ReturnSlipWindow::fillFromFirstRecord(int row, int column, const QStringList& cells) {
    const QString key = stockKeyOf(cells);
    // Column 3 is the unit of a raw material but part of the key of a product, so the column alone
    // does not decide. The material key leaves the unit out, which is why it can be looked up
    // while this cell is still empty. When no record is read, the cell keeps its text.
    if (isMaterialRow(cells) && column == materialUnitColumn) {
        if (const auto material = data::readRawMaterial(data::findMaterialByKey(key))) {
            grid_->gridSetCell(row, materialUnitColumn, material->unit);
        }
    } else if (!isMaterialRow(cells) && column == unitsColumn) {
        if (const auto product = data::findProductRecordByKey(key)) {
            grid_->gridSetCell(row, unitsColumn, platform::toText(product->unitsPerPiece));
        }
    }
}

void ReturnSlipWindow::onReturnItemEdited() {
    const int row = grid_->gridCursorRow();
    const int column = grid_->gridCursorColumn();
    if (!isItemRow(row)) {
        return;
    }
    switch (column) {
    case unitsColumn:
        showLastStock(rowCells(row));
        refreshWords();
        break;
    case priceColumn:
        // A new price starts undiscounted: 折后单价 follows 单价 until 折扣 is typed.
        grid_->gridSetCell(row, discountColumn, QStringLiteral("1"));
        // Comes after the discount is reset, so the words are refreshed with the undiscounted row.
        refreshWords();
        allowSaveOnceNumbered();
        break;
    case discountColumn:
        refreshWords();
        allowSaveOnceNumbered();
        break;
    default:
        break;
    }
}

void ReturnSlipWindow::showLastStock(const QStringList& cells) {
    if (const std::optional<double> stock = lastStock(cells)) {
        documents::showStockHint(*hintLabel_, *stock);
    }
}

void ReturnSlipWindow::refreshWords() {
    documents::refreshTotalWords(*grid_, returnGrid().paper.totalRow(), returnGrid().amountColumn);
}

// ---- Save ---------------------------------------------------------------------

void ReturnSlipWindow::saveReturnSlip() {
    // The test stops at the first refusal: without a treatment, hasNumber is not asked.
    if (!hasTreatment() || !hasNumber()) {
        return;
    }
    if (storeReturnSlip(readReturnSlip())) {
        // Printing has to precede the emptying of the head, whose boxes hold the slip's data. If
        // storing fails, neither step runs and the entries stay for another try.
        printReturnSlip(returnGrid().paper);
        emptyHeadAfterSave();
    }
}

double ReturnSlipWindow::slipTotal(const data::PaperLayout& layout) const {
    return documents::itemRowsTotal(
        *grid_, {layout.itemRows, returnGrid().amountColumn, returnGrid().amountDecimals});
}

returns::ReturnSlip ReturnSlipWindow::readReturnSlip() const {
    const data::PaperLayout& paper = returnGrid().paper;
    returns::ReturnSlip slip;
    readSlipHead(slip, paper);
    slip.treatment = treatmentCombo_->currentText();
    // Fills both the row lists and the flat stored texts. It must run before the two blanks are
    // appended, which take the places after its texts, and before returnRowGoods, which works on
    // slip.itemRows.
    readItemRows(paper, returnGrid().columns, slip.itemRows, slip.storedItems);
    // 项目12 and 项目13 hold empty texts.
    slip.storedItems << QString() << QString();
    slip.goods = returnRowGoods(slip.itemRows);
    slip.figureColumns = figureColumns;
    return slip;
}

} // namespace edition14
