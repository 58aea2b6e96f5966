// The purchase-entry window: grid layouts by goods kind and paper layout, the
// printout template of each layout, numbering, the arrival date, the supplier
// combo and the cascading lists of each goods kind.

#include "PurchaseTestSupport.h"
#include "platform/Report.h"

namespace purchasing_tests {
namespace {

using PurchaseEntryWindowTest = PurchaseTest;

// The grid has a header and a total row around its items, so 8 rows hold 6 items and 14 hold 12.
// On paper the items start at row 4, which puts the total at 4 + 6 = 10 or 4 + 12 = 16.
TEST_F(PurchaseEntryWindowTest, BothGoodsKindsInBothPaperLayouts) {
    struct Case {
        QString paperLayout;
        QString kind;
        int rows;
        QStringList captions;
        int printedTotalRow;
    };
    const Case cases[] = {
        {"三等分", "原料", 8, {"原料名", "原料规格", "原料色"}, 10},
        {"三等分", "成品", 8, {"颜色", "品名", "规格"}, 10},
        {"二等分", "原料", 14, {"原料名", "原料规格", "原料色"}, 16},
        {"二等分", "成品", 14, {"颜色", "品名", "规格"}, 16},
    };
    for (const Case& c : cases) {
        printed.clear();
        // The layout has to be in the settings before startPurchase opens the window that is built
        // from it.
        data::program().currentSettings.paperLayout = c.paperLayout;
        startPurchase(c.kind, QStringLiteral("甲厂"));
        EXPECT_EQ(grid().gridRowCount(), c.rows);
        QStringList headers;
        for (int column = 0; column < 8; ++column) {
            headers << grid().gridGetCell(0, column);
        }
        EXPECT_EQ(headers, QStringList(c.captions) << "单位"
                                                   << "数量"
                                                   << "单价"
                                                   << "合计金额"
                                                   << "备注");
        EXPECT_EQ(grid().gridGetCell(c.rows - 1, 0), "合计：");
        EXPECT_EQ(window->height(), c.rows == 8 ? 482 : 630);
        // Filling the last item row tests the edge of the layout: grid row 6 or 12 must come out
        // on paper right above the total, in row 9 or 15.
        typeRow(c.rows - 2, {"甲", "", "", "", "2", "3"}); // the last item row
        EXPECT_EQ(grid().gridGetCell(c.rows - 1, 6), "6.00");
        EXPECT_EQ(grid().gridGetCell(c.rows - 1, 0), "合计（大写）：陆元整");
        save();
        ASSERT_EQ(printed.size(), 1u) << c.paperLayout.toStdString();
        // cellText counts from 1 and the captions from 0, so printed column 2 is captions.at(1).
        EXPECT_EQ(printed.front().cellText(3, 2), c.captions.at(1));
        EXPECT_EQ(printed.front().cellText(c.printedTotalRow - 1, 1), "甲");
        EXPECT_EQ(printed.front().cellText(c.printedTotalRow, 1), "合计人民币（大写）：陆元整");
        EXPECT_EQ(printed.front().cellText(c.printedTotalRow + 1, 8), testing_support::adminName);
        // The template of the layout is loaded, with a cell for every value.
        EXPECT_GE(printed.front().rowCount(), c.printedTotalRow + 3);
        EXPECT_GE(printed.front().columnCount(), 8);
        EXPECT_EQ(storedRecord(data::alias::purchases, storedCount(data::alias::purchases)).at(25),
                  c.paperLayout);
    }
}

// A number is the date in eight digits and a serial in four. After 9999 there is none left,
// because one more would turn 202403059999 into 202403060000, a number of the next day.
TEST_F(PurchaseEntryWindowTest, NumbersContinueTheDayAndStopAtTheLastSerial) {
    open();
    EXPECT_FALSE(grid().isEnabled());
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    EXPECT_EQ(edit("需方编辑框").text(), "鞋业公司");
    toolbar().clickButton(1);
    EXPECT_EQ(edit("编号编辑框").text(), firstNumber);
    EXPECT_EQ(edit("单据日期编辑框").text(), purchaseDate);
    EXPECT_EQ(edit("经手人编辑框").text(), testing_support::adminName);
    EXPECT_TRUE(grid().isEnabled());
    EXPECT_TRUE(toolbar().isButtonEnabled(3));

    testing_support::givenRecord(data::alias::purchases, {202403050007.0});
    // The 0001 shown before was not saved and does not count; the stored 0007 does, so 0008
    // follows.
    toolbar().clickButton(1);
    EXPECT_EQ(edit("编号编辑框").text(), "202403050008");

    testing_support::givenRecord(data::alias::purchases, {202403059999.0});
    toolbar().clickButton(1);
    EXPECT_TRUE(edit("编号编辑框").text().isEmpty());
    EXPECT_EQ(boxes().texts(), QStringList{"今天的采购单编号已用完，不能再新建采购单"});
}

TEST_F(PurchaseEntryWindowTest, ArrivalDaysCountFromTheDocumentDateAndCancelGivesIt) {
    open();
    toolbar().clickButton(1);
    // The answers are used up in order. The 3 gives 5 + 3 = 8 March; nullopt is a cancelled
    // prompt, which sets the document date again and does not keep the 8th.
    boxes().numberAnswers = {3, std::nullopt};
    window->askArrivalDays();
    EXPECT_EQ(edit("到货日期编辑框").text(), "2024年3月08日");
    window->askArrivalDays();
    EXPECT_EQ(edit("到货日期编辑框").text(), purchaseDate);
    ASSERT_FALSE(boxes().prompts.empty());
    EXPECT_EQ(boxes().prompts.front(), "请输入几天后到货");
}

TEST_F(PurchaseEntryWindowTest, PickingASupplierFillsTheBoxesOfItsLastRecord) {
    testing_support::givenSupplier("甲厂", "旧址", 0, "1", "2");
    testing_support::givenSupplier("乙厂", "乙址", 0);
    testing_support::givenSupplier("甲厂", "新址", 0, "3", "4");
    open();
    QComboBox& supplier = combo("供方组合框");
    platform::setComboText(supplier, "甲");
    window->fillSupplierCombo();
    // Three records give three entries: the double 甲厂 is not merged, and the typed 甲 does not
    // narrow the list.
    ASSERT_EQ(supplier.count(), 3);
    EXPECT_EQ(platform::getComboText(supplier), "甲"); // the typed text stays
    // The two 甲厂 records differ in address, phone and fax, so a lookup that stopped at the first
    // would show 旧址, 1 and 2 here.
    window->onPurchaseSupplierChosen(2);
    EXPECT_EQ(edit("供方地址编辑框").text(), "新址");
    EXPECT_EQ(edit("供方电话编辑框").text(), "3");
    EXPECT_EQ(edit("供方传真编辑框").text(), "4");
}

// A key cell offers the values of its column from the records that match the cells to its left.
// The data also pairs values that contain each other: 黑 is not offered after 黑色, nor 红 after 深红,
// so the order in which these records are added matters.
TEST_F(PurchaseEntryWindowTest, KeyCellsOfferTheListsOfTheGoodsKind) {
    testing_support::givenMaterial("钢丝", "1mm", "黑", "卷", 1);
    testing_support::givenMaterial("钢丝", "1mm", "白", "卷", 1);
    testing_support::givenMaterial("钢丝", "2mm", "黑色", "卷", 1);
    testing_support::givenMaterial("钢丝", "2mm", "黑", "卷", 1);
    testing_support::givenProduct("深红", "皮鞋", "40", "双", 1);
    testing_support::givenProduct("红", "布鞋", "41", "双", 1);
    testing_support::givenProduct("", "凉鞋", "42", "双", 1);
    startPurchase(data::goodsMaterial, "甲");
    grid().gridMoveCursor(1, 0);
    EXPECT_EQ(grid().gridListItems(0), QStringList{"钢丝"});
    grid().gridMoveCursor(1, 0); // entered again: the same list, not a doubled one
    EXPECT_EQ(grid().gridListItems(0), QStringList{"钢丝"});
    typeRow(1, {"钢丝"});
    grid().gridMoveCursor(1, 1);
    EXPECT_EQ(grid().gridListItems(1), (QStringList{"1mm", "2mm"}));
    // An empty text leaves the cell as it is: 钢丝 still stands in column 0, as checked further
    // down, so the colours asked for are those of 钢丝 2mm.
    typeRow(1, {"", "2mm"});
    grid().gridMoveCursor(1, 2);
    EXPECT_EQ(grid().gridListItems(2), QStringList{"黑色"});

    pickGoodsKind(data::goodsProduct);
    EXPECT_EQ(grid().gridGetCell(1, 0), "钢丝"); // typed rows stay
    EXPECT_EQ(grid().gridGetCell(0, 0), "颜色");
    // Row 1 still holds the material typed before, so the product lists are tried on an empty row.
    grid().gridMoveCursor(2, 0);
    EXPECT_EQ(grid().gridListItems(0), QStringList{"深红"});
    grid().gridMoveCursor(2, 1); // an empty colour cell lists the products without one
    EXPECT_EQ(grid().gridListItems(1), QStringList{"凉鞋"});
    // 红 was not in the list but is accepted when typed; the complete key finds the product and
    // fills in its unit.
    typeRow(2, {"红", "布鞋", "41"});
    EXPECT_EQ(grid().gridGetCell(2, 3), "双");
}

} // namespace
} // namespace purchasing_tests
