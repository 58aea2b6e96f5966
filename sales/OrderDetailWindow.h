#pragma once
// The order detail (订单明细窗口): one stored sales order with its item rows, and the
// actions that move it through its state: VAT mark, void, settlement, check-off,
// and the reprint. The order query opens it with 订单 positioned on the order.

#include "sales/StoredOrder.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace platform {
class EventToolbar;
class ItemGridControl;
} // namespace platform

namespace sales {

struct DetailLayout;

class OrderDetailWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the current record of 订单 and takes its number as orderDetailRecordNo.
    explicit OrderDetailWindow(QWidget* parent = nullptr);

    // Click on 工具条1: 1 VAT mark, 3 void, 5 reprint, 7 settle, 9 check-off, 11 close;
    // other indexes do nothing.
    void onOrderDetailToolbar(int index);
    // Each state action shows its message and closes the window when stored; when
    // refused or failed nothing is written and the window stays as it is.
    void markVatInvoiced();
    void voidOrder();
    void settleOrder();
    void markOrderChecked();
    // Prints the order again through the template of its own paper layout; nothing
    // for an order of an unknown layout.
    void reprintOrder();
    // "三等份", "二等份", or empty for an unknown stored layout.
    QString orderDetailLayout() const;

private:
    void buildToolbar();
    void arrangeControls();
    void loadOrderDetail();
    void layoutOrderDetailGrid();
    void fillBoxes();
    void fillItemRows();
    void applyButtonRule();
    int itemRows() const;
    int totalRow() const;

    StoredOrder order_;
    const DetailLayout* layout_ = nullptr;
    QLineEdit* numberBox_;
    QLineEdit* dateBox_;
    QLineEdit* customerBox_;
    QLineEdit* phoneBox_;
    QLineEdit* addressBox_;
    QLineEdit* operatorBox_;
    QLineEdit* settlementBox_;
    QLineEdit* discountBox_;
    QLineEdit* layoutBox_;
    QLabel* stateLabel_;
    QLabel* vatLabel_;
    platform::ItemGridControl* grid_;
    platform::EventToolbar* toolbar_;
};

} // namespace sales
