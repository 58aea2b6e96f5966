/*
 * Adapts the shared stock-in window by letting the base steps run and then replacing or restoring
 * what differs here, while the search by name is cut to a plain false.
 */
#include "edition14/ProductStockInWindow.h"

#include "data/EditionProfile.h"
#include "platform/Windows.h"

#include <QLabel>
#include <QLineEdit>

namespace edition14 {

bool ProductStockInWindow::findProductByName(int /*keyCode*/) {
    return false;
}

void ProductStockInWindow::onStockInCreated() {
    // Runs first, so that the captions and the unit set below have the last word.
    stock::ProductStockInWindow::onStockInCreated();
    const data::StockProfile& stock = data::currentProfile().stock;
    const data::StockInCaptions& captions = stock.stockInCaptions;
    const std::pair<QLabel*, QString> labels[]{
        {colourLabel_, captions.colour}, {nameLabel_, captions.name},
        {specLabel_, captions.sizeSpec}, {unitsPerPieceLabel_, captions.unitsPerPiece},
        {unitLabel_, captions.unit},     {quantityLabel_, captions.quantity},
        {codeLabel_, captions.itemName}};
    for (const auto& [label, text] : labels) {
        platform::setText(*label, text);
    }
    for (QWidget* price : std::initializer_list<QWidget*>{salePriceLabel_, salePriceBox_,
                                                          costPriceLabel_, costPriceBox_}) {
        price->hide();
    }
    unitBox_->setText(stock.stockInUnit);
}

void ProductStockInWindow::onStockInSpecChosen(int index) {
    // Saved before the base call and written back after it, so whatever that call puts into
    // codeBox_ does not last.
    const QString typedItemName = codeBox_->text();
    stock::ProductStockInWindow::onStockInSpecChosen(index);
    codeBox_->setText(typedItemName);
}

} // namespace edition14
