#include "stock/StockEditWindow.h"

#include "data/Program.h"
#include "documents/NumberEntry.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Windows.h"
#include "postings/EntryChecks.h"
#include "stock/StockEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

const QString deleteQuestion = QStringLiteral("您确定要删除此项，删除后将无法恢复");
const QString deleteCaption = QStringLiteral("Quarn系统提醒");

// One labelled box: names, the design caption, and the setting that replaces
// the caption at opening (none: the design caption stays).
struct BoxSpec {
    const char* labelName;
    const char* designCaption;
    const char* boxName;
    QString data::Settings::*caption;
};

const std::array<BoxSpec, data::stockEditBoxCount>& boxSpecs() {
    using S = data::Settings;
    static const std::array<BoxSpec, data::stockEditBoxCount> specs{{
        {"产品颜色标签", "货号：", "颜色编辑框", &S::productNameCaption},
        {"产品名称标签", "颜色：", "品名编辑框", &S::modelCaption},
        {"规格型号标签", "码段：", "规格编辑框", &S::specCaption},
        {"单件数量标签", "单件数量：", "每件数量编辑框", &S::unitCaption},
        {"库存数量标签", "库存数量：", "数量编辑框", &S::stockUnitCaption},
        {"单位标签", "单位：", "单位编辑框", nullptr},
        {"品名标签", "品名：", "编码编辑框", &S::productCodeCaption},
        {"成本价标签", "成本价格：", "成本价格编辑框", nullptr},
    }};
    return specs;
}

} // namespace

StockEditWindow::StockEditWindow(QWidget* parent) : platform::EntryWindow(parent) {
    setWindowTitle(QStringLiteral("修改库存"));
    buildControls();
    connectHandlers();
}

void StockEditWindow::buildControls() {
    auto* group = new QGroupBox(QStringLiteral("修改库存"), this);
    group->setObjectName(QStringLiteral("分组框2"));
    auto* grid = new QGridLayout(group);
    kindBox_ = platform::makeNamedEdit(group, QStringLiteral("分类编辑框"));
    grid->addWidget(
        platform::makeNamedLabel(group, QStringLiteral("标签1"), QStringLiteral("分类：")), 0, 0);
    grid->addWidget(kindBox_, 0, 1);
    for (int box = 0; box < data::stockEditBoxCount; ++box) {
        const BoxSpec& boxLayout = boxSpecs()[size_t(box)];
        labels_[size_t(box)] =
            platform::makeNamedLabel(group, QString::fromUtf8(boxLayout.labelName),
                                     QString::fromUtf8(boxLayout.designCaption));
        boxes_[size_t(box)] = platform::makeNamedEdit(group, QString::fromUtf8(boxLayout.boxName));
        grid->addWidget(labels_[size_t(box)], box + 1, 0);
        grid->addWidget(boxes_[size_t(box)], box + 1, 1);
    }
    for (const data::StockEditBox box : stockEditNumberBoxes) {
        documents::refuseBadNumbers(*boxes_[size_t(box)]);
    }
    deleteButton_ =
        platform::makeNamedButton(this, QStringLiteral("删除按钮"), QStringLiteral("删除"));
    saveButton_ =
        platform::makeNamedButton(this, QStringLiteral("修改按钮"), QStringLiteral("确认修改"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(deleteButton_);
    buttons->addWidget(saveButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
}

void StockEditWindow::connectHandlers() {
    connect(deleteButton_, &QPushButton::clicked, this, [this] { deleteStockRecord(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveStockEdit(); });
}

void StockEditWindow::onWindowCreated() {
    loadStockEdit();
}

void StockEditWindow::loadStockEdit() {
    const data::Program& state = data::program();
    layout_ = data::stockViewLayoutOfTable(state.stockEditTable);
    recordNo_ = state.stockEditRecordNo;
    kindBox_->setText(state.stockEditTable);
    if (layout_) {
        loadedKey_ = data::stockRecordKey(*layout_, recordNo_).value_or(QString());
        if (const std::optional<data::StockEditBoxes> loaded =
                data::loadStockEditBoxes(*layout_, recordNo_)) {
            for (int box = 0; box < data::stockEditBoxCount; ++box) {
                boxes_[size_t(box)]->setText(loaded->at(size_t(box)));
            }
        }
    }
    for (int box = 0; box < data::stockEditBoxCount; ++box) {
        if (const auto caption = boxSpecs()[size_t(box)].caption) {
            platform::setText(*labels_[size_t(box)], state.currentSettings.*caption);
        }
    }
}

data::StockEditBoxes StockEditWindow::readBoxes() const {
    data::StockEditBoxes texts;
    for (int box = 0; box < data::stockEditBoxCount; ++box) {
        texts[size_t(box)] = boxes_[size_t(box)]->text();
    }
    return texts;
}

void StockEditWindow::saveStockEdit() {
    for (const data::StockEditBox box : stockEditNumberBoxes) {
        if (!documents::readAmountBox(*boxes_[size_t(box)])) {
            return;
        }
    }
    if (!layout_) {
        return;
    }
    switch (saveStockEditBoxes(*layout_, recordNo_, loadedKey_, readBoxes())) {
    case StockEditResult::saved:
        platform::closeWindow(*this);
        return;
    case StockEditResult::badNumber:
        platform::showMessage(postings::entryFaultMessage(postings::EntryFault::badNumber));
        return;
    case StockEditResult::refused:
        return; // the window stays open on what was typed
    }
}

void StockEditWindow::deleteStockRecord() {
    if (platform::messageBox(deleteQuestion, platform::boxOkCancel, deleteCaption) !=
        platform::answerOk) {
        return;
    }
    if (layout_ && data::deleteStockRecordAt(*layout_, recordNo_, loadedKey_)) {
        platform::closeWindow(*this);
    }
}

} // namespace stock
