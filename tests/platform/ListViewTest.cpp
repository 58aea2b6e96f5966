/*
 * Exercises a list control in two ways: with rows appended and filled cell by cell, and with rows
 * fetched from a shared row source when they are drawn or read. The fixture gives a test four
 * columns and two rows to start from, and its helper sends mouse events to the viewport, so that
 * activation runs through Qt's own event handling. A cell written over a source's row is kept by
 * the control, and rows appended later follow the source's last one.
 */
#include "platform/ListViewControl.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

using platform::ListViewControl;

namespace {

// Row r, column c holds the number r * 10 + c (column 1: a text); counts the cells asked for.
class CountingRows final : public platform::GridRowSource {
public:
    explicit CountingRows(int rows) : rows_(rows) {}
    int rowCount() const override { return rows_; }
    QVariant value(int row, int column) const override {
        // The count is mutable because value is const; it lets a test see how many cells were
        // fetched.
        ++asked;
        if (column == 1)
            return QStringLiteral("行%1").arg(row);
        // The half keeps a fraction in the cell's text: row 1, column 3 gives 13.5.
        return row * 10 + column + 0.5;
    }
    mutable int asked = 0;

private:
    int rows_;
};

// A stock list: a product row and a raw-material row, as the stock view lists them.
class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Columns come first, since a cell written outside the existing columns is ignored.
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
        const QPoint at = list.visualRect(list.model()->index(row, 0)).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // The release events report no button as held, as Qt does for a button just let go.
            QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }

    ListViewControl list;
};

TEST_F(ListViewTest, ColumnsHaveTheirCaptionsAndWidths) {
    ASSERT_EQ(list.model()->columnCount(), 4);
    EXPECT_EQ(list.listViewHeaderText(1), "品名");
    EXPECT_EQ(list.listViewHeaderText(3), "编码");
    EXPECT_EQ(list.listViewHeaderText(4), "");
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
    EXPECT_EQ(list.model()->columnCount(), 4);
    EXPECT_EQ(list.listViewCurrentRow(), -1);
    EXPECT_EQ(list.listViewAppendRow(), 0); // a fresh list counts from 0 again
}

TEST_F(ListViewTest, DoubleClickActivatesTheRowUnderTheMouse) {
    list.resize(400, 300);
    list.show();
    std::vector<int> activated;
    // An entry packs two rows into one number: activating row 1 while row 1 is current gives 1 +
    // 10 = 11, whereas a signal sent before the current row moved from -1 would give 9.
    QObject::connect(&list, &ListViewControl::rowActivated, &list,
                     [&](int row) { activated.push_back(list.listViewCurrentRow() + 10 * row); });
    EXPECT_EQ(list.listViewCurrentRow(), -1);
    doubleClickRow(1);
    list.listViewActivateRow(0);
    list.listViewActivateRow(5); // no such row: no event
    // Row 0 is current by now, so Enter adds another 0 to the list.
    list.setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&list, &enter);             // Enter activates the current row
    EXPECT_EQ(activated, (std::vector<int>{11, 0, 0})); // the activated row is also current
    EXPECT_EQ(list.listViewGetCell(list.listViewCurrentRow(), 3), "3");
}

TEST_F(ListViewTest, ASourcesRowsAreShownOnDemandAndAWrittenCellLeavesTheSourceAlone) {
    // Shared, so the test can still read the count after handing the source over.
    auto rows = std::make_shared<CountingRows>(10000);
    list.resize(400, 300);
    list.show();
    list.listViewShowRows(rows);
    (void)list.grab(); // paints the rows in sight
    EXPECT_EQ(list.listViewRowCount(), 10000);
    EXPECT_LT(rows->asked, 1000); // only the cells drawn, not 40,000
    EXPECT_EQ(list.listViewGetCell(9999, 0), "99990.5");
    EXPECT_EQ(list.listViewGetCell(9999, 1), "行9999");
    EXPECT_EQ(list.listViewGetCell(10000, 0), "");

    list.listViewShowRows(std::make_shared<CountingRows>(2));
    list.listViewSetCell(1, 1, "改");
    EXPECT_EQ(list.listViewAppendRow(), 2);
    EXPECT_EQ(list.listViewGetCell(0, 1), "行0");
    EXPECT_EQ(list.listViewGetCell(1, 1), "改");
    EXPECT_EQ(list.listViewGetCell(1, 3), "13.5");
    // The appended row lies past the source's two rows, so its text is empty and not 行2.
    EXPECT_EQ(list.listViewGetCell(2, 1), "");
}

} // namespace
