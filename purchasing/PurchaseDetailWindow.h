#pragma once
// The purchase detail (titled 采购录入窗口 too): one stored purchase shown from
// its record; "修改" re-posts it by the difference, "保存打印" reprints what the
// window shows.

#include "platform/WindowSeam.h"

class QLabel;
class QLineEdit;

namespace data {
struct PaperLayout;
}

namespace platform {
class EventToolbar;
class ItemGridControl;
} // namespace platform

namespace purchasing {

class PurchaseDetailWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    explicit PurchaseDetailWindow(QWidget* parent = nullptr);

    // Toolbar: 1 modify, 3 reprint, 5 close.
    void onPurchaseDetailToolbar(int index);
    void layoutPurchaseDetailGrid(const QString& goodsKind);
    // After a quantity or price edit: numeric columns, formula, sum and words.
    void onPurchaseDetailCellEdited();
    // Re-posts supplier and stock, rewrites the purchase and closes; a failed
    // write shows its message, leaves nothing posted and keeps the window open.
    virtual void modifyPurchase();
    // Prints what the window shows through the template of the stored layout.
    void reprintPurchase();

protected:
    void onWindowCreated() override;
    // Boxes and grid from the purchase of program().purchaseDetailRecordNo.
    virtual void loadPurchaseDetail();

    platform::EventToolbar* toolbar_ = nullptr;
    QLineEdit* numberBox_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QLineEdit* payableDateBox_ = nullptr; // 结算情况 or 到货日期, by edition
    QLineEdit* buyerBox_ = nullptr;
    QLineEdit* supplierBox_ = nullptr;
    QLineEdit* addressBox_ = nullptr;
    QLineEdit* phoneBox_ = nullptr;
    QLineEdit* faxBox_ = nullptr;
    QLineEdit* operatorBox_ = nullptr;
    QLineEdit* goodsKindBox_ = nullptr;
    QLineEdit* remarkBox_ = nullptr;
    QLabel* stateLabel_ = nullptr;
    platform::ItemGridControl* grid_ = nullptr;

private:
    const data::PaperLayout* detailLayout() const;
    void closePurchaseDetail();
};

} // namespace purchasing
