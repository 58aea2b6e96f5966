// The pick lists under a box (customer suggestions, the stock-in colour and name
// lists) drop over their window: showing one moves no other control, it lies
// under its box on top of what is there, and Escape or the focus going elsewhere
// puts it away.

#include "accounts/ReceiptSlipWindow.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "fixture/PurchasingBuilders.h"
#include "fixture/RecordBuilders.h"
#include "fixture/Typing.h"
#include "fixture/WindowDriving.h"
#include "platform/TextServices.h"
#include "platform/WindowSeam.h"
#include "sales/SalesSlipWindow.h"
#include "stock/ProductStockInWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

namespace {

using testing_support::begun;
using testing_support::made;

// Opens each window that has a drop-down pick list, makes the list appear by the user's own
// gesture, and checks where it lies and what puts it away. A table row names the window, the box,
// its list, the gesture and another box to move to, so a further list needs only a new row. Both
// tests walk the table with a fresh window per row, going through open and then dropDown. The
// customers and products stored in SetUp are what the lists show.
void typeInto(QComboBox& box) {
    // The Escape test drops the list twice in one window. Without clearing, the second round would
    // leave 张张 in the box, which matches no customer.
    box.clearEditText();
    testing_support::typeText(box, QStringLiteral("张"));
}

void doubleClick(QComboBox& box) {
    // The click goes to the line edit inside the combo box, the widget that lies under the user's
    // pointer.
    QTest::mouseDClick(box.lineEdit(), Qt::LeftButton);
}

// The names listed are those of the colour typed first.
void doubleClickAfterColour(QComboBox& box) {
    // 红 is one of the colours SetUp stores with 皮鞋, so there is a name to list.
    box.window()->findChild<QComboBox*>(QStringLiteral("颜色组合框"))->setEditText("红");
    doubleClick(box);
}

struct ListCase {
    const char* title;
    testing_support::WindowMaker open;
    const char* box;
    const char* list;
    void (*dropDown)(QComboBox&); // what the user does to show the list
    const char* elsewhere;        // a box the user may click next
};

// The stock-in window comes twice because it has two lists, each with its own box and gesture.
const ListCase listWindows[] = {
    {"销货单窗口", begun<sales::SalesSlipWindow>(), "客户组合框", "列表框1", typeInto,
     "联系电话编辑框"},
    {"收款单编号", begun<accounts::ReceiptSlipWindow>(), "客户组合框", "列表框1", typeInto,
     "收款金额编辑框"},
    {"入库管理 颜色", made<stock::ProductStockInWindow>(), "颜色组合框", "列表框1", doubleClick,
     "数量编辑框"},
    {"入库管理 名称", made<stock::ProductStockInWindow>(), "产品名称组合框", "列表框2",
     doubleClickAfterColour, "数量编辑框"},
};

class DropOverListWindowsTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        testing_support::givenItemGridSettings();
        // Three names match the 张 that typeInto types; 李四 does not.
        for (const char* name : {"张三", "张三丰", "张小花", "李四"}) {
            testing_support::givenCustomer(QString::fromUtf8(name), QString(), QString());
        }
        for (const char* colour : {"红", "黑", "白"}) {
            testing_support::givenProduct(QString::fromUtf8(colour), QStringLiteral("皮鞋"),
                                          QStringLiteral("40"), QStringLiteral("双"), 5);
        }
    }
    void TearDown() override {
        // Takes back the fixed time so that it does not reach later tests.
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    // Where every control but the list stands in the window, and whether it shows.
    static std::map<QWidget*, std::pair<QRect, bool>> placesBesides(QWidget& window,
                                                                    const QWidget& list) {
        std::map<QWidget*, std::pair<QRect, bool>> places;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            // The list's own children, such as its viewport, are left out too, since they appear
            // together with it.
            if (control != &list && !list.isAncestorOf(control)) {
                // Positions are taken relative to the window, so a control also counts as moved
                // when only its parent has shifted.
                places[control] = {QRect(control->mapTo(&window, QPoint()), control->size()),
                                   control->isVisible()};
            }
        }
        return places;
    }

    // Owns the window; box and list point into it and are valid only as long as it lives.
    struct Opened {
        std::unique_ptr<QDialog> window;
        QComboBox* box;
        QListWidget* list;
    };
    static Opened open(const ListCase& c) {
        std::unique_ptr<QDialog> window = c.open();
        testing_support::showActive(*window);
        auto& box = testing_support::namedControl<QComboBox>(*window, c.box);
        auto& list = testing_support::namedControl<QListWidget>(*window, c.list);
        return {std::move(window), &box, &list};
    }
    // Focuses the box first, so that the focus has somewhere to leave from later. The assertion
    // ends only this helper, not the test that calls it.
    static void dropDown(const ListCase& c, const Opened& opened) {
        opened.box->setFocus();
        c.dropDown(*opened.box);
        ASSERT_TRUE(opened.list->isVisible());
    }
};

TEST_F(DropOverListWindowsTest, ShowingAListMovesNoOtherControlAndLiesUnderItsBoxOnTop) {
    for (const ListCase& c : listWindows) {
        SCOPED_TRACE(c.title);
        Opened opened = open(c);
        const auto before = placesBesides(*opened.window, *opened.list);
        dropDown(c, opened);
        // An empty list would prove little about covering or moving other controls.
        ASSERT_GT(opened.list->count(), 0);
        EXPECT_EQ(placesBesides(*opened.window, *opened.list), before);
        QWidget& window = *opened.window;
        // The list's top left corner meets the box's bottom left: a box at (100, 50) and 24 high
        // puts the list at (100, 74).
        EXPECT_EQ(opened.list->mapTo(&window, QPoint()),
                  opened.box->mapTo(&window, QPoint(0, opened.box->height())));
        QWidget* onTop = window.childAt(opened.list->mapTo(&window, opened.list->rect().center()));
        // childAt returns the innermost widget at the point, usually the list's viewport, so a
        // descendant of the list counts as well.
        EXPECT_TRUE(onTop == opened.list || opened.list->isAncestorOf(onTop));
    }
}

TEST_F(DropOverListWindowsTest, EscapeOrTheFocusMovingOnPutsTheListAway) {
    for (const ListCase& c : listWindows) {
        SCOPED_TRACE(c.title);
        Opened opened = open(c);
        dropDown(c, opened);
        QTest::keyClick(opened.box, Qt::Key_Escape);
        EXPECT_FALSE(opened.list->isVisible());
        // Escape closes a QDialog by default, so the key must be used up by the list and leave the
        // window open.
        EXPECT_TRUE(opened.window->isVisible());

        // Dropping it again also shows that a list put away by Escape can come back.
        dropDown(c, opened);
        testing_support::namedControl<QLineEdit>(*opened.window, c.elsewhere)
            .setFocus(Qt::MouseFocusReason);
        EXPECT_FALSE(opened.list->isVisible());
    }
}

} // namespace
