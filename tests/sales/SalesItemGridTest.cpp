// The item grid of the sales slip: the cascading key lists, the units per piece,
// and what ending an edit in the product, pieces and price columns does.

#include "SalesSlipFixture.h"
#include "data/EarlierSalePrice.h"
#include "documents/ProductLists.h"

namespace sales_tests {
namespace {

// Drives the item grid of a sales slip cell by cell and checks what moving the cursor or ending an
// edit does to the row, the stock hint, the total and the message boxes. A typical test stores
// products or earlier orders, opens a new slip to unlock the grid, types a row and reads cells
// back. Depending on the price mode, a price comes from the matching product or from the item text
// of an earlier order. The cost of a chosen product is held per grid row, outside the window, and
// feeds the below-cost warning.
class SalesItemGridTest : public SalesSlipTest {
protected:
    // The move has to come first: a list is built when its cell is entered, so reading without
    // moving would return the list of an earlier entry. The total-row check further down relies on
    // exactly that.
    QStringList listOf(int row, int column) {
        grid().gridMoveCursor(row, column);
        return grid().gridListItems(column);
    }
};

// Lists follow the record order of first appearance. Colours compare as whole values, so 深红 and 红
// both stay, while a name is dropped when it is part of an earlier one.
TEST_F(SalesItemGridTest, KeyColumnsOfferTheCascadingLists) {
    for (const Product& p : std::initializer_list<Product>{{"深红", "皮鞋", "40"},
                                                           {"红", "皮鞋", "41"},
                                                           {"深红", "皮鞋", "40"},
                                                           {"", "凉鞋", "39"},
                                                           {"红", "布鞋", "38"},
                                                           {"红", "鞋", "42"},
                                                           {"A", "BC", "甲"},
                                                           {"AB", "C", "乙"}}) {
        addProduct(p);
    }
    openNewSlip();
    // Colours: exact rule, empty never offered; entering twice gives the same list.
    EXPECT_EQ(listOf(1, 0), (QStringList{"深红", "红", "A", "AB"}));
    EXPECT_EQ(listOf(1, 0), (QStringList{"深红", "红", "A", "AB"}));
    // Names of the row's colour, a name inside an earlier one skipped.
    grid().gridTypeCell(1, 0, QStringLiteral("红"));
    // The colour 红 has three products, named 皮鞋, 布鞋 and 鞋; the last is already contained in 皮鞋.
    EXPECT_EQ(listOf(1, 1), (QStringList{"皮鞋", "布鞋"}));
    // An empty colour keeps the products whose colour is empty.
    EXPECT_EQ(listOf(2, 1), (QStringList{"凉鞋"}));
    // Specs of colour + name joined, so A + BC also answers AB + C.
    grid().gridTypeCell(3, 0, QStringLiteral("AB"));
    grid().gridTypeCell(3, 1, QStringLiteral("C"));
    // Both products have the joined key ABC, so both specs appear, in record order.
    EXPECT_EQ(listOf(3, 2), (QStringList{"甲", "乙"}));
    grid().gridTypeCell(4, 0, QStringLiteral("深红"));
    grid().gridTypeCell(4, 1, QStringLiteral("皮鞋"));
    // Two stored records share this colour, name and spec, and the list shows the spec once.
    EXPECT_EQ(listOf(4, 2), (QStringList{"40"}));
    // The total row offers no list: entering it builds none and opens no editor.
    EXPECT_EQ(listOf(7, 0), (QStringList{"深红", "红", "A", "AB"}));
    // Asks for an editor outright, because moving the cursor alone would not show that the cell
    // refuses one.
    grid().edit(grid().currentIndex());
    EXPECT_EQ(grid().gridOpenEditor(), nullptr);
}

TEST(ProductListRules, TheExactRuleKeepsWorkingPastTwoHundredValues) {
    documents::ListDeduplicator exact(documents::ListRule::exact);
    int offered = 0;
    // Under a containment rule many of these would be refused: 1 and 2 joined already contain 12.
    // The exact rule has to accept all 250.
    for (int i = 0; i < 250; ++i) {
        offered += exact.offer(QString::number(i)) ? 1 : 0;
    }
    EXPECT_EQ(offered, 250);
    // The value offered last is still remembered, so the memory does not stop at some smaller
    // number of values.
    EXPECT_FALSE(exact.offer(QStringLiteral("249")));
    EXPECT_FALSE(exact.offer(QString()));
    // Values that differ in case count as different, so both spellings are offered.
    EXPECT_TRUE(exact.offer(QStringLiteral("Red")));
    EXPECT_TRUE(exact.offer(QStringLiteral("red")));

    // Both rules refuse a value found inside the text of the earlier ones. They differ in how that
    // text is joined: bare as ABCD, which contains BC, or with a mark between AB and CD, which
    // does not.
    documents::ListDeduplicator contained(documents::ListRule::containment);
    documents::ListDeduplicator marked(documents::ListRule::markedContainment);
    for (const char* value : {"AB", "CD"}) {
        contained.offer(QString::fromUtf8(value));
        marked.offer(QString::fromUtf8(value));
    }
    EXPECT_FALSE(contained.offer(QStringLiteral("BC"))); // spans the join
    EXPECT_TRUE(marked.offer(QStringLiteral("BC")));     // a "*" stands between
    // B lies within AB itself, so the mark between values makes no difference to it.
    EXPECT_FALSE(marked.offer(QStringLiteral("B")));
}

TEST_F(SalesItemGridTest, EnteringTheUnitsColumnPutsTheUnitsOfTheFirstMatchingProduct) {
    addProduct({"A", "BC", "40", 12, 5});
    addProduct({"AB", "C", "40", 6, 5});
    openNewSlip();
    typeRow(1, {"AB", "C", "40"});
    // 99 is the units of neither product, so the 12 read below can only come from entering the
    // column again.
    grid().gridTypeCell(1, 3, QStringLiteral("99"));
    // Leaving for column 4 makes the next move a fresh entry into column 3, and it is the entry
    // that puts the units in.
    grid().gridMoveCursor(1, 4);
    grid().gridMoveCursor(1, 3);
    EXPECT_EQ(grid().gridGetCell(1, 3), QStringLiteral("12")); // key joined: A+BC first
    typeRow(2, {"黑", "皮鞋", "40"});
    grid().gridTypeCell(2, 3, QStringLiteral("7"));
    grid().gridMoveCursor(2, 3);
    EXPECT_EQ(grid().gridGetCell(2, 3), QStringLiteral("7")); // unknown key: kept
}

TEST_F(SalesItemGridTest, ChoosingTheProductShowsStockUnitsAndFixedPrice) {
    settings().priceMode = data::priceFixed;
    addProduct({"红", "皮鞋", "40", 6, 25, "120", "80"});
    // The same key with other numbers. If this record were used instead of the first, the hint
    // would say 3 and the price would be 999.
    addProduct({"红", "皮鞋", "40", 9, 3, "999", "1"});
    openNewSlip();
    typeRow(1, {"红", "皮鞋", "40"});
    EXPECT_EQ(hint().text(), QStringLiteral("当前库存为：25"));
    EXPECT_EQ(grid().gridGetCell(1, 3), QStringLiteral("6"));
    EXPECT_EQ(grid().gridGetCell(1, 6), QStringLiteral("120.00"));
    // The cost goes into program state by row number, not into the window, so it outlasts the
    // window unless a new slip clears it.
    EXPECT_EQ(data::program().rowCostPrices[1], QStringLiteral("80"));
    // No match: nothing changes.
    typeRow(2, {"蓝", "皮鞋", "40"});
    EXPECT_EQ(hint().text(), QStringLiteral("当前库存为：25"));
    // Qt treats a null QString as equal to an empty one, so this accepts a cell with either.
    EXPECT_EQ(grid().gridGetCell(2, 6), QString());
    EXPECT_TRUE(messages().isEmpty());
}

// One combination of layout, switch, threshold and stock with the expected outcome. In the 三等分
// layout the warning comes even with the switch off; in 二等分 the switch decides.
struct LowStockCase {
    QString paperLayout;
    bool warnBelowStock;
    // Kept as text because the message repeats it as written. An empty text counts as 0, so a
    // stock of 0 is quiet and -1 warns.
    QString threshold;
    double stock;
    bool warns;
};

class LowStockTest : public SalesItemGridTest,
                     public ::testing::WithParamInterface<LowStockCase> {};

// Typing the key of the product is enough to raise the warning; no pieces are entered.
TEST_P(LowStockTest, WarnsBelowTheThresholdByLayout) {
    const LowStockCase c = GetParam();
    settings().paperLayout = c.paperLayout;
    settings().warnBelowStock = c.warnBelowStock;
    settings().lowStockThreshold = c.threshold;
    addProduct({"红", "皮鞋", "40", 6, c.stock});
    openNewSlip();
    typeRow(1, {"红", "皮鞋", "40"});
    if (c.warns) {
        // An ASSERT, because the lines after it index the first box and would read past the end of
        // an empty list.
        ASSERT_EQ(boxes().boxes.size(), 1u);
        EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("红皮鞋40   产品库存不足") + c.threshold +
                                             QStringLiteral("件，请及时补充"));
        EXPECT_EQ(boxes().boxes[0].flags, 0);
        EXPECT_EQ(boxes().boxes[0].caption, QString());
    } else {
        EXPECT_TRUE(messages().isEmpty());
    }
}

// Stocks of 10 and 9 against a threshold of 10 fix the comparison as strictly below. The names use
// the index because GoogleTest accepts only ASCII letters, digits and underscores there, which
// rules out the layout texts.
INSTANTIATE_TEST_SUITE_P(Thresholds, LowStockTest,
                         ::testing::Values(LowStockCase{"三等分", false, "10", 10, false},
                                           LowStockCase{"三等分", false, "10", 9, true},
                                           LowStockCase{"三等分", false, "", 0, false},
                                           LowStockCase{"三等分", false, "", -1, true},
                                           LowStockCase{"二等分", false, "10", 9, false},
                                           LowStockCase{"二等分", true, "10", 9, true},
                                           LowStockCase{"二等分", true, "10", 10, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(SalesItemGridTest, FixedPriceComesFromEachRowsOwnProduct) {
    settings().priceMode = data::priceFixed;
    addProduct({"红", "皮鞋", "40", 1, 50, "100", "60"});
    addProduct({"黑", "皮鞋", "41", 1, 50, "200", "60"});
    openNewSlip();
    typeRow(1, {"红", "皮鞋", "40"});
    // Choosing the second product before any pieces are typed makes it the last one found, so row
    // 1 must look up its own product to get 100 and not 200.
    typeRow(2, {"黑", "皮鞋", "41"});
    // This price does not last: in the fixed price mode the pieces edit that follows puts the
    // price of the product back.
    grid().gridTypeCell(1, 6, QStringLiteral("90"));
    grid().gridTypeCell(1, 4, QStringLiteral("2"));
    EXPECT_EQ(grid().gridGetCell(1, 6), QStringLiteral("100.00"));
    grid().gridTypeCell(2, 4, QStringLiteral("1"));
    EXPECT_EQ(grid().gridGetCell(2, 6), QStringLiteral("200.00"));
    // 2 pieces at 100 plus 1 piece at 200, with 1 unit per piece, make 400.
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("400.00"));
    EXPECT_EQ(grid().gridGetCell(7, 0), QStringLiteral("合计（大写）：肆佰元整"));
    // A row without a product keeps the typed price.
    typeRow(3, {"", "", "", "1", "", "", "7"});
    grid().gridTypeCell(3, 4, QStringLiteral("1"));
    EXPECT_EQ(grid().gridGetCell(3, 6), QStringLiteral("7.00"));
}

TEST_F(SalesItemGridTest, WarnsWhenThePriceIsBelowCostOnlyWhenTicked) {
    addProduct({"红", "皮鞋", "40", 1, 50, "100", "60"});
    // The cost is 60. A price of 59.99 is below it and warns on both edits, 60 equals it and is
    // quiet, and with the switch off even 1 passes.
    const struct {
        bool ticked;
        QString price;
        int warnings;
    } cases[] = {{true, "59.99", 2}, {true, "60", 0}, {false, "1", 0}};
    for (const auto& c : cases) {
        settings().warnBelowCost = c.ticked;
        openNewSlip();
        // The recorded boxes outlast the window that raised them, so without this the count would
        // include the warnings of the case before.
        boxes().boxes.clear();
        typeRow(1, {"红", "皮鞋", "40"});
        grid().gridTypeCell(1, 6, c.price); // price edit warns
        grid().gridTypeCell(1, 4, "1");     // pieces edit warns again
        EXPECT_EQ(messages().count(QStringLiteral("销售价格低于成本价格！")), c.warnings)
            << c.price.toStdString();
    }
    // No product found since the new slip: no cost, so a price of 0 is fine.
    settings().warnBelowCost = true;
    openNewSlip();
    boxes().boxes.clear();
    grid().gridTypeCell(1, 6, QStringLiteral("0"));
    EXPECT_TRUE(messages().isEmpty());
}

// The two records hold 10 and 4 in stock, so the smaller one sets the limit. Pieces are compared,
// not units: 4 pieces of 2 units make 8 and still pass.
TEST_F(SalesItemGridTest, PiecesBeyondTheStockOfAnyRecordWithTheKeyAreRefused) {
    settings().allowNegativeStock = false;
    addProduct({"红", "皮鞋", "40", 2, 10, "100", ""});
    addProduct({"红", "皮鞋", "40", 2, 4, "100", ""});
    // Supplies the price of 55, which lets the test show that a refusal empties the pieces but
    // leaves the price.
    addRecord(data::alias::orders, {202403040001.0, "张三", "", "", QVariant(), 100.0, "", "",
                                    "红\\皮鞋\\40\\2\\1\\2\\55\\110\\\\\\"});
    openNewSlip();
    typeRow(1, {"红", "皮鞋", "40"});
    grid().gridTypeCell(1, 4, QStringLiteral("4"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(grid().gridGetCell(1, 4), QStringLiteral("4"));
    grid().gridTypeCell(1, 4, QStringLiteral("5"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("当前库存数量不足，请不足后在进行操作！！")});
    EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn软件提醒"));
    // The refused entry is wiped and not set back to the accepted 4, which brings the total down
    // to 0.
    EXPECT_EQ(grid().gridGetCell(1, 4), QString());
    EXPECT_EQ(grid().gridGetCell(1, 6), QStringLiteral("55.00")); // price stays
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("0.00"));

    settings().allowNegativeStock = true;
    boxes().boxes.clear();
    grid().gridTypeCell(1, 4, QStringLiteral("500"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SalesItemGridTest, OnlyAPriceEditEnablesSaving) {
    openNewSlip();
    // The price column is typed last, after the other columns have been shown to leave the save
    // button off.
    for (int column : {0, 1, 3, 4, 5, 8}) {
        grid().gridTypeCell(1, column, QStringLiteral("1"));
        EXPECT_FALSE(toolbar().isButtonEnabled(3)) << column;
    }
    grid().gridTypeCell(1, 6, QStringLiteral("1"));
    EXPECT_TRUE(toolbar().isButtonEnabled(3));
}

// Earlier sales: newest first, the customer filter, the substring match.
TEST_F(SalesItemGridTest, RecallsThePriceOfTheNewestEarlierSale) {
    // The item goes into the second item field behind an empty row, so the search must look past
    // the first. The orders share one number and have no date, which leaves the order of adding to
    // decide which is newest.
    const auto order = [&](const char* customer, const char* item) {
        addRecord(data::alias::orders,
                  {202403010001.0, QString::fromUtf8(customer), "", "", QVariant(), 1.0, "", "",
                   "\\\\\\\\\\\\\\\\\\\\", QString::fromUtf8(item)});
    };
    order("张三", "红\\皮鞋\\40\\1\\1\\1\\10\\10\\\\5\\");
    order("李四", "红\\皮鞋\\40\\1\\1\\1\\12\\12\\\\5\\");
    order("李四", "深红\\皮鞋\\40\\1\\1\\1\\15\\15\\\\5\\");
    const struct {
        bool perCustomer;
        QString customer;
        QString colour;
        QString expected;
    } cases[] = {
        {false, "张三", "红", "15.00"}, // 深红 line is newer and contains the key
        {true, "张三", "红", "10.00"},  {true, "李四", "红", "15.00"},
        {true, "王五", "红", "8.00"}, // nobody else counts: typed price stays
        {false, "", "深红", "15.00"},   {false, "", "蓝", "8.00"},
    };
    for (const auto& c : cases) {
        openNewSlip();
        control<QCheckBox>("客户单价").setChecked(c.perCustomer);
        platform::setComboText(customerCombo(), c.customer);
        // The price of 8 is typed before the pieces because the pieces edit does the recall: a
        // price found replaces the 8, and a search without result leaves it.
        typeRow(1, {c.colour, "皮鞋", "40", "1", "", "", "8"});
        grid().gridTypeCell(1, 4, QStringLiteral("1"));
        EXPECT_EQ(grid().gridGetCell(1, 6), c.expected)
            << c.customer.toStdString() << " " << c.colour.toStdString();
    }
}

// Within one order the lowest item holding the key wins; an item too short to
// hold a price is passed over, for the next item and then for older orders.
TEST_F(SalesItemGridTest, TheFirstItemWithAPriceAnswersTheRecall) {
    addRecord(data::alias::orders,
              {1.0, "", "", "", QVariant(), 1.0, "", "", "红\\皮鞋\\40\\1\\1\\1\\9\\9\\\\5\\"});
    // Holds 蓝 at 7, a 红 text that ends after its fifth value, then 红 at 11 and at 12. The price is
    // the seventh value, so the short text is passed over and 11 answers.
    addRecord(data::alias::orders,
              {2.0, "", "", "", QVariant(), 1.0, "", "", "蓝\\皮鞋\\40\\1\\1\\1\\7\\7\\\\5\\",
               "红\\皮鞋\\40\\1\\1\\", "红\\皮鞋\\40\\1\\1\\1\\11\\11\\\\5\\",
               "红\\皮鞋\\40\\1\\1\\1\\12\\12\\\\5\\"});
    // The newest order has the key of 红 but no price, so the search must go on to the order before
    // it.
    addRecord(data::alias::orders,
              {3.0, "", "", "", QVariant(), 1.0, "", "", "红\\皮鞋\\40\\1\\1\\"});
    const struct {
        QString key;
        // Holds nothing when no order answers, as for 白, which is in none of them.
        std::optional<QString> price;
    } cases[] = {
        {data::earlierSaleKey("红", "皮鞋", "40"), "11"},
        {data::earlierSaleKey("蓝", "皮鞋", "40"), "7"},
        {data::earlierSaleKey("白", "皮鞋", "40"), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::findEarlierSalePrice({c.key, std::nullopt, 12}), c.price)
            << c.key.toStdString();
    }
}

// The backslash separates the cells of a stored item text, so one inside a cell would shift the
// values after it when the text is split again.
TEST_F(SalesItemGridTest, ABackslashCannotBeTypedIntoAnItemCell) {
    openNewSlip();
    grid().gridTypeCell(1, 8, QStringLiteral("a\\b"));
    EXPECT_FALSE(grid().gridGetCell(1, 8).contains(QLatin1Char('\\')));
}

} // namespace
} // namespace sales_tests

namespace sales_tests {
namespace {

// A fixed price of 100 and an earlier sale at 12 are both on hand, so the empty cell shows that
// the mode alone keeps them out.
TEST_F(SalesSlipTest, WithoutAPriceModeNoPriceIsPutIn) {
    settings().priceMode = QString();
    addProduct({"红", "皮鞋", "40", 1, 50, "100", "60"});
    addRecord(data::alias::orders, {202403040001.0, "张三", "", "", QVariant(), 1.0, "", "",
                                    "红\\皮鞋\\40\\1\\1\\1\\12\\12\\\\5\\"});
    openNewSlip();
    typeRow(1, {"红", "皮鞋", "40", "", "2"});
    EXPECT_EQ(grid().gridGetCell(1, 6), QString());
}

} // namespace
} // namespace sales_tests
