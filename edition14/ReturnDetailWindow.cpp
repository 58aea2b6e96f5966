/*
 * Shows one stored return and deletes it on request. Loading sizes the window and grid from the
 * profile, lays the grid out and then fills it; deleting asks first, calls postReturnDelete and
 * closes the window only on success.
 */
#include "edition14/ReturnDetailWindow.h"

#include "data/EditionProfile.h"
#include "documents/DeleteQuestion.h"
#include "edition14/ReturnGridLayout.h"
#include "edition14/ReturnPosting.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"

namespace edition14 {

namespace {

const data::ReturnGridGeometry& returnGrid() {
    return data::currentProfile().returns.grid;
}

} // namespace

void ReturnDetailWindow::loadReturnDetail() {
    layout_ = &returnGrid().paper;
    resize(width(), layout_->detailWindowHeight);
    platform::setHeight(*grid_, layout_->detailGridHeight);
    // Precedes the items, as it sets up the rows and columns they are written into.
    layoutReturnDetailGrid();
    if (const std::optional<data::ReturnRecord> record = takeHandedReturn()) {
        showReturnItems(*record, returnGrid().amountColumn);
    }
}

void ReturnDetailWindow::layoutReturnDetailGrid() {
    applyReturnGridGeometry(*grid_, returnGrid(), ReturnGridUse::display);
}

void ReturnDetailWindow::voidReturnSlip() {
    deleteReturnSlip();
}

void ReturnDetailWindow::deleteReturnSlip() {
    if (!documents::confirmDeleteForGood()) {
        return;
    }
    // The return number goes along so that the posting can check that the record still holds this
    // return.
    const returns::ReturnFailure failure = postReturnDelete({recordNo_, returnNumber_});
    if (failure != returns::ReturnFailure::none) {
        const platform::Message message = returnDeleteMessage(failure);
        if (!message.text.isEmpty()) {
            platform::showMessage(message);
        }
        return;
    }
    closeDetail();
}

} // namespace edition14
