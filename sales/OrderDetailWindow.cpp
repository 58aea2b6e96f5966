#include "sales/OrderDetailWindow.h"

#include "platform/Controls.h"
#include "data/Program.h"
#include "data/Tables.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "sales/DetailLayout.h"
#include "sales/OrderActions.h"
#include "sales/OrderStates.h"
#include "sales/SalesSlipPrint.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <map>

namespace sales {

namespace {

struct MessageText {
    QString text;
    int flags;
    QString caption;
};

// What an action says when it is stored and when its own writes fail.
struct OrderActionTexts {
    MessageText done;
    MessageText failed;
};

constexpr int gridColumns = 9;
constexpr int amountColumn = 7;
const QString reminderCaption = QStringLiteral("Quarn自动化系统提醒");

MessageText reminder(const char* text, int flags = platform::boxQuestion) {
    return {QString::fromUtf8(text), flags, reminderCaption};
}

const OrderActionTexts vatTexts{reminder("开增值税票记录成功"), reminder("开增值税票记录失败")};
const OrderActionTexts checkTexts{reminder("核算记录成功"), reminder("核算记录失败")};
const OrderActionTexts settleTexts{reminder("结算记录成功"), reminder("结算记录失败")};
const OrderActionTexts voidTexts{
    reminder("订单作废成功", platform::boxPlain),
    {QStringLiteral("作废订单出错！"), platform::boxQuestion, QStringLiteral("Quarn自动化系统")}};

// Refusals and failures that read the same whatever the action.
const std::map<OrderActionOutcome, MessageText>& sharedTexts() {
    static const std::map<OrderActionOutcome, MessageText> texts{
        {OrderActionOutcome::orderMissing,
         reminder("未找到该订单，请重新查询", platform::boxWarning)},
        {OrderActionOutcome::notAllowed,
         reminder("该订单的当前状态不允许此操作，请重新查询", platform::boxWarning)},
        {OrderActionOutcome::customerMissing,
         reminder("未找到该订单的客户（客户名称和联系电话），未作任何更改", platform::boxWarning)},
        {OrderActionOutcome::customerWriteFailed,
         {QStringLiteral("数据存储中出现错误，请重新存储"), platform::boxWarning,
          QStringLiteral("Quarn自动化软件提醒")}},
    };
    return texts;
}

// Shows what the action came to; a stored action closes the window.
void finishAction(QDialog& window, OrderActionOutcome outcome, const OrderActionTexts& texts) {
    const auto shared = sharedTexts().find(outcome);
    const MessageText& message = outcome == OrderActionOutcome::done ? texts.done
                                 : shared != sharedTexts().end()     ? shared->second
                                                                     : texts.failed;
    platform::messageBox(message.text, message.flags, message.caption);
    if (outcome == OrderActionOutcome::done) {
        platform::closeWindow(window);
    }
}

OrderReference referenceOf(const StoredOrder& order) {
    return {data::program().orderDetailRecordNo, order.number};
}

QLineEdit* makeBox(const QString& name, QWidget* parent) {
    QLineEdit* box = platform::makeNamedEdit(parent, name);
    box->setReadOnly(true); // the actions work on the stored order, not on edits
    return box;
}

QStringList columnHeaders() {
    const data::Settings& settings = data::program().currentSettings;
    return {settings.productNameCaption, settings.modelCaption,        settings.specCaption,
            settings.unitCaption,        settings.stockUnitCaption,    QStringLiteral("总数量"),
            QStringLiteral("单价"),      QStringLiteral("金额（元）"), QStringLiteral("备注")};
}

} // namespace

OrderDetailWindow::OrderDetailWindow(QWidget* parent)
    : QDialog(parent), numberBox_(makeBox(QStringLiteral("订单编号编辑框"), this)),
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
    stateLabel_->setTextFormat(Qt::PlainText);
    vatLabel_->setTextFormat(Qt::PlainText);
    grid_->setObjectName(QStringLiteral("订单高级表格"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    buildToolbar();
    arrangeControls();
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            [this](int index) { onOrderDetailToolbar(index); });
    loadOrderDetail();
}

void OrderDetailWindow::buildToolbar() {
    toolbar_->setObjectName(QStringLiteral("工具条1"));
    const QStringList captions{QStringLiteral("开增值票"), QStringLiteral("订单作废"),
                               QStringLiteral("打印订单"), QStringLiteral("已结算"),
                               QStringLiteral("已核对"),   QStringLiteral("退出")};
    for (const QString& caption : captions) {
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
    layout->addWidget(grid_);
    resize(860, height());
}

QString OrderDetailWindow::orderDetailLayout() const {
    return layout_ != nullptr ? layout_->tag : QString();
}

int OrderDetailWindow::itemRows() const {
    return layout_ != nullptr ? layout_->itemRows() : 0;
}

int OrderDetailWindow::totalRow() const {
    return itemRows() + 1;
}

void OrderDetailWindow::loadOrderDetail() {
    platform::selectTable(data::alias::orders);
    data::program().orderDetailRecordNo = platform::currentRecordNo();
    order_ = readStoredOrder();
    fillBoxes();
    layout_ = findDetailLayout(order_.paperLayout);
    if (layout_ != nullptr) {
        platform::setHeight(*this, layout_->windowHeight);
        platform::setHeight(*grid_, layout_->gridHeight);
    }
    layoutOrderDetailGrid();
    layoutBox_->setText(orderDetailLayout());
    applyButtonRule();
    fillItemRows();
    grid_->gridSetCell(totalRow(), 0,
                       QStringLiteral("合计（大写）：") +
                           platform::moneyToChineseUpper(order_.total));
    grid_->gridSetCell(totalRow(), amountColumn, order_.total);
}

void OrderDetailWindow::fillBoxes() {
    numberBox_->setText(orderNumberText(order_.number));
    dateBox_->setText(order_.date);
    phoneBox_->setText(order_.phone);
    customerBox_->setText(order_.customerName);
    addressBox_->setText(order_.address);
    operatorBox_->setText(order_.operatorName);
    settlementBox_->setText(order_.settlement);
    discountBox_->setText(order_.discount);
}

void OrderDetailWindow::layoutOrderDetailGrid() {
    const int total = totalRow();
    grid_->gridSetRowCount(total + 1);
    grid_->gridSetColumnCount(gridColumns);
    for (const int column : {0, 1, 2, 5}) {
        grid_->gridSetColumnWidth(column, 100);
    }
    for (const int column : {3, 4, 6}) {
        grid_->gridSetColumnWidth(column, 60);
    }
    const QStringList headers = columnHeaders();
    for (int column = 0; column < gridColumns; ++column) {
        grid_->gridSetCell(0, column, headers.at(column));
    }
    grid_->gridMergeCells(total, 0, total, 6);
    grid_->gridMergeCells(total, amountColumn, total, 8);
    grid_->gridSetAlignment(0, 0, 0, 8, platform::alignCentre);
    if (itemRows() > 0) {
        grid_->gridSetAlignment(1, 0, itemRows(), 4, platform::alignCentre);
        grid_->gridSetAlignment(1, 5, itemRows(), 7, platform::alignRight);
    }
    grid_->gridSetCell(total, 0, QStringLiteral("合计金额（大写）"));
}

void OrderDetailWindow::applyButtonRule() {
    stateLabel_->setText(order_.state);
    vatLabel_->setText(order_.vatInvoice);
    for (const int button : disabledOrderButtons(order_)) {
        toolbar_->toolbarDisableButton(button);
    }
    if (layout_ == nullptr) { // without the rows of the order, nothing is reversed
        toolbar_->toolbarDisableButton(buttonVoid);
        toolbar_->toolbarDisableButton(buttonSettle);
    }
}

void OrderDetailWindow::fillItemRows() {
    for (int row = 1; row <= itemRows(); ++row) {
        const QStringList cells = itemCells(order_.items[static_cast<std::size_t>(row - 1)]);
        for (int column = 0; column < gridColumns; ++column) {
            grid_->gridSetCell(row, column, cells.at(column));
        }
    }
}

void OrderDetailWindow::onOrderDetailToolbar(int index) {
    static const std::map<int, void (OrderDetailWindow::*)()> actions{
        {buttonMarkVat, &OrderDetailWindow::markVatInvoiced},
        {buttonVoid, &OrderDetailWindow::voidOrder},
        {buttonReprint, &OrderDetailWindow::reprintOrder},
        {buttonSettle, &OrderDetailWindow::settleOrder},
        {buttonCheck, &OrderDetailWindow::markOrderChecked},
    };
    if (index == buttonExit) {
        platform::closeWindow(*this);
        return;
    }
    const auto action = actions.find(index);
    if (action != actions.end()) {
        (this->*action->second)();
    }
}

void OrderDetailWindow::markVatInvoiced() {
    finishAction(*this, postVatInvoiceMark(referenceOf(order_)), vatTexts);
}

void OrderDetailWindow::markOrderChecked() {
    finishAction(*this, postCheckedMark(referenceOf(order_)), checkTexts);
}

void OrderDetailWindow::voidOrder() {
    finishAction(*this, postOrderVoid(referenceOf(order_), data::program().currentUser), voidTexts);
}

void OrderDetailWindow::settleOrder() {
    finishAction(*this, postOrderSettlement(referenceOf(order_)), settleTexts);
}

void OrderDetailWindow::reprintOrder() {
    if (layout_ == nullptr) {
        return;
    }
    SalesSlipPrintout printout;
    printout.title = data::program().companyName + QStringLiteral("销货单");
    printout.customerName = customerBox_->text();
    printout.customerPhone = phoneBox_->text();
    printout.date = dateBox_->text();
    printout.number = numberBox_->text();
    for (int row = 1; row <= itemRows(); ++row) {
        QStringList cells;
        for (int column = 0; column < gridColumns; ++column) {
            cells << grid_->gridGetCell(row, column);
        }
        printout.itemRows.push_back(cells);
    }
    printout.totalText = grid_->gridGetCell(totalRow(), amountColumn);
    printout.settlement = settlementBox_->text();
    printout.operatorName = data::program().currentUser;
    printSalesSlip(*layout_->slip, printout);
}

} // namespace sales
