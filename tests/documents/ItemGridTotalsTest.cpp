// Every posting of an item grid takes its total from the item rows: a total cell
// typed over, or showing a figure that no longer matches the rows, changes nothing
// stored (sales slip, return slip, purchase entry and the purchase detail's 修改,
// in both paper layouts).

#include "ItemGridFamily.h"

namespace item_grid_family {
namespace {

double storedNumber(const QString& alias, int recordNo, int field) {
    return testing_support::storedRecord(alias, recordNo).at(field).toDouble();
}

// The figures a saved slip stores with its total: the document, the 应收 row and
// the customer's balance.
std::vector<double> customerPostings(const QString& documents) {
    return {storedNumber(documents, 1, 5), storedNumber(data::alias::receivables, 1, 9),
            storedNumber(data::alias::customers, 1, 3)};
}

// The figures a purchase stores with its total: the 采购 record, the last 应付 row
// and the supplier's balance.
std::vector<double> supplierPostings() {
    return {storedNumber(data::alias::purchases, 1, 22),
            storedNumber(data::alias::payables, testing_support::storedCount(data::alias::payables),
                         10),
            storedNumber(data::alias::suppliers, 1, 4)};
}

struct PostingGrid {
    const char* id;
    QString paper;
    Window (*open)();
    QString gridName;
    int totalRow;
    int amountColumn;
    QStringList row1; // typed into item row 1: the item sum
    int postButton;
    std::vector<double> (*posted)();
    std::vector<double> expected; // what each stored figure must be
};

void PrintTo(const PostingGrid& grid, std::ostream* out) {
    *out << grid.id;
}

const QStringList slipRow{"红", "皮鞋", "40", "1", "2", "", "10"}; // 20
const QStringList purchaseRow{"牛皮", "1mm", "黑", "", "2", "10"}; // 20
const QStringList revisedRow{"", "", "", "", "3"};                 // 3 × 10 = 30

std::vector<double> salePostings() {
    return customerPostings(data::alias::orders);
}
std::vector<double> returnPostings() {
    return customerPostings(data::alias::returns);
}

const std::vector<PostingGrid>& everyPostingGrid() {
    const QString thirds = data::paperThirds;
    const QString halves = QStringLiteral("二等分");
    static const std::vector<PostingGrid> grids{
        {"SalesSlipThirds",
         thirds,
         openSalesSlip,
         slipGrid,
         7,
         7,
         slipRow,
         3,
         salePostings,
         {20, 20, -20}},
        {"SalesSlipHalves",
         halves,
         openSalesSlip,
         slipGrid,
         13,
         7,
         slipRow,
         3,
         salePostings,
         {20, 20, -20}},
        {"ReturnSlipThirds",
         thirds,
         openReturnSlip,
         slipGrid,
         7,
         7,
         slipRow,
         3,
         returnPostings,
         {20, 20, 20}},
        {"ReturnSlipHalves",
         halves,
         openReturnSlip,
         slipGrid,
         13,
         7,
         slipRow,
         3,
         returnPostings,
         {20, 20, 20}},
        {"PurchaseEntryThirds",
         thirds,
         openPurchaseEntry,
         purchaseGrid,
         7,
         6,
         purchaseRow,
         3,
         supplierPostings,
         {20, 20, -20}},
        {"PurchaseEntryHalves",
         halves,
         openPurchaseEntry,
         purchaseGrid,
         13,
         6,
         purchaseRow,
         3,
         supplierPostings,
         {20, 20, -20}},
        {"PurchaseDetailThirds",
         thirds,
         openPurchaseDetail,
         purchaseGrid,
         7,
         6,
         revisedRow,
         1,
         supplierPostings,
         {30, 30, -30}},
        {"PurchaseDetailHalves",
         halves,
         openPurchaseDetail,
         purchaseGrid,
         13,
         6,
         revisedRow,
         1,
         supplierPostings,
         {30, 30, -30}},
    };
    return grids;
}

class ItemGridTotalsTest : public ItemGridFamilyTest,
                           public ::testing::WithParamInterface<PostingGrid> {};

TEST_P(ItemGridTotalsTest, ThePostingTakesTheSumOfTheItemRows) {
    const PostingGrid& c = GetParam();
    settings().paperLayout = c.paper;
    Window window = c.open();
    activate(*window);
    platform::ItemGridControl& grid = gridOf(*window, c.gridName);
    typeRow(grid, 1, c.row1);
    const QString total = grid.gridGetCell(c.totalRow, c.amountColumn);
    EXPECT_EQ(total.toDouble(), c.expected.front());

    typeIntoCell(grid, c.totalRow, c.amountColumn, QStringLiteral("999"));
    EXPECT_EQ(grid.gridGetCell(c.totalRow, c.amountColumn), total);
    // A total cell showing another figure than its rows does not count either.
    grid.gridSetCell(c.totalRow, c.amountColumn, QStringLiteral("999"));
    controlOf<platform::EventToolbar>(*window, QStringLiteral("工具条1")).clickButton(c.postButton);

    EXPECT_EQ(c.posted(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(EveryPostingGrid, ItemGridTotalsTest,
                         ::testing::ValuesIn(everyPostingGrid()), caseName<PostingGrid>);

} // namespace
} // namespace item_grid_family
