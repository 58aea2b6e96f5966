#pragma once
// 查看库房 of edition 1.4: the stock on hand of finished products or raw materials
// in a list view, filtered by a text in the joined key. Activating a row opens the
// stock edit on that row's own record behind the logged-in user's password; the
// list is rebuilt when the edit closes.

#include "data/StockRecords.h"
#include "platform/WindowSeam.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform {
class ListViewControl;
}

namespace edition14 {

class StockViewWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    explicit StockViewWindow(QWidget* parent = nullptr);

    // 查询: the records of the chosen kind whose joined key contains the search
    // text (every record for an empty text), in record order.
    void listStock();
    // Enter (13) in 内容编辑框 runs the query. True when the key was used.
    bool onStockSearchKeyPressed(int keyCode);
    // Row `row` activated (double-click or Enter): the stock edit opens, behind
    // the password, on the record the row was listed from, of the kind it was
    // listed as, while that record still carries the row's key; the same list is
    // then built again. A row outside the list opens nothing.
    void openStockEdit(int row);

protected:
    // The kind shown at opening is "成品", under its headers; nothing is listed yet.
    void onWindowCreated() override;

    QComboBox* kindCombo_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
    QPushButton* queryButton_ = nullptr;
    platform::ListViewControl* list_ = nullptr;

private:
    void buildControls();
    void connectHandlers();
    void showColumns(const data::StockViewLayout& layout);
    void showListing(const data::StockViewLayout& layout, const QString& searchText);

    // What the list shows: the kind and search text it was built for, and its rows.
    const data::StockViewLayout* listedLayout_ = nullptr;
    QString listedSearch_;
    std::shared_ptr<const data::StockListing> listed_;
};

} // namespace edition14
