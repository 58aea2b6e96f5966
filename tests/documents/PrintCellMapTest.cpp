// Where a printed item document puts what. Each form is printed onto a template
// whose every cell holds a marker, so every cell the print sets, even to an empty
// text, shows; the goods rows follow the paper layout's first print row.

#include "data/PrintCellMap.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "documents/DocumentPrint.h"
#include "fixture/Fixture.h"
#include "platform/ItemGridControl.h"
#include "platform/Report.h"
#include "platform/TextServices.h"
#include "purchasing/PurchasePrint.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <utility>

namespace {

// The marker must differ from every text a form prints, as a cell still holding it counts as
// untouched.
const QString marker = QStringLiteral("·");
const QString markedTemplate = QStringLiteral("标记.grd");
// The tallest form has to fit: twelve goods rows from row 4 put the amount on row 16 and the last
// foot line on row 19. The rows left over show anything printed too low.
constexpr int templateRows = 24;
// Goods take at most nine columns, so the tenth shows a column printed too many.
constexpr int templateColumns = 10;

using Cells = std::map<std::pair<int, int>, QString>;

// Prints go onto the marked template, and printedCells reads back what they changed, to be
// compared as a whole with a map of expected cells. A cell missing, misplaced or printed in excess
// therefore fails the comparison.
class PrintCellMapTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // The template is written after the base set-up, into its run directory, and before any
        // print asks for it.
        writeMarkedTemplate();
        data::Settings& s = data::program().currentSettings;
        // The captions differ from one another, so two swapped columns would show.
        s.productNameCaption = QStringLiteral("颜色");
        s.modelCaption = QStringLiteral("品名");
        s.specCaption = QStringLiteral("规格");
        s.unitCaption = QStringLiteral("每件双数");
        s.stockUnitCaption = QStringLiteral("件数");
        s.phone = QStringLiteral("010-1234");
        s.mobile = QStringLiteral("13900000000");
        s.fax = QStringLiteral("010-5678");
        s.address = QStringLiteral("北京");
        s.liabilityNote = QStringLiteral("货物请当面点清");
        s.footer1 = QStringLiteral("白联：存根");
        s.footer2 = QStringLiteral("红联：客户");
        s.purchaseFooter1 = QStringLiteral("白联：存根");
        s.purchaseFooter2 = QStringLiteral("黄联：供方");
        s.showSettlement = true;
    }

    // Writes a template with a text in each of its 24 × 10 cells. The function returns void
    // because a failing ASSERT_TRUE leaves it with a plain return.
    void writeMarkedTemplate() const {
        QJsonArray ranges;
        for (int row = 1; row <= templateRows; ++row) {
            for (int column = 1; column <= templateColumns; ++column) {
                ranges.append(QJsonObject{{"row", row}, {"column", column}, {"text", marker}});
            }
        }
        // The ten column widths are written out by hand, so they have to follow templateColumns if
        // that changes.
        const QJsonObject root{{"page", QJsonObject{{"width", 210}, {"height", 297}}},
                               {"columns", QJsonArray(std::initializer_list<QJsonValue>(
                                               {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}))},
                               {"rows", rowHeights()},
                               {"ranges", ranges}};
        QFile file(runDirectory() + QStringLiteral("/sover/") + markedTemplate);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson());
    }
    // One equal height for each template row, kept in step with templateRows.
    static QJsonArray rowHeights() {
        QJsonArray heights;
        for (int row = 0; row < templateRows; ++row) {
            heights.append(5);
        }
        return heights;
    }

    // A grid of the layout: item row r holds "r-c" in column c, the total 12.50.
    static void fillGrid(platform::ItemGridControl& grid, const data::PaperLayout& layout,
                         int columns, int totalColumn) {
        grid.gridSetRowCount(layout.gridRowCount());
        grid.gridSetColumnCount(columns);
        // Item rows start at 1, as row 0 is the header; columns count from 0.
        for (int row = 1; row <= layout.itemRows; ++row) {
            for (int column = 0; column < columns; ++column) {
                grid.gridSetCell(row, column, QStringLiteral("%1-%2").arg(row).arg(column));
            }
        }
        // The total is a fixed figure that the item texts could not add up to, so a printed 12.50
        // must come from this cell.
        grid.gridSetCell(layout.totalRow(), totalColumn, QStringLiteral("12.50"));
    }

    // The cells the last print set: every cell that no longer holds the marker.
    Cells printedCells() const {
        // Needs at least one print before it, as it reads the last one recorded. A cell set to an
        // empty text is included, because empty differs from the marker.
        Cells cells;
        const platform::PrintDataSource& source = printed.back();
        // Print rows and columns count from 1, unlike the columns of the grid.
        for (int row = 1; row <= source.rowCount(); ++row) {
            for (int column = 1; column <= source.columnCount(); ++column) {
                if (source.cellText(row, column) != marker) {
                    cells[{row, column}] = source.cellText(row, column);
                }
            }
        }
        return cells;
    }

    // The goods cells of a layout's item rows, "r-c" for print column c + 1.
    static void addGoods(Cells& cells, int firstRow, int rows, int columns) {
        // With firstRow 4, item row 1 column 0 gives "1-0" at print cell (4, 1), and item row 6
        // column 8 gives "6-8" at (9, 9).
        for (int row = 1; row <= rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                cells[{firstRow + row - 1, column + 1}] =
                    QStringLiteral("%1-%2").arg(row).arg(column);
            }
        }
    }

    // The head shared by the sale, return and edition 1.4 prints. Every field is filled, so a form
    // that leaves one out does so by its map and not for want of a value.
    static documents::PrintHead saleHead() {
        documents::PrintHead head;
        head.title = QStringLiteral("本公司销货单");
        head.customerName = QStringLiteral("张三");
        head.customerPhone = QStringLiteral("13800000001");
        head.date = QStringLiteral("2024年3月05日");
        head.number = QStringLiteral("202403050001");
        head.settlement = QStringLiteral("未结算");
        head.operatorName = QStringLiteral("小李");
        return head;
    }

    // Works on a copy, so the shared profile stays as it is. Just the template file is exchanged;
    // item rows and print rows remain those of the real layout.
    static data::PaperLayout markedLayout(const data::PaperLayout& layout) {
        data::PaperLayout marked = layout;
        marked.templateFile = markedTemplate;
        return marked;
    }
};

// What every 2.2 form prints around the goods: the same head for each, the foot
// counted from the amount row under the goods.
Cells salesFormCells(int amountRow, bool withSettlement) {
    // Six goods rows put the amount on row 10 and the foot on rows 11 to 13; twelve put them on 16
    // and 17 to 19. Without a settlement the amount cell ends after the figure, with no trailing
    // spaces.
    Cells cells{
        {{1, 1}, QStringLiteral("本公司销货单")},
        {{2, 1}, QStringLiteral("购货单位：张三   电话：13800000001")},
        {{2, 6}, QStringLiteral("日期：2024年3月05日  编号：202403050001")},
        {{3, 1}, QStringLiteral("颜色")},
        {{3, 2}, QStringLiteral("品名")},
        {{3, 3}, QStringLiteral("规格")},
        {{3, 4}, QStringLiteral("每件双数")},
        {{3, 5}, QStringLiteral("件数")},
        {{amountRow, 1},
         QStringLiteral("合计人民币（大写）：") + platform::moneyToChineseUpper(12.5)},
        {{amountRow, 8},
         QStringLiteral(" ￥：12.50") + (withSettlement ? QStringLiteral("  未结算") : QString())},
        {{amountRow + 1, 9}, QStringLiteral("小李")},
        {{amountRow + 2, 7}, QStringLiteral("电话：010-1234  13900000000")},
        {{amountRow + 3, 7}, QStringLiteral("传真：010-5678")},
        {{amountRow + 1, 1}, QStringLiteral("货物请当面点清")},
        {{amountRow + 3, 1}, QStringLiteral("白联：存根")},
        {{amountRow + 3, 4}, QStringLiteral("红联：客户")},
    };
    return cells;
}

// The purchase form has one goods column less than the sales form, and its amount, operator, phone
// and fax cells stand further left. It captions just the first three columns, and the address
// takes the last foot row.
Cells purchaseFormCells(int amountRow) {
    return {
        {{1, 1}, QStringLiteral("本公司采购单")},
        {{2, 1}, QStringLiteral("供货单位：鸿运皮革")},
        {{2, 6}, QStringLiteral("日期：2024年3月05日  编码：202403050001")},
        {{3, 1}, QStringLiteral("原料名称")},
        {{3, 2}, QStringLiteral("规格型号")},
        {{3, 3}, QStringLiteral("颜色")},
        {{amountRow, 1},
         QStringLiteral("合计人民币（大写）：") + platform::moneyToChineseUpper(12.5)},
        {{amountRow, 7}, QStringLiteral(" ￥：12.50  未结算")},
        {{amountRow + 1, 8}, QStringLiteral("小李")},
        {{amountRow + 2, 5}, QStringLiteral("电话：010-1234  13900000000")},
        {{amountRow + 3, 5}, QStringLiteral("传真：010-5678")},
        {{amountRow + 1, 1}, QStringLiteral("白联：存根")},
        {{amountRow + 1, 4}, QStringLiteral("黄联：供方")},
        {{amountRow + 3, 1}, QStringLiteral("地址：北京")},
    };
}

// Prints a sale and a return on each item layout of the current profile, then a purchase on each
// purchase layout.
TEST_F(PrintCellMapTest, EachFormOfEditionTwoTwoPrintsItsCellsForEachPaper) {
    // The purchase printout below is given no title, so the company part of the expected 采购单 title
    // has to come from here.
    data::program().companyName = QStringLiteral("本公司");
    for (const data::PaperLayout& paper : data::currentProfile().itemGrid.paperLayouts) {
        const data::PaperLayout layout = markedLayout(paper);
        // Title, party and captions fill rows 1 to 3 and the goods start at row 4, so the amount
        // row follows at 4 plus the item rows.
        const int amountRow = layout.itemRows + 4;
        platform::ItemGridControl grid;
        // Nine columns with the total in column 7, as on the slips; the purchase grid further down
        // has eight with the total in column 6.
        fillGrid(grid, layout, 9, 7);

        documents::printThroughTemplate(layout, grid, saleHead());
        Cells sale = salesFormCells(amountRow, true);
        addGoods(sale, 4, layout.itemRows, 9);
        EXPECT_EQ(printedCells(), sale) << "sale " << paper.paperWord.toStdString();

        documents::PrintHead returned = saleHead();
        // The settlement is optional: a head without one prints the amount alone, which is how a
        // return differs from a sale here.
        returned.settlement.reset();
        documents::printThroughTemplate(layout, grid, returned);
        Cells ret = salesFormCells(amountRow, false);
        addGoods(ret, 4, layout.itemRows, 9);
        EXPECT_EQ(printedCells(), ret) << "return " << paper.paperWord.toStdString();
    }
    for (const data::PaperLayout& paper : data::currentProfile().purchase.layouts) {
        const data::PaperLayout layout = markedLayout(paper);
        platform::ItemGridControl grid;
        fillGrid(grid, layout, 8, 6);
        purchasing::PurchasePrintout printout;
        printout.supplierName = QStringLiteral("鸿运皮革");
        printout.date = QStringLiteral("2024年3月05日");
        printout.number = QStringLiteral("202403050001");
        printout.captions = {QStringLiteral("原料名称"), QStringLiteral("规格型号"),
                             QStringLiteral("颜色")};
        printout.settlement = QStringLiteral("未结算");
        printout.operatorName = QStringLiteral("小李");
        // The purchase print is handed its cell map, whereas the slip prints above name none.
        purchasing::printPurchase(layout, grid, printout,
                                  data::currentProfile().printMaps.purchase);
        Cells purchase = purchaseFormCells(layout.itemRows + 4);
        addGoods(purchase, 4, layout.itemRows, 8);
        EXPECT_EQ(printedCells(), purchase) << "purchase " << paper.paperWord.toStdString();
    }
}

// A piece is a fixed prefix followed by one value of the document; the prefix may be empty, as for
// the operator's name.
data::PrintPiece piece(data::PrintValue value, const char* prefix = "") {
    return {QString::fromUtf8(prefix), value};
}

// Places a cell relative to the amount row, so it moves with the number of goods rows. Rows below
// count from 0, the amount row itself.
data::PrintCell footCell(int rowsBelow, int column, std::vector<data::PrintPiece> pieces) {
    return {data::PrintCell::Anchor::amountRow, rowsBelow, column, std::move(pieces)};
}

// Goods rows and foot are placed without help from any head cell: their position follows from the
// layout's first print row alone.
TEST_F(PrintCellMapTest, AMapWithoutHeadCellsPrintsNothingAboveTheGoodsFromTheirFirstRow) {
    data::PrintCellMap footOnly;
    footOnly.itemColumns = 9;
    // The grid column that holds the total, counted from 0; the print column 8 in the cell below
    // counts from 1.
    footOnly.gridTotalColumn = 7;
    footOnly.cells = {
        footCell(0, 8, {piece(data::PrintValue::totalAmount, " ￥：")}),
        footCell(1, 9, {piece(data::PrintValue::operatorName)}),
        footCell(2, 1, {piece(data::PrintValue::settlement, " 结算情况：")}),
    };
    // Without any cells the goods must still be printed, and nothing else.
    data::PrintCellMap goodsOnly;
    goodsOnly.itemColumns = 9;
    goodsOnly.gridTotalColumn = 7;
    const struct {
        const char* name;
        // Refers to the maps declared above, which therefore have to outlive this table.
        const data::PrintCellMap& map;
        Cells foot;
    } cases[]{
        {"foot cells only",
         footOnly,
         {{{11, 8}, QStringLiteral(" ￥：12.50")},
          {{12, 9}, QStringLiteral("小李")},
          {{13, 1}, QStringLiteral(" 结算情况：未结算")}}},
        {"no cells", goodsOnly, {}},
    };
    data::PaperLayout layout = markedLayout(data::currentProfile().itemGrid.paperLayouts.front());
    // Moved from the usual 4 to 5, so a first row fixed in the code would show. Six goods rows
    // then fill 5 to 10, the amount row is 11, and the foot cells fall on 11, 12 and 13.
    layout.firstItemPrintRow = 5;
    platform::ItemGridControl grid;
    fillGrid(grid, layout, 9, 7);
    for (const auto& c : cases) {
        documents::printThroughTemplate(layout, grid, saleHead(), c.map);
        Cells expected = c.foot;
        addGoods(expected, 5, layout.itemRows, 9);
        EXPECT_EQ(printedCells(), expected) << c.name;
        // The map is ordered by row and then column, so its first key is the topmost cell printed;
        // (5, 1) means nothing stands above the goods.
        EXPECT_EQ(printedCells().begin()->first, std::make_pair(5, 1)) << c.name;
    }
}

// Edition 1.4's slip (订单打印.grd) and its reprint: party, date and number on row 2,
// the six goods rows from row 4, then the total, the operator and the settlement;
// no title, captions, phone or foot texts.
TEST_F(PrintCellMapTest, EditionOnePointFourPrintsItsSlipCellsOnly) {
    // The edition's profile is used directly for layout and cell map, without making it the
    // current one.
    const data::EditionProfile& edition14 = data::edition14Profile();
    const data::PaperLayout layout = markedLayout(edition14.itemGrid.paperLayouts.at(0));
    platform::ItemGridControl grid;
    fillGrid(grid, layout, 9, 7);
    // The head is the full one with title and phone, so their absence below is the work of this
    // map.
    documents::printThroughTemplate(layout, grid, saleHead(), edition14.printMaps.salesSlip);
    // Date and number have cells of their own here, and the settlement stands two rows below the
    // amount instead of beside it. With six goods rows from row 4 the amount falls on row 10.
    Cells expected{
        {{2, 1}, QStringLiteral("购货单位：张三")},
        {{2, 5}, QStringLiteral("日期：2024年3月05日")},
        {{2, 8}, QStringLiteral("编号：202403050001")},
        {{10, 1}, QStringLiteral("合计人民币（大写）：") + platform::moneyToChineseUpper(12.5)},
        {{10, 8}, QStringLiteral(" ￥：12.50")},
        {{11, 9}, QStringLiteral("小李")},
        {{12, 1}, QStringLiteral(" 结算情况：未结算")},
    };
    // The row numbers are written out instead of taken from the layout, so a layout with other
    // than six item rows fails here.
    addGoods(expected, 4, 6, 9);
    EXPECT_EQ(printedCells(), expected);
}

} // namespace
