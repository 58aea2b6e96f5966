/*
 * Shows one stored return read-only and lets the user void it or print it again. The constructor
 * only builds the controls and connects the toolbar; the record is read when onWindowCreated calls
 * loadReturnDetail, which fills the head, picks the paper layout and then fills the grid. The
 * record number, return number and layout kept by that load are what later actions work from. A
 * null layout_ turns both the void and the reprint into no-ops.
 */
#include "returns/ReturnDetailWindow.h"

#include "data/EditionProfile.h"
#include "data/OrderRecord.h"
#include "data/Program.h"
#include "data/Records.h"
#include "data/ReturnRecord.h"
#include "documents/ItemGridLayout.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/Message.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "returns/ReturnPosting.h"
#include "returns/ReturnSlipPrint.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>
#include <utility>

namespace returns {

namespace {

// Toolbar positions count the separators too: three buttons with two separators between them land
// on 1, 3 and 5. Change these together with the order of calls in buildControls.
constexpr int buttonVoid = 1;
constexpr int buttonReprint = 3;
constexpr int buttonExit = 5;

const data::ReturnProfile& profile() {
    return data::currentProfile().returns;
}

} // namespace

ReturnDetailWindow::ReturnDetailWindow(QWidget* parent) : platform::DocumentWindow(parent) {
    setWindowTitle(profile().detailWindowTitle);
    resize(848, profile().detailFormHeight);
    buildControls();
    // buildControls must have run by now, since toolbar_ is null until then.
    connect(toolbar_, &platform::EventToolbar::buttonClicked, this,
            [this](int index) { onReturnDetailToolbar(index); });
}

void ReturnDetailWindow::buildControls() {
    toolbar_ = new platform::EventToolbar(this);
    toolbar_->setObjectName(QStringLiteral("工具条1"));
    toolbar_->addButton(profile().removeCaption);
    toolbar_->addSeparatorItem();
    toolbar_->addButton(QStringLiteral("打印退单"));
    toolbar_->addSeparatorItem();
    toolbar_->addButton(QStringLiteral("退出"));

    auto* group = new QGroupBox(this);
    auto* head = new QGridLayout(group);
    // The window shows the stored return; the void and the reprint act on it as stored.
    const auto addBox = [&](const char* name, const char* label, int row, int column) {
        QLineEdit* box = platform::makeNamedEdit(group, QString::fromUtf8(name));
        box->setReadOnly(true);
        head->addWidget(new QLabel(QString::fromUtf8(label), group), row, column);
        // Each label and box pair takes two grid columns, so the column passed in is the label's:
        // 4 puts the label in 4 and the box in 5.
        head->addWidget(box, row, column + 1);
        return box;
    };
    numberBox_ = addBox("订单编号编辑框", "订单编号：", 0, 0);
    dateBox_ = addBox("单据日期编辑框", "单据日期：", 0, 2);
    customerBox_ = addBox("客户名称编辑框", "购货单位：", 0, 4);
    addressBox_ = addBox("单位名称编辑框", "单位名称(地址)：", 1, 0);
    phoneBox_ = addBox("联系电话编辑框", "联系电话：", 1, 2);
    operatorBox_ = addBox("经手人编辑框", "开票人：", 1, 4);
    treatmentBox_ = addBox("退货处理编辑框", "退货处理：", 1, 6);

    grid_ = new platform::ItemGridControl(this);
    grid_->setObjectName(QStringLiteral("订单高级表格"));
    grid_->gridSetColumnCount(data::currentProfile().itemGrid.columns);
    // This stops typing only; gridSetCell still fills the cells from code.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar_);
    layout->addWidget(group);
    layout->addWidget(grid_);
}

// Loading waits for this hook because loadReturnDetail is virtual: called from the constructor, it
// would not reach an override in a derived class.
void ReturnDetailWindow::onWindowCreated() {
    loadReturnDetail();
}

void ReturnDetailWindow::loadReturnDetail() {
    const std::optional<data::ReturnRecord> record = takeHandedReturn();
    if (!record) {
        return;
    }
    // Without a known layout the head stays visible but the grid is neither laid out nor filled.
    layout_ = data::storedDocumentLayout(record->paperLayout);
    if (layout_ != nullptr) {
        resize(width(), layout_->detailWindowHeight);
        platform::setHeight(*grid_, layout_->detailGridHeight);
    }
    // Only the void is switched off; a voided return can still be printed again.
    if (record->isVoided()) {
        toolbar_->toolbarDisableButton(buttonVoid);
    }
    layoutReturnDetailGrid();
    showReturnItems(*record, documents::amountColumn);
}

// On a miss the caller stops before choosing a layout, so layout_ stays null and the reprint does
// nothing either.
std::optional<data::ReturnRecord> ReturnDetailWindow::takeHandedReturn() {
    recordNo_ = data::program().returnDetailRecordNo;
    std::optional<data::ReturnRecord> record = data::readReturnRecord(recordNo_);
    if (!record) {
        toolbar_->toolbarDisableButton(buttonVoid);
        return std::nullopt;
    }
    // Kept as the raw number beside the formatted text, because the void passes it on to find the
    // record again.
    returnNumber_ = record->number;
    numberBox_->setText(data::orderNumberText(record->number));
    dateBox_->setText(record->date);
    customerBox_->setText(record->customerName);
    phoneBox_->setText(record->phone);
    addressBox_->setText(record->address);
    operatorBox_->setText(record->operatorName);
    treatmentBox_->setText(record->treatment);
    return record;
}

void ReturnDetailWindow::showReturnItems(const data::ReturnRecord& record, int amountColumn) {
    if (layout_ == nullptr) {
        return;
    }
    for (int row = 1; row <= layout_->itemRows; ++row) {
        // Grid row 0 is the header, so row 3 shows items entry 2. Entries past the end of the list
        // read as empty text, as do missing cells below.
        const QStringList cells = data::parseItemText(record.items.value(row - 1));
        for (int column = 0; column < grid_->gridColumnCount(); ++column) {
            grid_->gridSetCell(row, column, cells.value(column));
        }
    }
    // The total comes from the record and is not added up from the rows, so the words and the
    // figure agree.
    const int total = layout_->totalRow();
    grid_->gridSetCell(
        total, 0, QStringLiteral("合计（大写）：") + platform::moneyToChineseUpper(record.total));
    grid_->gridSetCell(total, amountColumn, platform::toText(record.total));
}

void ReturnDetailWindow::layoutReturnDetailGrid() {
    if (layout_ != nullptr) {
        documents::applyItemGridLayout(*grid_, documents::itemGridLayout(layout_));
    }
}

void ReturnDetailWindow::onReturnDetailToolbar(int index) {
    using Action = void (ReturnDetailWindow::*)();
    static const std::array<std::pair<int, Action>, 3> actions{{
        {buttonVoid, &ReturnDetailWindow::voidReturnSlip},
        {buttonReprint, &ReturnDetailWindow::reprintReturnSlip},
        {buttonExit, &ReturnDetailWindow::closeDetail},
    }};
    // The button numbers differ, so at most one action runs. Calling through the member pointers
    // still honours overrides of the virtual actions.
    for (const auto& [button, action] : actions) {
        if (button == index) {
            (this->*action)();
        }
    }
}

void ReturnDetailWindow::closeDetail() {
    platform::closeWindow(*this);
}

// The window stays open after a failure, so the user can try again; it closes only once the void
// is committed and the user has been told.
void ReturnDetailWindow::voidReturnSlip() {
    if (layout_ == nullptr) {
        return;
    }
    const ReturnFailure failure =
        postReturnVoid({recordNo_, returnNumber_}, data::program().currentUser);
    if (failure != ReturnFailure::none) {
        const platform::Message message = returnVoidMessage(failure);
        if (!message.text.isEmpty()) {
            platform::showMessage(message);
        }
        return;
    }
    platform::showMessage(data::editionMessage(QStringLiteral("voidDone")));
    closeDetail();
}

void ReturnDetailWindow::reprintReturnSlip() {
    if (layout_ == nullptr) {
        return;
    }
    // The print takes its content from the filled grid and the read-only boxes; the record is not
    // read a second time.
    documents::printThroughTemplate(*layout_, *grid_,
                                    returnPrintHead(customerBox_->text(), phoneBox_->text(),
                                                    dateBox_->text(), numberBox_->text()),
                                    data::currentProfile().printMaps.returnSlip);
}

} // namespace returns
