// The name filter box: a pick from the list (dropped down or by the arrow keys)
// filters while the box shows it; typing, even a name the list holds, and emptying
// undo it; a new list starts empty.

#include "platform/FilterComboBox.h"

#include "fixture/ComboActions.h"

#include <gtest/gtest.h>

using platform::FilterComboBox;
using Rule = platform::FilterComboBox::Rule;
using testing_support::pickFromList;
using testing_support::pressKey;
using testing_support::typeIntoCombo;

namespace {

const QStringList names{QStringLiteral("张三"), QStringLiteral("李四"), QStringLiteral("王五")};

// One story told to a fresh box that already lists the three names, with the filter text each rule
// must give afterwards. The label names the case when it fails.
struct FilterCase {
    const char* what;
    std::function<void(FilterComboBox&)> act;
    QString picked; // filterText under Rule::pickedItem
    QString shown;  // filterText under Rule::boxText
};

TEST(FilterComboBoxTest, OnlyAPickStillShownFiltersByPick) {
    const std::vector<FilterCase> cases{
        {"nothing done", [](FilterComboBox&) {}, "", ""},
        {"picked from the list", [](FilterComboBox& box) { pickFromList(box, "李四"); }, "李四",
         "李四"},
        {"picked by the arrow key",
         [](FilterComboBox& box) {
             // A new list has no current item, so this pick gives the arrow key a place to start:
             // one step down from 张三 is 李四.
             pickFromList(box, "张三");
             pressKey(box, Qt::Key_Down);
         },
         "李四", "李四"},
        {"picked, then emptied",
         [](FilterComboBox& box) {
             pickFromList(box, "李四");
             typeIntoCombo(box, "");
         },
         "", ""},
        {"a listed name typed", [](FilterComboBox& box) { typeIntoCombo(box, "李四"); }, "",
         "李四"},
        {"picked, then another listed name typed over it",
         [](FilterComboBox& box) {
             pickFromList(box, "张三");
             // The typed name is in the list and still gives no pick: what counts is how the text
             // got there, not whether it matches.
             typeIntoCombo(box, "李四");
         },
         "", "李四"},
        {"typed, then the same name picked",
         [](FilterComboBox& box) {
             typeIntoCombo(box, "李四");
             // The text does not change here, yet the later pick makes it count under both rules.
             pickFromList(box, "李四");
         },
         "李四", "李四"},
        {"a name the list lacks typed", [](FilterComboBox& box) { typeIntoCombo(box, "赵六"); }, "",
         "赵六"},
        {"picked, then the list replaced",
         [](FilterComboBox& box) {
             pickFromList(box, "李四");
             box.replaceNames({"甲厂", "乙厂"});
         },
         "", ""},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new box for each case keeps one case's pick from leaking into the next.
        FilterComboBox box;
        box.replaceNames(names);
        c.act(box);
        EXPECT_EQ(box.filterText(Rule::pickedItem), c.picked);
        EXPECT_EQ(box.filterText(Rule::boxText), c.shown);
    }
}

TEST(FilterComboBoxTest, ANewListIsEmptyWithItsPositionsAsItemData) {
    FilterComboBox box;
    box.replaceNames(names);
    EXPECT_EQ(box.currentText(), QString());
    // QComboBox makes the first item current when an empty box is filled, so replaceNames has to
    // undo that.
    EXPECT_EQ(box.currentIndex(), -1);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(2), QStringLiteral("王五"));
    // Positions count from 1, so index 2 carries 3.
    EXPECT_EQ(box.itemData(2).toInt(), 3);
}

} // namespace
