// An edition's own window derives from the sales slip and redefines a routine: the
// two-phase creation runs the derived routine when the window is made.

#include "SalesSlipFixture.h"
#include "platform/WindowSeam.h"

namespace sales_tests {
namespace {

class OwnGridSalesSlipWindow : public sales::SalesSlipWindow {
public:
    using SalesSlipWindow::SalesSlipWindow;
    int ownLayouts = 0;

protected:
    void layoutSalesGrid() override {
        ++ownLayouts;
        grid_->gridSetRowCount(3);
        grid_->gridSetCell(0, 0, QStringLiteral("自定义"));
    }
};

using DerivedWindowTest = SalesSlipTest;

TEST_F(DerivedWindowTest, TheDerivedGridLayoutRunsAtCreation) {
    const auto derived = platform::createWindow<OwnGridSalesSlipWindow>();
    EXPECT_EQ(derived->ownLayouts, 1);
    auto* grid = derived->findChild<platform::ItemGridControl*>(QStringLiteral("订单高级表格"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->gridGetCell(0, 0), QStringLiteral("自定义"));
    EXPECT_EQ(grid->gridRowCount(), 3);
}

TEST_F(DerivedWindowTest, ConstructingAloneLaysNothingOut) {
    const OwnGridSalesSlipWindow constructed;
    EXPECT_EQ(constructed.ownLayouts, 0);
}

} // namespace
} // namespace sales_tests
