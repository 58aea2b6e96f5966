// The printed statistics: every kind printed after a query on long values (names,
// dates with a time of day, amounts near the bound, long captions) shows every cell
// whole at its font, on an A4 page, never smaller than the smallest print font.

#include "StatisticsTestSupport.h"
#include "fixture/PrintedCells.h"
#include "platform/Report.h"

#include <numeric>

namespace statistics_tests {
namespace {

constexpr double pageRoom = 190; // A4 less its margins
constexpr double smallestFontSize = 7;

class StatisticsPrintTest : public StatisticsTest {
protected:
    void SetUp() override {
        StatisticsTest::SetUp();
        data::program().currentSettings.materialNameCaption = QStringLiteral("原料名称");
        data::program().companyName = QStringLiteral("广州华南鞋业有限公司");
    }

    // The longest values of each kind's columns: a product name, dates with and
    // without a time of day, customer and supplier names, amounts near the bound.
    void givenLongValues() {
        addProduct(QStringLiteral("酒红色"), QStringLiteral("男士皮鞋"), QStringLiteral("42"), 12,
                   9999, QStringLiteral("125.5"));
        postSale(QStringLiteral("2025年3月01日"), QStringLiteral("广州白云鞋业批发部"),
                 {{QStringLiteral("酒红色"), QStringLiteral("男士皮鞋"), QStringLiteral("42"), 12,
                   800, 99999.99, QStringLiteral("125.5")}});
        addRecord(data::alias::stockMoves,
                  testing_support::stockMoveRecord(QStringLiteral("酒红色"),
                                                   QStringLiteral("男士皮鞋"), QStringLiteral("42"),
                                                   QStringLiteral("2025年3月7日15时45分")));
        postPurchase(QStringLiteral("2025年3月01日"), QStringLiteral("宏达皮革制品有限公司"),
                     {{"头层牛皮", "1.2mm", "酒红色", "平方米", "99999", "9999.99", "999989000.01",
                       "加急"}});
        issueMaterial(QStringLiteral("头层牛皮"), QStringLiteral("1.2mm"), QStringLiteral("酒红色"),
                      QStringLiteral("20"), QStringLiteral("2025年3月7日15时45分"));
    }

    // Runs the kind over every day and prints it; the printed source.
    const platform::PrintDataSource& printReport(const QString& kind) {
        run(kind);
        control<QPushButton>("打印按钮").click();
        EXPECT_FALSE(printed.empty());
        return printed.back();
    }

    static void expectOnThePage(const platform::PrintDataSource& page) {
        const platform::ReportLayout& layout = page.layout();
        EXPECT_LE(std::accumulate(layout.columnWidths.begin(), layout.columnWidths.end(), 0.0),
                  pageRoom + 1e-6);
        EXPECT_EQ(layout.pageWidth, 210);
        EXPECT_EQ(layout.pageHeight, 297);
        EXPECT_GE(layout.fontSize, smallestFontSize);
    }
};

TEST_F(StatisticsPrintTest, EveryKindPrintsEveryCellWhole) {
    givenLongValues();
    open();
    const QStringList kinds{productStock, materialStock, salesAmount,      productMove,
                            materialMove, salesQuantity, materialPurchase, grossProfit};
    for (const QString& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        const platform::PrintDataSource& page = printReport(kind);
        EXPECT_EQ(page.cellText(1, 1), data::program().companyName + kind);
        EXPECT_GE(page.rowCount(), 3); // the title, the header and a row at least
        expectOnThePage(page);
        testing_support::expectEveryCellHoldsItsText(page);
    }
    // The values once cut are printed whole.
    const platform::PrintDataSource& moves = printReport(productMove);
    EXPECT_EQ(moves.cellText(4, 8), QStringLiteral("2025年3月7日15时45分"));
    EXPECT_EQ(printReport(materialPurchase).cellText(2, 3), QStringLiteral("原料名称"));
}

// A customer name too long for any font keeps the smallest font, goes on over
// several lines, and its rows grow to hold them.
TEST_F(StatisticsPrintTest, AReportTooWideForThePageWrapsItsWidestColumn) {
    addProduct(QStringLiteral("酒红色"), QStringLiteral("男士皮鞋"), QStringLiteral("42"), 1, 10,
               QStringLiteral("1"));
    const QString longName =
        QStringLiteral("广州市白云区三元里大道华南国际皮具鞋业批发市场").repeated(3);
    postSale(QStringLiteral("2025年3月01日"), longName,
             {{QStringLiteral("酒红色"), QStringLiteral("男士皮鞋"), QStringLiteral("42"), 1, 1, 5,
               QStringLiteral("1")}});
    open();

    const platform::PrintDataSource& page = printReport(salesQuantity);

    EXPECT_EQ(page.cellText(3, 1), longName);
    EXPECT_EQ(page.layout().fontSize, smallestFontSize);
    EXPECT_TRUE(page.layout().cells[2][0].style.wrap);
    EXPECT_GT(page.layout().rowHeights[2], page.layout().rowHeights[3]);
    expectOnThePage(page);
    testing_support::expectEveryCellHoldsItsText(page);
}

} // namespace
} // namespace statistics_tests
