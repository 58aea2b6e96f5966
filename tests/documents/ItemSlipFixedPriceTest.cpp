// Under 固定价格 both customer slips price each row with the fixed price of the
// row's own product, also when a row is corrected after another row's product was
// chosen, and the saved customer balance and 应收 row take those prices.

#include "ItemGridFamily.h"

namespace item_grid_family {
namespace {

struct FixedPriceSlip {
    const char* id;
    Window (*open)();
    double balanceSign; // a sale charges the customer, a return credits him
};

void PrintTo(const FixedPriceSlip& slip, std::ostream* out) {
    *out << slip.id;
}

class ItemSlipFixedPriceTest : public ItemGridFamilyTest,
                               public ::testing::WithParamInterface<FixedPriceSlip> {};

TEST_P(ItemSlipFixedPriceTest, ACorrectedRowKeepsTheFixedPriceOfItsOwnProduct) {
    settings().priceMode = data::priceFixed;
    testing_support::givenProduct({"红", "皮鞋", "40", 1, 50, "100", "60"});
    testing_support::givenProduct({"黑", "布鞋", "41", 1, 50, "200", "60"});
    Window window = GetParam().open();
    platform::ItemGridControl& grid = gridOf(*window, slipGrid);

    typeRow(grid, 1, {"红", "皮鞋", "40", "", "2"});
    typeRow(grid, 3, {"黑", "布鞋", "41", "", "1", "", "200"}); // a price typed: saving opens
    grid.gridTypeCell(1, 4, QStringLiteral("3"));               // row 1 corrected
    EXPECT_EQ(grid.gridGetCell(1, 6), QStringLiteral("100.00"));
    EXPECT_EQ(grid.gridGetCell(1, 7), QStringLiteral("300.00"));
    EXPECT_EQ(grid.gridGetCell(3, 6), QStringLiteral("200.00"));
    EXPECT_EQ(grid.gridGetCell(7, 7), QStringLiteral("500.00"));

    controlOf<platform::EventToolbar>(*window, QStringLiteral("工具条1")).clickButton(3);
    const QStringList customerRecord = testing_support::storedRecord(data::alias::customers, 1);
    EXPECT_EQ(customerRecord.at(3).toDouble(), GetParam().balanceSign * 500);
    ASSERT_EQ(testing_support::storedCount(data::alias::receivables), 1);
    EXPECT_EQ(testing_support::storedRecord(data::alias::receivables, 1).at(9).toDouble(), 500);
}

INSTANTIATE_TEST_SUITE_P(BothSlips, ItemSlipFixedPriceTest,
                         ::testing::Values(FixedPriceSlip{"SalesSlip", openSalesSlip, -1},
                                           FixedPriceSlip{"ReturnSlip", openReturnSlip, 1}),
                         caseName<FixedPriceSlip>);

} // namespace
} // namespace item_grid_family
