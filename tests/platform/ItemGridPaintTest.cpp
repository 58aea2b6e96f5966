#include "platform/ItemGridControl.h"

#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

using platform::ItemGridControl;

namespace {

constexpr int centre = 2;
constexpr int right = 3;

// A result list as the windows show it: a header row, item rows of Chinese and
// Latin texts, right-aligned numbers, centred cells, coloured cells, a text too long
// for its column, empty cells and a merged 合计 row.
void fillResultList(ItemGridControl& grid) {
    grid.gridSetColumnCount(6);
    grid.gridSetRowCount(9);
    const QStringList header{"单号", "日期", "货号", "名称", "数量", "金额"};
    for (int column = 0; column < header.size(); ++column)
        grid.gridSetCell(0, column, header[column]);
    grid.gridSetColumnWidth(3, 60);
    for (int column = 4; column <= 5; ++column)
        grid.gridSetColumnKind(column, platform::columnKindNumber);
    grid.gridSetColumnDecimals(5, 2);
    for (int row = 1; row <= 6; ++row) {
        grid.gridSetCell(row, 0, QStringLiteral("XS2026%1").arg(row, 4, 10, QLatin1Char('0')));
        grid.gridSetCell(row, 1, QStringLiteral("2026-12-%1").arg(row + 10));
        grid.gridSetCell(row, 2, row % 2 == 0 ? QStringLiteral("A-%1").arg(row * 37) : "");
        grid.gridSetCell(row, 3,
                         row == 3 ? "真皮男式休闲鞋（黑色，加绒内里，冬季款）" : "女靴 Boot");
        grid.gridSetCell(row, 4, row * 12);
        grid.gridSetCell(row, 5, row * 1234.5);
    }
    // Too long for the column: a Chinese text (wrapped, where the grid wraps) and
    // codes with no place to break, left and right aligned.
    grid.gridSetCell(3, 3, "真皮男式休闲鞋（黑色，加绒内里，冬季款）");
    grid.gridSetCell(4, 3, "Z20261218000123456789ABCDEF");
    grid.gridSetCell(6, 3, "HZ20261218000123456789");
    grid.gridSetAlignment(0, 0, 0, 5, centre);
    grid.gridSetAlignment(1, 1, 6, 1, centre);
    grid.gridSetAlignment(1, 4, 6, 5, right);
    grid.gridSetAlignment(3, 3, 4, 3, right);
    grid.gridSetBackColour(2, 0, 2, 5, 0xC0FFFF);
    grid.gridSetBackColour(5, 3, 5, 5, 0xFFE0C0);
    grid.gridSetColumnSum(4, 1, 6, 8);
    grid.gridSetColumnSum(5, 1, 6, 8);
    grid.gridMergeCells(8, 0, 8, 3);
    grid.gridSetCell(8, 0, "合计");
    grid.gridSetAlignment(8, 0, 8, 0, centre);
    grid.gridSetBackColour(8, 0, 8, 5, 0xE0E0E0);
}

QImage rendered(ItemGridControl& grid, qreal pixelRatio) {
    QImage image(grid.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    grid.render(&image);
    return image;
}

int differingPixels(const QImage& one, const QImage& other) {
    int count = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            count += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    return count;
}

// Fusion, asking for the top and left grid lines that hidden headers would draw.
class LeftAndTopLinesStyle : public QProxyStyle {
public:
    LeftAndTopLinesStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        return hint == SH_Table_AlwaysDrawLeftTopGridLines
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The device's pixel ratio, and whether the grid wraps long texts (as it does unless
// a window turns it off).
class ItemGridPaintTest : public ::testing::TestWithParam<std::tuple<qreal, bool>> {
protected:
    void SetUp() override {
        grid.setWordWrap(std::get<1>(GetParam()));
        // The grid draws plain cells itself only under a style it matches.
        grid.setStyle(style.get());
        fillResultList(grid);
        grid.resize(520, 240);
        grid.show();
        QApplication::setActiveWindow(&grid);
        grid.setFocus();
        grid.gridMoveCursor(4, 2);
        // A second cell selected beside the current one.
        grid.selectionModel()->select(grid.model()->index(6, 4), QItemSelectionModel::Select);
        QApplication::processEvents();
    }

    std::unique_ptr<QStyle> style{QStyleFactory::create("Fusion")};
    LeftAndTopLinesStyle leftAndTop;
    ItemGridControl grid;
};

TEST_P(ItemGridPaintTest, PlainCellsLookAsTheStyleDrawsThem) {
    ASSERT_TRUE(grid.hasFocus());
    const QImage own = rendered(grid, std::get<0>(GetParam()));
    // Painted again from the texts the first paint laid out.
    const QImage ownAgain = rendered(grid, std::get<0>(GetParam()));
    auto* standard = new QStyledItemDelegate(&grid);
    grid.setItemDelegate(standard);
    const QImage styled = rendered(grid, std::get<0>(GetParam()));
    ASSERT_EQ(own.size(), styled.size());
    EXPECT_EQ(differingPixels(own, styled), 0);
    EXPECT_EQ(differingPixels(ownAgain, styled), 0);

    // The comparison is about painted texts, not two empty grids.
    grid.gridClear();
    QApplication::processEvents();
    EXPECT_FALSE(rendered(grid, std::get<0>(GetParam())) == styled);
}

TEST_P(ItemGridPaintTest, GridLinesLieWhereTheViewDrawsThem) {
    const qreal ratio = std::get<0>(GetParam());
    if (std::get<1>(GetParam()))
        grid.setStyle(&leftAndTop); // the other half of the cases: with those lines
    const QImage own = rendered(grid, ratio);
    grid.setGridStyle(Qt::SolidLine); // the view's own lines
    const QImage viewDrawn = rendered(grid, ratio);
    EXPECT_EQ(differingPixels(own, viewDrawn), 0);
    // Scrolled, with the merged row and a narrower view cutting the lines short.
    grid.resize(300, 120);
    grid.verticalScrollBar()->setValue(3);
    grid.horizontalScrollBar()->setValue(2);
    QApplication::processEvents();
    const QImage viewScrolled = rendered(grid, ratio);
    grid.setGridStyle(Qt::NoPen);
    EXPECT_EQ(differingPixels(rendered(grid, ratio), viewScrolled), 0);
}

INSTANTIATE_TEST_SUITE_P(PixelRatiosAndWrapping, ItemGridPaintTest,
                         ::testing::Combine(::testing::Values(1.0, 1.5, 2.0), ::testing::Bool()));

} // namespace
