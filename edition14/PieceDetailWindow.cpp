#include "edition14/PieceDetailWindow.h"

#include "data/EditionProfile.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"

#include <QAbstractItemView>
#include <utility>

namespace edition14 {

namespace {

// The last two slots hold the count and the total weight.
constexpr int numberColumn = 1;
constexpr int weightColumn = 2;

const data::PieceDetailGeometry& pieceDetailGeometry() {
    return data::currentProfile().pieceDetail;
}

} // namespace

PieceDetailWindow::PieceDetailWindow(QString detailText, QWidget* parent)
    : platform::DocumentWindow(parent), grid_(new platform::ItemGridControl(this)),
      detailText_(std::move(detailText)) {
    setWindowTitle(QStringLiteral("件数销售明细"));
    resize(pieceDetailGeometry().windowSize);
    grid_->setObjectName(QStringLiteral("高级表格1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setGeometry(pieceDetailGeometry().gridRect);
}

void PieceDetailWindow::onWindowCreated() {
    showPieceDetail();
}

void PieceDetailWindow::layoutPieceDetailGrid() {
    const std::vector<data::PieceDetailGeometry::Column>& columns = pieceDetailGeometry().columns;
    grid_->gridSetColumnCount(static_cast<int>(columns.size()));
    grid_->gridSetRowCount(pieceDetailGeometry().pieceSlots + 1);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        grid_->gridSetColumnWidth(column, columns.at(column).width);
        grid_->gridSetCell(0, column, columns.at(column).caption);
    }
}

// Parts separated by "*"; within a part the number (or, in the last two, an unshown
// word) before "/" and the weight (count) after it. A part that is only "/" is an
// empty slot.
void PieceDetailWindow::showPieceDetail() {
    layoutPieceDetailGrid();
    const int pieceSlots = pieceDetailGeometry().pieceSlots;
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
    grid_->gridSetCell(pieceSlots - 1, numberColumn, QStringLiteral("件数"));
    grid_->gridSetCell(pieceSlots, numberColumn, QStringLiteral("总重量"));
}

} // namespace edition14
