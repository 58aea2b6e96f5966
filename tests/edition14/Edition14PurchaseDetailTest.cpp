// Edition 1.4's purchase list and detail (2.2's windows on the 1.4 profile): the
// list opened from the entry, the stored purchase shown and reprinted, and the
// modification: both 应付 rows to the stored supplier by the supplier rule, stock
// corrected on every record of the old and the new key with movement rows, the
// 19-field record rewritten, and a failed write anywhere leaving nothing posted.

#include "Edition14PurchaseTestSupport.h"
#include "platform/Report.h"
#include "purchasing/PurchaseDetailWindow.h"
#include "purchasing/PurchaseListWindow.h"

#include <QDateEdit>
#include <QLabel>
#include <QSignalSpy>

namespace edition14_purchase_tests {
namespace {

const QString maker = QStringLiteral("鞋料厂");
const QString editor = QStringLiteral("王五");
// One item row as the purchase record keeps it: eight backslashes, with an empty first cell, four
// decimals in the quantity and two in price and amount. An unused row is therefore eight bare
// backslashes.
const QString storedItem = QStringLiteral("\\棉布\\1.2米\\米\\10.0000\\50.00\\500.00\\\\");

// The tests compare against the state SetUp leaves: supplier 1 at -500, one payable row, two
// movement rows, and stock 10, 10 and 1 in material records 1 to 3. A change to SetUp shifts the
// record numbers and balances expected below.
class Edition14PurchaseDetailTest : public Edition14PurchaseWindows {
protected:
    // A stored purchase of 500: 10 棉布 1.2米 at 50, raising both records of the key
    // to 10; the supplier owes 500.
    void SetUp() override {
        Edition14PurchaseWindows::SetUp();
        testing_support::givenSupplier(maker, "广州", 0, "020", "021");
        testing_support::givenSupplier(QStringLiteral("别家"), "深圳", 0);
        // The same key is stored twice on purpose, so that a correction which stops at the first
        // matching record is caught. The 麻布 record has another key and shows whether unrelated
        // stock is left alone.
        givenMaterial("棉布", "1.2米", "米", 0);
        givenMaterial("棉布", "1.2米", "米", 0);
        givenMaterial("麻布", "1.2米", "米", 1);
        startPurchase(data::goodsMaterial, maker, QStringLiteral("广州"));
        edit("供方电话编辑框").setText("020");
        edit("供方传真编辑框").setText("021");
        typeRow(1, {"", "棉布", "1.2米", "", "10", "50"});
        save();
        EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
        window.reset();
        printed.clear();
        // The purchase was saved under another user. Switching now lets the tests tell what a
        // modification writes, which carries this name, from what the first save wrote.
        data::program().currentUser = editor;
    }

    std::unique_ptr<QDialog> openDetail() {
        // The detail takes its record number from the shared program state, so this must be set
        // before the window is made.
        data::program().purchaseDetailRecordNo = 1;
        return platform::makeRegisteredWindow(purchasing::purchaseDetailAction, nullptr);
    }
    static platform::ItemGridControl& gridOf(QDialog& detail) {
        return controlOf<platform::ItemGridControl>(detail, "高级表格1");
    }
    // Presses "修改"; true when the window closed itself.
    static bool modify(QDialog& detail) {
        // The spy has to be connected before the click, because the window finishes during it. A
        // count of 0 means that the window stayed open, as it does after a failed write.
        const QSignalSpy closed(&detail, &QDialog::finished);
        controlOf<platform::EventToolbar>(detail, "工具条1").clickButton(1);
        return closed.count() == 1;
    }
    static QString stockOf(int recordNo) {
        return storedRecord(data::alias::materials, recordNo).at(3);
    }
    // Builds the movement row expected from a modification. The quantity goes in the fourth field
    // for 出库 and in the fifth for 入库, the other staying empty; left is the stock after the
    // movement.
    static QStringList move(const char* name, const char* direction, const char* quantity,
                            const char* left) {
        const bool out = QString::fromUtf8(direction) == "出库";
        return {name, "1.2米",      "米",   out ? quantity : "", out ? "" : quantity,
                left, purchaseDate, editor, direction,           "采购修改"};
    }
};

TEST_F(Edition14PurchaseDetailTest, TheEntryOpensTheListWhoseDoubleClickOpensTheDetail) {
    open();
    // The entry's button is only checked for which window it opens, so the handler returns at
    // once. The list used below is made separately.
    onModal = [](QDialog&) { return 0; };
    toolbar().clickButton(5);
    EXPECT_EQ(openedWindows, QStringList{"采购管理窗口"});

    auto list = platform::makeRegisteredWindow(purchasing::purchaseListAction, nullptr);
    auto* purchases = dynamic_cast<purchasing::PurchaseListWindow*>(list.get());
    ASSERT_NE(purchases, nullptr);
    controlOf<QDateEdit>(*list, "启日期框").setDate(QDate(2024, 3, 5));
    controlOf<QDateEdit>(*list, "止日期框").setDate(QDate(2024, 3, 5));
    purchases->runPurchaseQuery();
    auto& listed = gridOf(*list);
    EXPECT_EQ(listed.gridGetCell(1, 0), firstNumber);
    EXPECT_EQ(listed.gridGetCell(1, 3), arrivalDate);
    EXPECT_EQ(listed.gridGetCell(1, 4), "500");
    EXPECT_EQ(listed.gridGetCell(1, 5), adminName);
    QString shown;
    // The number is read inside the handler, while the detail opened by the double-click still
    // exists.
    onModal = [&shown](QDialog& detail) {
        shown = controlOf<QLineEdit>(detail, "编号编辑框").text();
        return 0;
    };
    listed.gridDoubleClickCell(1, 1);
    EXPECT_EQ(shown, firstNumber);
}

TEST_F(Edition14PurchaseDetailTest, TheStoredPurchaseIsShownAndReprintedAsTheWindowShowsIt) {
    auto detail = openDetail();
    ASSERT_NE(detail, nullptr);
    const std::vector<std::pair<const char*, QString>> boxes{
        {"编号编辑框", firstNumber},     {"单据日期编辑框", purchaseDate},
        {"到货日期编辑框", arrivalDate}, {"需方组合框", companyName},
        {"供方组合框", maker},           {"供方地址编辑框", "广州"},
        {"经手人编辑框", adminName},     {"采购物品编辑框", "原料"},
    };
    for (const auto& [name, text] : boxes) {
        EXPECT_EQ(controlOf<QLineEdit>(*detail, name).text(), text) << name;
    }
    bool captioned = false;
    for (const QLabel* label : detail->findChildren<QLabel*>()) {
        captioned = captioned || label->text() == "到货日期：";
    }
    EXPECT_TRUE(captioned);
    auto& grid = gridOf(*detail);
    EXPECT_EQ(grid.gridGetCell(0, 0), "颜色");
    EXPECT_EQ(grid.gridGetCell(1, 1), "棉布");
    EXPECT_EQ(grid.gridGetCell(1, 4), "10.0000");
    EXPECT_EQ(grid.gridGetCell(7, 6), "500");
    EXPECT_EQ(grid.gridGetCell(7, 0), "合计（大写）：伍佰元整");
    // Plain texts until a quantity or price is edited.
    EXPECT_EQ(grid.gridColumnKind(6), platform::columnKindText);
    // 10 at 45 gives 450.00, and the edit must also reach the total in words in row 7. Nothing is
    // saved, so the print below shows 450 while the record still holds 500.
    grid.gridTypeCell(1, 5, "45");
    EXPECT_EQ(grid.gridGetCell(1, 6), "450.00");
    EXPECT_EQ(grid.gridGetCell(7, 0), "合计（大写）：肆佰伍拾元整");

    controlOf<platform::EventToolbar>(*detail, "工具条1").clickButton(3);
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& print = printed.front();
    // Item row 1 of the grid is printed on row 5 and the total row 7 on row 11. The name on row 12
    // is the current user's.
    expectPrintedPurchase(print, maker,
                          {{5, 2, "棉布"},
                           {5, 6, "45.00"},
                           {11, 1, "合计人民币（大写）：肆佰伍拾元整"},
                           {11, 7, " ￥：450.00"},
                           {12, 7, editor},
                           {12, 8, ""}});
    EXPECT_EQ(storedRecord(data::alias::purchases, 1).at(16), "500");
}

TEST_F(Edition14PurchaseDetailTest, AStockedPurchaseCannotBeModified) {
    platform::selectTable(data::alias::purchases);
    platform::gotoRecord(1);
    // Of the 19 values only the state, at index 17, is given; the omitted ones leave the stored
    // purchase as it was.
    platform::PositionalValues state(19, platform::PositionalValue(platform::omitted));
    state[17] = QStringLiteral("已入库");
    ASSERT_EQ(platform::writeRecordPositional(state), 1);
    auto detail = openDetail();
    auto& toolbar = controlOf<platform::EventToolbar>(*detail, "工具条1");
    EXPECT_FALSE(toolbar.isButtonEnabled(1));
    EXPECT_TRUE(toolbar.isButtonEnabled(3));
    EXPECT_EQ(controlOf<QLabel>(*detail, "状态标签").text(), "已入库");
}

TEST_F(Edition14PurchaseDetailTest, AnUneditedModificationPostsBothRowsToTheStoredSupplier) {
    auto detail = openDetail();
    // Only the box is changed. Supplier 2 staying at 0 and both new rows naming the first supplier
    // show that the box's text is not used for posting.
    controlOf<QLineEdit>(*detail, "供方组合框").setText("别家"); // the stored supplier counts
    EXPECT_TRUE(modify(*detail));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

    // The balance ends where it began, but through two postings: -500 + 500 = 0, marked 平, then 0
    // - 500 = -500, marked 贷. A negative balance is money owed to the supplier.
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-500");
    EXPECT_EQ(storedRecord(data::alias::suppliers, 2).at(4), "0");
    ASSERT_EQ(storedCount(data::alias::payables), 3);
    EXPECT_EQ(storedRecord(data::alias::payables, 2),
              (QStringList{firstNumber, purchaseDate, arrivalDate, maker, "广州", "020", "021",
                           adminName, "", "500", "", "0", "修改前退款" + maker, "平", ""}));
    EXPECT_EQ(storedRecord(data::alias::payables, 3),
              (QStringList{firstNumber, purchaseDate, arrivalDate, maker, "广州", "020", "021",
                           adminName, "", "", "500", "-500", "修改后收款" + maker, "贷", ""}));
    EXPECT_EQ((QStringList{stockOf(1), stockOf(2), stockOf(3)}), (QStringList{"10", "10", "1"}));
    // With key and quantity unchanged there is no stock difference, so the two movement rows of
    // the first save remain the only ones.
    EXPECT_EQ(storedCount(data::alias::materialMoves), 2);

    QStringList purchase = storedRecord(data::alias::purchases, 1);
    ASSERT_EQ(purchase.size(), 19);
    EXPECT_EQ(purchase.at(8), editor);
    // Indexes 10 to 15 hold the six item rows and index 16 the total; the five unused rows are
    // rewritten as bare separators.
    EXPECT_EQ(purchase.mid(10, 7),
              (QStringList{storedItem} << QStringList(5, QString(8, QLatin1Char('\\'))) << "500"));
    EXPECT_EQ(purchase.mid(0, 8), (QStringList{firstNumber, purchaseDate, arrivalDate, companyName,
                                               maker, "广州", "020", "021"}));
    EXPECT_EQ(purchase.at(18), "原料");
}

TEST_F(Edition14PurchaseDetailTest, ALowerTotalTakesTheSupplierRuleOnBothRows) {
    auto detail = openDetail();
    gridOf(*detail).gridTypeCell(1, 5, "45"); // 500 → 450
    EXPECT_TRUE(modify(*detail));
    // The refund takes the stored total of 500, not the edited one: -500 + 500 = 0, then 0 - 450 =
    // -450. A price change alone moves no stock.
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-450");
    EXPECT_EQ(storedRecord(data::alias::payables, 2).mid(9, 5),
              (QStringList{"500", "", "0", "修改前退款" + maker, "平"}));
    EXPECT_EQ(storedRecord(data::alias::payables, 3).mid(9, 5),
              (QStringList{"", "450", "-450", "修改后收款" + maker, "贷"}));
    EXPECT_EQ(storedCount(data::alias::materialMoves), 2);
    EXPECT_EQ(stockOf(1), "10");
    const QStringList purchase = storedRecord(data::alias::purchases, 1);
    EXPECT_EQ(purchase.at(10), "\\棉布\\1.2米\\米\\10.0000\\45.00\\450.00\\\\");
    EXPECT_EQ(purchase.at(16), "450");
}

TEST_F(Edition14PurchaseDetailTest, AQuantityChangeCorrectsEveryRecordOfTheKeyWithMovementRows) {
    auto detail = openDetail();
    auto& grid = gridOf(*detail);
    grid.gridTypeCell(1, 4, "12"); // 10 → 12
    EXPECT_TRUE(modify(*detail));
    // Only the difference is booked: 12 - 10 = 2 is added to both records of the key, each with
    // its own movement row. The supplier is charged the new total, 12 × 50 = 600.
    EXPECT_EQ((QStringList{stockOf(1), stockOf(2), stockOf(3)}), (QStringList{"12", "12", "1"}));
    ASSERT_EQ(storedCount(data::alias::materialMoves), 4);
    EXPECT_EQ(storedRecord(data::alias::materialMoves, 3), move("棉布", "入库", "2", "12"));
    EXPECT_EQ(storedRecord(data::alias::materialMoves, 4), move("棉布", "入库", "2", "12"));
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-600");
}

TEST_F(Edition14PurchaseDetailTest, AnItemChangeTakesTheOldKeyBackAndBooksTheNewOne) {
    auto detail = openDetail();
    auto& grid = gridOf(*detail);
    grid.gridTypeCell(1, 1, "麻布");
    grid.gridTypeCell(2, 1, "新布"); // a row where nothing was stored: a new raw material
    grid.gridTypeCell(2, 2, "1.2米");
    grid.gridTypeCell(2, 3, "米");
    grid.gridTypeCell(2, 4, "3");
    EXPECT_TRUE(modify(*detail));
    // The old key gives back its 10 on both records, 10 - 10 = 0, and 麻布 takes the 10 on its one
    // record, 1 + 10 = 11. The unknown key in row 2 creates material record 4 with a stock of 3.
    EXPECT_EQ((QStringList{stockOf(1), stockOf(2), stockOf(3)}), (QStringList{"0", "0", "11"}));
    ASSERT_EQ(storedCount(data::alias::materials), 4);
    EXPECT_EQ(storedRecord(data::alias::materials, 4),
              (QStringList{"新布", "1.2米", "米", "3", ""}));
    const QStringList moves[] = {move("棉布", "出库", "10", "0"), move("棉布", "出库", "10", "0"),
                                 move("麻布", "入库", "10", "11"), move("新布", "入库", "3", "3")};
    ASSERT_EQ(storedCount(data::alias::materialMoves), 6);
    // Numbering starts at 3 because the first save wrote two rows. The order matters: the old key
    // goes out on each of its records before the new key comes in, then the next item row follows.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(storedRecord(data::alias::materialMoves, i + 3), moves[i]) << i;
    }
    const QStringList purchase = storedRecord(data::alias::purchases, 1);
    EXPECT_EQ(purchase.at(10), "\\麻布\\1.2米\\米\\10.0000\\50.00\\500.00\\\\");
    // The row has no price, so its price and amount stay empty, but the eight separators are kept.
    EXPECT_EQ(purchase.at(11), "\\新布\\1.2米\\米\\3.0000\\\\\\\\");
}

TEST_F(Edition14PurchaseDetailTest, AFailedWriteAnywhereLeavesNothingPostedAndTheWindowOpen) {
    auto detail = openDetail();
    auto& grid = gridOf(*detail);
    grid.gridTypeCell(1, 1, "麻布");
    grid.gridTypeCell(1, 4, "12");
    const QString store = QStringLiteral("数据存储中出现错误，请重新存储");
    const QString payable = QStringLiteral("应付数据出现错误，请重新存储");
    // One message per write, in posting order: two for each of the two 应付 postings, six for the
    // three material records touched, each with its movement row, and last the purchase record. A
    // new or reordered write in the modification changes this list.
    const QStringList expected{store,
                               payable,
                               store,
                               payable,
                               store,
                               store,
                               store,
                               store,
                               store,
                               store,
                               "采购数据保存失败，请重新保存"};
    // The same window is used for all eleven attempts, so a failure must also keep the user's
    // edits for the next try. Each pass makes the nth write fail, then 0 switches the failure off
    // before anything is checked.
    for (int n = 1; n <= expected.size(); ++n) {
        boxes().boxes.clear();
        platform::failWriteAfter(n);
        const bool closed = modify(*detail);
        platform::failWriteAfter(0);
        EXPECT_FALSE(closed) << n;
        EXPECT_EQ(messages(), QStringList{expected.at(n - 1)}) << n;
        // The tables are reopened before reading, so the checks look at what was stored. Even when
        // the last write fails, the ten before it must be undone.
        reopenTables();
        EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-500") << n;
        EXPECT_EQ(storedCount(data::alias::payables), 1) << n;
        EXPECT_EQ(storedCount(data::alias::materialMoves), 2) << n;
        EXPECT_EQ((QStringList{stockOf(1), stockOf(2), stockOf(3)}), (QStringList{"10", "10", "1"}))
            << n;
        EXPECT_EQ(storedRecord(data::alias::purchases, 1).at(10), storedItem) << n;
    }
    boxes().boxes.clear();
    EXPECT_TRUE(modify(*detail));
    EXPECT_TRUE(messages().isEmpty());
    // The retry posts exactly once despite the failed attempts: 麻布 goes from 1 to 1 + 12 = 13, and
    // the balance is -(12 × 50) = -600.
    EXPECT_EQ(stockOf(3), "13");
    EXPECT_EQ(storedRecord(data::alias::suppliers, 1).at(4), "-600");
}

} // namespace
} // namespace edition14_purchase_tests
