#pragma once
// 退单详细窗口: one stored return, shown read-only, voided or printed again.

#include "data/ReturnRecord.h"
#include "platform/WindowSeam.h"

#include <optional>

class QLineEdit;

namespace data {
struct PaperLayout;
}
namespace platform {
class EventToolbar;
class ItemGridControl;
} // namespace platform

namespace returns {

class ReturnDetailWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    explicit ReturnDetailWindow(QWidget* parent = nullptr);

    // Toolbar: 1 void, 3 reprint, 5 close; others nothing.
    void onReturnDetailToolbar(int index);
    // Voids the stored return in one posting; closes the window when it is done.
    virtual void voidReturnSlip();
    // Prints the return again on the template of its own paper layout.
    virtual void reprintReturnSlip();

protected:
    void onWindowCreated() override;
    // Fills the boxes and the grid from the return of returnDetailRecordNo.
    virtual void loadReturnDetail();
    virtual void layoutReturnDetailGrid();
    // The return of returnDetailRecordNo: its record and return numbers kept, its
    // head shown in the boxes. nullopt, with button 1 off, when there is none.
    std::optional<data::ReturnRecord> takeHandedReturn();
    // Item rows 1 … of the layout from 项目1 …, split at the backslashes; the total
    // row's words and, in amountColumn, the stored total. Nothing without a layout.
    void showReturnItems(const data::ReturnRecord& record, int amountColumn);
    void closeDetail();

    int recordNo_ = 0;
    double returnNumber_ = 0;
    const data::PaperLayout* layout_ = nullptr; // by the stored 单据份数; null: unknown
    platform::EventToolbar* toolbar_ = nullptr;
    QLineEdit* numberBox_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QLineEdit* customerBox_ = nullptr;
    QLineEdit* phoneBox_ = nullptr;
    QLineEdit* addressBox_ = nullptr;
    QLineEdit* operatorBox_ = nullptr;
    QLineEdit* treatmentBox_ = nullptr;
    platform::ItemGridControl* grid_ = nullptr;

private:
    void buildControls();
};

} // namespace returns
