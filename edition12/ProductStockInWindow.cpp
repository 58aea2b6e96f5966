/*
 * Adapts the inherited stock-in window by overriding its event steps and its booking. A booking
 * runs from reading the boxes through one posting to a message, and each failed stage returns
 * early, before the boxes are emptied.
 */
#include "edition12/ProductStockInWindow.h"

#include "platform/DateBox.h"
#include "platform/Dialogs.h"
#include "platform/Message.h"
#include "platform/TextServices.h"
#include "stock/ProductStockIn.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace edition12 {

namespace {

const QString caption = QStringLiteral("Quarn自动化系统");
// By whether the booking raised stored products or made a new one.
const platform::Message raised{QStringLiteral("产品增加成功"), platform::boxQuestion, caption};
const platform::Message added{QStringLiteral("产品添加成功"), platform::boxQuestion, caption};

} // namespace

void ProductStockInWindow::onStockInCreated() {
    // The inherited step runs first, so the date text and the hidden code controls set below are
    // what remains.
    edition14::ProductStockInWindow::onStockInCreated();
    dateBox_->setText(platform::currentDateTime().date().toString(platform::paddedDateForm));
    codeLabel_->hide();
    codeBox_->hide();
}

void ProductStockInWindow::onStockInColourChosen() {}

bool ProductStockInWindow::onStockInQuantityKey(int keyCode) {
    return keyCode == platform::keyEnter;
}

void ProductStockInWindow::onStockInNameChosen() {
    listSpecsOfChosenName();
}

void ProductStockInWindow::bookProductStockIn() {
    const std::optional<stock::StockInEntry> entry = readStockInEntry();
    if (!entry) {
        return;
    }
    // The posting reports through this flag whether stored products were raised; it only selects
    // the success message and is not consulted after a failure.
    bool raisedStored = false;
    const stock::StockInResult result = stock::postProductStockIn(*entry, &raisedStored);
    if (result != stock::StockInResult::booked) {
        platform::showMessage(stock::stockInFailureMessage(result));
        return;
    }
    emptyStockInBoxes();
    platform::showMessage(raisedStored ? raised : added);
}

} // namespace edition12
