// The raw-material lists as the raw-material window uses them (no de-dup in the
// name and 规格型号 columns) and the supplier leg of a payment.

#include "documents/MaterialLists.h"

#include "fixture/Fixture.h"
#include "fixture/PurchasingBuilders.h"
#include "platform/ItemGridControl.h"
#include "postings/SupplierLeg.h"

namespace {

using MaterialListsTest = testing_support::InstallationTest;

// Names and specs repeat once per matching record, while a colour is dropped when a colour already
// listed contains it.
TEST_F(MaterialListsTest, TheStockWindowListsEveryRecordAndColoursByContainment) {
    testing_support::givenMaterial("钢丝", "1mm", "黑色", "卷", 1);
    testing_support::givenMaterial("钢丝", "1mm", "黑", "卷", 1);
    testing_support::givenMaterial("钢丝", "2mm", "白", "卷", 1);
    // The blank record shows up as an empty entry in the name list but adds nothing to the specs
    // of 钢丝.
    testing_support::givenMaterial("", "", "", "", 1);
    platform::ItemGridControl grid;
    grid.gridSetRowCount(3);
    grid.gridSetColumnCount(4);
    for (int column = 0; column < 3; ++column) {
        grid.gridSetColumnKind(column, platform::columnKindList);
    }
    // The spec list depends on the name in the row, and the colour list on both cells, so they are
    // set before the fills.
    grid.gridSetCell(1, 0, QStringLiteral("钢丝"));
    grid.gridSetCell(1, 1, QStringLiteral("1mm"));
    documents::fillMaterialNameList(grid, 1);
    documents::fillMaterialSpecList(grid, 1);
    documents::fillMaterialColourList(grid, 1);
    EXPECT_EQ(grid.gridListItems(0), (QStringList{"钢丝", "钢丝", "钢丝", ""}));
    EXPECT_EQ(grid.gridListItems(1), (QStringList{"1mm", "1mm", "2mm"}));
    // 黑 is part of the listed 黑色 and is left out; 白 belongs to 2mm, not to the chosen 1mm.
    EXPECT_EQ(grid.gridListItems(2), QStringList{"黑色"});
}

TEST_F(MaterialListsTest, APaymentRaisesTheFirstSupplierOfTheNameAndCreatesNone) {
    testing_support::givenSupplier("甲厂", "", -100);
    testing_support::givenSupplier("甲厂", "", -50);
    // The first 甲厂 goes from -100 to 0 by the 100 paid; the second keeps its -50.
    const postings::SupplierLegResult paid =
        postings::postSupplierEntry({"甲厂", "", "", "", 0}, 100, postings::MissingSupplier::skip);
    EXPECT_EQ(paid.status, postings::SupplierLegStatus::changed);
    EXPECT_DOUBLE_EQ(paid.balance, 0);
    EXPECT_EQ(testing_support::storedRecord(data::alias::suppliers, 2).at(4), "-50");
    // With skip, an unknown name gives notFound and the supplier count stays 2.
    EXPECT_EQ(
        postings::postSupplierEntry({"乙厂", "", "", "", 0}, 5, postings::MissingSupplier::skip)
            .status,
        postings::SupplierLegStatus::notFound);
    EXPECT_EQ(testing_support::storedCount(data::alias::suppliers), 2);
}

} // namespace
