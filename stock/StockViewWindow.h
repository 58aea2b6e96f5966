#pragma once
// 查看库房: the stock on hand of finished products or raw materials, filtered by
// a text in the joined key; a double-click opens the stock edit on the row's
// record behind the logged-in user's password.

#include "platform/WindowSeam.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace data {
struct StockViewLayout;
}

namespace platform {
class ResultGridControl;
}

namespace stock {

class StockViewWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    explicit StockViewWindow(QWidget* parent = nullptr);

    // A kind chosen in 分类组合框: the grid laid out for it, empty; no query.
    void onStockKindChosen();
    // 查询: the records of the chosen kind whose key contains the search text,
    // one per row from row 1; the grid grows past its 24 rows as needed.
    void listStock();
    // Enter (13) in 内容编辑框 runs the query. True when the key was used.
    bool onStockSearchKeyPressed(int keyCode);
    // Double-click on grid row `row`: after the password, the stock edit opens on
    // the row's record when that record still carries the row's key; the list is
    // rebuilt when the edit closes. Header and empty rows open nothing.
    void openStockEdit(int row);

protected:
    void onWindowCreated() override;
    virtual void onStockViewCreated();
    virtual void layoutProductStockGrid();
    virtual void layoutMaterialStockGrid();
    const data::StockViewLayout* chosenLayout() const;

    QComboBox* kindCombo_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
    QPushButton* queryButton_ = nullptr;
    platform::ResultGridControl* grid_ = nullptr;

private:
    void buildControls();
    void connectHandlers();
    void layoutStockGrid(const data::StockViewLayout& layout);
    // The row's joined key as listed; cells of the key columns.
    QString rowKey(const data::StockViewLayout& layout, int row) const;
};

} // namespace stock
