// Edition 1.4's piece detail: the pieces of an order row as its 明细 field lists
// them, opened by entering the order detail's 单件数量 cells, once per entry.

#include "edition14/OrderDetailWindow.h"
#include "edition14/PieceDetailWindow.h"
#include "tests/edition14/Edition14SlipFixture.h"

#include <tuple>

namespace {

using namespace edition14_tests;

class Edition14PieceDetailTest : public SlipTest {};

// The onModal handler runs in place of the user each time a window opens, so every opening adds
// one line to shown. The closing comparisons then prove both how often the piece detail opened and
// which row's pieces it was given.
TEST_F(Edition14PieceDetailTest, EnteringAUnitsCellOfTheDetailOpensItsRowsPieces) {
    givenOlderProductRecord({"", "红", "40", 6, 20});
    givenOlderProductRecord({"", "黑", "41", 1, 5});
    storeSale();
    platform::selectTable(data::alias::orders);
    platform::gotoRecord(1);
    // Only the 24th value is given, after 23 omitted ones, so the sale stored above keeps its
    // other fields. The text holds three pieces separated by *, each as number/weight; the middle
    // one is a bare slash, an empty slot.
    ASSERT_EQ(platform::writeRecordPositional(
                  {platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, QStringLiteral("A01/2.5*/*A03/2.7")}),
              1);

    std::unique_ptr<QDialog> detail = openDetail(1);
    ASSERT_NE(dynamic_cast<edition14::OrderDetailWindow*>(detail.get()), nullptr);
    EXPECT_EQ(detail->windowTitle(), QStringLiteral("订单明细窗口"));
    EXPECT_TRUE(openedWindows.isEmpty()); // loading the order opens nothing
    QStringList shown;
    // Samples slot 1 with its weight, the number in slot 3 and the label in row 31. The list
    // written above gives A01|2.5|A03|件数, while an empty list leaves just the label: |||件数.
    onModal = [&shown](QDialog& opened) {
        auto& pieces = *opened.findChild<platform::ItemGridControl*>(QStringLiteral("高级表格1"));
        shown << pieces.gridGetCell(1, 1) + "|" + pieces.gridGetCell(1, 2) + "|" +
                     pieces.gridGetCell(3, 1) + "|" + pieces.gridGetCell(31, 1);
        pieces.gridMoveCursor(2, 2); // moving inside the piece detail opens nothing more
        return 0;
    };
    auto& grid = *detail->findChild<platform::ItemGridControl*>(QStringLiteral("订单高级表格"));
    grid.gridMoveCursor(1, 2); // not the 单件数量 column
    EXPECT_TRUE(shown.isEmpty());
    // From here the cursor stays in column 3 and only the row changes, which must still count as
    // entering a new cell.
    grid.gridMoveCursor(1, 3);
    grid.gridMoveCursor(2, 3);
    grid.gridMoveCursor(7, 3); // the total row has no piece list: the empty frame
    grid.gridMoveCursor(0, 3); // nor has the header
    EXPECT_EQ(shown, (QStringList{"A01|2.5|A03|件数", "|||件数", "|||件数", "|||件数"}));
    // Each entry opens it once; closing it opens nothing again.
    EXPECT_EQ(openedWindows, QStringList(4, QStringLiteral("件数销售明细")));
}

TEST_F(Edition14PieceDetailTest, ThePieceListShowsItsSlotsCountAndWeight) {
    // Thirty empty slots push the next two entries to rows 31 and 32. The 33rd entry, X/9, finds
    // no row left, as the grid ends at row 32, and must not disturb the weight 31.5 above it.
    QStringList thirtyTwo(30, QStringLiteral("/"));
    thirtyTwo << QStringLiteral("数/12") << QStringLiteral("重/31.5") << QStringLiteral("X/9");
    // Text without a slash is a number with no weight (B7), and a third part is dropped (C/1/x
    // gives C and 1). Entries 31 and 32 supply only the part after the slash: 数/12 shows 12 beside
    // the fixed label 件数.
    const struct {
        QString text;
        std::vector<std::tuple<int, QString, QString>> cells;
    } cases[] = {
        {"", {{1, "", ""}, {31, "件数", ""}, {32, "总重量", ""}}},
        {"A01/2.5*/*A03/2.7", {{1, "A01", "2.5"}, {2, "", ""}, {3, "A03", "2.7"}}},
        {"B7", {{1, "B7", ""}}},
        {"C/1/x", {{1, "C", "1"}}},
        {thirtyTwo.join('*'), {{30, "", ""}, {31, "件数", "12"}, {32, "总重量", "31.5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto pieces = platform::createWindow<edition14::PieceDetailWindow>(c.text);
        ASSERT_NE(pieces, nullptr);
        EXPECT_EQ(pieces->windowTitle(), QStringLiteral("件数销售明细"));
        auto& grid = *pieces->findChild<platform::ItemGridControl*>(QStringLiteral("高级表格1"));
        // The header, 30 slots and two summary rows make 33, whatever the length of the text.
        EXPECT_EQ(grid.gridRowCount(), 33);
        EXPECT_EQ(grid.gridGetCell(0, 1), QStringLiteral("编号"));
        for (const auto& [row, number, weight] : c.cells) {
            EXPECT_EQ(grid.gridGetCell(row, 1), number) << row;
            EXPECT_EQ(grid.gridGetCell(row, 2), weight) << row;
        }
    }
}

} // namespace
