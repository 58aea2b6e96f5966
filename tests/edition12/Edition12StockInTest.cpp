// Edition 1.2's stock-in on a 1.2 installation: no 品名 and no pickers, the date
// without time, products of six fields raised by the quantity or made, one answer
// after the stored posting, a refused write booking nothing, a name choice that
// only lists its sizes, and no focus moved.

#include "data/Tables.h"
#include "edition12/Edition12Windows.h"
#include "edition12/ProductStockInWindow.h"
#include "fixture/Fixture.h"
#include "fixture/OlderEditionBuilders.h"
#include "fixture/RegisteredWindows.h"
#include "fixture/StockBuilders.h"
#include "fixture/StockInDriving.h"
#include "platform/Dialogs.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "stock/StockActions.h"
#include "tests/edition12/Edition12WindowTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using testing_support::adminName;
using testing_support::storedCount;
using testing_support::storedRecordTexts;

const QString bookedOn = QStringLiteral("2024年03月05日");
const QString raisedText = QStringLiteral("产品增加成功");
const QString addedText = QStringLiteral("产品添加成功");
const QString failedText = QStringLiteral("产品添加失败，请重新添加");

class Edition12StockInTest
    : public edition12_tests::Edition12WindowTest<edition12::ProductStockInWindow> {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30)));
    }

    // The window "成品入库" opens.
    void open() { openByAction(stock::productStockInAction); }
    // 产品 in the 1.2 layout: key, 单件数量 6, 单位 箱, 数量.
    void givenProduct(const char* colour, const char* name, const char* sizeSpec, double stock) {
        testing_support::givenOlderProductRecord({.colour = colour,
                                                  .name = name,
                                                  .sizeSpec = sizeSpec,
                                                  .unitsPerPiece = 6,
                                                  .stock = stock,
                                                  .unit = QStringLiteral("箱")});
    }
    QLineEdit& box(const char* name) { return control<QLineEdit>(name); }
    QComboBox& combo(const char* name) { return control<QComboBox>(name); }
    // The entry as typed: key, 单件数量 6, 单位 双 and 件数.
    void type(const char* colour, const char* name, const char* sizeSpec, const char* quantity) {
        testing_support::typeStockInEntry(*window, colour, name, sizeSpec, quantity);
    }
    void book() { control<QPushButton>("入库按钮").click(); }
    // The six boxes of the entry, key first.
    QStringList entryTexts() { return testing_support::stockInEntryTexts(*window); }
    static QStringList movement(const char* colour, const char* name, const char* sizeSpec,
                                const char* quantity, const char* stock) {
        return testing_support::stockInMovement(colour, name, sizeSpec, quantity, stock, bookedOn);
    }
};

TEST_F(Edition12StockInTest, OpensWithoutItemNameOrPickersAndDatedWithoutTime) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("入库管理"));
    EXPECT_EQ(window->size(), QSize(349, 410));
    EXPECT_TRUE(box("品名编辑框").isHidden());
    EXPECT_TRUE(control<QLabel>("品名或编码标签").isHidden());
    EXPECT_EQ(window->findChild<QListWidget*>(QStringLiteral("列表框1")), nullptr);
    EXPECT_EQ(window->findChild<QListWidget*>(QStringLiteral("列表框2")), nullptr);
    EXPECT_EQ(box("日期编辑框").text(), bookedOn);
    EXPECT_EQ(box("经手人编辑框").text(), adminName);
    EXPECT_EQ(
        data::fieldNames(*data::findTableLayout(data::alias::products)),
        (QStringList{"产品颜色", "产品名称", "规格型号", "单件数量", "单位", "数量", "备注"}));
}

// Both products of the key raised by 2.5 (no truncation), field 6 only, one answer
// after both; the six boxes emptied and the focus left where it was.
TEST_F(Edition12StockInTest, AnIncreaseRaisesEveryProductOfTheKeyAndAnswersOnce) {
    givenProduct("A", "BC", "X", 10);
    givenProduct("AB", "C", "X", 4);
    open();
    type("A", "B", "CX", "2.5");
    box("数量编辑框").setFocus();
    book();

    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].text, raisedText);
    EXPECT_EQ(boxes().boxes[0].flags, platform::boxQuestion);
    EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn自动化系统"));
    reopenTables();
    EXPECT_EQ(storedRecordTexts(data::alias::products, 1),
              (QStringList{"A", "BC", "X", "6", "箱", "12.5", ""}));
    EXPECT_EQ(storedRecordTexts(data::alias::products, 2),
              (QStringList{"AB", "C", "X", "6", "箱", "6.5", ""}));
    ASSERT_EQ(storedCount(data::alias::stockMoves), 2);
    EXPECT_EQ(storedRecordTexts(data::alias::stockMoves, 1),
              movement("A", "B", "CX", "2.5", "12.5"));
    EXPECT_EQ(storedRecordTexts(data::alias::stockMoves, 2).at(7), QStringLiteral("6.5"));
    EXPECT_EQ(entryTexts(), QStringList(6, QString()));
    EXPECT_EQ(window->focusWidget(), &box("数量编辑框"));
}

TEST_F(Edition12StockInTest, ANewKeyMakesAProductOfSixFields) {
    givenProduct("黑", "凉鞋", "37", 3);
    open();
    type("黑", "凉鞋", "38", "2.5");
    book();
    EXPECT_EQ(boxes().texts(), QStringList{addedText});
    reopenTables();
    ASSERT_EQ(storedCount(data::alias::products), 2);
    EXPECT_EQ(storedRecordTexts(data::alias::products, 2),
              (QStringList{"黑", "凉鞋", "38", "6", "双", "2.5", ""}));
    EXPECT_EQ(storedRecordTexts(data::alias::stockMoves, 1),
              movement("黑", "凉鞋", "38", "2.5", "2.5"));
    EXPECT_EQ(entryTexts(), QStringList(6, QString()));
}

// A name choice refills the 规格型号 list only: the old size text stays and is
// what a booking then takes. Choosing a colour empties nothing; Enter in 数量编辑框
// books nothing.
TEST_F(Edition12StockInTest, ChoicesAndEnterLeaveTheBoxesAsTheyWere) {
    givenProduct("红", "皮鞋", "40", 10);
    givenProduct("红", "皮鞋", "41", 3);
    open();
    type("红", "皮鞋", "39", "1");
    box("单件数量编辑框").setText(QStringLiteral("2"));
    box("数量编辑框").setFocus();
    emit combo("颜色组合框").activated(0);
    emit combo("产品名称组合框").activated(0);
    QComboBox& sizes = combo("规格型号组合框");
    ASSERT_EQ(sizes.count(), 2);
    EXPECT_EQ(sizes.itemText(1), QStringLiteral("41"));
    EXPECT_EQ(sizes.itemData(1).toInt(), 2);
    EXPECT_EQ(entryTexts(), (QStringList{"红", "皮鞋", "39", "2", "双", "1"}));
    EXPECT_EQ(window->focusWidget(), &box("数量编辑框"));

    EXPECT_TRUE(window->onStockInQuantityKey(platform::keyEnter));
    EXPECT_EQ(storedCount(data::alias::stockMoves), 0);
    book();
    EXPECT_EQ(boxes().texts(), QStringList{addedText});
    EXPECT_EQ(storedRecordTexts(data::alias::products, 3).mid(0, 4),
              (QStringList{"红", "皮鞋", "39", "2"}));

    // A size of the list fills unit and units per piece.
    sizes.setCurrentIndex(1);
    emit sizes.activated(1);
    EXPECT_EQ(box("单位编辑框").text(), QStringLiteral("箱"));
    EXPECT_EQ(box("单件数量编辑框").text(), QStringLiteral("6"));
}

// Raising two products writes 数量 and a row each, four writes; a new product is
// its add, its 数量 and its row, three. Each refused write posts nothing, says so
// alone and keeps the entry.
TEST_F(Edition12StockInTest, AWriteRefusedAtAnyStepBooksNothing) {
    givenProduct("红", "皮鞋", "40", 10);
    givenProduct("红", "皮鞋", "40", 20);
    open();
    for (const auto& [sizeSpec, writes] : {std::pair{"40", 4}, std::pair{"41", 3}}) {
        for (int write = 1; write <= writes; ++write) {
            SCOPED_TRACE(testing::Message() << sizeSpec << " write " << write);
            boxes().boxes.clear();
            type("红", "皮鞋", sizeSpec, "3");
            platform::failWriteAfter(write);
            book();
            platform::failWriteAfter(0);
            EXPECT_EQ(boxes().texts(), QStringList{failedText});
            reopenTables();
            EXPECT_EQ(storedCount(data::alias::products), 2);
            EXPECT_EQ(storedRecordTexts(data::alias::products, 1).at(5), QStringLiteral("10"));
            EXPECT_EQ(storedRecordTexts(data::alias::products, 2).at(5), QStringLiteral("20"));
            EXPECT_EQ(storedCount(data::alias::stockMoves), 0);
            EXPECT_EQ(box("数量编辑框").text(), QStringLiteral("3"));
        }
    }
}

} // namespace
