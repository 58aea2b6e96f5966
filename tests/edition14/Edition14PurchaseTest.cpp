// Edition 1.4's purchase entry: its one grid with the lists of each goods kind,
// the unit and the words; the save of raw materials and of finished goods into
// the older tables, field by field, with its printed cells; the supplier pick;
// numbering and refusals; and a failed write anywhere leaving nothing posted.

#include "Edition14PurchaseTestSupport.h"
#include "fixture/PrintedCells.h"
#include "platform/Report.h"

namespace edition14_purchase_tests {
namespace {

// Drives the purchase window the way a user does and then reads back what a save left in the
// tables, the message boxes and the captured print. A test stores its suppliers and goods first,
// opens the window, presses "新建" for a number, picks the goods kind and types rows, because a save
// refuses without a kind and a number. Tables are shared program state addressed by alias, with
// records counted from 1 and fields from 0. One save touches the supplier, the payables, the stock
// with its movements, and the purchase itself, so expected values in one table follow from amounts
// typed for another.
const QString maker = QStringLiteral("鞋料厂");
// A purchase row is stored as one text in which each of the eight cells is followed by a
// backslash, so a row with nothing typed is eight backslashes.
const QString emptyRow(8, QLatin1Char('\\'));

// Record 1 is deleted again and again, since the records behind it move up after each purge. The
// purge has to stay inside the loop: the loop ends only when the record count falls to 0. The
// cleared table is left selected.
void clearTable(const QString& alias) {
    platform::selectTable(alias);
    while (platform::recordCount() > 0) {
        platform::gotoRecord(1);
        platform::deleteRecord();
        platform::purgeDeletedRecords();
    }
}

using Edition14PurchaseTest = Edition14PurchaseWindows;

// Both kinds are checked in one window, so switching the kind must leave headers and widths alone.
// Of the eight grid rows, row 0 holds the headers, rows 1 to 6 the goods and row 7 the total.
TEST_F(Edition14PurchaseTest, OneGridForBothKindsWithTheOlderBoxes) {
    open();
    EXPECT_EQ(window->windowTitle(), "采购录入窗口");
    EXPECT_EQ(grid().gridRowCount(), 8);
    EXPECT_EQ(grid().gridColumnCount(), 8);
    for (const QString& kind : {data::goodsMaterial, data::goodsProduct}) {
        pickGoodsKind(kind);
        QStringList headers;
        for (int column = 0; column < 8; ++column) {
            headers << grid().gridGetCell(0, column);
        }
        EXPECT_EQ(headers, (QStringList{"颜色", "品名", "规格型号", "单位", "数量", "单价",
                                        "合计金额", "备注"}));
        EXPECT_EQ(grid().gridGetCell(7, 0), "合计：");
        EXPECT_EQ((std::vector{grid().columnWidth(0), grid().columnWidth(1), grid().columnWidth(2),
                               grid().columnWidth(3)}),
                  (std::vector{80, 80, 80, 60}));
    }
    // Until "新建" is pressed the grid takes no input and the save button, number 3, is off.
    EXPECT_FALSE(grid().isEnabled());
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    EXPECT_EQ(edit("需方编辑框").text(), companyName);
    QComboBox& payment = combo("采购物品组合框1");
    EXPECT_EQ(payment.count(), 2);
    EXPECT_EQ(payment.itemText(0), "结算");
    EXPECT_EQ(payment.itemText(1), "未结算");
}

// A text is left out of a list when it is contained in one listed before it, so the order of the
// records decides. In the first case 布 comes after 棉布 and is dropped, while 100 is not contained
// in 10 and both sizes stay. In the second case 布 comes first and both names stay, but 10 after
// 100 is dropped.
TEST_F(Edition14PurchaseTest, RawMaterialListsSkipContainedTextsInColumnsOneAndTwo) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> materials; // name, 规格型号
        QStringList names;
        QStringList specs; // of 棉布
    };
    const Case cases[] = {
        {{{"棉布", "10"}, {"布", "1"}, {"棉布", "100"}}, {"棉布"}, {"10", "100"}},
        {{{"布", "1"}, {"棉布", "100"}, {"棉布", "10"}}, {"布", "棉布"}, {"100"}},
    };
    for (const Case& c : cases) {
        // The table must be emptied between cases, or materials of the first case would stand
        // before those of the second and change what is skipped.
        clearTable(data::alias::materials);
        for (const auto& [name, sizeSpec] : c.materials) {
            givenMaterial(name, sizeSpec, "米", 1);
        }
        startPurchase(data::goodsMaterial, maker);
        grid().gridMoveCursor(1, 0); // no colour: no list
        EXPECT_TRUE(grid().gridListItems(0).isEmpty());
        grid().gridMoveCursor(1, 1);
        EXPECT_EQ(grid().gridListItems(1), c.names);
        // An empty text in typeRow leaves its cell as it is, which lets later calls fill in one
        // column of a row already begun. The name has to be in the row before the cursor enters
        // column 2, because that list holds only the sizes of this name.
        typeRow(1, {"", "棉布"});
        grid().gridMoveCursor(1, 2);
        EXPECT_EQ(grid().gridListItems(2), c.specs);
    }
}

TEST_F(Edition14PurchaseTest, TheUnitFollowsTheKeyOfTheGoodsKind) {
    // Two raw materials share name and size but differ in unit. The first record wins, so the row
    // shows 米 and not 卷.
    givenMaterial("棉布", "1.2米", "米", 1);
    givenMaterial("棉布", "1.2米", "卷", 1);
    givenProduct("红", "皮鞋", "40", "双", 1);
    givenProduct("深红", "布鞋", "41", "箱", 1);

    open();
    toolbar().clickButton(1); // no goods kind: no lists
    grid().gridMoveCursor(1, 1);
    EXPECT_TRUE(grid().gridListItems(1).isEmpty());

    pickGoodsKind(data::goodsMaterial);
    typeRow(1, {"杂", "棉布", "1.2米"}); // column 0 is no part of a raw material's key
    EXPECT_EQ(grid().gridGetCell(1, 3), "米");
    typeRow(2, {"", "棉布", "2米", "件"}); // no such raw material: the unit stays
    EXPECT_EQ(grid().gridGetCell(2, 3), "件");

    pickGoodsKind(data::goodsProduct);
    grid().gridMoveCursor(3, 0);
    EXPECT_EQ(grid().gridListItems(0), (QStringList{"红", "深红"}));
    // Each list of a finished product narrows by the cells to its left: 深红 leaves only 布鞋, and 深红
    // with 布鞋 leaves only 41. With the size typed the key is complete and the unit 箱 is filled in.
    typeRow(3, {"深红"});
    grid().gridMoveCursor(3, 1);
    EXPECT_EQ(grid().gridListItems(1), QStringList{"布鞋"});
    typeRow(3, {"", "布鞋"});
    grid().gridMoveCursor(3, 2);
    EXPECT_EQ(grid().gridListItems(2), QStringList{"41"});
    typeRow(3, {"", "", "41"});
    EXPECT_EQ(grid().gridGetCell(3, 3), "箱");
}

TEST_F(Edition14PurchaseTest, TheWordsFollowTheTotalOnlyAfterAPriceEdit) {
    startPurchase(data::goodsMaterial, maker);
    typeRow(1, {"", "棉布", "", "", "2", "3"});
    EXPECT_EQ(grid().gridGetCell(1, 4), "2.0000");
    EXPECT_EQ(grid().gridGetCell(7, 6), "6.00");
    EXPECT_EQ(grid().gridGetCell(7, 0), "合计（大写）：陆元整");
    typeRow(1, {"", "", "", "", "4"});
    EXPECT_EQ(grid().gridGetCell(7, 6), "12.00");
    EXPECT_EQ(grid().gridGetCell(7, 0), "合计（大写）：陆元整");
    typeRow(1, {"", "", "", "", "", "3"});
    EXPECT_EQ(grid().gridGetCell(7, 0), "合计（大写）：壹拾贰元整");
}

TEST_F(Edition14PurchaseTest, ThePickedSupplierNameShowsItsFirstRecord) {
    testing_support::givenSupplier("甲厂", "旧址", 0, "1", "2");
    testing_support::givenSupplier("乙厂", "乙址", 0);
    testing_support::givenSupplier("甲厂", "新址", 0, "3", "4");
    open();
    window->fillSupplierCombo();
    ASSERT_EQ(combo("供方组合框").count(), 3);
    // Index 2 is the second 甲厂, the one at 新址. The boxes are filled by looking up the name, so
    // they show the first record of that name, although the combo lists the duplicate too.
    window->onPurchaseSupplierChosen(2);
    EXPECT_EQ(edit("供方地址编辑框").text(), "旧址");
    EXPECT_EQ(edit("供方电话编辑框").text(), "1");
    EXPECT_EQ(edit("供方传真编辑框").text(), "2");
}

// ---- Save -------------------------------------------------------------------------

TEST_F(Edition14PurchaseTest, ARawMaterialPurchaseRaisesEveryMatchAndAddsNewMaterials) {
    // The rows come to 10 × 3 + 4 × 2.5 + 2 × 1 + 1 × 2.5 = 44.5, which takes the first supplier
    // of the name from -100 to -144.5. The second record with the same name keeps its -7.
    testing_support::givenSupplier(maker, "旧址", -100, "020", "021");
    testing_support::givenSupplier(maker, "别址", -7);
    givenMaterial("棉布", "1.2米", "米", 5);
    givenMaterial("棉布", "1.2米", "米", 2);
    // Name and size are compared as one joined text: 棉 + 布1.2米 reads the same as 棉布 + 1.2米, so
    // this record is raised as well.
    givenMaterial("棉", "布1.2米", "米", 1); // the same joined key
    startPurchase(data::goodsMaterial, maker, QStringLiteral("广州"));
    typeRow(1, {"", "棉布", "1.2米", "", "10", "3"});
    typeRow(2, {"", "胶水", "大", "桶", "4", "2.5"});
    typeRow(3, {"", "", "", "", "2", "1"}); // no 品名: stored and paid, not booked
    // The same new material as in row 2. Row 2 has added it with 4 by then, so this row finds it
    // and raises it to 5 instead of adding a second record.
    typeRow(4, {"", "胶水", "大", "桶", "1", "2.5"});
    save();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

    // The stored supplier keeps its own address 旧址. The address typed for this purchase, 广州, goes
    // only to the payable and the purchase.
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1),
              (QStringList{maker, "旧址", "020", "021", "-144.5"}));
    EXPECT_EQ(storedRecord(data::alias::suppliers, 2).at(4), "-7");
    ASSERT_EQ(storedCount(data::alias::payables), 1);
    EXPECT_EQ(storedRecord(data::alias::payables, 1),
              (QStringList{firstNumber, purchaseDate, arrivalDate, maker, "广州", "", "", adminName,
                           "", "", "44.5", "-144.5", "购", "贷", ""}));

    ASSERT_EQ(storedCount(data::alias::materials), 4);
    // All three matching records receive the full 10, not a share of it: 5, 2 and 1 become 15, 12
    // and 11.
    EXPECT_EQ(storedRecord(data::alias::materials, 1).at(3), "15");
    EXPECT_EQ(storedRecord(data::alias::materials, 2).at(3), "12");
    EXPECT_EQ(storedRecord(data::alias::materials, 3).at(3), "11");
    EXPECT_EQ(storedRecord(data::alias::materials, 4), (QStringList{"胶水", "大", "桶", "5", ""}));
    const auto move = [](const char* name, const char* sizeSpec, const char* unit, const char* in,
                         const char* left) {
        return QStringList{name, sizeSpec,     unit,      "",     in,
                           left, purchaseDate, adminName, "入库", "采购入库"};
    };
    // One movement is written per stock record touched: three for row 1, one each for rows 2 and
    // 4, none for the unnamed row 3. The last number is the stock of that record after the
    // booking. The third movement bears the name and size typed in the row, not the split 棉 and
    // 布1.2米 of its record.
    const QStringList moves[] = {
        move("棉布", "1.2米", "米", "10", "15"), move("棉布", "1.2米", "米", "10", "12"),
        move("棉布", "1.2米", "米", "10", "11"), move("胶水", "大", "桶", "4", "4"),
        move("胶水", "大", "桶", "1", "5")};
    ASSERT_EQ(storedCount(data::alias::materialMoves), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(storedRecord(data::alias::materialMoves, i + 1), moves[i]) << i;
    }

    // Fields 10 to 15 hold the six goods rows. Row 1 was typed without a unit and is stored with
    // the 米 filled in from the stock; row 3 starts with four backslashes for its four blank cells.
    EXPECT_EQ(
        storedRecord(data::alias::purchases, 1),
        (QStringList{firstNumber, purchaseDate, arrivalDate, companyName, maker, "广州", "", "",
                     adminName, "", "\\棉布\\1.2米\\米\\10.0000\\3.00\\30.00\\\\",
                     "\\胶水\\大\\桶\\4.0000\\2.50\\10.00\\\\", "\\\\\\\\2.0000\\1.00\\2.00\\\\",
                     "\\胶水\\大\\桶\\1.0000\\2.50\\2.50\\\\", emptyRow, emptyRow, "44.5", "",
                     "原料"}));

    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& print = printed.front();
    // Goods print four rows below and one column to the right of their grid cell, so grid row 1,
    // column 1 is printed at 5, 2. Row 10 belongs to the empty sixth goods row.
    expectPrintedPurchase(print, maker,
                          {{5, 2, "棉布"},
                           {5, 3, "1.2米"},
                           {5, 5, "10.0000"},
                           {5, 7, "30.00"},
                           {7, 5, "2.0000"},
                           {8, 2, "胶水"},
                           {10, 2, ""},
                           {11, 1, "合计人民币（大写）：肆拾肆元伍角整"},
                           {11, 7, " ￥：44.50"},
                           {12, 8, adminName}});
    testing_support::expectEveryCellHoldsItsText(print);

    // Cleared for the next purchase, which needs "新建" first; the kind stays.
    EXPECT_TRUE(edit("编号编辑框").text().isEmpty());
    EXPECT_TRUE(edit("到货日期编辑框").text().isEmpty());
    EXPECT_TRUE(platform::getComboText(combo("供方组合框")).isEmpty());
    EXPECT_TRUE(grid().gridGetCell(1, 1).isEmpty());
    // Clearing must spare row 0, which still carries the headers.
    EXPECT_EQ(grid().gridGetCell(0, 1), "品名");
    EXPECT_EQ(combo("采购物品组合框").currentText(), "原料");
    EXPECT_EQ(edit("需方编辑框").text(), companyName);
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    EXPECT_TRUE(grid().isEnabled());
}

TEST_F(Edition14PurchaseTest, FinishedGoodsBookEveryProductOfTheKeyAndTheSupplierRule) {
    // Two products with an equal key of colour, name and size: the 5 bought is added to each,
    // giving 8 and 6.
    givenProduct("深红", "皮鞋", "40", "双", 3);
    givenProduct("深红", "皮鞋", "40", "双", 1);
    testing_support::givenSupplier("老厂", "北京", 20);

    // A new supplier; the summary leaves out 红, which occurs in 深红.
    startPurchase(data::goodsProduct, QStringLiteral("新厂"));
    typeRow(1, {"深红", "皮鞋", "40", "", "5", "20"});
    typeRow(2, {"红", "布鞋", "41", "箱", "2", "10"});
    save();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_EQ(storedRecord(data::alias::suppliers, 2),
              (QStringList{"新厂", "上海", "", "", "-120"}));
    // 5 × 20 + 2 × 10 = 120. The new supplier starts from 0 and ends at -120, and a balance below
    // 0 is marked 贷.
    EXPECT_EQ(storedRecord(data::alias::payables, 1).mid(10, 4),
              (QStringList{"120", "-120", "购深红", "贷"}));
    EXPECT_EQ(storedRecord(data::alias::products, 1).at(5), "8");
    EXPECT_EQ(storedRecord(data::alias::products, 2).at(5), "6");
    ASSERT_EQ(storedCount(data::alias::products), 3);
    EXPECT_EQ(storedRecord(data::alias::products, 3),
              (QStringList{"红", "布鞋", "41", "", "箱", "2", "", ""}));
    ASSERT_EQ(storedCount(data::alias::stockMoves), 3);
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 1),
              (QStringList{"深红", "皮鞋", "40", "", "双", "", "5", "8", purchaseDate, adminName,
                           "入库", "采购入库"}));
    // For finished goods the quantity received is in field 6 and the stock after it in field 7;
    // field 5 stays blank for a receipt.
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 2).mid(5, 3), (QStringList{"", "5", "6"}));
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 3).mid(0, 8),
              (QStringList{"红", "布鞋", "41", "", "箱", "", "2", "2"}));
    EXPECT_EQ(storedRecord(data::alias::purchases, 1).at(18), "成品");
    EXPECT_EQ(storedRecord(data::alias::purchases, 1).at(10),
              "深红\\皮鞋\\40\\双\\5.0000\\20.00\\100.00\\\\");

    // A stored supplier whose balance the purchase brings to 0; 红 before 深红 keeps both.
    printed.clear();
    // This opens a fresh window, and the print of the first purchase was dropped so that the count
    // below covers this save alone. 20 - (10 + 10) = 0, which is marked 平. 红 was added with 2 by
    // the first purchase and now reaches 3.
    startPurchase(data::goodsProduct, QStringLiteral("老厂"));
    typeRow(1, {"红", "布鞋", "41", "", "1", "10"});
    typeRow(2, {"深红", "皮鞋", "40", "", "1", "10"});
    save();
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "0");
    EXPECT_EQ(storedRecord(data::alias::payables, 2).mid(10, 4),
              (QStringList{"20", "0", "购红深红", "平"}));
    EXPECT_EQ(storedRecord(data::alias::products, 3).at(5), "3");
    EXPECT_EQ(storedRecord(data::alias::purchases, 2).at(0), "202403050002");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed.front().cellText(5, 1), "红");
}

// The edition asks for no supplier: an empty name is looked up and added like any.
TEST_F(Edition14PurchaseTest, AnEmptySupplierNameIsPostedLikeAnyOther) {
    startPurchase(data::goodsMaterial, QString(), QString());
    typeRow(1, {"", "棉布", "1.2米", "米", "2", "3"});
    save();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    // The lookup finds no supplier with an empty name, so one is added and its balance runs from 0
    // to -(2 × 3) = -6.
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1), (QStringList{"", "", "", "", "-6"}));
    EXPECT_EQ(storedRecord(data::alias::payables, 1).mid(3, 1), QStringList{""});
    EXPECT_EQ(storedRecord(data::alias::purchases, 1).at(4), "");
}

TEST_F(Edition14PurchaseTest, NumbersContinueTheDayAndASaveNeedsNewAndAGoodsKind) {
    open();
    // The save is called directly because its button is still off. Kind and number are both
    // missing and only the kind is reported, so that check comes first and ends the save.
    window->savePurchase(); // no kind, no number
    EXPECT_EQ(messages(), QStringList{"请选择采购物品属性！！"});
    EXPECT_EQ(boxes().boxes.front().flags, platform::boxQuestion);
    EXPECT_EQ(boxes().boxes.front().caption, "Quarn自动化系统");
    boxes().boxes.clear();
    pickGoodsKind(data::goodsMaterial);
    window->savePurchase(); // the button is off until "新建"; no number is stored
    EXPECT_EQ(messages(), QStringList{"没有采购单编号，请先新建采购单"});

    toolbar().clickButton(1);
    EXPECT_EQ(edit("编号编辑框").text(), firstNumber);
    EXPECT_EQ(edit("单据日期编辑框").text(), purchaseDate);
    EXPECT_EQ(edit("经手人编辑框").text(), adminName);
    EXPECT_TRUE(toolbar().isButtonEnabled(3));
    // The window has its number now; taking the kind away again shows that the button being on
    // does not replace the check.
    combo("采购物品组合框").setCurrentIndex(-1);
    boxes().boxes.clear();
    save();
    EXPECT_EQ(messages(), QStringList{"请选择采购物品属性！！"});
    EXPECT_EQ(storedCount(data::alias::suppliers) + storedCount(data::alias::payables) +
                  storedCount(data::alias::purchases),
              0);

    // Purchase numbers are stored as numeric values, and twelve digits fit a double exactly. The
    // next number counts on from the stored one: 0007 gives 0008.
    testing_support::givenRecord(data::alias::purchases, {202403050007.0});
    toolbar().clickButton(1);
    EXPECT_EQ(edit("编号编辑框").text(), "202403050008");
    // The day has four digits for its count. One more than 202403059999 would be 202403060000,
    // which reads as a number of the next day, so "新建" refuses and leaves the number blank.
    testing_support::givenRecord(data::alias::purchases, {202403059999.0});
    boxes().boxes.clear();
    toolbar().clickButton(1);
    EXPECT_TRUE(edit("编号编辑框").text().isEmpty());
    EXPECT_EQ(messages(), QStringList{"今天的采购单编号已用完，不能再新建采购单"});
    // The kind is picked so that the save gets past its first check and reaches the one for the
    // number.
    pickGoodsKind(data::goodsMaterial);
    boxes().boxes.clear();
    window->savePurchase();
    EXPECT_EQ(messages(), QStringList{"没有采购单编号，请先新建采购单"});
    EXPECT_EQ(storedCount(data::alias::purchases), 2);
}

// There are seven messages for the seven writes of a save: the supplier, the payable, stock and
// movement for each of the two rows, and the purchase. The position of a message in the list is
// the number of the write made to fail.
TEST_F(Edition14PurchaseTest, AFailedWriteAnywhereLeavesNothingPostedAndTheEntryKept) {
    struct Case {
        QString kind;
        QStringList row1; // an item of the stock
        QStringList row2; // a new item
        QStringList messages;
    };
    const QString store = QStringLiteral("数据存储中出现错误，请重新存储");
    const Case cases[] = {
        {data::goodsMaterial,
         {"", "棉布", "1.2米", "", "10", "3"},
         {"", "胶水", "大", "桶", "4", "2.5"},
         {store, "应付数据出现错误，请重新存储", store, store, "产品入库失败！！", store,
          "采购数据保存失败，请重新保存"}},
        {data::goodsProduct,
         {"深红", "皮鞋", "40", "", "10", "3"},
         {"红", "布鞋", "41", "箱", "4", "2.5"},
         {store, "应付数据出现错误，请重新存储", "成品出库出错！", store, "产品入库失败！！", store,
          "采购数据保存失败，请重新保存"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        // Both kinds start from the same supplier and stock. Without this the second kind would
        // find the balance and goods posted by the successful save of the first.
        clearTable(data::alias::suppliers);
        clearTable(data::alias::materials);
        clearTable(data::alias::products);
        testing_support::givenSupplier(maker, "旧址", -100);
        givenMaterial("棉布", "1.2米", "米", 5);
        givenProduct("深红", "皮鞋", "40", "双", 5);
        // The entry is typed once, outside the loop. Every later save works on what the failed one
        // before it left in the window, so a row lost after a failure would show in the next pass.
        startPurchase(c.kind, maker);
        typeRow(1, c.row1);
        typeRow(2, c.row2);
        const int stockField = c.kind == data::goodsMaterial ? 3 : 5;
        const QString& stock =
            c.kind == data::goodsMaterial ? data::alias::materials : data::alias::products;
        for (int n = 1; n <= c.messages.size(); ++n) {
            boxes().boxes.clear();
            platform::failWriteAfter(n);
            save();
            // Passing 0 switches the failure off again, so it cannot hit the steps that follow.
            platform::failWriteAfter(0);
            EXPECT_EQ(messages(), QStringList{c.messages.at(n - 1)}) << n;
            // The tables are opened anew before they are read, so the checks see what a later
            // session would find.
            reopenTables();
            EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-100") << n;
            EXPECT_EQ(storedRecord(stock, 1).at(stockField), "5") << n;
            EXPECT_EQ(storedCount(stock), 1) << n;
            EXPECT_EQ(storedCount(data::alias::payables) + storedCount(data::alias::materialMoves) +
                          storedCount(data::alias::stockMoves) +
                          storedCount(data::alias::purchases),
                      0)
                << n;
            EXPECT_TRUE(printed.empty()) << n;
            EXPECT_EQ(edit("编号编辑框").text(), firstNumber) << n;
        }
        // The untouched entry now saves. The stock goes from 5 to 15, a single booking of 10, so
        // the seven failed tries added nothing.
        boxes().boxes.clear();
        save();
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(storedCount(data::alias::purchases), 1);
        EXPECT_EQ(storedRecord(stock, 1).at(stockField), "15");
        // The purchases have to go before the next kind, which expects firstNumber again; a
        // purchase left here would move its number to 0002.
        clearTable(data::alias::payables);
        clearTable(data::alias::materialMoves);
        clearTable(data::alias::stockMoves);
        clearTable(data::alias::purchases);
        printed.clear();
    }
}

} // namespace
} // namespace edition14_purchase_tests
