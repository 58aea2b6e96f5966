// Customer entry of the sales slip: suggestions while typing, the drop-down list of
// all customers, the look-up by phone, and the discount.

#include "SalesSlipFixture.h"

#include <QCoreApplication>

namespace sales_tests {
namespace {

// Opens a new slip with four stored customers and drives its customer, phone and discount boxes.
class SalesCustomerEntryTest : public SalesSlipTest {
protected:
    void SetUp() override {
        SalesSlipTest::SetUp();
        // The sequence matters, as lists and look-ups follow it. Two customers are called 张三 with
        // different phones and addresses, and 张三丰 begins with the same two characters.
        addCustomer(QStringLiteral("张三"), QStringLiteral("13800000001"), QStringLiteral("北京"));
        addCustomer(QStringLiteral("李四"), QStringLiteral("13800000002"), QStringLiteral("上海"));
        addCustomer(QStringLiteral("张三丰"), QStringLiteral("13800000003"),
                    QStringLiteral("武当"));
        addCustomer(QStringLiteral("张三"), QStringLiteral("13900000009"), QStringLiteral("天津"));
        openNewSlip();
    }
    QListWidget& suggestions() { return control<QListWidget>("列表框1"); }
    QStringList suggestionTexts() {
        QStringList texts;
        for (int i = 0; i < suggestions().count(); ++i) {
            texts << suggestions().item(i)->text();
        }
        return texts;
    }
};

TEST_F(SalesCustomerEntryTest, SuggestsEveryNameBeginningWithTheTypedText) {
    // Names come in stored order and repeat when two customers share one, so 张 gives three
    // entries. Empty text suggests nothing, although any name could be said to begin with it.
    const struct {
        QString typed;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("张"), {"张三", "张三丰", "张三"}},
        {QStringLiteral("张三丰"), {"张三丰"}},
        {QStringLiteral("王"), {}},
        {QString(), {}},
    };
    for (const auto& c : cases) {
        customerCombo().setEditText(c.typed);
        EXPECT_EQ(suggestionTexts(), c.expected) << c.typed.toStdString();
        // isVisibleTo tells whether the list would show once its window does, so the check holds
        // even while the window is not on the screen.
        EXPECT_EQ(suggestions().isVisibleTo(window.get()), !c.expected.isEmpty());
    }
}

// The list drops over the window under the customer box, however it opens (typing
// or a pick from the box's own drop-down), and no box beside it moves.
TEST_F(SalesCustomerEntryTest, TheSuggestionListDropsOverTheWindowAndNoBoxMoves) {
    // Real positions and isVisible() need a window that is shown.
    window->show();
    // Layout changes wait in the event queue, so the events must run before positions are read;
    // otherwise a box that is about to move would seem to stay.
    const auto settle = [] { QCoreApplication::processEvents(); };
    const auto boxPlaces = [&] {
        settle();
        QList<QRect> places;
        for (QWidget* box : std::initializer_list<QWidget*>{
                 &edit("联系电话编辑框"), &edit("单位名称编辑框"), &settlementCombo(),
                 &edit("优惠金额编辑框"), &customerCombo(), &grid()}) {
            // Positions are mapped to the window, which makes boxes with different parents
            // comparable.
            places << QRect(box->mapTo(window.get(), QPoint(0, 0)), box->size());
        }
        return places;
    };
    const QList<QRect> hidden = boxPlaces();
    customerCombo().setEditText(QStringLiteral("张"));
    ASSERT_TRUE(suggestions().isVisible());
    EXPECT_EQ(boxPlaces(), hidden);
    const QRect combo(customerCombo().mapTo(window.get(), QPoint(0, 0)), customerCombo().size());
    // QRect::bottom() is the last row inside the rectangle: a box at 10 with height 20 has its
    // bottom at 29, and the list starts at 30.
    EXPECT_EQ(suggestions().geometry().top(), combo.bottom() + 1);
    EXPECT_EQ(suggestions().geometry().left(), combo.left());
    // 张 matches three customers, and the list must be tall enough to show all three rows.
    EXPECT_GE(suggestions().height(), 3 * suggestions().sizeHintForRow(0));

    customerCombo().setEditText(QStringLiteral("王"));
    EXPECT_FALSE(suggestions().isVisible());
    EXPECT_EQ(boxPlaces(), hidden);

    window->fillCustomerCombo();
    // Index 1 is 李四. Setting it changes the box's text as typing does, so the suggestion list
    // opens here too.
    customerCombo().setCurrentIndex(1); // as a pick from the drop-down
    EXPECT_TRUE(suggestions().isVisible());
    EXPECT_EQ(boxPlaces(), hidden);
}

TEST_F(SalesCustomerEntryTest, APickedSuggestionFillsTheBoxesFromTheFirstSuchCustomer) {
    // The row is typed first to show that picking a suggestion leaves the grid alone, while a pick
    // from the drop-down empties it.
    typeRow(1, {"红", "皮鞋", "40"});
    customerCombo().setEditText(QStringLiteral("张"));
    // The entry picked is the fourth customer, yet the boxes fill from the first: the pick goes by
    // name, so the phone ends in 0001 and not in 0009.
    suggestions().setCurrentRow(2); // the second 张三
    window->onSuggestionChosen();
    EXPECT_EQ(customerCombo().currentText(), QStringLiteral("张三"));
    EXPECT_EQ(edit("联系电话编辑框").text(), QStringLiteral("13800000001"));
    EXPECT_EQ(edit("单位名称编辑框").text(), QStringLiteral("北京"));
    EXPECT_FALSE(customerCombo().isEnabled());
    EXPECT_FALSE(suggestions().isVisibleTo(window.get()));
    EXPECT_EQ(grid().gridGetCell(1, 0), QStringLiteral("红")); // rows kept
}

TEST_F(SalesCustomerEntryTest, TheDropDownListsEveryCustomerAndAPickEmptiesTheGrid) {
    // Filling the list must not overwrite what has been typed so far.
    customerCombo().setEditText(QStringLiteral("李"));
    window->fillCustomerCombo();
    EXPECT_EQ(customerCombo().currentText(), QStringLiteral("李")); // typed text kept
    QStringList items;
    for (int i = 0; i < customerCombo().count(); ++i) {
        items << customerCombo().itemText(i);
    }
    EXPECT_EQ(items, (QStringList{"张三", "李四", "张三丰", "张三"}));
    window->fillCustomerCombo();
    EXPECT_EQ(customerCombo().count(), 4); // rebuilt, not doubled

    typeRow(1, {"红", "皮鞋", "40", "2", "5", "", "10"});
    // With an item sum of 2 * 5 * 10 = 100 and 30 off, the total stands at 70 before the pick;
    // once the grid is emptied it must drop to -30.00.
    edit("优惠金额编辑框").setText(QStringLiteral("30"));
    // Qt sends activated when the user chooses an entry and not from setCurrentIndex, so the
    // signal is emitted by hand. The index is set first, so the box already shows 李四 when the
    // handler runs.
    customerCombo().setCurrentIndex(1);
    emit customerCombo().activated(1);
    EXPECT_EQ(edit("联系电话编辑框").text(), QStringLiteral("13800000002"));
    EXPECT_EQ(edit("单位名称编辑框").text(), QStringLiteral("上海"));
    EXPECT_FALSE(customerCombo().isEnabled());
    EXPECT_EQ(grid().gridGetCell(1, 0), QString());
    EXPECT_EQ(grid().gridGetCell(0, 0), QStringLiteral("颜色")); // laid out again
    // The total follows at once: no items left, only the discount.
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("-30.00"));
}

TEST_F(SalesCustomerEntryTest, ElevenCharactersOfPhoneFindTheCustomer) {
    // Ten and twelve characters must find nothing. The twelve begin with the phone of 张三丰, so a
    // look-up by prefix or by a cut text would show up here.
    const struct {
        QString phone;
        QString name;
        QString address;
    } cases[] = {
        {QStringLiteral("1380000000"), QString(), QString()},
        {QStringLiteral("138000000030"), QString(), QString()},
        {QStringLiteral("13800000003"), QStringLiteral("张三丰"), QStringLiteral("武当")},
        {QStringLiteral("13700000000"), QString(), QString()},
    };
    for (const auto& c : cases) {
        // Name and address are emptied before the phone changes, so a result left from the case
        // before cannot pass for a new one.
        platform::setComboText(customerCombo(), QString());
        edit("单位名称编辑框").clear();
        edit("联系电话编辑框").setText(c.phone);
        EXPECT_EQ(customerCombo().currentText(), c.name) << c.phone.toStdString();
        EXPECT_EQ(edit("单位名称编辑框").text(), c.address);
        EXPECT_TRUE(customerCombo().isEnabled()); // a phone look-up does not lock
    }
}

TEST_F(SalesCustomerEntryTest, TheTotalIsTheItemSumLessTheDiscount) {
    typeRow(1, {"", "", "", "2", "5", "", "10"}); // 100
    QLineEdit& discount = edit("优惠金额编辑框");
    discount.setText(QStringLiteral("30"));
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("70.00"));
    EXPECT_EQ(grid().gridGetCell(7, 0), QStringLiteral("合计（大写）：柒拾元整"));
    // Pressing Enter again must start from the item sum: 100 - 30 stays 70, while deducting from
    // the shown total would give 40.
    window->applyDiscount(platform::keyEnter);
    window->applyDiscount(platform::keyEnter);
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("70.00")); // deducted once
    // The new item adds 5, so the total is worked out afresh as 105 - 30.
    typeRow(2, {"", "", "", "1", "1", "", "5"});
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("75.00")); // still deducted
    discount.clear();
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("105.00"));
    // Button 1 starts a new slip. The discount was already cleared above, so 5 is typed on the
    // fresh slip and the button pressed again to show that it empties the box.
    toolbar().clickButton(1);
    discount.setText(QStringLiteral("5"));
    toolbar().clickButton(1);
    EXPECT_EQ(discount.text(), QString()); // a new slip starts without a discount
}

} // namespace
} // namespace sales_tests
