/*
 * Shows one stored purchase and lets the user revise its item rows, print it again or leave. The
 * constructor builds empty controls, and onWindowCreated then loads the record whose number is in
 * data::program(). Loading also settles the layout tag and the grid captions kept there, and the
 * later steps depend on both: editing, modifying and reprinting look the layout up by that tag,
 * and reprinting takes the captions. Edits stay in the grid until modifyPurchase posts them.
 */
#include "purchasing/PurchaseDetailWindow.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/PurchaseProfile.h"
#include "data/PurchaseRecord.h"
#include "data/Records.h"
#include "documents/ItemGridHelpers.h"
#include "documents/NumberEntry.h"
#include "platform/Controls.h"
#include "platform/DateBox.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "purchasing/PurchaseGrid.h"
#include "purchasing/PurchasePrint.h"
#include "purchasing/PurchaseRevision.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

namespace purchasing {

namespace {

// Toolbar positions count from 1 and include the separators, which hold 2 and 4. Adding or moving
// an item in the constructor means changing these numbers too.
constexpr int buttonModify = 1;
constexpr int buttonReprint = 3;
constexpr int buttonExit = 5;

} // namespace

PurchaseDetailWindow::PurchaseDetailWindow(QWidget* parent) : platform::EntryWindow(parent) {
    setWindowTitle(QStringLiteral("采购录入窗口"));
    toolbar_ = new platform::EventToolbar(this);
    toolbar_->setObjectName(QStringLiteral("工具条1"));
    toolbar_->addButton(QStringLiteral("修改"));
    toolbar_->addSeparatorItem();
    toolbar_->addButton(QStringLiteral("保存打印"));
    toolbar_->addSeparatorItem();
    toolbar_->addButton(QStringLiteral("退出"));

    auto* head = new QGridLayout;
    // Holds the address of the member pointer, so that the loop below can create each box and
    // store it in its member.
    struct Box {
        QLineEdit** box;
        QString name;
        QString label;
    };
    // The third box differs between editions: its object name and caption come from the profile
    // here, and the record field shown in it comes from the same profile entry when the purchase
    // is loaded.
    const data::PurchaseBox& dateBox = data::currentProfile().purchase.payableDateBox.box;
    const std::array<Box, 11> boxes{{
        {&numberBox_, QStringLiteral("编号编辑框"), QStringLiteral("采购单编号：")},
        {&dateBox_, QStringLiteral("单据日期编辑框"), QStringLiteral("单据日期：")},
        {&payableDateBox_, dateBox.objectName, dateBox.caption},
        {&buyerBox_, QStringLiteral("需方组合框"), QStringLiteral("需方公司名称：")},
        {&supplierBox_, QStringLiteral("供方组合框"), QStringLiteral("供方公司名称：")},
        {&addressBox_, QStringLiteral("供方地址编辑框"), QStringLiteral("供方地址：")},
        {&phoneBox_, QStringLiteral("供方电话编辑框"), QStringLiteral("供方电话：")},
        {&faxBox_, QStringLiteral("供方传真编辑框"), QStringLiteral("供方传真：")},
        {&operatorBox_, QStringLiteral("经手人编辑框"), QStringLiteral("经手人：")},
        {&goodsKindBox_, QStringLiteral("采购物品编辑框"), QStringLiteral("采购物品：")},
        {&remarkBox_, QStringLiteral("备注编辑框"), QStringLiteral("备注：")},
    }};
    // Three label and box pairs fill a row of six grid columns. Position 4, the supplier, lands in
    // row 1 with its label in column 2 and its box in column 3.
    int position = 0;
    for (const Box& box : boxes) {
        // The date may be typed over before 修改: only a real day is taken.
        *box.box = box.box == &dateBox_
                       ? platform::makeNamedDateEntry(this, box.name, platform::documentDateForm)
                       : platform::makeNamedEdit(this, box.name);
        head->addWidget(new QLabel(box.label, this), position / 3, (position % 3) * 2);
        head->addWidget(*box.box, position / 3, (position % 3) * 2 + 1);
        ++position;
    }
    stateLabel_ = platform::makeNamedLabel(this, QStringLiteral("状态标签"), QString());
    // After eleven boxes position is 11, which is row 3, column 4: the place left free behind the
    // last two boxes.
    head->addWidget(stateLabel_, position / 3, (position % 3) * 2);
    grid_ = new platform::ItemGridControl(this);
    grid_->setObjectName(QStringLiteral("高级表格1"));
    documents::refuseBadNumbers(*grid_);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar_);
    layout->addLayout(head);
    layout->addWidget(grid_);
    resize(760, 482);

    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            [this](int index) { onPurchaseDetailToolbar(index); });
    connect(grid_, &platform::ItemGridControl::editEnded, this,
            [this] { onPurchaseDetailCellEdited(); });
}

void PurchaseDetailWindow::onWindowCreated() {
    loadPurchaseDetail();
}

// Looked up afresh on each call because loading a purchase can change the tag. Null when no layout
// carries the tag, so callers test the result before using it.
const data::PaperLayout* PurchaseDetailWindow::detailLayout() const {
    return data::findPurchaseLayoutByTag(data::program().purchaseDetailLayout);
}

// An index without an entry in the table, such as that of a separator, does nothing.
void PurchaseDetailWindow::onPurchaseDetailToolbar(int index) {
    using Action = void (PurchaseDetailWindow::*)();
    static const std::array<std::pair<int, Action>, 3> actions{{
        {buttonModify, &PurchaseDetailWindow::modifyPurchase},
        {buttonReprint, &PurchaseDetailWindow::reprintPurchase},
        {buttonExit, &PurchaseDetailWindow::closePurchaseDetail},
    }};
    for (const auto& [button, action] : actions) {
        if (button == index) {
            (this->*action)();
        }
    }
}

void PurchaseDetailWindow::closePurchaseDetail() {
    platform::closeWindow(*this);
}

// Fills the window in a fixed order: head boxes, layout tag, window and grid heights, grid
// columns, then the cells. Each of the later steps needs the layout chosen before it.
void PurchaseDetailWindow::loadPurchaseDetail() {
    const std::optional<data::PurchaseRecord> purchase =
        data::readPurchase(data::program().purchaseDetailRecordNo);
    // Without a record the boxes stay empty and there is nothing to modify, so that button is
    // switched off.
    if (!purchase) {
        toolbar_->toolbarDisableButton(buttonModify);
        return;
    }
    const std::array<std::pair<QLineEdit*, QString>, 11> texts{{
        {numberBox_, platform::toText(static_cast<double>(purchase->number))},
        {dateBox_, purchase->date},
        {payableDateBox_, *purchase.*data::currentProfile().purchase.payableDateBox.field},
        {buyerBox_, purchase->buyerName},
        {supplierBox_, purchase->supplierName},
        {addressBox_, purchase->supplierAddress},
        {phoneBox_, purchase->supplierPhone},
        {faxBox_, purchase->supplierFax},
        {operatorBox_, purchase->operatorName},
        {goodsKindBox_, purchase->goodsKind},
        {remarkBox_, purchase->remark},
    }};
    for (const auto& [box, text] : texts) {
        box->setText(text);
    }
    // A stored layout word the edition does not know keeps the tag shown last.
    if (const data::PaperLayout* stored = data::findPurchaseLayout(purchase->paperLayout)) {
        data::program().purchaseDetailLayout = stored->detailTag;
    }
    // Fetched only after the tag has been updated, so that it is the layout of this purchase and
    // not of the one shown before.
    const data::PaperLayout* layout = detailLayout();
    if (layout) {
        resize(width(), layout->detailWindowHeight);
        platform::setHeight(*grid_, layout->detailGridHeight);
    }
    // Has to come before the cells are written, because it clears the grid.
    layoutPurchaseDetailGrid(purchase->goodsKind);
    platform::setText(*stateLabel_, purchase->state);
    // Once the goods are in stock the purchase can be viewed and reprinted but no longer modified
    // from here.
    if (purchase->state == data::purchaseStocked) {
        toolbar_->toolbarDisableButton(buttonModify);
    }
    if (!layout) {
        return;
    }
    // Grid row 1 shows item 0, as grid rows start at 1 and the items at 0. The layout sets how
    // many rows are filled.
    for (int row = 1; row <= layout->itemRows; ++row) {
        const QStringList cells = data::parseItemText(purchase->items.value(row - 1));
        // Eight cells are written whatever the item text holds; value gives an empty text for
        // those it lacks.
        for (int column = 0; column < 8; ++column) {
            grid_->gridSetCell(row, column, cells.value(column));
        }
    }
    // The stored total is shown as it was saved, not summed again from the rows. It is set first
    // because the total in words is refreshed from this grid.
    grid_->gridSetCell(layout->totalRow(), amountColumn, platform::toText(purchase->total));
    documents::refreshTotalWords(*grid_, layout->totalRow(), amountColumn);
}

void PurchaseDetailWindow::layoutPurchaseDetailGrid(const QString& goodsKind) {
    grid_->gridClear();
    const QStringList captions = purchaseKeyCaptions(goodsKind);
    // Without captions for the goods kind there are no columns to lay out, and the grid stays
    // cleared.
    if (captions.isEmpty()) {
        return;
    }
    if (const data::PaperLayout* layout = detailLayout()) {
        documents::applyItemGridLayout(*grid_, purchaseItemGridLayout(*layout, captions));
    }
    // Kept for reprintPurchase, which prints these captions above the columns.
    data::program().purchaseDetailCaptions = captions;
}

void PurchaseDetailWindow::onPurchaseDetailCellEdited() {
    const int column = grid_->gridCursorColumn();
    const data::PaperLayout* layout = detailLayout();
    // Only quantity and price lead to a new amount; edits in the other columns leave the amounts
    // and the total alone.
    if (!layout || (column != quantityColumn && column != priceColumn)) {
        return;
    }
    // The formulas go first, so that the words are made from the new total and not the one before
    // the edit.
    setPurchaseGridFormulas(*grid_, *layout);
    documents::refreshTotalWords(*grid_, layout->totalRow(), amountColumn);
}

void PurchaseDetailWindow::modifyPurchase() {
    const data::PaperLayout* layout = detailLayout();
    if (!layout) {
        return;
    }
    // The revision consists of the record number, the item rows and the total, read from the grid
    // as it stands now. The head boxes are not part of it.
    const PurchaseRevision revision{data::program().purchaseDetailRecordNo,
                                    purchaseItemRows(*grid_, *layout),
                                    purchaseTotal(*grid_, *layout)};
    const RevisionFailure failure = postPurchaseRevision(revision, data::program().currentUser);
    // A failed posting leaves the window open with the user's entries still in the grid; only a
    // successful one closes it.
    if (failure != RevisionFailure::none) {
        platform::showMessage(revisionFailureMessage(failure));
        return;
    }
    platform::closeWindow(*this);
}

// Prints what the window shows at this moment, so edits in the grid appear on paper even when they
// have not been posted.
void PurchaseDetailWindow::reprintPurchase() {
    const data::PaperLayout* layout = detailLayout();
    if (!layout) {
        return;
    }
    PurchasePrintout printout;
    printout.supplierName = supplierBox_->text();
    printout.date = dateBox_->text();
    printout.number = numberBox_->text();
    printout.captions = data::program().purchaseDetailCaptions;
    // What an edition prints after the amount is its settlement; one that shows
    // 到货日期 in this box prints none there.
    printout.settlement = payableDateBox_->text();
    // The user now logged in is printed as the operator, not the name in operatorBox_, which
    // belongs to the stored purchase.
    printout.operatorName = data::program().currentUser;
    printPurchase(*layout, *grid_, printout, data::currentProfile().printMaps.purchaseReprint);
}

} // namespace purchasing
