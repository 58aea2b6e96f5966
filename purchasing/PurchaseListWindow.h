#pragma once
// 采购管理窗口: the purchases of a day range, optionally of one supplier; a
// double-click opens the purchase detail.

#include "platform/WindowSeam.h"

class QDateEdit;
class QPushButton;

namespace platform {
class FilterComboBox;
class ResultGridControl;
} // namespace platform

namespace purchasing {

class PurchaseListWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    explicit PurchaseListWindow(QWidget* parent = nullptr);

    // The eight headers in row 0.
    void layoutPurchaseListGrid();
    void fillSupplierCombo();
    // Clears the grid and lists the kept purchases in record order.
    void runPurchaseQuery();
    // Opens the detail of the purchase in the row, checked by its number.
    void openPurchaseDetail(int row);

protected:
    void onWindowCreated() override;

    QDateEdit* firstDayBox_ = nullptr;
    QDateEdit* lastDayBox_ = nullptr;
    platform::FilterComboBox* supplierCombo_ = nullptr;
    QPushButton* queryButton_ = nullptr;
    platform::ResultGridControl* grid_ = nullptr;
};

} // namespace purchasing
