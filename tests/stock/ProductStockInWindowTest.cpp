// The stock-in window: lists of colours and names, the name choice, the 品名
// look-up and the booking onto stored and new products.

#include "stock/ProductStockInWindow.h"

#include "fixture/Fixture.h"
#include "fixture/StockBuilders.h"
#include "platform/TextServices.h"
#include "platform/WindowSeam.h"
#include "platform/Windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock_tests {
namespace {

using testing_support::givenProduct;
using testing_support::storedCount;
using testing_support::storedField;

// Drives the stock-in window through its named controls and checks both what it shows and what
// ends up in the product and movement tables. SetUp fixes the clock and the captions, a test
// stores its products with givenProduct, and only then does open() create the window, so stored
// data and settings must be in place before that call. typeKey and the boxes fill the entry,
// book() presses the button, and product() and movement() read records back by number, counting
// from 1 in the order of storing.
class ProductStockInWindowTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // Dates shown and booked are compared as exact text, so the clock is fixed before a window
        // exists. The 30 seconds do not appear in the expected "2024年3月5日9时7分".
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30)));
        data::Settings& s = data::program().currentSettings;
        s.productNameCaption = QStringLiteral("颜色");
        s.modelCaption = QStringLiteral("货号");
        s.specCaption = QStringLiteral("码段");
        s.salePriceCaption = QStringLiteral("销售价");
        s.defaultUnit = QStringLiteral("双");
    }
    void TearDown() override {
        // The window is destroyed first, while everything the base class set up still stands.
        window.reset();
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    stock::ProductStockInWindow& open() {
        // A second call replaces the earlier window, so references to the old window or its
        // controls are dead from then on.
        window = platform::createWindow<stock::ProductStockInWindow>();
        return *window;
    }
    // Both the object name and the type T must match: asking for a combo box under a line edit's
    // name finds nothing and is reported with that name.
    template <class T> T& control(const char* name) {
        T* found = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QLineEdit& box(const char* name) { return control<QLineEdit>(name); }
    QComboBox& combo(const char* name) { return control<QComboBox>(name); }
    // Item `index` of the combo's list chosen as the user chooses it.
    void pick(const char* name, int index) {
        if (combo(name).currentIndex() != index) {
            combo(name).setCurrentIndex(index);
        }
        // Qt emits activated only for a user's choice, not from setCurrentIndex, so it is sent by
        // hand. It is sent for the current index too, as when a user picks the same item again.
        emit combo(name).activated(index);
    }
    // "确认入库" pressed.
    void book() { control<QPushButton>("入库按钮").click(); }
    QStringList comboItems(const char* name) {
        QStringList items;
        for (int i = 0; i < combo(name).count(); ++i) {
            items << combo(name).itemText(i);
        }
        return items;
    }
    QStringList listItems(const char* name) {
        QStringList items;
        auto& list = control<QListWidget>(name);
        for (int i = 0; i < list.count(); ++i) {
            items << list.item(i)->text();
        }
        return items;
    }
    // The three texts are set as typed text, not picked from the lists, so a key that matches no
    // stored product can be entered as well.
    void typeKey(const char* colour, const char* name, const char* sizeSpec) {
        platform::setComboText(combo("颜色组合框"), QString::fromUtf8(colour));
        platform::setComboText(combo("产品名称组合框"), QString::fromUtf8(name));
        platform::setComboText(combo("规格型号组合框"), QString::fromUtf8(sizeSpec));
    }
    QVariant product(int recordNo, const char* field) {
        return storedField(data::alias::products, recordNo, QString::fromUtf8(field));
    }
    QVariant movement(int recordNo, const char* field) {
        return storedField(data::alias::stockMoves, recordNo, QString::fromUtf8(field));
    }

    std::unique_ptr<stock::ProductStockInWindow> window;
};

TEST_F(ProductStockInWindowTest, OpensWithCaptionsDateOperatorAndDefaultUnit) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("入库管理"));
    EXPECT_EQ(control<QLabel>("品名名称标签").text(), QStringLiteral("颜色"));
    EXPECT_EQ(control<QLabel>("型号名称标签").text(), QStringLiteral("货号"));
    EXPECT_EQ(box("日期编辑框").text(), QStringLiteral("2024年3月5日9时7分"));
    EXPECT_EQ(box("经手人编辑框").text(), testing_support::adminName);
    EXPECT_EQ(box("单位编辑框").text(), QStringLiteral("双"));
    EXPECT_TRUE(control<QListWidget>("列表框1").isHidden());
}

TEST_F(ProductStockInWindowTest, HidesTheBoxesWhoseCaptionIsEmpty) {
    // The captions are emptied before open(), because the test expects the window to be laid out
    // from the settings it finds at that moment.
    data::program().currentSettings.specCaption.clear();
    data::program().currentSettings.salePriceCaption.clear();
    open();
    EXPECT_TRUE(combo("规格型号组合框").isHidden());
    EXPECT_TRUE(box("销售价编辑框").isHidden());
}

TEST_F(ProductStockInWindowTest, ColourAndNameListsFollowTheirRules) {
    // If the listed colours were joined without marks, AB and CD would give "ABCD" and BC would
    // wrongly count as present. 深红 is stored before 红 and once more after it, which covers both
    // containment and a plain duplicate.
    for (const char* colour : {"AB", "CD", "BC", "深红", "红", "深红"}) {
        givenProduct({QString::fromUtf8(colour), QStringLiteral("皮鞋"), QStringLiteral("40")});
    }
    givenProduct({QStringLiteral("红"), QStringLiteral("布鞋"), QStringLiteral("41")});
    // Stored after 皮鞋, so that the name list already holds a longer text containing 鞋 when this
    // record is reached.
    givenProduct({QStringLiteral("红"), QStringLiteral("鞋"), QStringLiteral("42")});
    open();
    // Marked containment: BC spans no "*", 红 is inside 深红. The list is rebuilt
    // on every drop-down, so a second one is not doubled.
    window->fillStockInColourCombo();
    window->fillStockInColourCombo();
    EXPECT_EQ(comboItems("颜色组合框"), (QStringList{"AB", "CD", "BC", "深红"}));
    // The item data counts from 1 while the list index counts from 0: BC is at index 2 and was the
    // third product stored.
    EXPECT_EQ(combo("颜色组合框").itemData(2).toInt(), 3);
    window->showStockInColourList();
    EXPECT_FALSE(control<QListWidget>("列表框1").isHidden());
    EXPECT_EQ(listItems("列表框1"), (QStringList{"AB", "CD", "BC", "深红"}));
    // Names of the typed colour, containment: 鞋 is inside 皮鞋.
    platform::setComboText(combo("颜色组合框"), QStringLiteral("红"));
    window->fillStockInNameCombo();
    EXPECT_EQ(comboItems("产品名称组合框"), (QStringList{"皮鞋", "布鞋"}));
    // Rebuilding the name list must leave the typed colour alone, since it is what the names are
    // selected by.
    EXPECT_EQ(platform::getComboText(combo("颜色组合框")), QStringLiteral("红"));
    window->showStockInNameList();
    EXPECT_EQ(listItems("列表框2"), (QStringList{"皮鞋", "布鞋"}));
    EXPECT_TRUE(window->onStockInNameKey(platform::keyEnter));
    EXPECT_TRUE(control<QListWidget>("列表框2").isHidden());
}

TEST_F(ProductStockInWindowTest, ChoosingANameListsItsSizesAndFillsTheBoxes) {
    givenProduct({"红", "皮鞋", "40", 6, "箱", 10, "P-40"});
    // Shares name and size with the first record but differs in colour and unit. The 箱 expected at
    // the end therefore shows that the colour takes part in the look-up; without it, 双 could come
    // back.
    givenProduct({"蓝", "皮鞋", "40", 9, "双", 1});
    givenProduct({"红", "皮鞋", "41", 12, "件", 3, "P-41"});
    open();
    platform::setComboText(combo("颜色组合框"), QStringLiteral("红"));
    window->showStockInNameList();
    platform::chooseListItem(control<QListWidget>("列表框2"), 0);
    EXPECT_EQ(platform::getComboText(combo("产品名称组合框")), QStringLiteral("皮鞋"));
    EXPECT_EQ(comboItems("规格型号组合框"), (QStringList{"40", "41"}));
    // The boxes end with the last matching record.
    EXPECT_EQ(platform::getComboText(combo("规格型号组合框")), QStringLiteral("41"));
    EXPECT_EQ(box("单件数量编辑框").text(), QStringLiteral("12"));
    EXPECT_EQ(box("单位编辑框").text(), QStringLiteral("件"));
    // Choosing again does not double the list; a 规格型号 fills unit and 品名.
    pick("产品名称组合框", combo("产品名称组合框").currentIndex());
    EXPECT_EQ(combo("规格型号组合框").count(), 2);
    // Index 0 is size 40, so the boxes must go back from the values of the second 红 record to
    // those of the first.
    pick("规格型号组合框", 0);
    EXPECT_EQ(box("单位编辑框").text(), QStringLiteral("箱"));
    EXPECT_EQ(box("品名编辑框").text(), QStringLiteral("P-40"));
}

TEST_F(ProductStockInWindowTest, LookUpByProductCodeShowsTheStockAsAHintOnly) {
    // The last two values are the sale price and then the cost price: 120 belongs in 销售价编辑框 and 80
    // in 成本价编辑框.
    givenProduct({"红", "皮鞋", "40", 6, "箱", 10, "P-40", "120", "80"});
    open();
    box("品名编辑框").setText(QStringLiteral("P-40"));
    EXPECT_TRUE(window->findProductByName(platform::keyEnter));
    EXPECT_EQ(platform::getComboText(combo("产品名称组合框")), QStringLiteral("皮鞋"));
    EXPECT_EQ(box("成本价编辑框").text(), QStringLiteral("80"));
    EXPECT_EQ(box("销售价编辑框").text(), QStringLiteral("120"));
    // The stock may appear only as placeholder text. If 10 were real text in the box, the booking
    // below would take it as a quantity and raise the stock to 20.
    EXPECT_EQ(box("数量编辑框").text(), QString());
    EXPECT_EQ(box("数量编辑框").placeholderText(), QStringLiteral("当前库存为：10"));
    // Confirming the looked-up product without a quantity leaves the stock as it was.
    book();
    EXPECT_DOUBLE_EQ(product(1, "数量").toDouble(), 10);
    // An unknown 品名 changes nothing.
    box("品名编辑框").setText(QStringLiteral("nope"));
    box("单位编辑框").setText(QStringLiteral("kept"));
    window->findProductByName(platform::keyEnter);
    EXPECT_EQ(box("单位编辑框").text(), QStringLiteral("kept"));
}

TEST_F(ProductStockInWindowTest, BookingRaisesEveryStoredProductWithTheKeyWithoutTruncating) {
    // This record and the next join to "ABCX" although they are split differently, A+BC+X and
    // AB+C+X. The typed A+B+CX gives the same text, so one booking has to raise both.
    givenProduct({"A", "BC", "X", 6, "箱", 10, "old-code", "100", "50"});
    givenProduct({"AB", "C", "X", 6, "箱", 4});
    open();
    typeKey("A", "B", "CX"); // the parts join to the stored key
    box("单位编辑框").setText(QStringLiteral("双"));
    box("数量编辑框").setText(QStringLiteral("2.5"));
    box("销售价编辑框").setText(QStringLiteral("130"));
    book();

    // 10 + 2.5 and 4 + 2.5; a quantity cut to a whole number would give 12 and 6.
    EXPECT_DOUBLE_EQ(product(1, "数量").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(product(2, "数量").toDouble(), 6.5);
    // Empty 品名 and cost boxes keep what is stored; a typed price replaces it.
    EXPECT_EQ(product(1, "品名").toString(), QStringLiteral("old-code"));
    EXPECT_EQ(product(1, "成本价格").toString(), QStringLiteral("50"));
    EXPECT_EQ(product(1, "销售价格").toString(), QStringLiteral("130"));
    // One movement is written for each raised product, in the order of the products. Its 库存 is
    // that product's own stock after the booking, hence 12.5 and 6.5.
    ASSERT_EQ(storedCount(data::alias::stockMoves), 2);
    EXPECT_DOUBLE_EQ(movement(1, "入库数量").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(movement(1, "库存").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(movement(2, "库存").toDouble(), 6.5);
    // The outgoing quantity stays unset in a stock-in movement; a stored 0 would make the value
    // valid and fail here.
    EXPECT_FALSE(movement(1, "出库数量").isValid());
    // The movement takes the typed unit 双, although the stored products carry 箱.
    EXPECT_EQ(movement(1, "单位").toString(), QStringLiteral("双"));
    EXPECT_EQ(movement(1, "出入库").toString(), QStringLiteral("入库"));
    // The remark holds the sale price typed for this booking.
    EXPECT_EQ(movement(1, "备注").toString(), QStringLiteral("130"));
    EXPECT_EQ(movement(1, "日期").toString(), QStringLiteral("2024年3月5日9时7分"));
    EXPECT_EQ(movement(1, "经手人").toString(), testing_support::adminName);
    // The boxes are empty again, the unit too.
    EXPECT_EQ(platform::getComboText(combo("颜色组合框")), QString());
    EXPECT_EQ(box("单位编辑框").text(), QString());
    EXPECT_EQ(box("数量编辑框").text(), QString());
    EXPECT_TRUE(boxes().boxes.empty());
}

TEST_F(ProductStockInWindowTest, BookingANewKeyMakesTheProductWithItsRow) {
    open();
    typeKey("黑", "凉鞋", "38");
    box("单件数量编辑框").setText(QStringLiteral("12"));
    box("单位编辑框").setText(QStringLiteral("箱"));
    box("数量编辑框").setText(QStringLiteral("2.5"));
    box("品名编辑框").setText(QStringLiteral("L-38"));
    box("成本价编辑框").setText(QStringLiteral("30"));
    // Enter in the quantity box books just as the button does, so this test reaches the booking
    // without book().
    window->onStockInQuantityKey(platform::keyEnter);
    ASSERT_EQ(storedCount(data::alias::products), 1);
    EXPECT_EQ(product(1, "规格型号").toString(), QStringLiteral("38"));
    EXPECT_DOUBLE_EQ(product(1, "单件数量").toDouble(), 12);
    EXPECT_EQ(product(1, "单位").toString(), QStringLiteral("箱"));
    EXPECT_DOUBLE_EQ(product(1, "数量").toDouble(), 2.5);
    EXPECT_EQ(product(1, "品名").toString(), QStringLiteral("L-38"));
    EXPECT_EQ(product(1, "成本价格").toString(), QStringLiteral("30"));
    ASSERT_EQ(storedCount(data::alias::stockMoves), 1);
    EXPECT_DOUBLE_EQ(movement(1, "入库数量").toDouble(), 2.5);
    // A new product has no earlier stock, so the stock after the booking equals the quantity
    // booked.
    EXPECT_DOUBLE_EQ(movement(1, "库存").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(movement(1, "单件数量").toDouble(), 12);
    reopenTables();
    EXPECT_EQ(storedCount(data::alias::products), 1);
}

struct MissingBoxCase {
    const char* box; // emptied before booking
    // Chooses between combo() and box(), because the control is looked up by its type as well as
    // its name.
    bool isCombo;
};

class StockInRequiredBoxTest : public ProductStockInWindowTest,
                               public ::testing::WithParamInterface<MissingBoxCase> {};

// Apart from the one emptied box the entry is complete: the unit comes from defaultUnit in SetUp,
// the rest is typed here. The message can therefore only be due to the box under test.
TEST_P(StockInRequiredBoxTest, AnEmptyRequiredBoxWritesNothingAndKeepsTheEntry) {
    open();
    typeKey("红", "皮鞋", "40");
    box("数量编辑框").setText(QStringLiteral("5"));
    if (GetParam().isCombo) {
        platform::setComboText(combo(GetParam().box), QString());
    } else {
        box(GetParam().box).clear();
    }
    book();
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("请将信息添加完整"));
    EXPECT_EQ(boxes().boxes[0].flags, 32);
    EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn自动化系统"));
    EXPECT_EQ(storedCount(data::alias::products), 0);
    EXPECT_EQ(box("数量编辑框").text(), QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(Boxes, StockInRequiredBoxTest,
                         ::testing::Values(MissingBoxCase{"产品名称组合框", true},
                                           MissingBoxCase{"规格型号组合框", true},
                                           MissingBoxCase{"单位编辑框", false}));

TEST_F(ProductStockInWindowTest, AFailedWriteLeavesNothingBookedAndTheEntryInPlace) {
    // Two records with the same key make one booking change several records, so the failure
    // strikes when the first product has already been written.
    givenProduct({"红", "皮鞋", "40", 6, "箱", 10});
    givenProduct({"红", "皮鞋", "40", 6, "箱", 20});
    open();
    typeKey("红", "皮鞋", "40");
    box("单位编辑框").setText(QStringLiteral("箱"));
    box("数量编辑框").setText(QStringLiteral("3"));
    platform::failWriteAfter(3); // the second product's 数量
    book();
    // Reset before the tables are reopened, so that the prepared failure does not reach the rest
    // of this test or the next one.
    platform::failWriteAfter(0);
    ASSERT_EQ(boxes().texts(), QStringList{QStringLiteral("产品添加失败，请重新添加")});
    reopenTables();
    // Had the first write survived, this would read 13. The booking counts as a whole or not at
    // all, and the tables are reopened first so that stored values are compared.
    EXPECT_DOUBLE_EQ(product(1, "数量").toDouble(), 10);
    EXPECT_DOUBLE_EQ(product(2, "数量").toDouble(), 20);
    EXPECT_EQ(storedCount(data::alias::stockMoves), 0);
    EXPECT_EQ(box("数量编辑框").text(), QStringLiteral("3"));
}

} // namespace
} // namespace stock_tests
