/*
 * Switches the slip's customer box between two sources, depending on whether the customer price
 * box is ticked. Unticked, filling and picking go straight to the base class. Ticked, the box is
 * filled from stored contracts with the record number as item data, and a pick uses that number to
 * read the contract back and copy it into the slip. Both paths ask listsContracts() anew at each
 * call.
 */
#include "edition14/SalesSlipWindow.h"

#include "data/ContractChoice.h"
#include "data/ProductKey.h"
#include "data/ProductRecord.h"
#include "data/Program.h"
#include "documents/ItemGridHelpers.h"
#include "documents/ItemGridLayout.h"
#include "platform/Controls.h"
#include "platform/DropDownComboBox.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <array>
#include <utility>

namespace edition14 {

namespace {

// Contract line part (from 1) → slip column: 名称, 规格型号, 数量, 单价. 单位 has no
// column and the amount is the grid's own formula.
constexpr std::array<std::pair<int, int>, 4> contractColumns{{{1, 1}, {2, 2}, {4, 4}, {5, 6}}};

} // namespace

bool SalesSlipWindow::listsContracts() const {
    return platform::isChecked(*customerPriceBox_);
}

void SalesSlipWindow::fillCustomerCombo() {
    if (!listsContracts()) {
        sales::SalesSlipWindow::fillCustomerCombo();
        return;
    }
    // Signals stay blocked while the list is emptied and refilled, so the rebuild does not count
    // as a pick. The typed text is read before the clear and put back last.
    const QSignalBlocker blocker(customerCombo_);
    const QString typed = platform::getComboText(*customerCombo_);
    platform::comboClear(*customerCombo_);
    for (const data::ContractChoice& contract : data::contractChoices()) {
        platform::comboAddItem(*customerCombo_, contract.customerName, contract.recordNo);
    }
    platform::setComboText(*customerCombo_, typed);
}

void SalesSlipWindow::onSalesCustomerChosen(int index) {
    if (!listsContracts()) {
        sales::SalesSlipWindow::onSalesCustomerChosen(index);
        return;
    }
    // The grid is emptied before the contract is read, so a pick that finds none leaves empty
    // rows, with address and phone as they were.
    grid_->gridClear();
    layoutSalesGrid();
    const QVariant recordNo = platform::comboItemData(*customerCombo_, index);
    const std::optional<data::ContractFill> contract = data::readContractFill(
        recordNo.isValid() ? recordNo.toInt() : 0, platform::comboItemText(*customerCombo_, index));
    if (!contract) {
        return;
    }
    {
        const QSignalBlocker phoneBlocker(phoneBox_);
        addressBox_->setText(contract->address);
        phoneBox_->setText(contract->phone);
    }
    for (int row = 1; row <= static_cast<int>(contract->lines.size()); ++row) {
        const QStringList& parts = contract->lines.at(row - 1);
        for (const auto& [part, column] : contractColumns) {
            // Parts count from 1 but the list from 0: part 5 is parts.at(4) and goes to column 6.
            // A line with four parts leaves column 6 unset.
            if (part <= parts.size()) {
                grid_->gridSetCell(row, column, parts.at(part - 1));
            }
        }
    }
    refreshTotal();
}

void SalesSlipWindow::onProductChosen(int row) {
    const QString threshold = data::program().currentSettings.lowStockThreshold;
    // The loop does not stop at the first match. With two products of 10 and 12 units per piece
    // the row ends with 12, the last one read.
    for (const int recordNo : data::findProductsByKey(data::rowItemKey(*grid_, row))) {
        const std::optional<data::ProductRecord> product = data::readProduct(recordNo);
        if (!product) {
            continue;
        }
        documents::showStockHint(*hintLabel_, product->stock);
        documents::warnLowStock(*product, threshold);
        grid_->gridSetCell(row, documents::unitsColumn, platform::toText(product->unitsPerPiece));
    }
    refreshTotal();
}

} // namespace edition14
