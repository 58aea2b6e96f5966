/*
 * Shows one stored order read-only and offers the actions on it. The record number comes from the
 * program state, and loading fills the boxes, picks the paper layout the order was stored with,
 * then lays out and fills the grid. State actions go through runAction to postOrderAction, which
 * works on the stored order and not on what is displayed; the reprint alone uses the displayed
 * values and writes nothing. One table ties toolbar indexes to actions and messages, and both the
 * dispatch and the disabling of buttons depend on it.
 */
#include "sales/OrderDetailWindow.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "documents/DocumentPrint.h"
#include "documents/ItemGridLayout.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/Message.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <map>

namespace sales {

namespace {

using documents::amountColumn;

// The toolbar of the order detail: event index of each action.
struct ActionButton {
    int button;
    OrderAction action;
    // Both keys are looked up through editionMessage. They are empty for the reprint, which does
    // not pass through runAction.
    const char* doneKey;   // message when stored
    const char* failedKey; // message when its own writes fail
};

// Sixth button: five buttons and five separators come before it.
constexpr int buttonExit = 11;

// The indexes are odd because the separators between the buttons are counted too, so a button
// added or moved in buildToolbar shifts the numbers here and buttonExit. Each action needs a row,
// since the callers use the result of findButton without testing it for null.
const std::vector<ActionButton>& actionButtons() {
    static const std::vector<ActionButton> buttons{
        {1, OrderAction::markVatInvoiced, "vatDone", "vatFailed"},
        {3, OrderAction::voidOrder, "voidDone", "voidFailed"},
        {5, OrderAction::reprintOrder, "", ""},
        {7, OrderAction::settleOrder, "settleDone", "settleFailed"},
        {9, OrderAction::markChecked, "checkDone", "checkFailed"},
    };
    return buttons;
}

const ActionButton* findButton(OrderAction action) {
    for (const ActionButton& button : actionButtons()) {
        if (button.action == action) {
            return &button;
        }
    }
    return nullptr;
}

// Refusals and failures that read the same whatever the action.
QString sharedMessageKey(OrderActionOutcome outcome) {
    // An empty result tells runAction to use the failure message of the button itself. That covers
    // a failed stock or state write; done also ends here, but its message is chosen earlier.
    switch (outcome) {
    case OrderActionOutcome::orderMissing:
        return QStringLiteral("orderMissing");
    case OrderActionOutcome::notAllowed:
        return QStringLiteral("notAllowed");
    case OrderActionOutcome::customerMissing:
        return QStringLiteral("customerMissing");
    case OrderActionOutcome::customerWriteFailed:
        return QStringLiteral("customerWrite");
    case OrderActionOutcome::done:
    case OrderActionOutcome::stockWriteFailed:
    case OrderActionOutcome::stateWriteFailed:
        break;
    }
    return {};
}

QLineEdit* makeBox(const QString& name, QWidget* parent) {
    QLineEdit* box = platform::makeNamedEdit(parent, name);
    box->setReadOnly(true); // the actions work on the stored order, not on edits
    return box;
}

} // namespace

OrderDetailWindow::OrderDetailWindow(QWidget* parent)
    : platform::DocumentWindow(parent), numberBox_(makeBox(QStringLiteral("订单编号编辑框"), this)),
      dateBox_(makeBox(QStringLiteral("单据日期编辑框"), this)),
      customerBox_(makeBox(QStringLiteral("客户名称编辑框"), this)),
      phoneBox_(makeBox(QStringLiteral("联系电话编辑框"), this)),
      addressBox_(makeBox(QStringLiteral("单位名称编辑框"), this)),
      operatorBox_(makeBox(QStringLiteral("经手人编辑框"), this)),
      settlementBox_(makeBox(QStringLiteral("结算情况编辑框"), this)),
      discountBox_(makeBox(QStringLiteral("优惠金额编辑框"), this)),
      layoutBox_(makeBox(QStringLiteral("票据编辑框"), this)), stateLabel_(new QLabel(this)),
      vatLabel_(new QLabel(this)), grid_(new platform::ItemGridControl(this)),
      toolbar_(new platform::EventToolbar(this)) {
    setWindowTitle(QStringLiteral("订单明细窗口"));
    stateLabel_->setObjectName(QStringLiteral("状态标签"));
    vatLabel_->setObjectName(QStringLiteral("税票标签"));
    // The labels show text from the record; by default QLabel would render text that looks like
    // markup instead of showing it as stored.
    stateLabel_->setTextFormat(Qt::PlainText);
    vatLabel_->setTextFormat(Qt::PlainText);
    grid_->setObjectName(QStringLiteral("订单高级表格"));
    // Stops editing by the user only; the window itself still writes cells while loading.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    buildToolbar();
    arrangeControls();
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            [this](int index) { onOrderDetailToolbar(index); });
}

void OrderDetailWindow::onWindowCreated() {
    loadOrderDetail();
}

void OrderDetailWindow::buildToolbar() {
    toolbar_->setObjectName(QStringLiteral("工具条1"));
    const QStringList captions{QStringLiteral("开增值票"), QStringLiteral("订单作废"),
                               QStringLiteral("打印订单"), QStringLiteral("已结算"),
                               QStringLiteral("已核对"),   QStringLiteral("退出")};
    for (const QString& caption : captions) {
        // Puts a separator before every button but the first, which gives the spacing that
        // actionButtons counts on.
        if (caption != captions.first()) {
            toolbar_->addSeparatorItem();
        }
        toolbar_->addButton(caption);
    }
}

void OrderDetailWindow::arrangeControls() {
    auto* head = new QFormLayout;
    head->addRow(QStringLiteral("订单编号"), numberBox_);
    head->addRow(QStringLiteral("单据日期"), dateBox_);
    head->addRow(QStringLiteral("客户名称"), customerBox_);
    head->addRow(QStringLiteral("联系电话"), phoneBox_);
    head->addRow(QStringLiteral("单位名称"), addressBox_);
    auto* side = new QFormLayout;
    side->addRow(QStringLiteral("经手人"), operatorBox_);
    side->addRow(QStringLiteral("结算情况"), settlementBox_);
    side->addRow(QStringLiteral("优惠金额"), discountBox_);
    side->addRow(QStringLiteral("票据"), layoutBox_);
    side->addRow(stateLabel_, vatLabel_);
    auto* boxes = new QHBoxLayout;
    boxes->addLayout(head);
    boxes->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar_);
    layout->addLayout(boxes);
    const data::ItemGridGeometry& geometry = data::currentProfile().itemGrid;
    // An empty rectangle lets the layout place the grid and stretch it with the window. Otherwise
    // the grid stays out of the layout at fixed coordinates, and the stretch below takes up the
    // spare height so that the boxes stay at the top.
    if (geometry.detailGridRect.isEmpty()) {
        layout->addWidget(grid_);
    } else {
        // The boxes close up to stay clear of the grid's fixed place below them.
        constexpr int closeRows = 2;
        head->setVerticalSpacing(closeRows);
        side->setVerticalSpacing(closeRows);
        layout->addStretch();
        grid_->setGeometry(geometry.detailGridRect);
    }
    // Only the width is set here; the height follows in loadOrderDetail, once the paper layout of
    // the order is known.
    resize(geometry.detailWindowWidth, height());
}

QString OrderDetailWindow::orderDetailLayout() const {
    return layout_ != nullptr ? layout_->detailTag : QString();
}

int OrderDetailWindow::itemRows() const {
    return layout_ != nullptr ? layout_->itemRows : 0;
}

// The row right below the last item row: with 8 item rows it is row 9, and without a layout row 1.
int OrderDetailWindow::totalRow() const {
    return itemRows() + 1;
}

// The order of the steps matters: layout_ has to be set before the grid layout, the button rule,
// the item rows and the total row, which all depend on it. If the record cannot be read, an empty
// order is shown instead.
void OrderDetailWindow::loadOrderDetail() {
    order_ = data::readOrder(data::program().orderDetailRecordNo).value_or(data::OrderRecord{});
    fillBoxes();
    layout_ = data::storedDocumentLayout(order_.paperLayout);
    if (layout_ != nullptr) {
        platform::setHeight(*this, layout_->detailWindowHeight);
        platform::setHeight(*grid_, layout_->detailGridHeight);
    }
    layoutOrderDetailGrid();
    layoutBox_->setText(orderDetailLayout());
    applyButtonRule();
    fillItemRows();
    // Both forms of the total come from the stored order and are not summed from the rows shown.
    grid_->gridSetCell(totalRow(), 0,
                       QStringLiteral("合计（大写）：") +
                           platform::moneyToChineseUpper(order_.total));
    grid_->gridSetCell(totalRow(), amountColumn, order_.total);
}

void OrderDetailWindow::fillBoxes() {
    numberBox_->setText(data::orderNumberText(order_.number));
    dateBox_->setText(order_.date);
    phoneBox_->setText(order_.phone);
    customerBox_->setText(order_.customerName);
    addressBox_->setText(order_.address);
    operatorBox_->setText(order_.operatorName);
    settlementBox_->setText(order_.settlement);
    discountBox_->setText(order_.discount);
}

void OrderDetailWindow::layoutOrderDetailGrid() {
    documents::applyItemGridLayout(*grid_, documents::itemGridLayout(layout_));
}

void OrderDetailWindow::applyButtonRule() {
    stateLabel_->setText(order_.state);
    vatLabel_->setText(order_.vatInvoice);
    // Buttons are only switched off here, never on again, so the rule fits a window that loads its
    // order once.
    for (const OrderAction action : disabledOrderActions(order_)) {
        toolbar_->toolbarDisableButton(findButton(action)->button);
    }
    if (layout_ == nullptr) { // without the rows of the order, nothing is reversed
        toolbar_->toolbarDisableButton(findButton(OrderAction::voidOrder)->button);
        toolbar_->toolbarDisableButton(findButton(OrderAction::settleOrder)->button);
    }
}

void OrderDetailWindow::fillItemRows() {
    // Item n goes to grid row n, starting at 1, so row 0 is left alone. Without a layout
    // itemRows() is 0 and nothing is written.
    for (int row = 1; row <= itemRows(); ++row) {
        const QStringList cells = data::itemCells(order_.item(row));
        // The number of columns written follows the stored item text, not the grid.
        for (int column = 0; column < cells.size(); ++column) {
            grid_->gridSetCell(row, column, cells.at(column));
        }
    }
}

void OrderDetailWindow::onOrderDetailToolbar(int index) {
    using Handler = void (OrderDetailWindow::*)();
    // Needs an entry for each action in actionButtons, because at() throws for a missing one.
    static const std::map<OrderAction, Handler> handlers{
        {OrderAction::markVatInvoiced, &OrderDetailWindow::markVatInvoiced},
        {OrderAction::voidOrder, &OrderDetailWindow::voidOrder},
        {OrderAction::reprintOrder, &OrderDetailWindow::reprintOrder},
        {OrderAction::settleOrder, &OrderDetailWindow::settleOrder},
        {OrderAction::markChecked, &OrderDetailWindow::markOrderChecked},
    };
    // Handled apart from the table, since leaving is not an action on the order.
    if (index == buttonExit) {
        platform::closeWindow(*this);
        return;
    }
    for (const ActionButton& button : actionButtons()) {
        if (button.button == index) {
            (this->*handlers.at(button.action))();
        }
    }
}

void OrderDetailWindow::runAction(OrderAction action) {
    // The record number is read from the program state at the time of the click and may have
    // changed since loading; the number of the order on display says which order is meant.
    const OrderReference reference{data::program().orderDetailRecordNo, order_.number};
    const OrderActionOutcome outcome =
        postOrderAction(action, reference, data::program().currentUser);
    const ActionButton& button = *findButton(action);
    const QString shared = sharedMessageKey(outcome);
    // Success comes first, then the messages shared by all actions, then the button's own. A void
    // that fails on stock has no shared key and shows "voidFailed", while one without a matching
    // customer shows "customerMissing".
    const QString key = outcome == OrderActionOutcome::done ? QString::fromUtf8(button.doneKey)
                        : !shared.isEmpty()                 ? shared
                                                            : QString::fromUtf8(button.failedKey);
    platform::showMessage(data::editionMessage(key));
    // After a refusal or a failure the window stays open with the values it loaded, without
    // reading the order again.
    if (outcome == OrderActionOutcome::done) {
        platform::closeWindow(*this);
    }
}

void OrderDetailWindow::markVatInvoiced() {
    runAction(OrderAction::markVatInvoiced);
}

void OrderDetailWindow::markOrderChecked() {
    runAction(OrderAction::markChecked);
}

void OrderDetailWindow::voidOrder() {
    runAction(OrderAction::voidOrder);
}

void OrderDetailWindow::settleOrder() {
    runAction(OrderAction::settleOrder);
}

// Needs the paper layout for the print template, so an order without one is not printed. The head
// comes from the boxes and the items from the grid, as they were loaded.
void OrderDetailWindow::reprintOrder() {
    if (layout_ == nullptr) {
        return;
    }
    documents::PrintHead head;
    head.title = data::program().companyName + QStringLiteral("销货单");
    head.customerName = customerBox_->text();
    head.customerPhone = phoneBox_->text();
    head.date = dateBox_->text();
    head.number = numberBox_->text();
    head.settlement = settlementBox_->text();
    // The print is signed by the user now at work, not by the operator stored with the order.
    head.operatorName = data::program().currentUser;
    documents::printThroughTemplate(*layout_, *grid_, head);
}

} // namespace sales
