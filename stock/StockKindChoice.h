#pragma once
// The search row of the stock views: 分类组合框 with the edition's kinds of stock
// ("成品", "原料") and the layout of the kind it shows, the search box and its
// Enter rule, 查询.

#include "data/StockProfile.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace stock {

// The group "模糊查询": 标签1 "选择库房：", 分类组合框 (the edition's kind words in
// order, no kind chosen), 内容编辑框 and 查询按钮 "查询", in one row.
struct StockSearchControls {
    QGroupBox* group = nullptr;
    QComboBox* kindCombo = nullptr;
    QLineEdit* searchBox = nullptr;
    QPushButton* queryButton = nullptr;
};
StockSearchControls makeStockSearchControls(QWidget* parent);
// A stock view's window: the search row over its results, at the edition's size.
void layOutStockView(QWidget& window, const StockSearchControls& search, QWidget& results);

// The layout of the kind the combo shows; nullptr when none is chosen.
const data::StockViewLayout* chosenStockLayout(const QComboBox& combo);

// Enter (13) in 内容编辑框 lists; other keys do nothing. True when the key was used.
bool listOnEnter(int keyCode, const std::function<void()>& listStock);

} // namespace stock
