// The purchase list and detail: filters and hand-over, the modification's
// payable rows and stock corrections (a key change included), reprint by the
// stored layout, and a failed modification leaving nothing posted.

#include "PurchaseTestSupport.h"
#include "platform/Report.h"
#include "purchasing/PurchaseDetailWindow.h"
#include "purchasing/PurchaseListWindow.h"

#include <QDateEdit>

namespace purchasing_tests {
namespace {

// The purchase is saved under this name before the user changes to 王五, so a field that still shows
// it was not rewritten by the modification.
const QString admin = testing_support::adminName;
const QString maker = QStringLiteral("鞋料厂");

// Starts from a purchase saved through the entry window instead of hand-written rows, so supplier,
// payable, stock and movements already agree when a detail is opened.
class PurchaseDetailTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        testing_support::givenSupplier(maker, "广州", 0, "020", "021");
        // Two records share one key on purpose: one purchase row of 钢丝 has to reach both and gives
        // two movement rows.
        testing_support::givenMaterial("钢丝", "1mm", "黑", "卷", 0);
        testing_support::givenMaterial("钢丝", "1mm", "黑", "卷", 0);
        startPurchase(data::goodsMaterial, maker);
        typeRow(1, {"钢丝", "1mm", "黑", "", "10", "3"});
        typeRow(2, {"胶水", "大", "", "桶", "4", "2.5"});
        save(); // 40; 钢丝 10 and 10, 胶水 4; supplier −40
        // The entry window goes away and its printout is dropped, so a later count of printed
        // covers just the detail's own. The change of user shows which fields keep the first clerk
        // and which take the modifying one.
        window.reset();
        printed.clear();
        data::program().currentUser = QStringLiteral("王五");
    }

    std::unique_ptr<purchasing::PurchaseDetailWindow> openDetail(int recordNo = 1) {
        // The record number reaches the window through data::program() and not as an argument, so
        // it is set before the window is created.
        data::program().purchaseDetailRecordNo = recordNo;
        return platform::createWindow<purchasing::PurchaseDetailWindow>();
    }
    static double stockOf(int recordNo) {
        return storedRecord(data::alias::materials, recordNo).at(4).toDouble();
    }
};

TEST_F(PurchaseDetailTest, TheListFiltersByDaysAndSupplierAndOpensTheDetail) {
    // Dated a day before the fixture's purchase but added after it. It is expected in row 2, so
    // the list follows the record order and not the date.
    testing_support::givenRecord(data::alias::purchases,
                                 {202403040001.0, "2024年3月04日", "", "", "乙厂"});
    auto list = platform::createWindow<purchasing::PurchaseListWindow>();
    auto& grid = controlOf<platform::ItemGridControl>(*list, "高级表格1");
    auto& firstDay = controlOf<QDateEdit>(*list, "启日期框");
    auto& supplier = controlOf<QComboBox>(*list, "类别条件组合框");
    firstDay.setDate(QDate(2024, 3, 4));
    list->runPurchaseQuery();
    EXPECT_EQ(grid.gridGetCell(1, 0), firstNumber);
    EXPECT_EQ(grid.gridGetCell(1, 1), maker);
    EXPECT_EQ(grid.gridGetCell(1, 4), "40");
    // Column 7 reads 1, the same number the double click below puts into purchaseDetailRecordNo.
    EXPECT_EQ(grid.gridGetCell(1, 7), "1");
    EXPECT_EQ(grid.gridGetCell(2, 1), "乙厂");

    list->fillSupplierCombo();
    // 乙厂 occurs in a purchase but has no supplier record, so the combo offers one name and not
    // two.
    ASSERT_EQ(supplier.count(), 1);
    supplier.setCurrentIndex(0);
    list->runPurchaseQuery();
    EXPECT_EQ(grid.gridGetCell(1, 1), maker);
    EXPECT_TRUE(grid.gridGetCell(2, 1).isEmpty());

    firstDay.setDate(QDate(2024, 3, 6)); // after the end day: nothing
    list->runPurchaseQuery();
    EXPECT_TRUE(grid.gridGetCell(1, 0).isEmpty());

    firstDay.setDate(QDate(2024, 3, 5));
    list->runPurchaseQuery();
    QString opened;
    // Takes the user's place at the modal detail. The number is copied out here because the test
    // gets no other hold on that window.
    onModal = [&](QDialog& window) {
        opened = controlOf<QLineEdit>(window, "编号编辑框").text();
        return 0;
    };
    grid.gridDoubleClickCell(1, 2);
    EXPECT_EQ(opened, firstNumber);
    EXPECT_EQ(data::program().purchaseDetailRecordNo, 1);
    opened.clear();
    grid.gridDoubleClickCell(0, 0); // the header names no purchase
    EXPECT_TRUE(opened.isEmpty());
}

// The total goes from 40 to 12 × 3 + 4 × 2.5 = 46. The supplier balance runs −40 + 40 = 0 and then
// 0 − 46 = −46, which is why the first new payable row shows 0 with 平 and the second −46 with 贷.
TEST_F(PurchaseDetailTest, ModifyingCreditsTheOldTotalDebitsTheNewAndCorrectsTheStock) {
    auto detail = openDetail();
    auto& grid = controlOf<platform::ItemGridControl>(*detail, "高级表格1");
    EXPECT_EQ(grid.gridGetCell(0, 0), "原料名");
    EXPECT_EQ(grid.gridGetCell(7, 6), "40");
    EXPECT_EQ(grid.gridGetCell(7, 0), "合计（大写）：肆拾元整");
    grid.gridTypeCell(1, 4, "12");   // 钢丝 10 → 12
    grid.gridTypeCell(2, 0, "胶带"); // 胶水 → 胶带, 4 of them
    // The detail opens with the stored total, 40; after an edit the sum comes from the rows and
    // has two decimals.
    EXPECT_EQ(grid.gridGetCell(7, 6), "46.00");
    detail->onPurchaseDetailToolbar(1);
    EXPECT_TRUE(boxes().boxes.empty()) << boxes().texts().join("|").toStdString();

    EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-46");
    ASSERT_EQ(storedCount(data::alias::payables), 3);
    // The refund row keeps admin and the purchase's own address 上海, although 王五 makes the change
    // and the supplier record says 广州.
    EXPECT_EQ(storedRecord(data::alias::payables, 2),
              (QStringList{firstNumber, purchaseDate, "未结算", maker, "上海", "", "", admin, "",
                           "40", "", "0", "修改前退款" + maker, "平", ""}));
    EXPECT_EQ(storedRecord(data::alias::payables, 3).mid(9, 5),
              (QStringList{"", "46", "-46", "修改后收款" + maker, "贷"}));

    // Just the difference of 2 is posted, to both records with the key: 10 + 2 = 12.
    EXPECT_EQ(stockOf(1), 12);
    EXPECT_EQ(stockOf(2), 12);
    EXPECT_EQ(stockOf(3), 0); // 胶水 taken back
    EXPECT_EQ(storedRecord(data::alias::materials, 4),
              (QStringList{"胶带", "大", "", "桶", "4", ""}));
    // Purchase: 钢丝 ×2, 胶水; modification: 胶水 out, 钢丝 +2 ×2, 胶带 new.
    ASSERT_EQ(storedCount(data::alias::materialMoves), 7);
    // A changed key means two postings: the old key loses its full 4 and the new one gains 4. The
    // removal comes before the additions, so it is row 4. Fields 4, 5 and 6 hold the quantity out,
    // the quantity in and the stock afterwards.
    EXPECT_EQ(storedRecord(data::alias::materialMoves, 4),
              (QStringList{"胶水", "大", "", "桶", "4", "", "0", purchaseDate, "王五", "出库",
                           "采购修改"}));
    EXPECT_EQ(storedRecord(data::alias::materialMoves, 5).mid(4, 3), (QStringList{"", "2", "12"}));
    EXPECT_EQ(storedRecord(data::alias::materialMoves, 7).mid(0, 7),
              (QStringList{"胶带", "大", "", "桶", "", "4", "4"}));

    const QStringList stored = storedRecord(data::alias::purchases, 1);
    EXPECT_EQ(stored.at(8), "王五");
    // An item is its eight grid columns with a backslash after each, so an empty remark leaves two
    // at the end.
    EXPECT_EQ(stored.at(10), "钢丝\\1mm\\黑\\卷\\12\\3.00\\36.00\\\\");
    EXPECT_EQ(stored.at(11), "胶带\\大\\\\桶\\4\\2.50\\10.00\\\\");
    EXPECT_EQ(stored.at(22), "46");
    EXPECT_EQ(stored.at(4), maker);
}

// Refund and new charge are written even when they cancel out (−40 + 40 − 40), while an unchanged
// quantity gives no movement row.
TEST_F(PurchaseDetailTest, AnUnchangedModificationStillWritesBothRowsAndMovesNoStock) {
    auto detail = openDetail();
    controlOf<QLineEdit>(*detail, "供方组合框").setText("别家"); // the stored supplier counts
    detail->modifyPurchase();
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-40");
    EXPECT_EQ(storedCount(data::alias::payables), 3);
    EXPECT_EQ(storedCount(data::alias::materialMoves), 3);
    EXPECT_EQ(stockOf(1), 10);
}

TEST_F(PurchaseDetailTest, AFailedModificationLeavesNothingPosted) {
    auto detail = openDetail();
    auto& grid = controlOf<platform::ItemGridControl>(*detail, "高级表格1");
    grid.gridTypeCell(1, 4, "7");
    // Nine writes make up this modification: supplier and payable row for the refund, the same
    // pair for the new total, two 钢丝 records with a movement row each, and the purchase. A change
    // in the number of writes has to change this bound.
    for (int n = 1; n <= 9; ++n) {
        boxes().boxes.clear();
        platform::failWriteAfter(n);
        detail->modifyPurchase();
        // Switched off before the assertions, since a failing ASSERT leaves the test at once and
        // would keep the failure armed.
        platform::failWriteAfter(0);
        ASSERT_EQ(boxes().boxes.size(), 1u) << n;
        reopenTables();
        EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-40") << n;
        EXPECT_EQ(storedCount(data::alias::payables), 1) << n;
        EXPECT_EQ(storedCount(data::alias::materialMoves), 3) << n;
        EXPECT_EQ(stockOf(1), 10) << n;
        EXPECT_EQ(storedRecord(data::alias::purchases, 1).at(22), "40") << n;
    }
    EXPECT_EQ(boxes().boxes.back().text, "采购数据保存失败，请重新保存");
}

TEST_F(PurchaseDetailTest, AStockedPurchaseCannotBeModifiedAndReprintsByItsStoredLayout) {
    platform::selectTable(data::alias::purchases);
    platform::gotoRecord(1);
    // Omitted positions keep what is stored, so field 23, the stock state, is the one that
    // changes.
    platform::PositionalValues state(24, platform::PositionalValue(platform::omitted));
    state[23] = QStringLiteral("已入库");
    ASSERT_EQ(platform::writeRecordPositional(state), 1);
    data::program().currentSettings.paperLayout = data::paperHalves;
    data::program().currentSettings.showSettlement = true;
    auto detail = openDetail();
    auto& toolbar = controlOf<platform::EventToolbar>(*detail, "工具条1");
    EXPECT_FALSE(toolbar.isButtonEnabled(1));
    // The program state spells this layout 三等份 while the purchase record stores 三等分, so the two
    // strings do not compare equal.
    EXPECT_EQ(data::program().purchaseDetailLayout, "三等份");
    // The new price makes 10 × 4 + 10 = 50 on paper while the record keeps 40: printing takes the
    // grid as it stands and saves nothing.
    controlOf<platform::ItemGridControl>(*detail, "高级表格1").gridTypeCell(1, 5, "4");
    toolbar.clickButton(3);
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& print = printed.front();
    EXPECT_EQ(print.cellText(3, 1), "原料名");
    EXPECT_EQ(print.cellText(4, 6), "4.00");
    EXPECT_EQ(print.cellText(10, 7), " ￥：50.00  未结算"); // the live total, not stored
    EXPECT_EQ(print.cellText(11, 8), "王五");
    EXPECT_EQ(storedRecord(data::alias::purchases, 1).at(22), "40");
}

} // namespace
} // namespace purchasing_tests
