// The product lists by name alone: every 产品名称 whatever its colour, and the
// 规格型号 of one name under the rule the window asks for.

#include "documents/ProductLists.h"

#include "fixture/Fixture.h"
#include "fixture/RecordBuilders.h"
#include "platform/ItemGridControl.h"

namespace {

using ProductListsTest = testing_support::InstallationTest;

// The second 皮鞋 adds nothing although its colour differs, and 鞋 is left out because it is part of
// the 皮鞋 already offered; 凉鞋 is not part of it and stays. The names keep the order in which the
// products were entered.
TEST_F(ProductListsTest, NamesAcrossColoursSkipAnyNameInsideTheOffered) {
    testing_support::givenProduct({"黑", "皮鞋", "38"});
    testing_support::givenProduct({"白", "皮鞋", "39"});
    testing_support::givenProduct({"白", "鞋", "40"});
    testing_support::givenProduct({"红", "凉鞋", "40"});
    platform::ItemGridControl grid;
    grid.gridSetRowCount(2);
    grid.gridSetColumnCount(3);
    grid.gridSetColumnKind(1, platform::columnKindList);
    documents::fillAllProductNameList(grid, 1);
    EXPECT_EQ(grid.gridListItems(1), (QStringList{"皮鞋", "凉鞋"}));
}

// Four of the five records are 皮鞋, so the 39 of 凉鞋 appears under neither rule. With containment
// the second 38 goes, and so does 3, because the 38 entered before it contains it; with none all
// four sizes stay, repeats included.
TEST_F(ProductListsTest, SizesOfOneNameByTheRuleAsked) {
    testing_support::givenProduct({"黑", "皮鞋", "38"});
    testing_support::givenProduct({"白", "皮鞋", "38"});
    testing_support::givenProduct({"白", "凉鞋", "39"});
    testing_support::givenProduct({"红", "皮鞋", "3"});
    testing_support::givenProduct({"红", "皮鞋", "40"});
    const struct {
        documents::ListRule rule;
        QStringList sizes;
    } cases[] = {
        {documents::ListRule::containment, {"38", "40"}},
        {documents::ListRule::none, {"38", "38", "3", "40"}},
    };
    for (const auto& c : cases) {
        platform::ItemGridControl grid;
        grid.gridSetRowCount(2);
        grid.gridSetColumnCount(3);
        grid.gridSetColumnKind(2, platform::columnKindList);
        documents::fillProductSpecByNameList(grid, 2, QStringLiteral("皮鞋"), c.rule);
        EXPECT_EQ(grid.gridListItems(2), c.sizes);
    }
}

} // namespace
