#pragma once
// The order detail (订单明细窗口): one stored sales order with its item rows, and the
// actions that move it through its state: VAT mark, void, settlement, check-off,
// and the reprint. The order query hands over the order's record number
// (Program::orderDetailRecordNo). Created through platform::createWindow.

#include "data/OrderRecord.h"
#include "platform/WindowSeam.h"
#include "sales/OrderActions.h"

class QLabel;
class QLineEdit;

namespace data {
struct PaperLayout;
}
namespace platform {
class EventToolbar;
class ItemGridControl;
} // namespace platform

namespace sales {

class OrderDetailWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    explicit OrderDetailWindow(QWidget* parent = nullptr);

    // Click on 工具条1: 1 VAT mark, 3 void, 5 reprint, 7 settle, 9 check-off, 11 close;
    // other indexes do nothing.
    void onOrderDetailToolbar(int index);
    // Each state action shows its message and closes the window when stored; when
    // refused or failed nothing is written and the window stays as it is.
    virtual void voidOrder();
    virtual void settleOrder();
    // Prints the order again through the template of its own paper layout; nothing
    // for an order of an unknown layout.
    virtual void reprintOrder();
    // "三等份", "二等份", or empty for an unknown stored layout.
    QString orderDetailLayout() const;

protected:
    void onWindowCreated() override;
    // Reads the handed-over order and shows it.
    virtual void loadOrderDetail();
    virtual void layoutOrderDetailGrid();
    virtual void markVatInvoiced();
    virtual void markOrderChecked();

    int itemRows() const;
    int totalRow() const;

    data::OrderRecord order_;
    const data::PaperLayout* layout_ = nullptr;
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

private:
    void buildToolbar();
    void arrangeControls();
    void fillBoxes();
    void fillItemRows();
    void applyButtonRule();
    // Runs the state action and shows what it came to; a stored action closes the window.
    void runAction(OrderAction action);
};

} // namespace sales
