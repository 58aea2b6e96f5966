// Edition 1.4's return slip on a 1.4 installation: its twelve-column grid (layout,
// 分类, the lists of each kind of row, fills and hint, discount and words, nothing
// written into the sales slip beneath), the return stored whole with finished goods
// and raw materials or not at all, its printed cells, buttons and numbers, and the
// toolbar's query and exit.

#include "Edition14ReturnFixture.h"
#include "data/Records.h"
#include "platform/Dialogs.h"
#include "platform/Report.h"

#include <QCheckBox>

namespace edition14_tests {
namespace {

// The tests drive the return slip through its grid, combo boxes and toolbar, then compare the
// stored tables, the message boxes and the captured print. SetUp seeds products and raw materials
// in which one key occurs twice with different units and stock, so a result shows whether the
// first, the last or every record of the key was used. A saving test stores the customer first,
// because the customer is picked from the combo's list, then enters the rows, saves and checks.
// Expected amounts and stock follow from the seeded figures, so changing a seed changes
// expectations in many tests.
class Edition14ReturnSlipTest : public Edition14ReturnTest {
protected:
    void SetUp() override {
        Edition14ReturnTest::SetUp();
        // The order of these records matters: stock is compared in record order, here 20, 5, 7,
        // and the fill and hint tests depend on which record of a key comes first.
        givenOlderProductRecord({"红", "皮鞋", "40", 6, 20});
        givenOlderProductRecord({"黑", "布鞋", "41", 1, 5});
        givenOlderProductRecord({"红", "皮鞋", "40", 8, 7}); // a second product of the key
        // Both 牛皮 records share name and 规格型号 and differ in unit. The unit is not part of the key,
        // so a return of 牛皮 A1 posts to both.
        givenMaterial("牛皮", "A1", "张", 50);
        givenMaterial("牛皮", "A1", "米", 30); // a second raw material of the key
        givenMaterial("布料", "B2", "米", 10);
    }

    // The list is read by column alone but filled for the row the cursor enters, so the move has
    // to come before the read.
    QStringList listOf(int row, int column) {
        grid().gridMoveCursor(row, column);
        return grid().gridListItems(column);
    }

    static QString item(const QStringList& cells) { return data::buildItemText(cells); }
    // An unused row is stored as twelve backslashes, one for each column, not eleven between
    // twelve cells.
    static QString emptyItem() { return QString(12, QLatin1Char('\\')); }

    // Finished goods twice under one key, a raw material, a row without 分类 and a
    // raw-material row without a key: 120 + 15 + 50 + 60 = 245.
    void enterMixedReturn(const QString& treatment = restock) {
        // The cells run from 分类 to 单价. 总数量 is left empty so that the grid works it out: 6 × 2 = 12
        // pieces at 10 give 120. In a raw-material row the same columns hold name, 规格型号, unit and
        // quantity, so 3 × 1 at 5 gives 15.
        enterReturn({{"成品", "红", "皮鞋", "40", "6", "2", "", "10"},
                     {"原料", "牛皮", "A1", "张", "3", "1", "", "5"},
                     {"", "黑", "布鞋", "41", "1", "1", "", "50"},
                     {"原料"},
                     {"成品", "红", "皮鞋", "40", "6", "1", "", "10"}},
                    treatment);
    }
};

// ---- Grid -----------------------------------------------------------------------

TEST_F(Edition14ReturnSlipTest, TheGridIsLaidOutInTwelveColumnsWithItsFormulas) {
    givenCustomer();
    // The window is opened without starting a return, so the first checks see the state before
    // there is a number.
    openWindow(data::action::returnSlip);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("退单明细窗口"));
    EXPECT_FALSE(edit("订单编号编辑框").isEnabled());
    // isHidden() reads the box's own flag. isVisible() would also be false just because a parent
    // window is not shown.
    EXPECT_TRUE(control<QCheckBox>("客户单价").isHidden());
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    // Row 0 holds the headers, rows 1 to 10 the items and row 11 the total.
    ASSERT_EQ(grid().gridRowCount(), 12);
    ASSERT_EQ(grid().gridColumnCount(), 12);
    const QStringList headers{"分类",   "颜色", "品名", "规格",     "单件数量",   "件数",
                              "总数量", "单价", "折扣", "折后单价", "金额（元）", "备注"};
    const std::vector<int> widths{50, 60, 60, 60, 60, 70, 60, 60, 60, 60, 130, 100};
    for (int column = 0; column < 12; ++column) {
        EXPECT_EQ(grid().gridGetCell(0, column), headers.at(column)) << column;
        EXPECT_EQ(grid().columnWidth(column), widths[static_cast<std::size_t>(column)]) << column;
    }
    EXPECT_EQ(grid().gridGetCell(11, 0), QStringLiteral("合计金额（大写）"));
    EXPECT_EQ(grid().gridGetCell(11, 9), QString()); // covered by the caption
    // Row 10 is the last item row. 单价 is centred there and its neighbour 折扣 is not.
    EXPECT_TRUE(grid().gridAlignmentFlags(10, 7) & Qt::AlignHCenter);
    EXPECT_FALSE(grid().gridAlignmentFlags(10, 8) & Qt::AlignHCenter);

    toolbar().clickButton(1);
    chooseCustomer();
    typeRow(1, {"成品", "红", "皮鞋", "40", "2", "3", "", "10"});
    // 2 × 3 = 6 pieces. With no discount typed 折扣 becomes 1.00, so 折后单价 stays 10.00 and the amount
    // is 6 × 10 = 60.00.
    EXPECT_EQ(grid().gridGetCell(1, 6), "6");
    EXPECT_EQ(grid().gridGetCell(1, 8), "1.00");
    EXPECT_EQ(grid().gridGetCell(1, 9), "10.00");
    EXPECT_EQ(grid().gridGetCell(1, 10), "60.00");
    EXPECT_EQ(grid().gridGetCell(11, 10), "60.00");
    EXPECT_EQ(grid().gridGetCell(11, 0), QStringLiteral("合计（大写）：陆拾元整"));
    grid().gridTypeCell(1, 8, "0.5");
    // 10 × 0.5 = 5.00 and 6 × 5 = 30, and a discount edit rewrites the words as well.
    EXPECT_EQ(grid().gridGetCell(1, 9), "5.00");
    EXPECT_EQ(grid().gridGetCell(11, 0), QStringLiteral("合计（大写）：叁拾元整"));
    // A new price starts undiscounted again.
    grid().gridTypeCell(1, 7, "20");
    EXPECT_EQ(grid().gridGetCell(1, 8), "1.00");
    // 6 × 20 = 120. Had the discount of 0.5 been kept, the words would say 60.
    EXPECT_EQ(grid().gridGetCell(11, 0), QStringLiteral("合计（大写）：壹佰贰拾元整"));
    // 件数 moves the amounts, not the words.
    grid().gridTypeCell(1, 5, "4");
    // 2 × 4 = 8 pieces at 20 give 160.00, while the words below still say 120.
    EXPECT_EQ(grid().gridGetCell(11, 10), "160.00");
    EXPECT_EQ(grid().gridGetCell(11, 0), QStringLiteral("合计（大写）：壹佰贰拾元整"));

    // The query is 2.2's; "退出" ends the whole program.
    toolbar().clickButton(5);
    EXPECT_EQ(openedWindows, QStringList{QStringLiteral("退单查询")});
    toolbar().clickButton(7);
    EXPECT_EQ(endedWith, std::vector<int>{0});
}

TEST_F(Edition14ReturnSlipTest, TheCategoryColumnOffersRawMaterialAndFinishedGoodsOnly) {
    openNewReturn();
    // Coming back to row 1 after row 2 shows that the list is rebuilt and not appended to. Row 10
    // is the last item row.
    for (const int row : {1, 2, 1, 10}) {
        EXPECT_EQ(listOf(row, 0), (QStringList{"原料", "成品"})) << row;
    }
}

TEST_F(Edition14ReturnSlipTest, EachRowListsTheKeysOfItsOwnKind) {
    openNewReturn();
    // Row 1 has no 分类 yet and already lists product colours, so an empty category counts as
    // finished goods. 红 is stored twice and offered once.
    EXPECT_EQ(listOf(1, 1), (QStringList{"红", "黑"}));
    grid().gridTypeCell(1, 1, "红");
    EXPECT_EQ(listOf(1, 2), QStringList{"皮鞋"});
    grid().gridTypeCell(1, 2, "皮鞋");
    EXPECT_EQ(listOf(1, 3), QStringList{"40"});

    // Row 2 turns to raw materials while row 1 stays a product row: the kind is read from the row,
    // not from the slip as a whole.
    grid().gridTypeCell(2, 0, "原料");
    EXPECT_EQ(listOf(2, 1), (QStringList{"牛皮", "布料"}));
    grid().gridTypeCell(2, 1, "牛皮");
    EXPECT_EQ(listOf(2, 2), QStringList{"A1"});

    // Only the exact word makes a raw-material row.
    for (const char* category : {"成品", "原料 ", "原"}) {
        // Neither the trailing blank nor the shortened word is accepted as 原料, and both rows fall
        // back to the product lists.
        grid().gridTypeCell(3, 0, category);
        EXPECT_EQ(listOf(3, 1), (QStringList{"红", "黑"})) << category;
    }
}

TEST_F(Edition14ReturnSlipTest, ListsSkipRepeatsAndContainedNamesButColoursOnlyRepeats) {
    // The values go into 品名. Under 白 the longer AB comes first and hides A; under 灰 A comes first
    // and both are offered. The order of the records decides.
    for (const char* colourName : {"AB", "A"}) {
        givenOlderProductRecord({"白", colourName, "1", 1, 1});
    }
    for (const char* colourName : {"A", "AB"}) {
        givenOlderProductRecord({"灰", colourName, "1", 1, 1});
    }
    // 白白 contains the earlier colour 白 and is still offered, while the empty colour of the next
    // record gets no entry.
    givenOlderProductRecord({"白白", "C", "1", 1, 1});
    givenOlderProductRecord({"", "D", "1", 1, 1});
    // The same pair of orders is used for 规格型号: X has AB before A, Y has A before AB. XY has to
    // come last, because it is dropped only when X and Y are already in the list.
    for (const auto& [materialName, sizeSpec] : std::vector<std::pair<const char*, const char*>>{
             {"X", "AB"}, {"X", "A"}, {"Y", "A"}, {"Y", "AB"}, {"XY", "Z"}}) {
        givenMaterial(materialName, sizeSpec, "米", 1);
    }
    openNewReturn();
    // Colours appear in the order of their first record, each once, although 白 and 灰 have two
    // records apiece.
    EXPECT_EQ(listOf(1, 1), (QStringList{"红", "黑", "白", "灰", "白白"}));
    const struct {
        const char* colour;
        QStringList names;
    } products[] = {{"白", {"AB"}}, {"灰", {"A", "AB"}}};
    for (const auto& p : products) {
        grid().gridTypeCell(1, 1, p.colour);
        EXPECT_EQ(listOf(1, 2), p.names) << p.colour;
    }

    grid().gridTypeCell(2, 0, "原料");
    // "XY" is made of two names offered before it.
    EXPECT_EQ(listOf(2, 1), (QStringList{"牛皮", "布料", "X", "Y"}));
    const struct {
        const char* name;
        QStringList specs;
    } materials[] = {{"X", {"AB"}}, {"Y", {"A", "AB"}}};
    for (const auto& m : materials) {
        grid().gridTypeCell(2, 1, m.name);
        EXPECT_EQ(listOf(2, 2), m.specs) << m.name;
    }
}

TEST_F(Edition14ReturnSlipTest, FillsTakeTheFirstRecordOfAKeyAndTheHintTheLast) {
    openNewReturn();
    typeRow(1, {"成品", "红", "皮鞋", "40"});
    grid().gridMoveCursor(1, 4); // entering 单件数量 fills it
    // The first record of the key has 6 units and the second 8.
    EXPECT_EQ(grid().gridGetCell(1, 4), "6");
    grid().gridTypeCell(1, 4, "6");
    // The hint shows 7, the stock of the key's second record, not the 20 of the first.
    EXPECT_EQ(hint().text(), QStringLiteral("当前库存为：7"));

    typeRow(2, {"原料", "牛皮", "A1"});
    grid().gridMoveCursor(2, 3);
    // The unit 张 comes from the first 牛皮 record, while the hint further down shows 30, the stock
    // of the second.
    EXPECT_EQ(grid().gridGetCell(2, 3), QStringLiteral("张"));
    grid().gridMoveCursor(2, 4);
    EXPECT_EQ(grid().gridGetCell(2, 4), QString()); // a raw material's quantity is typed
    grid().gridTypeCell(2, 4, "3");
    EXPECT_EQ(hint().text(), QStringLiteral("当前库存为：30"));

    // Entering 单件数量 again overwrites what was typed.
    typeRow(3, {"成品", "黑", "布鞋", "41", "9"});
    // The cursor leaves the cell first, so that the next move counts as entering it. The typed 9
    // then gives way to the product's 1.
    grid().gridMoveCursor(3, 5);
    grid().gridMoveCursor(3, 4);
    EXPECT_EQ(grid().gridGetCell(3, 4), "1");

    // A key no record has fills nothing and leaves the hint.
    typeRow(4, {"成品", "蓝", "凉鞋", "39", "2"});
    // The 5 is left over from the 布鞋 of row 3.
    EXPECT_EQ(hint().text(), QStringLiteral("当前库存为：5"));
    EXPECT_EQ(grid().gridGetCell(4, 4), "2");
    // Stocks of 7 and 5 make the sales slip warn, as they are below twenty. The return slip stays
    // silent.
    EXPECT_TRUE(messages().isEmpty());
}

// A return entered over an open sales slip recalls no price and writes nothing
// into the slip's grid.
TEST_F(Edition14ReturnSlipTest, TheReturnWritesNothingIntoTheSalesSlipBeneath) {
    // This product has no colour, so its key fits the sales slip's columns, and the stored order
    // gives that key a price of 100 to recall.
    givenOlderProductRecord({"", "红", "40", 6, 20});
    addRecord(data::alias::orders,
              {202403010001.0, name, phone, address, QVariant(), 600.0,
               QStringLiteral("2024年3月01日"), admin,
               data::buildItemText({"", "红", "40", "6", "1", "6", "100", "600", ""})});
    window = platform::makeRegisteredWindow(data::action::salesSlip, nullptr);
    toolbar().clickButton(1);
    typeRow(1, {"", "红", "40", "", "1"});
    ASSERT_EQ(grid().gridGetCell(1, 6), "100.00"); // the sales slip's own recall
    // 55 replaces the recalled 100. A recall set off in this grid by the return would put 100 back
    // and show up in the comparison.
    grid().gridTypeCell(1, 6, "55");
    const auto cells = [](platform::ItemGridControl& g) {
        QStringList all;
        for (int row = 0; row < g.gridRowCount(); ++row) {
            all << documents::itemRowCells(g, row, g.gridColumnCount());
        }
        return all;
    };
    const QStringList before = cells(grid());
    QString returnPrice;
    // The handler works on the return slip while it is open over the sales slip, so it has to be
    // in place before the button is clicked. The price is copied out for the checks that follow.
    onModal = [&](QDialog& opened) {
        auto& returnGrid = *opened.findChild<platform::ItemGridControl*>("订单高级表格");
        opened.findChild<platform::EventToolbar*>("工具条1")->clickButton(1);
        // The columns lie one further right than in the sales slip because 分类 comes first. Key and
        // 件数 are those that recalled 100 there.
        for (const auto& [column, text] : std::vector<std::pair<int, QString>>{
                 {0, "成品"}, {2, "红"}, {3, "40"}, {4, "6"}, {5, "1"}}) {
            returnGrid.gridTypeCell(1, column, text);
        }
        returnPrice = returnGrid.gridGetCell(1, 7);
        return 0;
    };
    toolbar().clickButton(5);
    // returnPrice starts empty and would also be empty if the handler had never run, so the opened
    // window is checked as well.
    EXPECT_EQ(openedWindows, QStringList{QStringLiteral("退单明细窗口")});
    EXPECT_EQ(returnPrice, QString());
    EXPECT_EQ(cells(grid()), before);
}

// ---- Save -----------------------------------------------------------------------

TEST_F(Edition14ReturnSlipTest, ARestockedReturnPostsGoodsAndRawMaterialsCustomerAndRecord) {
    givenCustomer(-100);
    enterMixedReturn();
    save();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("退单数据保存成功")});
    // -100 + 245 = 145, the count goes from 3 to 4 and the date becomes that of the return.
    EXPECT_EQ(storedRecord(data::alias::customers, 1),
              (QStringList{name, phone, address, "145", "4", returnDate, ""}));
    ASSERT_EQ(storedCount(data::alias::receivables), 1);
    EXPECT_EQ(storedRecord(data::alias::receivables, 1),
              (QStringList{firstNumber, returnDate, name, phone, address, admin, "", "", "", "245",
                           "145", QStringLiteral("退货张三"), QStringLiteral("贷"), ""}));

    // Every record of a key, once per row with the key: pieces for goods.
    EXPECT_EQ(productStock(), (QStringList{"23", "6", "10"}));
    // Two 皮鞋 rows on two records each make four movements, and 布鞋 adds one. They are written row
    // by row and within a row in record order, hence 22, 9, 6, 23, 10.
    ASSERT_EQ(storedCount(data::alias::stockMoves), 5);
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 1),
              (QStringList{"红", "皮鞋", "40", "6", "", "", "2", "22", returnDate, admin,
                           QStringLiteral("入库"), QStringLiteral("退货入库")}));
    EXPECT_EQ(column(data::alias::stockMoves, 7), (QStringList{"22", "9", "6", "23", "10"}));
    // Raw materials by name and 规格型号, their quantity from 单件数量.
    EXPECT_EQ(materialStock(), (QStringList{"53", "33", "10"}));
    // One row on two records gives two movements. The raw-material row without a key gives none.
    ASSERT_EQ(storedCount(data::alias::materialMoves), 2);
    EXPECT_EQ(storedRecord(data::alias::materialMoves, 1),
              (QStringList{"牛皮", "A1", "张", "", "3", "53", returnDate, admin,
                           QStringLiteral("入库"), QStringLiteral("退货入库")}));
    EXPECT_EQ(storedRecord(data::alias::materialMoves, 2).at(5), "33");

    ASSERT_EQ(storedCount(data::alias::returns), 1);
    const QStringList stored = storedRecord(data::alias::returns, 1);
    // Eight head fields, ten item rows from index 8, the total row at 18 and twelve closing fields
    // make 31.
    ASSERT_EQ(stored.size(), 31);
    EXPECT_EQ(stored.mid(0, 8),
              (QStringList{firstNumber, name, phone, address, "", "245", returnDate, admin}));
    // The keyless row keeps its place with empty amounts, not zeros, so later rows are not moved
    // up.
    EXPECT_EQ(
        stored.mid(8, 6),
        (QStringList{
            item({"成品", "红", "皮鞋", "40", "6", "2", "12", "10.00", "1.00", "10.00", "120.00",
                  ""}),
            item({"原料", "牛皮", "A1", "张", "3", "1", "3", "5.00", "1.00", "5.00", "15.00", ""}),
            item({"", "黑", "布鞋", "41", "1", "1", "1", "50.00", "1.00", "50.00", "50.00", ""}),
            item({"原料", "", "", "", "", "", "", "", "", "", "", ""}),
            item(
                {"成品", "红", "皮鞋", "40", "6", "1", "6", "10.00", "1.00", "10.00", "60.00", ""}),
            emptyItem()}));
    EXPECT_EQ(stored.mid(14, 4), QStringList(4, emptyItem()));
    QStringList totalRow(12, QString());
    totalRow[0] = QStringLiteral("合计（大写）：贰佰肆拾伍元整");
    totalRow[10] = "245.00";
    EXPECT_EQ(stored.at(18), item(totalRow)); // 项目11
    // The kind of slip stands at index 21 and the treatment at index 29.
    EXPECT_EQ(stored.mid(19), (QStringList{"", "", QStringLiteral("退货单"), "", "", "", "", "", "",
                                           "", QStringLiteral("入库"), ""}));
}

TEST_F(Edition14ReturnSlipTest, AReturnNotRestockedTouchesNoStock) {
    givenCustomer(-100);
    const Tables stock =
        testing_support::tableSnapshot({data::alias::products, data::alias::stockMoves,
                                        data::alias::materials, data::alias::materialMoves});
    enterMixedReturn(noRestock);
    save();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("退单数据保存成功")});
    EXPECT_EQ(testing_support::tableSnapshot({data::alias::products, data::alias::stockMoves,
                                              data::alias::materials, data::alias::materialMoves}),
              stock);
    // The customer is credited the full 245 although no goods return to stock.
    EXPECT_EQ(storedRecord(data::alias::customers, 1).at(3), "145");
    EXPECT_EQ(storedRecord(data::alias::returns, 1).at(29), noRestock);
}

TEST_F(Edition14ReturnSlipTest, TheBalanceAfterTheReturnGivesTheSideWord) {
    const struct {
        const char* price;
        QString balance;
        QString side;
    } cases[] = {{"100", "0", "平"}, {"150", "50", "贷"}};
    for (const auto& c : cases) {
        // SetUp runs again for each case, so that record 1 of 应收 belongs to the case at hand.
        SetUp();
        givenCustomer(-100);
        // One unit and one piece make the amount equal to the price: -100 + 100 = 0 gives 平, -100
        // + 150 = 50 gives 贷.
        enterReturn({{"成品", "红", "皮鞋", "40", "1", "1", "", c.price}});
        save();
        EXPECT_EQ(storedRecord(data::alias::receivables, 1).mid(10, 3),
                  (QStringList{c.balance, QStringLiteral("退货张三"), c.side}))
            << c.price;
    }
}

TEST_F(Edition14ReturnSlipTest, ARefusedSaveWritesAndPrintsNothing) {
    givenCustomer(-100);
    // Each case spoils one thing on an otherwise complete slip, so its message can have only that
    // cause.
    const struct {
        const char* why;
        std::function<void()> spoil;
        QString message;
    } cases[] = {
        {"no treatment", [this] { treatmentCombo().setCurrentIndex(-1); },
         QStringLiteral("处理不能选择为空")},
        {"phone of no customer", [this] { edit("联系电话编辑框").setText("139"); },
         QStringLiteral("没有姓名和联系电话都相符的客户，退单不能保存")},
        {"no number", [this] { edit("订单编号编辑框").clear(); },
         QStringLiteral("没有退单编号，请先新建退货单")},
    };
    for (const auto& c : cases) {
        boxes().boxes.clear();
        enterMixedReturn();
        c.spoil();
        const Tables before = allTables();
        // The save is called directly, so the refusal is tested whatever state the toolbar button
        // is in.
        slip().saveReturnSlip();
        EXPECT_EQ(messages(), QStringList{c.message}) << c.why;
        EXPECT_EQ(allTables(), before) << c.why;
        EXPECT_TRUE(printed.empty()) << c.why;
        EXPECT_EQ(grid().gridGetCell(1, 1), QStringLiteral("红")) << c.why;
    }
}

// Every write of the posting in turn fails: nothing stays posted or printed and the
// slip stays as typed. The first run not cut short posts it.
TEST_F(Edition14ReturnSlipTest, AFailedWriteAnywhereLeavesNothingPosted) {
    givenCustomer(-100);
    // Which of these appears depends on the step that was cut short, so a failed attempt may show
    // any one of them, but exactly one.
    const QStringList failures{QStringLiteral("数据存储中出现错误，请重新存储"),
                               QStringLiteral("成品出库出错！"),
                               QStringLiteral("退单数据保存失败，请重新保存")};
    const Tables before = allTables();
    const int went = failEachWriteOf(
        [this] {
            enterMixedReturn();
            save();
        },
        [] { return storedCount(data::alias::returns) == 1; },
        [&](int failing) {
            // An ASSERT inside the lambda leaves only the lambda; the loop over the writes goes
            // on.
            ASSERT_EQ(messages().size(), 1) << "write " << failing;
            EXPECT_TRUE(failures.contains(messages().front())) << messages().front().toStdString();
            EXPECT_EQ(allTables(), before) << "write " << failing;
            EXPECT_TRUE(printed.empty()) << "write " << failing;
            // The next attempt gets this same number again, because a failed save stores no return
            // and so uses none up.
            EXPECT_EQ(edit("订单编号编辑框").text(), firstNumber) << "write " << failing;
            EXPECT_TRUE(toolbar().isButtonEnabled(3)) << "write " << failing;
        });
    // Customer, 应收, five product and two material changes each with its row, 退单.
    EXPECT_EQ(went, 18);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("退单数据保存成功")});
    EXPECT_EQ(printed.size(), 1u);
}

TEST_F(Edition14ReturnSlipTest, TheSavedReturnIsPrintedThroughItsOwnTemplate) {
    // Without a phone the caption 电话 is dropped too, not just the number.
    const struct {
        QString phone;
        QString party;
    } cases[] = {{phone, QStringLiteral("购货单位：张三   电话：13800000001")},
                 {QString(), QStringLiteral("购货单位：张三")}};
    for (const auto& c : cases) {
        // A fresh SetUp keeps the count of printed slips at one per case.
        SetUp();
        givenCustomer(-100, c.phone);
        enterMixedReturn();
        save();
        ASSERT_EQ(printed.size(), 1u);
        const platform::PrintDataSource& p = printed.front();
        EXPECT_EQ(p.cellText(3, 1), c.party);
        EXPECT_EQ(p.cellText(3, 6), QStringLiteral("日期：") + returnDate);
        EXPECT_EQ(p.cellText(3, 10), QStringLiteral("编号：") + firstNumber);
        // The goods from 颜色 on: 分类 is not printed.
        EXPECT_EQ(p.cellText(5, 1), QStringLiteral("红"));
        EXPECT_EQ(p.cellText(5, 10), "120.00");
        EXPECT_EQ(p.cellText(6, 3), QStringLiteral("张"));
        // Print row 9 is the fifth slip row, whose 总数量 is 6 × 1 = 6. Row 14 is the tenth and
        // empty.
        EXPECT_EQ(p.cellText(9, 6), "6");
        EXPECT_EQ(p.cellText(14, 1), QString());
        EXPECT_EQ(p.cellText(15, 1), QStringLiteral("合计人民币（大写）：贰佰肆拾伍元整"));
        EXPECT_EQ(p.cellText(15, 10), QStringLiteral(" ￥：245.00"));
        EXPECT_EQ(p.cellText(16, 11), admin);
    }
}

TEST_F(Edition14ReturnSlipTest, SavingWaitsForANumberAndAPriceAndEndsWithTheSave) {
    givenCustomer(-100);
    openWindow(data::action::returnSlip);
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    toolbar().clickButton(1);
    EXPECT_EQ(edit("订单编号编辑框").text(), firstNumber);
    EXPECT_EQ(edit("单据日期编辑框").text(), returnDate);
    EXPECT_EQ(edit("经手人编辑框").text(), admin);
    chooseCustomer();
    treatmentCombo().setCurrentText(restock);
    typeRow(1, {"成品", "红", "皮鞋", "40", "6", "1"});
    // A number, a customer and goods are not enough; the price typed next releases the button.
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    grid().gridTypeCell(1, 7, "10");
    EXPECT_TRUE(toolbar().isButtonEnabled(3));
    save();
    for (const char* box :
         {"订单编号编辑框", "单据日期编辑框", "联系电话编辑框", "单位名称编辑框"}) {
        EXPECT_EQ(edit(box).text(), QString()) << box;
    }
    EXPECT_EQ(platform::getComboText(customerCombo()), QString());
    EXPECT_FALSE(customerCombo().isEnabled());
    // The save empties the head but keeps the user, the treatment and the rows.
    EXPECT_EQ(edit("经手人编辑框").text(), admin);
    EXPECT_EQ(treatmentCombo().currentText(), restock);
    EXPECT_EQ(grid().gridGetCell(1, 1), QStringLiteral("红")); // the grid keeps its rows
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    grid().gridTypeCell(1, 8, "0.9"); // an edit after the save does not release saving
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    toolbar().clickButton(1);
    // The stored return makes the counter go on to 0002 behind the date 20240305.
    EXPECT_EQ(edit("订单编号编辑框").text(), QStringLiteral("202403050002"));
}

TEST_F(Edition14ReturnSlipTest, TheTenThousandthReturnOfADayIsRefused) {
    // The last four digits are the day's counter. One more than 202403059999 would be
    // 202403060000, a number of the next day, so the new return is refused.
    addRecord(data::alias::returns, {202403059999.0});
    openNewReturn();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("今天的退货单编号已用完，不能再新建退货单")});
    EXPECT_EQ(edit("订单编号编辑框").text(), QString());
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
}

} // namespace
} // namespace edition14_tests
