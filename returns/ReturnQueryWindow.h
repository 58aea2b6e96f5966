#pragma once
// 退单查询: the stored returns of a range of days, optionally of one customer,
// with the sum of their totals; a double click opens a listed return.

#include "platform/WindowSeam.h"

class QDateEdit;
class QPushButton;

namespace platform {
class FilterComboBox;
class ResultGridControl;
} // namespace platform

namespace returns {

class ReturnQueryWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    explicit ReturnQueryWindow(QWidget* parent = nullptr);

    // Column 4 a number column of two decimals, the six headers in row 0.
    void layoutReturnQueryGrid();
    // Empties the grid and lists the returns in range, then the "合计" row.
    void runReturnQuery();
    void fillCustomerCombo();
    // Opens the return of the row under the cursor.
    void openReturnDetail();

protected:
    void onWindowCreated() override;

    QDateEdit* firstDayBox_ = nullptr;
    QDateEdit* lastDayBox_ = nullptr;
    platform::FilterComboBox* customerCombo_ = nullptr;
    QPushButton* queryButton_ = nullptr;
    platform::ResultGridControl* grid_ = nullptr;

private:
    void buildControls();
};

} // namespace returns
