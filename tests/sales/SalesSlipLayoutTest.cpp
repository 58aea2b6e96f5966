// The sales-slip window as it opens: grid rows, captions, merges, kinds, decimals,
// formulas and the total for each paper layout, and the locked entry.

#include "SalesSlipFixture.h"
#include "data/EditionProfile.h"
#include "platform/WindowRegistry.h"

namespace sales_tests {
namespace {

// Checks the sales-slip window before any sale is saved: the shape and formulas of its grid for
// each paper layout, the locked entry, the numbering of a new slip, and the exit and returns
// buttons. The layout cases give the expected sizes, and one parameterised test opens the window
// for each and types into the grid directly. The other tests press toolbar buttons by number and
// look at the window, the tables or the list of opened windows. Settings must be in place before
// the window is created, since it is built from them.
struct LayoutCase {
    QString paperLayout;
    int rows;
    int totalRow;
    int windowHeight;
    int gridHeight;
};

class SalesSlipLayoutTest : public SalesSlipTest,
                            public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SalesSlipLayoutTest, LaysOutTheGridOfThePaperLayout) {
    const LayoutCase layout = GetParam();
    settings().paperLayout = layout.paperLayout;
    // Three different numbers of decimals, so that a quantity, price or amount formatted with the
    // setting of another column would show up below.
    settings().salesQuantityDecimals = 1;
    settings().salesPriceDecimals = 2;
    settings().salesAmountDecimals = 3;
    open();
    platform::ItemGridControl& g = grid();
    // Row 0 holds the headers and the total is the last row, so the items run from row 1 to t - 1.
    const int t = layout.totalRow;

    EXPECT_EQ(window->windowTitle(), QStringLiteral("销货单窗口"));
    EXPECT_EQ(window->height(), layout.windowHeight);
    EXPECT_EQ(g.height(), layout.gridHeight);
    EXPECT_EQ(g.gridRowCount(), layout.rows);
    EXPECT_EQ(g.gridColumnCount(), 9);
    const QStringList headers{"颜色",   "品名", "规格",       "每件双数", "件数",
                              "总数量", "单价", "金额（元）", "备注"};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(g.gridGetCell(0, column), headers.at(column)) << column;
    }
    EXPECT_EQ(g.gridGetCell(t, 0), QStringLiteral("合计金额（大写）"));
    // The merges of 7 and 2 columns together span the 9 columns, with the words of the total at
    // column 0 and its amount at column 7.
    EXPECT_EQ(g.columnSpan(t, 0), 7);
    EXPECT_EQ(g.columnSpan(t, 7), 2);
    for (const auto& [column, width] :
         {std::pair{0, 100}, {1, 100}, {2, 100}, {3, 60}, {4, 60}, {5, 100}, {6, 60}}) {
        EXPECT_EQ(g.columnWidth(column), width) << column;
    }
    EXPECT_TRUE(g.gridAlignmentFlags(1, 0) & Qt::AlignHCenter);
    EXPECT_TRUE(g.gridAlignmentFlags(t - 1, 7) & Qt::AlignRight);

    // Formulas and the total, with the decimals of the settings, on the last item row.
    g.setEnabled(true);
    // The last item row gives 2 × 3 = 6 units and 6 × 1.5 = 9. Row 1 adds 1, so the total of 10
    // proves that the sum takes in both the first and the last item row.
    g.gridTypeCell(t - 1, 3, QStringLiteral("2"));
    g.gridTypeCell(t - 1, 4, QStringLiteral("3"));
    g.gridTypeCell(t - 1, 6, QStringLiteral("1.5"));
    g.gridTypeCell(1, 3, QStringLiteral("1"));
    g.gridTypeCell(1, 4, QStringLiteral("1"));
    g.gridTypeCell(1, 6, QStringLiteral("1"));
    EXPECT_EQ(g.gridGetCell(t - 1, 5), QStringLiteral("6.0"));
    EXPECT_EQ(g.gridGetCell(t - 1, 6), QStringLiteral("1.50"));
    EXPECT_EQ(g.gridGetCell(t - 1, 7), QStringLiteral("9.000"));
    EXPECT_EQ(g.gridGetCell(t, 7), QStringLiteral("10.000"));
    EXPECT_EQ(g.gridGetCell(t, 0), QStringLiteral("合计（大写）：壹拾元整"));
}

// The rows are one header, the items and one total: 8 leaves 6 items, 14 leaves 12.
INSTANTIATE_TEST_SUITE_P(PaperLayouts, SalesSlipLayoutTest,
                         ::testing::Values(LayoutCase{QStringLiteral("三等分"), 8, 7, 442, 202},
                                           LayoutCase{QStringLiteral("二等分"), 14, 13, 570, 331}),
                         [](const auto& info) {
                             return std::string(info.param.rows == 8 ? "Thirds" : "Halves");
                         });

TEST_F(SalesSlipTest, OpensWithTheEntryLockedUntilANewSlip) {
    settings().pricePerCustomer = true;
    open();
    EXPECT_FALSE(grid().isEnabled());
    EXPECT_FALSE(edit("订单编号编辑框").isEnabled());
    EXPECT_FALSE(edit("单据日期编辑框").isEnabled());
    EXPECT_FALSE(edit("经手人编辑框").isEnabled());
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    EXPECT_TRUE(control<QCheckBox>("客户单价").isChecked());
    EXPECT_EQ(hint().text(), QStringLiteral("库存数量："));
    // An index of -1 means nothing is chosen yet, a state in which a save is refused.
    EXPECT_EQ(settlementCombo().currentIndex(), -1);
    const QStringList buttons{toolbar().buttonText(1), toolbar().buttonText(3),
                              toolbar().buttonText(5), toolbar().buttonText(7)};
    EXPECT_EQ(buttons, (QStringList{"新建销货单", "保存打印", "退货单", "退出"}));

    toolbar().clickButton(1);
    EXPECT_TRUE(grid().isEnabled());
    EXPECT_EQ(edit("订单编号编辑框").text(), firstNumber);
    EXPECT_EQ(edit("单据日期编辑框").text(), slipDate);
    EXPECT_EQ(edit("经手人编辑框").text(), testing_support::adminName);
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
}

TEST_F(SalesSlipTest, NewSlipContinuesTheNumbersOfTheDayAndRefusesTheTenThousandth) {
    // The number is the date followed by four digits. The highest one of the day ends in 0041, so
    // the next slip gets 0042.
    addRecord(data::alias::orders, {202403050041.0});
    openNewSlip();
    EXPECT_EQ(edit("订单编号编辑框").text(), QStringLiteral("202403050042"));

    // One more than this would be 202403060000, which reads as a number of the next day, so the
    // new slip is refused and the number box is left empty.
    addRecord(data::alias::orders, {202403059999.0});
    window->show();
    edit("单位名称编辑框").setFocus(); // where the user was typing
    toolbar().clickButton(1);
    EXPECT_EQ(edit("订单编号编辑框").text(), QString());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().front(), QStringLiteral("今天的销货单编号已用完，不能再新建销货单"));
    // Keys after the refusal land on the toolbar, in no box of the slip.
    EXPECT_EQ(window->focusWidget(), &toolbar());
}

TEST_F(SalesSlipTest, ExitClosesTheWindowAndRestoresProductsLeftMarkedDeleted) {
    addProduct({"红", "皮鞋", "40", 1, 5, "10", "8"});
    // The deletion acts on the current record of the selected table, so the table and record must
    // be chosen first. It only marks the record, which is why the exit can bring it back.
    platform::selectTable(data::alias::products);
    platform::gotoRecord(1);
    platform::deleteRecord();
    open();
    window->show();
    toolbar().clickButton(7);
    EXPECT_FALSE(window->isVisible());
    // Table and record are chosen again because the exit may have moved the selection.
    platform::selectTable(data::alias::products);
    platform::gotoRecord(1);
    EXPECT_FALSE(platform::isRecordDeleted());
}

} // namespace
} // namespace sales_tests

namespace sales_tests {
namespace {

TEST_F(SalesSlipTest, TheReturnsButtonOpensTheRegisteredReturnWindowModally) {
    open();
    toolbar().clickButton(5);
    EXPECT_TRUE(openedWindows.isEmpty()); // no return window yet: nothing happens

    // The button finds the return window through this registry, so the sales window needs no
    // knowledge of its type. The factory hands over ownership of the dialog it makes.
    platform::registerWindow(data::action::returnSlip, [](QWidget* parent) {
        auto window = std::make_unique<QDialog>(parent);
        window->setWindowTitle(QStringLiteral("退货单窗口"));
        return window;
    });
    toolbar().clickButton(5);
    // Takes the factory out again, so that it does not carry over to a test that expects no return
    // window.
    platform::clearRegisteredWindows();
    EXPECT_EQ(openedWindows, QStringList{QStringLiteral("退货单窗口")});
}

} // namespace
} // namespace sales_tests
