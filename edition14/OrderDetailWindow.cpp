/*
 * Opens a modal piece window when a units cell of the order grid is entered, once the base class
 * has set the window up.
 */
#include "edition14/OrderDetailWindow.h"

#include "documents/ItemGridLayout.h"
#include "edition14/PieceDetailWindow.h"
#include "platform/ItemGridControl.h"
#include "platform/Windows.h"

namespace edition14 {

void OrderDetailWindow::onWindowCreated() {
    sales::OrderDetailWindow::onWindowCreated();
    // Connected once the order is shown: the cells the loading enters open nothing.
    connect(grid_, &platform::ItemGridControl::cellEntered, this,
            [this](int row, int column) { openPieceDetail(row, column); });
}

void OrderDetailWindow::openPieceDetail(int row, int column) {
    if (column != documents::unitsColumn || pieceDetailOpen_) {
        return;
    }
    // A cell entry that arrives while the modal window is open is turned away by this flag.
    pieceDetailOpen_ = true;
    if (auto window = platform::createWindow<PieceDetailWindow>(order_.pieceDetail(row), this)) {
        platform::openWindowModal(*window);
    }
    pieceDetailOpen_ = false;
}

} // namespace edition14
