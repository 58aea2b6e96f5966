/*
 * Carries the shared behaviour of the customer slips: building the window, drawing a document
 * number, reacting to edits in the item grid and reading the slip back. buildSlipHead has to run
 * first, because layoutSlipHead and buildSlipGrid use the widgets it creates. The paper layout
 * fetched by takeWorkingFacts decides which rows count as items and where the total row lies. An
 * edit goes through runItemStep to a virtual step of the derived slip, which can call the helpers
 * here for stock, fixed prices and the total in words.
 */
#include "documents/ItemSlipWindow.h"

#include "data/CustomerRecord.h"
#include "data/EditionProfile.h"
#include "data/ProductKey.h"
#include "data/ProductRecord.h"
#include "data/Program.h"
#include "data/Records.h"
#include "documents/CustomerCombo.h"
#include "documents/ItemGridHelpers.h"
#include "documents/ItemGridLayout.h"
#include "documents/NumberEntry.h"
#include "documents/ProductLists.h"
#include "documents/RowSlots.h"
#include "documents/WindowPaperLayout.h"
#include "platform/Controls.h"
#include "platform/DateBox.h"
#include "platform/Dialogs.h"
#include "platform/DropDownComboBox.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "postings/DocumentNumbers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

namespace documents {

namespace {

const QString caption = QStringLiteral("Quarn企业自动化");

const data::Settings& settings() {
    return data::program().currentSettings;
}

} // namespace

ItemSlipWindow::ItemSlipWindow(QWidget* parent) : platform::EntryWindow(parent) {}

void ItemSlipWindow::buildSlipHead(const std::array<QString, 4>& buttons) {
    toolbar_ = makeSlipToolbar(*this, buttons);
    hintLabel_ =
        platform::makeNamedLabel(this, QStringLiteral("提示标签"), QStringLiteral("库存数量："));
    // Plain text keeps Qt from reading markup characters in the hint as formatting.
    hintLabel_->setTextFormat(Qt::PlainText);

    customerGroup_ = new QGroupBox(this);
    customerGroup_->setObjectName(QStringLiteral("客户分组框"));
    numberBox_ = platform::makeNamedEdit(customerGroup_, QStringLiteral("订单编号编辑框"));
    dateBox_ = platform::makeNamedDateEntry(customerGroup_, QStringLiteral("单据日期编辑框"),
                                            platform::documentDateForm);
    customerCombo_ = new platform::DropDownComboBox(customerGroup_);
    customerCombo_->setObjectName(QStringLiteral("客户组合框"));
    customerCombo_->setEditable(true);
    // A name typed and confirmed with Enter is not added to the list, which holds only what
    // fillCustomerCombo puts there.
    customerCombo_->setInsertPolicy(QComboBox::NoInsert);
    customerPriceBox_ = new QCheckBox(QStringLiteral("客户单价"), customerGroup_);
    customerPriceBox_->setObjectName(QStringLiteral("客户单价"));
    addressBox_ = platform::makeNamedEdit(customerGroup_, QStringLiteral("单位名称编辑框"));
    phoneBox_ = platform::makeNamedEdit(customerGroup_, QStringLiteral("联系电话编辑框"));
    operatorBox_ = platform::makeNamedEdit(customerGroup_, QStringLiteral("经手人编辑框"));
    // The names are filled each time the list is about to open, so customers added while the
    // window is open can still appear. The call is virtual, so a derived slip's own version runs.
    customerCombo_->onAboutToDropDown([this] { fillCustomerCombo(); });
}

QGridLayout& ItemSlipWindow::layoutSlipHead(const HeadPlaces& places) {
    // Constructing the grid with the group as parent installs it as the group's layout. A widget
    // takes only one layout, so call this once per window and put further boxes into the returned
    // grid.
    auto* head = new QGridLayout(customerGroup_);
    const auto place = [head](const char* caption, QWidget* box, HeadPlace at) {
        addLabelled(*head, caption, box, at.row, at.column);
    };
    place("订单编号：", numberBox_, places.number);
    place("单据日期：", dateBox_, places.date);
    place("购货单位：", customerCombo_, places.customer);
    head->addWidget(customerPriceBox_, places.customerPrice.row, places.customerPrice.column);
    place("联系电话：", phoneBox_, places.phone);
    place("单位名称(地址)：", addressBox_, places.address);
    place("开票人：", operatorBox_, places.operatorName);
    return *head;
}

void ItemSlipWindow::buildSlipGrid() {
    grid_ = new platform::ItemGridControl(this);
    grid_->setObjectName(QStringLiteral("订单高级表格"));
    grid_->gridSetColumnCount(data::currentProfile().itemGrid.columns);
    refuseBadNumbers(*grid_);

    auto* layout = new QVBoxLayout(this);
    // The toolbar goes in as the layout's menu bar, which keeps it above the other controls and
    // outside the layout's margins.
    layout->setMenuBar(toolbar_);
    layout->addWidget(hintLabel_);
    layout->addWidget(customerGroup_);
    layout->addWidget(grid_);
}

const data::PaperLayout* ItemSlipWindow::currentLayout() const {
    return layout_;
}

bool ItemSlipWindow::takeWorkingFacts() {
    // The window title goes along with the edition's layouts. A null result makes this return
    // false, and code that runs later relies on layout_ being set.
    layout_ = takePaperLayout(data::currentProfile().itemGrid.paperLayouts, windowTitle());
    return layout_ != nullptr;
}

// ---- Number, saving -----------------------------------------------------------

bool ItemSlipWindow::drawSlipNumber(const QString& table, const QString& exhausted) {
    // The clock is read once, so the number and the date box agree even when midnight passes
    // during the call.
    const QDate today = platform::currentDateTime().date();
    const std::optional<qint64> number =
        postings::nextDocumentNumber(table, QStringLiteral("订单编号"), today);
    // Leaving here changes only the number box: date, operator, save button and grid stay as they
    // were.
    if (!number) {
        // A further number would repeat or spill into the date digits.
        numberBox_->clear();
        platform::messageBox(exhausted, platform::boxWarning, caption);
        return false;
    }
    numberBox_->setText(QString::number(*number));
    dateBox_->setText(data::formatDocumentDate(today));
    operatorBox_->setText(data::program().currentUser);
    // Undoes the lock chooseCustomer sets, so the new slip can take another customer. Saving goes
    // off here and comes back through allowSaveOnceNumbered.
    customerCombo_->setEnabled(true);
    toolbar_->toolbarDisableButton(buttonSave);
    grid_->setEnabled(true);
    return true;
}

void ItemSlipWindow::allowSaveOnceNumbered() {
    documents::allowSaveOnceNumbered(*toolbar_, *numberBox_);
}

// ---- Reading the slip -----------------------------------------------------------

QString ItemSlipWindow::customerText() const {
    return platform::getComboText(*customerCombo_);
}

ItemRowsAmounts ItemSlipWindow::itemAmounts(const data::PaperLayout& layout) {
    return {layout.itemRows, amountColumn, settings().salesAmountDecimals};
}

double ItemSlipWindow::slipTotal(const data::PaperLayout& layout) const {
    // Summed from the item rows with no discount. A slip that grants one has to override this,
    // since readSlipHead stores whatever it returns.
    return itemRowsTotal(*grid_, itemAmounts(layout));
}

void ItemSlipWindow::readItemRows(const data::PaperLayout& layout, int columns,
                                  std::vector<QStringList>& itemRows, QStringList& storedItems,
                                  const std::function<QString(int row)>& storedExtra) const {
    // The loop is driven by storedRows, not itemRows. With 5 item rows and 8 stored rows, itemRows
    // gains 5 entries and storedItems 8; with fewer stored rows than item rows, the surplus item
    // rows are not read. Both lists are appended to, so the caller passes them in empty.
    for (int row = 1; row <= layout.storedRows; ++row) {
        QStringList cells = itemRowCells(*grid_, row, columns);
        // The copy is taken before storedExtra adds its cell, which keeps the extra value out of
        // itemRows.
        if (row <= layout.itemRows) {
            itemRows.push_back(cells);
        }
        if (storedExtra) {
            cells << storedExtra(row);
        }
        storedItems << data::buildItemText(cells);
    }
}

// ---- Customer -----------------------------------------------------------------

void ItemSlipWindow::fillCustomerCombo() {
    fillCustomerNames(*customerCombo_);
}

void ItemSlipWindow::fillCustomerBoxes(int customerRecordNo, bool fillName) {
    const std::optional<data::CustomerRecord> customer = data::readCustomer(customerRecordNo);
    // An unknown record leaves the boxes showing what they had.
    if (!customer) {
        return;
    }
    // Boxes filled from a look-up do not start further look-ups of their own.
    const QSignalBlocker phoneBlocker(phoneBox_);
    const QSignalBlocker comboBlocker(customerCombo_);
    // Only the counterpart is written: the name when fillName is set, otherwise the phone. The box
    // the look-up started from keeps its text.
    if (fillName) {
        platform::setComboText(*customerCombo_, customer->name);
    } else {
        phoneBox_->setText(customer->phone);
    }
    addressBox_->setText(customer->address);
}

void ItemSlipWindow::chooseCustomer(const QString& name) {
    const int found = data::findCustomerByName(name);
    // 0 is the "not found" answer; the choice then stays open and the boxes are unchanged.
    if (found == 0) {
        return;
    }
    fillCustomerBoxes(found, false);
    customerCombo_->setEnabled(false);
}

std::optional<QString> ItemSlipWindow::priceCustomer() const {
    // An unticked box gives no value at all, while a ticked box with an empty combo gives an empty
    // string; callers have to tell the two apart.
    if (!platform::isChecked(*customerPriceBox_)) {
        return std::nullopt;
    }
    return platform::getComboText(*customerCombo_);
}

// ---- Item grid ----------------------------------------------------------------

bool ItemSlipWindow::enterItemCell() {
    // The position is taken before the commit, so the steps below work on the cell that was
    // entered even if committing moves the cursor.
    const int column = grid_->gridCursorColumn();
    const int row = grid_->gridCursorRow();
    grid_->gridCommitEdit();
    const data::PaperLayout* layout = currentLayout();
    if (!layout || column < 0) {
        return false;
    }
    if (column < keyColumns) {
        // Rows from the total row down offer no product list unless the edition allows it.
        if (row >= layout->totalRow() && !data::currentProfile().itemGrid.totalRowLists) {
            return false;
        }
        grid_->gridSetColumnKind(column, platform::columnKindList);
        using Filler = void (*)(platform::ItemGridControl&, int);
        // Indexed by the key column: 0 colour, 1 name, 2 spec. The checks above keep column
        // between 0 and keyColumns - 1, so a further key column needs a filler of its own here.
        static const std::array<Filler, keyColumns> fillers{
            [](platform::ItemGridControl& grid, int r) { fillProductColourList(grid, r); },
            &fillProductNameList, &fillProductSpecList};
        fillers[static_cast<std::size_t>(column)](*grid_, row);
        return false;
    }
    if (column != unitsColumn) {
        return false;
    }
    const auto product = data::findProductRecordByKey(data::rowItemKey(*grid_, row));
    // A row whose key cells match no product keeps the units already typed.
    if (!product) {
        return false;
    }
    grid_->gridSetCell(row, unitsColumn, platform::toText(product->unitsPerPiece));
    return true;
}

std::optional<data::ProductRecord> ItemSlipWindow::showChosenProduct(int row, bool warnsLow) {
    std::optional<data::ProductRecord> product =
        data::findProductRecordByKey(data::rowItemKey(*grid_, row));
    // With no match the hint still shows the previous product's stock and the row's units are
    // untouched.
    if (!product) {
        return std::nullopt;
    }
    showStockHint(*hintLabel_, product->stock);
    if (warnsLow) {
        warnLowStock(*product, settings().lowStockThreshold);
    }
    grid_->gridSetCell(row, unitsColumn, platform::toText(product->unitsPerPiece));
    return product;
}

void ItemSlipWindow::putFixedPrice(const data::RowSlots& fixedPrices, int row) {
    const QString fixedPrice = rowSlot(fixedPrices, row);
    // Both conditions must hold: in another price mode, or with an empty slot, the price cell is
    // left alone.
    if (settings().priceMode == data::priceFixed && !fixedPrice.isEmpty()) {
        grid_->gridSetCell(row, priceColumn, fixedPrice);
    }
}

void ItemSlipWindow::runItemStep() {
    const int column = grid_->gridCursorColumn();
    const int row = grid_->gridCursorRow();
    using Step = void (ItemSlipWindow::*)(int);
    // The columns are 2, 4 and 6, so at most one step runs and an edit elsewhere does nothing.
    // Calls through these member pointers dispatch virtually and reach the derived slip's
    // override.
    static const std::array<std::pair<int, Step>, 3> steps{{
        {keyColumns - 1, &ItemSlipWindow::onProductChosen},
        {piecesColumn, &ItemSlipWindow::onPiecesEntered},
        {priceColumn, &ItemSlipWindow::onPriceEntered},
    }};
    for (const auto& [stepColumn, step] : steps) {
        if (stepColumn == column) {
            (this->*step)(row);
        }
    }
}

void ItemSlipWindow::refreshAmountWords() {
    if (const data::PaperLayout* layout = currentLayout()) {
        // The words come from the total row's amount cell, so that cell must hold the new total
        // before this is called.
        refreshTotalWords(*grid_, layout->totalRow(), amountColumn);
    }
}

} // namespace documents
