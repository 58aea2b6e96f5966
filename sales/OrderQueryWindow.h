#pragma once
// The order query (订单查询): stored sales orders of a day range, of all customers or
// of one, with or without voided ones; a double-click opens the order detail. Its
// second mode, the customer statement (对账单), lists the items of a customer's
// unsettled orders and prints them.

#include "platform/Report.h"
#include "platform/ResultGrid.h"
#include "platform/WindowSeam.h"
#include "sales/OrderQuery.h"

class QCheckBox;
class QDateEdit;
class QPushButton;

namespace platform {
class FilterComboBox;
} // namespace platform

namespace sales {

class OrderQueryWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    explicit OrderQueryWindow(QWidget* parent = nullptr);

    // 开始查询: lists the kept orders (or statement items) from row 1 with the "合计"
    // row under them.
    void runOrderQuery();
    // 客户名称组合框 about to drop down: every 客户 姓名 in record order.
    virtual void fillCustomerCombo();
    // 对账单选择框 clicked: clears the grid and lays it out for the ticked mode.
    void onStatementToggled();
    // Key in the grid: F10 removes the cursor's data row from the grid (never from
    // the table). True when the key was used.
    bool deleteQueryRow(int keyCode);
    // Double-click on grid row `row`: opens the window registered for the order
    // detail on the row's order; the header, the "合计" row and empty rows open
    // nothing.
    void openOrderDetail(int row);
    // Rows written by the last query plus the "合计" row, less the rows removed.
    int orderQueryRowCount() const { return orderQueryRowCount_; }

protected:
    void onWindowCreated() override;
    virtual void layoutOrderQueryGrid();
    virtual void layoutStatementGrid();
    // 打印对账单: prints the grid rows through 对账单.grd; refused without a customer.
    virtual void printStatement();
    // Fills and prints 对账单.grd by the edition's statement map. True when the
    // template loaded and the print was accepted; false, printing nothing, without a
    // customer.
    bool printStatementSheet();
    // The text of 客户名称组合框 as typed or picked.
    QString customerText() const;
    // The grid column of the 订单 record number in the mode shown.
    int recordNoColumn() const;

    QDateEdit* firstDayBox_ = nullptr;
    QDateEdit* lastDayBox_ = nullptr;
    QCheckBox* skipVoidedBox_ = nullptr;
    QCheckBox* statementBox_ = nullptr;
    platform::FilterComboBox* customerCombo_ = nullptr;
    QPushButton* queryButton_ = nullptr;
    QPushButton* statementButton_ = nullptr;
    platform::ResultGridControl* grid_;
    platform::PrintDataSource printSource_;
    int orderQueryRowCount_ = 0;

private:
    void buildControls();
    void connectHandlers();
    void layoutForMode();
    // List the kept orders, or the items of their statements, from row 1 with the
    // "合计" row under them; the row of "合计", 0 for none.
    int fillOrders(const OrderQueryFilter& filter);
    int fillStatement(const OrderQueryFilter& filter);
    bool isStatementMode() const;
    int sumColumn() const;
    // The customer the query keeps: the box text in statement mode, the picked list
    // item otherwise; none while the box is empty.
    QString customerFilter() const;
};

} // namespace sales
