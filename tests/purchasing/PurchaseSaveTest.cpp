// Saving a purchase: the checks, supplier, payable row, stock with movement rows
// and the purchase record field by field, the printout, the window afterwards,
// and all-or-nothing when any write fails.

#include "PurchaseTestSupport.h"
#include "platform/Report.h"

namespace purchasing_tests {
namespace {

const QString admin = testing_support::adminName;
const QString maker = QStringLiteral("鞋料厂");

class PurchaseSaveTest : public PurchaseTest {
protected:
    // Rows: an existing key held twice, a new key on two rows, a row without a
    // key: 30 + 10 + 2.5 + 2 = 44.5.
    void enterMaterialPurchase() {
        // The address differs from the one in the supplier record, which shows where the typed
        // text ends up.
        startPurchase(data::goodsMaterial, maker, QStringLiteral("广州"));
        // The unit is left out so that it has to come from the material record. 胶水 has no record
        // yet, so its unit is typed.
        typeRow(1, {"钢丝", "1mm", "黑", "", "10", "3"});
        typeRow(2, {"胶水", "大", "", "桶", "4", "2.5"});
        typeRow(3, {"胶水", "大", "", "桶", "1", "2.5"});
        typeRow(4, {"", "", "", "", "2", "1"});
    }
};

// The row without a key counts for money but not for stock: the total of 44.5 includes its 2, yet
// neither a material nor a movement comes from it.
TEST_F(PurchaseSaveTest, ARawPurchasePostsSupplierPayableStockAndRecord) {
    testing_support::givenSupplier(maker, "旧址", -100, "020", "021");
    testing_support::givenMaterial("钢丝", "1mm", "黑", "卷", 5);
    testing_support::givenMaterial("钢丝", "1mm", "黑", "卷", 2);
    enterMaterialPurchase();
    EXPECT_EQ(grid().gridGetCell(1, 3), "卷"); // the unit follows the third key part
    edit("到货日期编辑框").setText("2024年3月08日");
    save();
    EXPECT_TRUE(boxes().boxes.empty()) << boxes().texts().join("|").toStdString();

    // The balance goes from −100 to −100 − 44.5 = −144.5. The stored 旧址 stays, while the payable
    // row below takes the typed 广州.
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1),
              (QStringList{maker, "旧址", "020", "021", "-144.5"}));
    // The summary names a material once: 胶水 stands on two rows but appears one time, and the row
    // without a name adds nothing.
    EXPECT_EQ(storedRecord(data::alias::payables, 1),
              (QStringList{firstNumber, purchaseDate, "2024年3月08日", maker, "广州", "", "", admin,
                           "", "", "44.5", "-144.5", "购钢丝胶水", "贷", ""}));
    // Both records with the key take the full 10, giving 5 + 10 and 2 + 10; the quantity is not
    // divided between them.
    EXPECT_EQ(storedRecord(data::alias::materials, 1).at(4), "15");
    EXPECT_EQ(storedRecord(data::alias::materials, 2).at(4), "12");
    // The first 胶水 row creates the record with 4; the second has to find it and add 1, so one
    // record with 5 results and not two.
    EXPECT_EQ(storedRecord(data::alias::materials, 3),
              (QStringList{"胶水", "大", "", "桶", "5", ""}));
    ASSERT_EQ(storedCount(data::alias::materials), 3);
    // One movement for each record a row touches, in row order. Field 6 is the stock right after
    // that posting, so 胶水 shows 4 and then 5.
    const QStringList moves[] = {
        {"钢丝", "1mm", "黑", "卷", "", "10", "15", purchaseDate, admin, "入库", "采购入库"},
        {"钢丝", "1mm", "黑", "卷", "", "10", "12", purchaseDate, admin, "入库", "采购入库"},
        {"胶水", "大", "", "桶", "", "4", "4", purchaseDate, admin, "入库", "采购入库"},
        {"胶水", "大", "", "桶", "", "1", "5", purchaseDate, admin, "入库", "采购入库"}};
    ASSERT_EQ(storedCount(data::alias::materialMoves), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(storedRecord(data::alias::materialMoves, i + 1), moves[i]) << i;
    }

    // Fields 0 to 9 are the heading, 10 to 21 the twelve item places, and 22 to 26 the total, the
    // stock state, the goods kind, the layout and the settlement. An unused row inside the layout
    // is stored as eight backslashes, whereas a place beyond the layout is an empty string.
    QStringList purchase{firstNumber,
                         purchaseDate,
                         "2024年3月08日",
                         "鞋业公司",
                         maker,
                         "广州",
                         "",
                         "",
                         admin,
                         "",
                         "钢丝\\1mm\\黑\\卷\\10\\3.00\\30.00\\\\",
                         "胶水\\大\\\\桶\\4\\2.50\\10.00\\\\",
                         "胶水\\大\\\\桶\\1\\2.50\\2.50\\\\",
                         "\\\\\\\\2\\1.00\\2.00\\\\",
                         QString(8, '\\'),
                         QString(8, '\\')};
    for (int i = 7; i <= 12; ++i) {
        purchase << ""; // the three-part layout leaves 产品7 … 产品12 empty
    }
    purchase << "44.5"
             << ""
             << "原料"
             << "三等分"
             << "未结算";
    EXPECT_EQ(storedRecord(data::alias::purchases, 1), purchase);

    ASSERT_EQ(printed.size(), 1u);
    // Printed rows count from 1: title, supplier with date and number, captions, items in 4 to 9,
    // the total in 10, the user in 11.
    const platform::PrintDataSource& print = printed.front();
    EXPECT_EQ(print.cellText(1, 1), "鞋业公司采购单");
    EXPECT_EQ(print.cellText(2, 1), "供货单位：" + maker);
    EXPECT_EQ(print.cellText(2, 6), "日期：" + purchaseDate + "  编码：" + firstNumber);
    EXPECT_EQ(print.cellText(3, 1), "原料名");
    EXPECT_EQ(print.cellText(4, 7), "30.00");
    EXPECT_EQ(print.cellText(10, 1), "合计人民币（大写）：肆拾肆元伍角整");
    EXPECT_EQ(print.cellText(10, 7), " ￥：44.50");
    EXPECT_EQ(print.cellText(11, 8), admin);

    // Cleared for the next purchase, which needs a new number first.
    EXPECT_TRUE(edit("编号编辑框").text().isEmpty());
    EXPECT_TRUE(grid().gridGetCell(1, 0).isEmpty());
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    EXPECT_TRUE(grid().isEnabled());
}

TEST_F(PurchaseSaveTest, AFinishedGoodsPurchaseCreatesTheSupplierAndNewProducts) {
    testing_support::givenProduct("红", "皮鞋", "40", "双", 3);
    data::program().currentSettings.showSettlement = true;
    startPurchase(data::goodsProduct, QStringLiteral("新厂"));
    typeRow(1, {"红", "皮鞋", "40", "", "5", "20"});
    typeRow(2, {"黑", "布鞋", "41", "箱", "2", "10"});
    save();
    // The supplier is not on file, so the save creates it with the typed address and a balance of
    // 0 − (5 × 20 + 2 × 10) = −120.
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1),
              (QStringList{"新厂", "上海", "", "", "-120"}));
    // The summary takes the first key column, which for products is the colour, hence 购红黑.
    EXPECT_EQ(storedRecord(data::alias::payables, 1).mid(10, 4),
              (QStringList{"120", "-120", "购红黑", "贷"}));
    // Products keep their stock in field 5, one further than materials. Their movement rows are
    // shifted too: unit in 4, out in 5, in in 6, stock afterwards in 7.
    EXPECT_EQ(storedRecord(data::alias::products, 1).at(5), "8");
    EXPECT_EQ(storedRecord(data::alias::products, 2),
              (QStringList{"黑", "布鞋", "41", "", "箱", "2", "", "", "", ""}));
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 1),
              (QStringList{"红", "皮鞋", "40", "", "双", "", "5", "8", purchaseDate, admin, "入库",
                           "采购入库"}));
    EXPECT_EQ(storedRecord(data::alias::stockMoves, 2).mid(4, 4),
              (QStringList{"箱", "", "2", "2"}));
    EXPECT_EQ(storedRecord(data::alias::purchases, 1).at(24), "成品");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed.front().cellText(3, 1), "颜色");
    // The settlement follows the amount because showSettlement is set above; the raw purchase test
    // leaves that setting alone and prints the bare amount.
    EXPECT_EQ(printed.front().cellText(10, 7), " ￥：120.00  未结算");
}

TEST_F(PurchaseSaveTest, EachCheckRefusesTheSaveWithItsMessage) {
    struct Case {
        QString kind;
        QString settlement;
        QString supplier;
        bool numbered;
        QString message;
    };
    // Each case breaks one condition and meets the others, so the message tells which check
    // refused.
    const Case cases[] = {
        {"", "未结算", "甲", true, "请选择采购物品属性！！"},
        {"原料", "", "甲", true, "请选择结算方式！！"},
        {"原料", "未结算", " 　 ", true, "请选择供方公司！！"},
        {"原料", "未结算", "甲", false, "没有采购单编号，请先新建采购单"},
    };
    for (const Case& c : cases) {
        boxes().boxes.clear();
        open();
        if (c.numbered) {
            toolbar().clickButton(1);
        }
        combo("采购物品组合框").setCurrentText(c.kind);
        combo("结算方式组合框").setCurrentText(c.settlement);
        // One case consists of ordinary and full-width spaces, which must count as no supplier.
        platform::setComboText(combo("供方组合框"), c.supplier);
        // Called directly, so the refusal has to come from savePurchase itself and not from a
        // disabled button.
        window->savePurchase();
        ASSERT_EQ(boxes().boxes.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(boxes().boxes.front().text, c.message);
        EXPECT_EQ(storedCount(data::alias::suppliers) + storedCount(data::alias::purchases), 0);
    }
    EXPECT_EQ(boxes().boxes.front().caption, "Quarn自动化系统");
}

TEST_F(PurchaseSaveTest, AFailedWriteAnywhereLeavesNothingPostedAndTheEntryForAnotherTry) {
    testing_support::givenSupplier(maker, "旧址", -100);
    testing_support::givenMaterial("钢丝", "1mm", "黑", "卷", 5);
    enterMaterialPurchase();
    // Entry n − 1 is the message for a failure of write n, so the list follows the posting order:
    // supplier, payable row, 钢丝 and its movement, the new 胶水 record and its movement, the same
    // record raised by 1 and its movement, the purchase. Moving a posting step means moving its
    // message.
    const QStringList messages{"数据存储中出现错误，请重新存储",
                               "应付数据出现错误，请重新存储",
                               "数据存储中出现错误，请重新存储",
                               "数据存储中出现错误，请重新存储",
                               "产品入库失败！！",
                               "数据存储中出现错误，请重新存储",
                               "数据存储中出现错误，请重新存储",
                               "数据存储中出现错误，请重新存储",
                               "采购数据保存失败，请重新保存"};
    for (int n = 1; n <= messages.size(); ++n) {
        boxes().boxes.clear();
        platform::failWriteAfter(n);
        // The same window is saved again in each round without retyping, which works because a
        // failed save keeps the rows and the number.
        save();
        platform::failWriteAfter(0);
        ASSERT_EQ(boxes().boxes.size(), 1u) << n;
        EXPECT_EQ(boxes().boxes.front().text, messages.at(n - 1)) << n;
        reopenTables();
        EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-100") << n;
        EXPECT_EQ(storedRecord(data::alias::materials, 1).at(4), "5") << n;
        EXPECT_EQ(storedCount(data::alias::payables) + storedCount(data::alias::materialMoves) +
                      storedCount(data::alias::purchases),
                  0)
            << n;
        // From write 6 on, the 胶水 record has already been added when the failure comes, so a count
        // of 1 shows that it is taken back.
        EXPECT_EQ(storedCount(data::alias::materials), 1) << n;
        EXPECT_TRUE(printed.empty());
        EXPECT_EQ(edit("编号编辑框").text(), firstNumber);
    }
    boxes().boxes.clear();
    save();
    EXPECT_TRUE(boxes().boxes.empty());
    EXPECT_EQ(storedCount(data::alias::purchases), 1);
    // Nine failed rounds and one good one add up to a single posting: −100 − 44.5.
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-144.5");
}

} // namespace
} // namespace purchasing_tests
