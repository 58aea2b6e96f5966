#pragma once
// 退单详细窗口 of edition 1.4: the stored return on the twelve-column grid, which
// "删除" deletes (asking first) and "打印退单" prints again through 退单打印.grd.

#include "returns/ReturnDetailWindow.h"

namespace edition14 {

class ReturnDetailWindow : public returns::ReturnDetailWindow {
    Q_OBJECT
public:
    using returns::ReturnDetailWindow::ReturnDetailWindow;

    // Button 1 deletes the return.
    void voidReturnSlip() override;
    // Asks "您确定要删除此项，删除后将无法恢复"; Cancel does nothing. OK deletes the
    // return in one posting (postReturnDelete) and closes the window; a refusal
    // or failure shows its message and keeps the window open.
    virtual void deleteReturnSlip();

protected:
    // The boxes, rows 1-10 from 项目1-项目10 (twelve cells each), the total row's
    // words and the stored total.
    void loadReturnDetail() override;
    // The return grid of the profile, showing only.
    void layoutReturnDetailGrid() override;
};

} // namespace edition14
