#include "platform/ListViewControl.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <gtest/gtest.h>

using platform::ListViewControl;

namespace {

// A stock list: a product row and a raw-material row, as the stock view lists them.
class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.listViewSetColumns({{"分类", 50}, {"品名", 120}, {"货号", 120}, {"编码", 50}});
        addRow({"成品", "运动鞋", "红", "3"});
        addRow({"原料", "牛皮", "A1", "7"});
    }

    void addRow(const QStringList& texts) {
        const int row = list.listViewAppendRow();
        for (int column = 0; column < texts.size(); ++column)
            list.listViewSetCell(row, column, texts[column]);
    }

    void doubleClickRow(int row) {
        QWidget* viewport = list.viewport();
        const QPoint at = list.visualItemRect(list.topLevelItem(row)).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }

    ListViewControl list;
};

TEST_F(ListViewTest, ColumnsHaveTheirCaptionsAndWidths) {
    ASSERT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.headerItem()->text(1), "品名");
    EXPECT_EQ(list.headerItem()->text(3), "编码");
    EXPECT_EQ(list.columnWidth(0), 50);
    EXPECT_EQ(list.columnWidth(2), 120);
}

TEST_F(ListViewTest, RowsKeepTheirCellsAndOutOfRangeIsIgnored) {
    ASSERT_EQ(list.listViewRowCount(), 2);
    EXPECT_EQ(list.listViewGetCell(0, 1), "运动鞋");
    EXPECT_EQ(list.listViewGetCell(1, 3), "7");
    list.listViewSetCell(2, 0, "x");  // no such row
    list.listViewSetCell(0, 4, "x");  // no such column
    list.listViewSetCell(-1, 0, "x"); // before the first row
    EXPECT_EQ(list.listViewRowCount(), 2);
    EXPECT_EQ(list.listViewGetCell(2, 0), "");
    EXPECT_EQ(list.listViewGetCell(0, 4), "");
    EXPECT_EQ(list.listViewGetCell(0, 0), "成品");

    list.listViewClear();
    EXPECT_EQ(list.listViewRowCount(), 0);
    EXPECT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.listViewCurrentRow(), -1);
    EXPECT_EQ(list.listViewAppendRow(), 0); // a fresh list counts from 0 again
}

TEST_F(ListViewTest, DoubleClickActivatesTheRowUnderTheMouse) {
    list.resize(400, 300);
    list.show();
    std::vector<int> activated;
    QObject::connect(&list, &ListViewControl::rowActivated, &list,
                     [&](int row) { activated.push_back(list.listViewCurrentRow() + 10 * row); });
    EXPECT_EQ(list.listViewCurrentRow(), -1);
    doubleClickRow(1);
    list.listViewActivateRow(0);
    list.listViewActivateRow(5);                     // no such row: no event
    EXPECT_EQ(activated, (std::vector<int>{11, 0})); // the activated row is also current
    EXPECT_EQ(list.listViewGetCell(list.listViewCurrentRow(), 3), "3");
}

} // namespace
