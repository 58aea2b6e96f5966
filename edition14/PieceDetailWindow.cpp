#include "edition14/PieceDetailWindow.h"

#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"

#include <QAbstractItemView>
#include <array>
#include <utility>

namespace edition14 {

namespace {

// Slots 1 … 30 hold one piece each; slot 31 the count and 32 the total weight.
constexpr int pieceSlots = 32;
constexpr int countSlot = 31;
constexpr int weightSlot = 32;
constexpr int numberColumn = 1;
constexpr int weightColumn = 2;

struct Column {
    const char* caption;
    int width;
};
constexpr std::array<Column, 3> columns{{{"记录", 50}, {"编号", 50}, {"重量", 95}}};

} // namespace

PieceDetailWindow::PieceDetailWindow(QString detailText, QWidget* parent)
    : platform::DocumentWindow(parent), grid_(new platform::ItemGridControl(this)),
      detailText_(std::move(detailText)) {
    setWindowTitle(QStringLiteral("件数销售明细"));
    resize(243, 497);
    grid_->setObjectName(QStringLiteral("高级表格1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setGeometry(8, 8, 216, 449);
}

void PieceDetailWindow::onWindowCreated() {
    showPieceDetail();
}

void PieceDetailWindow::layoutPieceDetailGrid() {
    grid_->gridSetColumnCount(static_cast<int>(columns.size()));
    grid_->gridSetRowCount(pieceSlots + 1);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        grid_->gridSetColumnWidth(column, columns.at(column).width);
        grid_->gridSetCell(0, column, QString::fromUtf8(columns.at(column).caption));
    }
}

// Parts separated by "*"; within a part the number (or, in the last two, an unshown
// word) before "/" and the weight (count) after it. A part that is only "/" is an
// empty slot.
void PieceDetailWindow::showPieceDetail() {
    layoutPieceDetailGrid();
    const QStringList parts = platform::splitText(detailText_, QStringLiteral("*"), pieceSlots);
    for (int slot = 1; slot <= static_cast<int>(parts.size()); ++slot) {
        const QString& part = parts.at(slot - 1);
        if (part == QStringLiteral("/")) {
            continue;
        }
        const QStringList halves = platform::splitText(part, QStringLiteral("/"), 2);
        grid_->gridSetCell(slot, numberColumn, halves.value(0));
        grid_->gridSetCell(slot, weightColumn, halves.value(1));
    }
    grid_->gridSetCell(countSlot, numberColumn, QStringLiteral("件数"));
    grid_->gridSetCell(weightSlot, numberColumn, QStringLiteral("总重量"));
}

} // namespace edition14
