/*
 * Builds the search row shared by the stock views and finds the layout for the kind chosen in it.
 * The edition's kind word links the two: the combo is filled with these words, and the word it
 * shows is later looked up to get the layout.
 */
#include "stock/StockKindChoice.h"

#include "data/EditionProfile.h"
#include "data/StockRecords.h"
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace stock {

StockSearchControls makeStockSearchControls(QWidget* parent) {
    const data::StockProfile& stock = data::currentProfile().stock;
    StockSearchControls controls;
    controls.group = new QGroupBox(QStringLiteral("模糊查询"), parent);
    controls.group->setObjectName(QStringLiteral("分组框2"));
    controls.kindCombo = new QComboBox(controls.group);
    controls.kindCombo->setObjectName(QStringLiteral("分类组合框"));
    controls.kindCombo->addItems({stock.productView.kindWord, stock.materialView.kindWord});
    // Adding entries to an empty combo selects the first one, so the choice is cleared after
    // addItems; before it, the call would have no effect.
    controls.kindCombo->setCurrentIndex(-1);
    controls.searchBox = platform::makeNamedEdit(controls.group, QStringLiteral("内容编辑框"));
    controls.queryButton = platform::makeNamedButton(controls.group, QStringLiteral("查询按钮"),
                                                     QStringLiteral("查询"));
    auto* row = new QHBoxLayout(controls.group);
    row->addWidget(platform::makeNamedLabel(controls.group, QStringLiteral("标签1"),
                                            QStringLiteral("选择库房：")));
    row->addWidget(controls.kindCombo);
    row->addWidget(controls.searchBox, 1);
    row->addWidget(controls.queryButton);
    return controls;
}

// The layout belongs to the window. Stretch 1 gives the results the spare height, while the search
// row keeps its own.
void layOutStockView(QWidget& window, const StockSearchControls& search, QWidget& results) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(search.group);
    layout->addWidget(&results, 1);
    window.resize(data::currentProfile().stock.stockViewSize);
}

// Goes by the word shown and not by its position, so the order of the entries can change without
// touching this lookup.
const data::StockViewLayout* chosenStockLayout(const QComboBox& combo) {
    return combo.currentIndex() < 0 ? nullptr : data::stockViewLayoutOfKind(combo.currentText());
}

// The key counts as used even when listStock lists nothing, as it does when no kind is chosen.
bool listOnEnter(int keyCode, const std::function<void()>& listStock) {
    if (keyCode != platform::keyEnter) {
        return false;
    }
    listStock();
    return true;
}

} // namespace stock
