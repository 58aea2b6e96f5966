// What an edition changes by its profile or by a replaced routine, each seen as a
// user sees it: first with edition 2.2's values (as 2.2 has always shown it), then
// with another edition's.

#include "ItemGridFamily.h"
#include "fixture/QueryWindows.h"
#include "platform/ResultGrid.h"
#include "statistics/StatisticsReports.h"
#include "statistics/StatisticsWindow.h"
#include "stock/StockViewWindow.h"

#include <QPushButton>
#include <functional>

namespace item_grid_family {
namespace {

// An edition's statistics window that builds the sales-amount report its own way.
class OwnSalesAmountStatisticsWindow : public statistics::StatisticsWindow {
public:
    // The base class is fully constructed when this body runs, so the replacement is made in its
    // finished builders_ and touches the sales-amount kind alone.
    explicit OwnSalesAmountStatisticsWindow(QWidget* parent = nullptr) : StatisticsWindow(parent) {
        builders_.replace(data::ReportKind::salesAmount, [](const statistics::ReportQuery& query) {
            using Line = const QStringList&;
            // Each function picks one cell of a line, so the report is a single line of two cells:
            // for January, 本版 and 2024-01-01.
            platform::ListColumns<QStringList> columns{
                {[](Line l) -> QVariant { return l.at(0); },
                 [](Line l) -> QVariant { return l.at(1); }}};
            return statistics::ReportRows{platform::listedRows(
                std::vector<QStringList>{
                    {QStringLiteral("本版"), query.firstDay.toString(Qt::ISODate)}},
                std::move(columns))};
        });
    }
};

// The non-empty cells of a column from row 1 down, joined by commas.
QString columnCells(const platform::ItemGridControl& grid, int column) {
    // Row 0 is passed over. Empty cells are left out, so the result tells which values are listed
    // but not in which rows.
    QStringList cells;
    for (int row = 1; row < grid.gridRowCount(); ++row) {
        if (!grid.gridGetCell(row, column).isEmpty())
            cells << grid.gridGetCell(row, column);
    }
    return cells.join(QLatin1Char(','));
}

// The cells of a row from column 0, joined by commas.
QString rowCells(const platform::ItemGridControl& grid, int row) {
    // Empty cells stay in, unlike in columnCells, so each value keeps its place: a row ending in
    // two empty cells ends in two commas.
    QStringList cells;
    for (int column = 0; column < grid.gridColumnCount(); ++column)
        cells << grid.gridGetCell(row, column);
    return cells.join(QLatin1Char(','));
}

// January's report of the kind, listed as a user lists it.
template <class Window> std::unique_ptr<QWidget> listedReport(const char* kind) {
    // The days and the kind are set before the click below lists the report, since the query takes
    // them as they stand then.
    auto window = testing_support::openOnDays<Window>(
        QDate(2024, 1, 1), QDate(2024, 1, 31), [kind](QWidget& w) {
            testing_support::chooseItem(w, QStringLiteral("搜索条件组合框"),
                                        QString::fromUtf8(kind));
        })();
    controlOf<QPushButton>(*window, QStringLiteral("开始查询按钮")).click();
    return window;
}

platform::ItemGridControl& reportGrid(QWidget& window) {
    return controlOf<platform::ResultGridControl>(window, QStringLiteral("高级表格1"));
}

// "C" for a centred cell, "R" for a right-aligned one, "-" otherwise, for the
// columns of item row 1.
QString itemRowAlignment(const platform::ItemGridControl& grid) {
    QString marks;
    for (int column = 0; column < grid.gridColumnCount(); ++column) {
        // Centring is tested first. CCCCCRRR- thus means columns 0 to 4 centred, 5 to 7
        // right-aligned and 8 neither.
        const int flags = grid.gridAlignmentFlags(1, column);
        marks += (flags & Qt::AlignHCenter) ? 'C' : (flags & Qt::AlignRight) ? 'R' : '-';
    }
    return marks;
}

// The stock view's material list of the current edition: the second material's
// row, and the record its double-click opens.
QString secondMaterialAsListed(platform::ScriptedDialogs& boxes) {
    const auto window = platform::createWindow<stock::StockViewWindow>();
    testing_support::chooseItem(*window, QStringLiteral("分类组合框"), QStringLiteral("原料"));
    controlOf<QPushButton>(*window, QStringLiteral("查询按钮")).click();
    auto& grid = controlOf<platform::ResultGridControl>(*window, QStringLiteral("订单高级表格"));
    // Zeroed so that a double-click that opens nothing shows as 0 and not as the record left by
    // the call before; one test calls this twice.
    data::program().stockEditRecordNo = 0;
    boxes.passwordAnswers = {testing_support::adminPassword};
    grid.gridDoubleClickCell(2, 0);
    return rowCells(grid, 2) + QStringLiteral(" → ") +
           QString::number(data::program().stockEditRecordNo);
}

// An edition-1.x-shaped material view: no 颜色, the record number in column 5 of 8.
data::StockViewLayout materialViewWithRecordNoInside() {
    // Starts from 2.2's view, so only the key fields, the columns and the record-number column are
    // replaced. Headers need not match the fields under them: 颜色 holds 规格型号, so 羊皮 reads 2mm there
    // and its colour 白 appears nowhere.
    data::StockViewLayout view = data::edition22Profile().stock.materialView;
    const auto column = [](const char* header, const char* field = "") {
        return data::StockViewColumn{80, QString::fromUtf8(header), nullptr,
                                     QString::fromUtf8(field)};
    };
    view.keyFields = {QStringLiteral("原料名称"), QStringLiteral("规格型号")};
    view.columns = {column("分类"),
                    column("货号", "原料名称"),
                    column("颜色", "规格型号"),
                    column("尺码", "数量"),
                    column("单件数量", "单位"),
                    column("数量"),
                    column("单价"),
                    column("编码")};
    // Counted from 0, so the record number stands under the header 数量, and a double-click on the
    // row must still open record 2.
    view.recordNoColumn = 5;
    return view;
}

// Declared ahead because the two types need each other: EditionFact's shown takes the fixture by
// reference, and the fixture is parameterised by EditionFact.
class EditionFactsTest;

struct EditionFact {
    // Becomes part of the test's name through caseName, so it must be unique and hold only
    // letters, digits or underscores.
    const char* id;
    // The other edition's value of the fact in its profile.
    std::function<void(data::EditionProfile&)> inEdition;
    // What the user sees; edition: the other edition's program runs.
    std::function<QString(EditionFactsTest&, bool edition)> shown;
    QString shownIn22;
    QString shownInEdition;
};

// GoogleTest finds this through the argument's type, so it must stay in the namespace of
// EditionFact.
void PrintTo(const EditionFact& fact, std::ostream* out) {
    *out << fact.id;
}

class EditionFactsTest : public ItemGridFamilyTest,
                         public ::testing::WithParamInterface<EditionFact> {
public:
    // Public because the functions in editionFacts() are not members of the fixture, and the stock
    // view needs a password answer scripted.
    platform::ScriptedDialogs& dialogs() { return boxes(); }

protected:
    void TearDown() override {
        // The test puts another profile in force for the program, so 2.2's is put back here, also
        // after a failure.
        data::useEditionProfile(data::edition22Profile());
        ItemGridFamilyTest::TearDown();
    }
    // The profile of the other edition: 2.2's with the fact changed.
    data::EditionProfile edition_ = data::edition22Profile();
};

// Both runs share one installation: shown is called under 2.2's profile, then the fact is changed
// in edition_, put in force, and shown is called again. Records stored by the first call are still
// there for the second, which is why functions below count before they store. EXPECT lets the
// second run go on when the first differs.
TEST_P(EditionFactsTest, TwoTwoKeepsItsValueAndAnotherEditionGetsItsOwn) {
    const EditionFact& fact = GetParam();
    EXPECT_EQ(fact.shown(*this, false), fact.shownIn22);
    fact.inEdition(edition_);
    data::useEditionProfile(edition_);
    EXPECT_EQ(fact.shown(*this, true), fact.shownInEdition);
}

const testing_support::OrderItem blackShoe{.colour = QStringLiteral("黑"),
                                           .name = QStringLiteral("皮鞋"),
                                           .sizeSpec = QStringLiteral("40")};

std::vector<EditionFact> editionFacts() {
    return {
        {"ReplacedReportBuilder", [](data::EditionProfile&) {},
         [](EditionFactsTest&, bool edition) {
             if (testing_support::storedCount(data::alias::orders) == 0)
                 testing_support::givenOrder({});
             // This fact leaves the profile unchanged; the edition flag picks the window class
             // whose builder was replaced.
             const auto window =
                 edition ? listedReport<OwnSalesAmountStatisticsWindow>("销货单金额统计表")
                         : listedReport<statistics::StatisticsWindow>("销货单金额统计表");
             // Cells 0 to 2 only. The replaced report fills two columns, so its third cell is
             // empty and the expected text ends in a comma.
             return rowCells(reportGrid(*window), 1).section(QLatin1Char(','), 0, 2);
         },
         "202401050001,2024年1月05日,张三", "本版,2024-01-01,"},
        {"ItemRowsPerOrder", [](data::EditionProfile& p) { p.statistics.itemRowsPerOrder = 2; },
         [](EditionFactsTest&, bool) {
             if (testing_support::storedCount(data::alias::orders) == 0) {
                 // Three items of one order that differ in colour alone, so the colour column
                 // shows which are listed: with two rows per order 红 is dropped.
                 testing_support::OrderItem white = blackShoe, red = blackShoe;
                 white.colour = QStringLiteral("白");
                 red.colour = QStringLiteral("红");
                 testing_support::givenOrder({.items = {blackShoe, white, red}});
             }
             const auto window = listedReport<statistics::StatisticsWindow>("销售数量金额统计");
             return columnCells(reportGrid(*window), 2);
         },
         "黑,白,红", "黑,白"},
        {"DrillDown", [](data::EditionProfile& p) { p.statistics.drillsDownStock = false; },
         [](EditionFactsTest&, bool) {
             if (testing_support::storedCount(data::alias::products) == 0) {
                 testing_support::givenProduct("黑", "皮鞋", "40", "双", 5);
                 testing_support::givenProduct("白", "皮鞋", "40", "双", 7);
             }
             const auto window = listedReport<statistics::StatisticsWindow>("成品库存统计表");
             // Row 2 is 白. With drill-down the double-click narrows the list to it; without, both
             // products remain.
             reportGrid(*window).gridDoubleClickCell(2, 0);
             return columnCells(reportGrid(*window), 0);
         },
         "白", "黑,白"},
        {"TotalRowLists", [](data::EditionProfile& p) { p.itemGrid.totalRowLists = true; },
         [](EditionFactsTest&, bool) {
             if (testing_support::storedCount(data::alias::products) == 0)
                 testing_support::givenProduct("黑", "皮鞋", "40", "双", 5);
             QStringList lists;
             for (Window (*open)() : {openSalesSlip, openReturnSlip}) {
                 const Window window = open();
                 platform::ItemGridControl& grid = gridOf(*window, slipGrid);
                 // The list is read with the cursor on the total row. In 2.2 both slips offer
                 // nothing there, which leaves the bare separator; in the other edition each
                 // offers 黑 from the product above.
                 grid.gridMoveCursor(data::findPaperLayout(data::paperThirds)->totalRow(), 0);
                 lists << grid.gridListItems(0).join(QLatin1Char(','));
             }
             return lists.join(QLatin1Char('|'));
         },
         "|", "黑|黑"},
        {"CentredItemColumns",
         [](data::EditionProfile& p) {
             // First and last column, both included: columns 5 to 7 turn from R to C, while 0 to 4
             // were centred already and 8 stays as it was.
             p.itemGrid.centredItemColumns = {0, 7};
         },
         [](EditionFactsTest&, bool) {
             QStringList marks;
             // Each window is a temporary that lives to the end of the statement, long enough for
             // its grid to be read.
             for (Window (*open)() :
                  {openSalesSlip, openReturnSlip, openOrderDetail, openReturnDetail})
                 marks << itemRowAlignment(gridOf(*open(), slipGrid));
             return marks.join(QLatin1Char('|'));
         },
         "CCCCCRRR-|CCCCCRRR-|CCCCCRRR-|CCCCCRRR-", "CCCCCCCC-|CCCCCCCC-|CCCCCCCC-|CCCCCCCC-"},
        {"StockViewRecordNoColumn",
         [](data::EditionProfile& p) { p.stock.materialView = materialViewWithRecordNoInside(); },
         [](EditionFactsTest& test, bool) {
             // SetUp has stored 牛皮 as the one material, so a count of 1 marks the first call. 羊皮
             // becomes record 2, and the second call adds nothing.
             if (testing_support::storedCount(data::alias::materials) == 1)
                 testing_support::givenMaterial(QStringLiteral("羊皮"), QStringLiteral("2mm"),
                                                QStringLiteral("白"), QStringLiteral("张"), 5);
             return secondMaterialAsListed(test.dialogs());
         },
         "原料,羊皮,2mm,白,张,5,2 → 2", "原料,羊皮,2mm,5,张,2,, → 2"},
    };
}

INSTANTIATE_TEST_SUITE_P(EveryFact, EditionFactsTest, ::testing::ValuesIn(editionFacts()),
                         caseName<EditionFact>);

} // namespace
} // namespace item_grid_family
