/*
 * Drives the platform helpers on real Qt widgets and checks what the widgets show, what the
 * handlers receive and what bad indexes give back. Widgets live on the stack, so a QApplication
 * must exist before the first test builds one. The tests spin no event loop, so a handler must
 * have fired by the time the triggering call returns. The modal runner and the end-program handler
 * outlive a single test, so the tests that replace them put the previous one back.
 */
#include "platform/Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// sendEvent delivers at once and takes no ownership, which is why the event can live on the stack.
// A line edit inserts the event's text, not its key code, so a printable key needs both.
void pressKey(QWidget& target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
}

} // namespace

TEST(EventToolbarTest, ButtonsAndSeparatorsShareEventIndexes) {
    EventToolbar toolbar;
    EXPECT_EQ(toolbar.addButton("新建"), 1);
    EXPECT_EQ(toolbar.addSeparatorItem(), 2);
    EXPECT_EQ(toolbar.addButton("保存打印"), 3);
    EXPECT_EQ(toolbar.addSeparatorItem(), 4);
    EXPECT_EQ(toolbar.addButton("退出"), 5);
    EXPECT_EQ(toolbar.buttonText(3), "保存打印");
    EXPECT_EQ(toolbar.buttonText(2), "");

    // Of the seven clicks below, the first on 3, the one after re-enabling 3, and the one on 5 get
    // through, giving 3, 3, 5. The grey 3, the separator 2 and the bad indexes 0 and 9 add
    // nothing.
    std::vector<int> clicked;
    QObject::connect(&toolbar, &EventToolbar::buttonClicked,
                     [&clicked](int index) { clicked.push_back(index); });
    toolbar.clickButton(3);
    toolbar.toolbarDisableButton(3);
    EXPECT_FALSE(toolbar.isButtonEnabled(3));
    toolbar.clickButton(3); // a grey button does nothing
    toolbar.clickButton(2); // separators and bad indexes are no buttons
    toolbar.clickButton(0);
    toolbar.clickButton(9);
    toolbar.toolbarDisableButton(2);
    toolbar.toolbarDisableButton(9);
    toolbar.toolbarEnableButton(3);
    toolbar.clickButton(3);
    toolbar.clickButton(5);
    EXPECT_EQ(clicked, (std::vector<int>{3, 3, 5}));
    EXPECT_TRUE(toolbar.isButtonEnabled(1));
}

TEST(ComboBoxTest, EditTextSelectsTheMatchingItemOrNone) {
    QComboBox combo;
    combo.setEditable(true);
    // Items count from 0, unlike toolbar entries, so the second item is index 1 and carries 8. The
    // third is added without data, which is why its data is invalid further down.
    comboAddItem(combo, "甲", 7);
    comboAddItem(combo, "乙", 8);
    comboAddItem(combo, "丙");

    setComboText(combo, "乙");
    EXPECT_EQ(getCurrentIndex(combo), 1);
    EXPECT_EQ(comboItemData(combo, getCurrentIndex(combo)).toInt(), 8);
    setComboText(combo, "丁"); // typed, no item: the earlier selection must not linger
    EXPECT_EQ(getComboText(combo), "丁");
    EXPECT_EQ(getCurrentIndex(combo), -1);
    EXPECT_EQ(comboItemText(combo, getCurrentIndex(combo)), "");
    EXPECT_FALSE(comboItemData(combo, -1).isValid());
    EXPECT_FALSE(comboItemData(combo, 2).isValid());
    EXPECT_EQ(comboItemText(combo, 3), "");

    comboClear(combo); // the list is rebuilt, what was typed stays
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(getComboText(combo), "丁");
}

TEST(ComboBoxTest, FixedListComboHasNoSelectionForAnUnknownText) {
    QComboBox combo;
    comboAddItem(combo, "已结算");
    comboAddItem(combo, "未结算");
    setComboText(combo, "未结算");
    EXPECT_EQ(getCurrentIndex(combo), 1);
    // Without an edit line the combo can show nothing but its items, so an unknown text leaves
    // both index and text empty instead of keeping the earlier item.
    setComboText(combo, "其他");
    EXPECT_EQ(getCurrentIndex(combo), -1);
    EXPECT_EQ(getComboText(combo), "");
}

TEST(ListBoxTest, PickRunsTheHandlerWithThePickedTextAndRefillingDoesNot) {
    QListWidget box;
    QStringList picked;
    // The handler reads the selection back from the box, so the row must already be selected when
    // it runs.
    onListItemChosen(box, [&] { picked << listBoxSelectedText(box); });
    for (const char* name : {"张三", "张三鞋店", "<b>张</b>"})
        listBoxAddItem(box, QString::fromUtf8(name));
    ASSERT_EQ(listBoxCount(box), 3);
    EXPECT_EQ(listBoxItemText(box, 2), "<b>张</b>");
    EXPECT_EQ(listBoxItemText(box, 3), "");
    EXPECT_EQ(listBoxSelectedText(box), "");

    chooseListItem(box, 1);
    chooseListItem(box, 7); // no such item
    box.setCurrentRow(0);   // the program moving the selection is no pick
    listBoxClear(box);
    EXPECT_EQ(listBoxCount(box), 0);
    EXPECT_EQ(listBoxSelectedText(box), "");
    // One entry proves that row 7, the programmatic move to row 0 and the clearing all stayed
    // silent.
    EXPECT_EQ(picked, QStringList{"张三鞋店"});
}

TEST(CheckBoxTest, HandlerRunsForUserClicksOnly) {
    QCheckBox box;
    int clicks = 0;
    onUserClick(box, [&clicks] { ++clicks; });
    setChecked(box, true);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(isChecked(box));
    // click() acts as the user would: it toggles the box from checked to unchecked and fires the
    // handler.
    box.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(isChecked(box));
}

TEST(DateBoxTest, DateValueIsTheDayAtMidnight) {
    QDateEdit box;
    setDateValue(box, QDateTime(QDate(2024, 1, 5), QTime(15, 30, 12)));
    EXPECT_EQ(getDateValue(box), QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
}

TEST(KeyPressTest, KeysArriveAsWindowKeyCodes) {
    QLineEdit box;
    std::vector<int> keys;
    onKeyPressed(box, [&keys](int code) {
        keys.push_back(code);
        return code == keyF10; // F10 is taken, other keys also reach the box
    });
    pressKey(box, Qt::Key_Return);
    pressKey(box, Qt::Key_Enter);
    pressKey(box, Qt::Key_F10);
    pressKey(box, Qt::Key_5, "5");
    // Return and keypad Enter both arrive as 13 and F10 as 121, while the digit keeps its Qt
    // value. The text "5" then shows that a key whose handler returned false still reached the
    // box.
    EXPECT_EQ(keys, (std::vector<int>{13, 13, 121, Qt::Key_5}));
    EXPECT_EQ(box.text(), "5");
}

TEST(WindowTest, LabelShowsUserTextsAsTyped) {
    QLabel label;
    setText(label, "<b>张三</b>");
    // A label's default format guesses from the content and would render this name as bold markup.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), "<b>张三</b>");
}

TEST(WindowTest, PasswordBoxMasksAndHeightIsSet) {
    QLineEdit box;
    makePasswordBox(box);
    EXPECT_EQ(box.echoMode(), QLineEdit::Password);
    QDialog window;
    setHeight(window, 442);
    EXPECT_EQ(window.height(), 442);
}

TEST(WindowTest, ModalRunnerAndCloseWindow) {
    QDialog window;
    window.setWindowTitle("销货单窗口");
    QString opened;
    // The runner stands in for the modal loop, which would otherwise wait for a user; its return
    // value becomes the result of openWindowModal. It captures a local by reference, so it must be
    // uninstalled before the test ends.
    const ModalRunner previous = installModalRunner([&opened](QDialog& shown) {
        opened = shown.windowTitle();
        return 4;
    });
    EXPECT_EQ(openWindowModal(window), 4);
    EXPECT_EQ(opened, "销货单窗口");
    installModalRunner(previous);

    window.show();
    closeWindow(window);
    EXPECT_FALSE(window.isVisible());
}

TEST(WindowTest, EndProgramGoesToTheHandlerAndExitHandlersRunOnce) {
    std::vector<int> codes;
    const EndProgramHandler previous =
        installEndProgramHandler([&codes](int code) { codes.push_back(code); });
    endProgram();
    endProgram(3);
    installEndProgramHandler(previous);
    EXPECT_EQ(codes, (std::vector<int>{0, 3}));

    // The handler holds its own share of the counter, so the count stays valid however long the
    // handler is kept.
    const auto runs = std::make_shared<int>(0);
    registerExitHandler([runs] { ++*runs; });
    runExitHandlers();
    runExitHandlers();
    EXPECT_EQ(*runs, 1);
}
