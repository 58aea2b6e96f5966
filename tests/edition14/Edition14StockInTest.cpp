// Edition 1.4's stock-in on a 1.4 installation: fixed captions without price
// boxes, the required boxes, every product of the key raised without truncating,
// a new product with its seven fields, 品名 kept when none is typed, the opening
// time to the minute, and a refused write at any step booking nothing.

#include "data/Tables.h"
#include "edition14/ProductStockInWindow.h"
#include "fixture/OlderEditionBuilders.h"
#include "fixture/StockBuilders.h"
#include "fixture/StockInDriving.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "stock/StockActions.h"
#include "tests/edition14/Edition14WindowTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using testing_support::adminName;
using testing_support::storedCount;
using testing_support::storedRecordTexts;

const QString openedAt = QStringLiteral("2024年3月5日9时7分");

class Edition14StockInTest
    : public edition14_tests::Edition14WindowTest<edition14::ProductStockInWindow> {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30)));
    }

    // The window "成品入库" opens.
    void open() { openByAction(stock::productStockInAction); }
    // 产品 in the 1.4 layout: key, 单件数量, 单位, 数量, 品名.
    void givenProduct(const char* colour, const char* name, const char* sizeSpec, double stock,
                      const char* itemName = "") {
        testing_support::givenOlderProductRecord({.colour = colour,
                                                  .name = name,
                                                  .sizeSpec = sizeSpec,
                                                  .unitsPerPiece = 6,
                                                  .stock = stock,
                                                  .unit = QStringLiteral("箱"),
                                                  .afterStock = {itemName}});
    }
    QLineEdit& box(const char* name) { return control<QLineEdit>(name); }
    QComboBox& combo(const char* name) { return control<QComboBox>(name); }
    QString label(const char* name) { return control<QLabel>(name).text(); }
    // The entry as typed: key, 单件数量, 单位, 件数 and 品名.
    void type(const char* colour, const char* name, const char* sizeSpec, const char* quantity,
              const char* itemName = "") {
        testing_support::typeStockInEntry(*window, colour, name, sizeSpec, quantity, itemName);
    }
    void book() { control<QPushButton>("入库按钮").click(); }
    // What the boxes of the entry hold, key first, 品名 last.
    QStringList entryTexts() { return testing_support::stockInEntryTexts(*window); }
    QStringList movement(const char* colour, const char* name, const char* sizeSpec,
                         const char* quantity, const char* stock) {
        return testing_support::stockInMovement(colour, name, sizeSpec, quantity, stock, openedAt);
    }
};

TEST_F(Edition14StockInTest, OpensWithTheFixedCaptionsNoPriceBoxesAndPieces) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("入库管理"));
    const std::vector<std::pair<const char*, const char*>> captions{
        {"品名名称标签", "货    号："},   {"型号名称标签", "颜    色："},
        {"规格名称标签", "尺    码："},   {"计量单位名标签", "单件数量："},
        {"标签3", "单    位："},          {"入库单位名标签", "件    数："},
        {"品名或编码标签", "品    名："}, {"标签18", "日    期："},
        {"标签19", "经 手 人："}};
    for (const auto& [name, text] : captions) {
        EXPECT_EQ(label(name), QString::fromUtf8(text)) << name;
    }
    for (const char* price : {"销售价编辑框", "成本价编辑框"}) {
        EXPECT_TRUE(box(price).isHidden()) << price;
    }
    EXPECT_TRUE(control<QLabel>("销售价名称标签").isHidden());
    EXPECT_TRUE(control<QLabel>("销售价名称标签1").isHidden());
    EXPECT_FALSE(combo("规格型号组合框").isHidden());
    EXPECT_EQ(box("单位编辑框").text(), QStringLiteral("件"));
    // The opening time to the minute: the seconds are cut off after "分".
    EXPECT_EQ(box("日期编辑框").text(), openedAt);
    EXPECT_EQ(box("经手人编辑框").text(), adminName);
    EXPECT_EQ(data::fieldNames(*data::findTableLayout(data::alias::products)),
              (QStringList{"产品颜色", "产品名称", "规格型号", "单件数量", "单位", "数量", "品名",
                           "备注"}));
}

TEST_F(Edition14StockInTest, ANameOrSizeOrUnitLeftEmptyIsAskedForAndNothingIsWritten) {
    givenProduct("红", "皮鞋", "40", 10);
    open();
    for (const char* missing : {"产品名称组合框", "规格型号组合框", "单位编辑框"}) {
        SCOPED_TRACE(missing);
        boxes().boxes.clear();
        type("红", "皮鞋", "40", "5");
        if (QString::fromUtf8(missing).endsWith(QStringLiteral("组合框"))) {
            platform::setComboText(combo(missing), QString());
        } else {
            box(missing).clear();
        }
        book();
        ASSERT_EQ(boxes().boxes.size(), 1u);
        EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("请将信息添加完整"));
        EXPECT_EQ(boxes().boxes[0].flags, 32);
        EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn自动化系统"));
        EXPECT_EQ(box("数量编辑框").text(), QStringLiteral("5"));
    }
    EXPECT_EQ(storedRecordTexts(data::alias::products, 1).at(5), QStringLiteral("10"));
    EXPECT_EQ(storedCount(data::alias::stockMoves), 0);
}

TEST_F(Edition14StockInTest, EveryProductOfTheKeyIsRaisedWithoutTruncatingAndKeepsItsItemName) {
    givenProduct("A", "BC", "X", 10, "旧品名");
    givenProduct("AB", "C", "X", 4);
    givenProduct("A", "BC", "Y", 1, "other size");
    open();
    type("A", "B", "CX", "2.5"); // the parts join to the stored key; no 品名 typed
    box("数量编辑框").setFocus();
    book();

    EXPECT_TRUE(boxes().boxes.empty());
    reopenTables();
    const QString products = data::alias::products;
    EXPECT_EQ(storedRecordTexts(products, 1),
              (QStringList{"A", "BC", "X", "6", "箱", "12.5", "旧品名", ""}));
    EXPECT_EQ(storedRecordTexts(products, 2),
              (QStringList{"AB", "C", "X", "6", "箱", "6.5", "", ""}));
    EXPECT_EQ(storedRecordTexts(products, 3).at(5), QStringLiteral("1"));
    ASSERT_EQ(storedCount(data::alias::stockMoves), 2);
    EXPECT_EQ(storedRecordTexts(data::alias::stockMoves, 1),
              movement("A", "B", "CX", "2.5", "12.5"));
    EXPECT_EQ(storedRecordTexts(data::alias::stockMoves, 2),
              movement("A", "B", "CX", "2.5", "6.5"));
    // Every box of the entry is emptied, the unit too, and the colour takes the focus;
    // the opening time and the operator stay for the next booking.
    EXPECT_EQ(entryTexts(), QStringList(7, QString()));
    EXPECT_EQ(window->focusWidget(), &combo("颜色组合框"));
    EXPECT_EQ(box("日期编辑框").text(), openedAt);

    // A typed 品名 replaces the stored one.
    type("A", "BC", "X", "1", "新品名");
    book();
    EXPECT_EQ(storedRecordTexts(products, 1).mid(5, 2), (QStringList{"13.5", "新品名"}));
}

TEST_F(Edition14StockInTest, ANewKeyMakesAProductOfSevenFieldsHoldingTheQuantity) {
    givenProduct("黑", "凉鞋", "37", 3);
    open();
    type("黑", "凉鞋", "38", "2.5", "L-38");
    window->onStockInQuantityKey(platform::keyEnter);

    EXPECT_TRUE(boxes().boxes.empty());
    reopenTables();
    ASSERT_EQ(storedCount(data::alias::products), 2);
    EXPECT_EQ(storedRecordTexts(data::alias::products, 2),
              (QStringList{"黑", "凉鞋", "38", "6", "双", "2.5", "L-38", ""}));
    ASSERT_EQ(storedCount(data::alias::stockMoves), 1);
    EXPECT_EQ(storedRecordTexts(data::alias::stockMoves, 1),
              movement("黑", "凉鞋", "38", "2.5", "2.5"));
    EXPECT_EQ(entryTexts(), QStringList(7, QString()));
}

TEST_F(Edition14StockInTest, ASizeFillsUnitAndUnitsPerPieceAndTheItemNameIsNeverLookedUp) {
    givenProduct("红", "皮鞋", "40", 10, "P-40");
    givenProduct("红", "皮鞋", "41", 3, "P-41");
    open();
    platform::setComboText(combo("颜色组合框"), QStringLiteral("红"));
    window->fillStockInNameCombo();
    combo("产品名称组合框").setCurrentIndex(0);
    emit combo("产品名称组合框").activated(0);
    box("品名编辑框").setText(QStringLiteral("mine"));
    box("单位编辑框").clear();
    combo("规格型号组合框").setCurrentIndex(0);
    emit combo("规格型号组合框").activated(0);
    EXPECT_EQ(box("单位编辑框").text(), QStringLiteral("箱"));
    EXPECT_EQ(box("单件数量编辑框").text(), QStringLiteral("6"));
    EXPECT_EQ(box("品名编辑框").text(), QStringLiteral("mine"));

    // Enter in 品名编辑框 fills nothing from a product of that 品名.
    type("", "", "", "");
    box("品名编辑框").setText(QStringLiteral("P-41"));
    EXPECT_FALSE(window->findProductByName(platform::keyEnter));
    EXPECT_EQ(entryTexts(), (QStringList{"", "", "", "6", "双", "", "P-41"}));
}

// Two stored products of the key with a 品名 typed: 品名, 数量 and the movement row
// of each, six writes; a new product: the add, its 数量 and its row, three.
TEST_F(Edition14StockInTest, AWriteRefusedAtAnyStepBooksNothingAndKeepsTheEntry) {
    givenProduct("红", "皮鞋", "40", 10, "P");
    givenProduct("红", "皮鞋", "40", 20, "P");
    open();
    const std::vector<std::pair<const char*, int>> entries{{"40", 6}, {"41", 3}};
    for (const auto& [sizeSpec, writes] : entries) {
        for (int write = 1; write <= writes; ++write) {
            SCOPED_TRACE(testing::Message() << sizeSpec << " write " << write);
            boxes().boxes.clear();
            type("红", "皮鞋", sizeSpec, "3", "新");
            platform::failWriteAfter(write);
            book();
            platform::failWriteAfter(0);
            EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("产品添加失败，请重新添加")});
            reopenTables();
            EXPECT_EQ(storedCount(data::alias::products), 2);
            EXPECT_EQ(storedRecordTexts(data::alias::products, 1).mid(5, 2),
                      (QStringList{"10", "P"}));
            EXPECT_EQ(storedRecordTexts(data::alias::products, 2).at(5), QStringLiteral("20"));
            EXPECT_EQ(storedCount(data::alias::stockMoves), 0);
            EXPECT_EQ(box("数量编辑框").text(), QStringLiteral("3"));
        }
    }
}

} // namespace
