/*
 * Shows one stock record in boxes and rewrites or deletes it. On creation the window takes the
 * table and record number from the program state, finds the table's layout and remembers the
 * record's key; save and delete both pass that key on, which ties them to the record as it was
 * loaded. Every box is built, but only those the edition gives a caption are shown. Without a
 * layout for the table nothing is written or deleted.
 */
#include "stock/StockEditWindow.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "documents/DeleteQuestion.h"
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

// Where each box sits: its label's and its own object name.
struct BoxPlace {
    const char* labelName;
    const char* boxName;
};

// Indexed by data::StockEditBox, so the rows must stand in the order of that enumeration; a
// swapped row would give a box the object name of another.
const std::array<BoxPlace, data::stockEditBoxCount>& boxPlaces() {
    static const std::array<BoxPlace, data::stockEditBoxCount> places{{
        {"产品颜色标签", "颜色编辑框"},
        {"产品名称标签", "品名编辑框"},
        {"规格型号标签", "规格编辑框"},
        {"单件数量标签", "每件数量编辑框"},
        {"库存数量标签", "数量编辑框"},
        {"单位标签", "单位编辑框"},
        {"品名标签", "编码编辑框"},
        {"成本价标签", "成本价格编辑框"},
    }};
    return places;
}

const std::vector<data::StockEditCaption>& editCaptions() {
    return data::currentProfile().stock.stockEditCaptions;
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
    // Boxes the edition does not show are made as well, because loading and reading run over the
    // whole array and would otherwise meet a null pointer.
    for (int box = 0; box < data::stockEditBoxCount; ++box) {
        const BoxPlace& place = boxPlaces()[size_t(box)];
        labels_[size_t(box)] =
            platform::makeNamedLabel(group, QString::fromUtf8(place.labelName), QString());
        boxes_[size_t(box)] = platform::makeNamedEdit(group, QString::fromUtf8(place.boxName));
        // Unless hidden, a box that gets no grid cell would appear in the group's corner once the
        // window is shown.
        labels_[size_t(box)]->hide();
        boxes_[size_t(box)]->hide();
    }
    // The edition's boxes, in its order, under its captions.
    int line = 1;
    for (const data::StockEditCaption& caption : editCaptions()) {
        QLabel* label = labels_[size_t(caption.box)];
        platform::setText(*label, caption.caption);
        label->show();
        boxes_[size_t(caption.box)]->show();
        grid->addWidget(label, line, 0);
        grid->addWidget(boxes_[size_t(caption.box)], line, 1);
        ++line;
    }
    // This list also drives the checks in saveStockEdit and saveStockEditBoxes, so a further
    // figure box is added in one place.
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
    // A default QSize is invalid (-1 by -1), so an edition that sets no size keeps the one the
    // layout works out.
    if (const QSize size = data::currentProfile().stock.stockEditSize; size.isValid()) {
        resize(size);
    }
}

void StockEditWindow::connectHandlers() {
    connect(deleteButton_, &QPushButton::clicked, this, [this] { deleteStockRecord(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveStockEdit(); });
}

// loadStockEdit is virtual: called from the constructor it would not reach an override in a
// derived class.
void StockEditWindow::onWindowCreated() {
    loadStockEdit();
}

// Sets layout_, recordNo_ and loadedKey_, which save and delete depend on, so it has to run before
// either of them.
void StockEditWindow::loadStockEdit() {
    const data::Program& state = data::program();
    layout_ = data::stockViewLayoutOfTable(state.stockEditTable);
    recordNo_ = state.stockEditRecordNo;
    kindBox_->setText(state.stockEditTable);
    if (layout_) {
        // Kept as read now and not read again at the save, so that a key changed while the window
        // is open is noticed when writing.
        loadedKey_ = data::stockRecordKey(*layout_, recordNo_).value_or(QString());
        if (const std::optional<data::StockEditBoxes> loaded =
                data::loadStockEditBoxes(*layout_, recordNo_)) {
            for (int box = 0; box < data::stockEditBoxCount; ++box) {
                boxes_[size_t(box)]->setText(loaded->at(size_t(box)));
            }
        }
    }
    // A caption bound to a setting takes that setting's current text in place of the one from
    // buildControls. This stands outside the layout check, so the captions are set even when the
    // table has no layout.
    for (const data::StockEditCaption& caption : editCaptions()) {
        if (caption.setting) {
            platform::setText(*labels_[size_t(caption.box)],
                              state.currentSettings.*caption.setting);
        }
    }
}

// Reads the hidden boxes too, so a box the edition does not show is handed on with the text that
// was loaded into it.
data::StockEditBoxes StockEditWindow::readBoxes() const {
    data::StockEditBoxes texts;
    for (int box = 0; box < data::stockEditBoxCount; ++box) {
        texts[size_t(box)] = boxes_[size_t(box)]->text();
    }
    return texts;
}

void StockEditWindow::saveStockEdit() {
    // The first figure box that cannot be read as an amount ends the save before anything is
    // written, and the window stays open.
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

// The question comes before the layout check. A delete that fails leaves the window open with its
// boxes unchanged.
void StockEditWindow::deleteStockRecord() {
    if (!documents::confirmDeleteForGood()) {
        return;
    }
    if (layout_ && data::deleteStockRecordAt(*layout_, recordNo_, loadedKey_)) {
        platform::closeWindow(*this);
    }
}

} // namespace stock
