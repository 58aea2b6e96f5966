// Edition 1.4's order detail on stored 1.x sales: its geometry, the buttons by the
// stored state, the void (every product of a key restocked, the customer credited),
// the settlement with and without a discount, the refusals the state rule gives, a
// stale hand-over number, the reprint, and a write failure anywhere.

#include "edition14/OrderDetailWindow.h"
#include "platform/Report.h"
#include "tests/edition14/Edition14SlipFixture.h"
#include "tests/sales/OrderFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>

namespace {

using namespace edition14_tests;
using order_tests::CloseWatch;

const QString clerk = QStringLiteral("小王");

class Edition14OrderDetailTest : public SlipTest {
protected:
    // The sale of enterSale stored as order 1 (stock 18 / 4 / 5, the customer at
    // -1150 with four orders), then the detail of the order opened for clerk.
    std::unique_ptr<QDialog> storedSaleOpened(const QString& settlement = QString()) {
        givenSoldProducts();
        givenOlderProductRecord({"", "红", "40", 6, 7});
        storeSale();
        if (!settlement.isEmpty()) {
            writeOrderField(31, settlement);
        }
        boxes().boxes.clear();
        printed.clear();
        data::program().currentUser = clerk;
        return openDetail(1);
    }
    static void writeOrderField(int position, const QString& value) {
        platform::selectTable(data::alias::orders);
        platform::gotoRecord(1);
        platform::PositionalValues values(31, platform::omitted);
        values.at(static_cast<std::size_t>(position - 1)) = value;
        ASSERT_EQ(platform::writeRecordPositional(values), 1);
    }
    static edition14::OrderDetailWindow& detailOf(const std::unique_ptr<QDialog>& window) {
        return dynamic_cast<edition14::OrderDetailWindow&>(*window);
    }
    static platform::EventToolbar& buttonsOf(QDialog& window) {
        return *window.findChild<platform::EventToolbar*>(QStringLiteral("工具条1"));
    }
    static std::vector<QVariantList> posted() {
        return testing_support::tableSnapshot({data::alias::orders, data::alias::products,
                                               data::alias::stockMoves, data::alias::customers,
                                               data::alias::receivables});
    }
};

TEST_F(Edition14OrderDetailTest, TheWindowAndItsGridSitWhereTheProfilePutsThem) {
    std::unique_ptr<QDialog> detail = storedSaleOpened();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->windowTitle(), QStringLiteral("订单明细窗口"));
    EXPECT_EQ(detail->size(), QSize(826, 413));
    auto& grid = *detail->findChild<platform::ItemGridControl*>(QStringLiteral("订单高级表格"));
    EXPECT_EQ(grid.geometry(), QRect(4, 173, 807, 202));
    detail->show(); // laid out: the boxes stay clear of the grid
    QApplication::processEvents();
    EXPECT_EQ(grid.geometry(), QRect(4, 173, 807, 202));
    for (const QLineEdit* box : detail->findChildren<QLineEdit*>()) {
        EXPECT_LT(box->geometry().bottom(), 173) << box->objectName().toStdString();
    }
    EXPECT_EQ(grid.gridRowCount(), 8);
    EXPECT_EQ(grid.gridGetCell(1, 1), QStringLiteral("红"));
    EXPECT_EQ(grid.gridGetCell(7, 0), QStringLiteral("合计（大写）：壹仟贰佰伍拾元整"));
}

// Buttons 1 VAT, 3 void, 5 reprint, 7 settle, 9 check-off, 11 close, by stored state.
TEST_F(Edition14OrderDetailTest, TheButtonsFollowTheStoredState) {
    givenSoldProducts();
    storeSale();
    const struct {
        int position; // 订单状态 23, 增值票 30, 结算情况 31
        QString value;
        std::vector<int> disabled;
    } cases[] = {
        {31, QStringLiteral("未结算"), {}},       {31, QStringLiteral("已结算"), {3, 7, 9}},
        {31, QStringLiteral("已核对"), {9}},      {23, QStringLiteral("已作废"), {3, 7}},
        {30, QStringLiteral("已开税票"), {1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        platform::selectTable(data::alias::orders);
        platform::gotoRecord(1);
        platform::PositionalValues values(31, platform::omitted);
        values.at(22) = QStringLiteral("");
        values.at(29) = QStringLiteral("未开税票");
        values.at(30) = QStringLiteral("未结算");
        values.at(static_cast<std::size_t>(c.position - 1)) = c.value;
        ASSERT_EQ(platform::writeRecordPositional(values), 1);
        std::unique_ptr<QDialog> detail = openDetail(1);
        ASSERT_NE(detail, nullptr);
        for (const int button : {1, 3, 5, 7, 9, 11}) {
            const bool disabled =
                std::find(c.disabled.begin(), c.disabled.end(), button) != c.disabled.end();
            EXPECT_EQ(buttonsOf(*detail).isButtonEnabled(button), !disabled) << button;
        }
    }
}

// A void restocks every product of each key with "入库" / "退货入库" rows of the
// order's date signed by the user, credits the customer with one order fewer, and
// appends the 应收 row of the order's own date and operator.
TEST_F(Edition14OrderDetailTest, AVoidRestocksEveryProductOfTheKeyAndCreditsTheCustomer) {
    std::unique_ptr<QDialog> detail = storedSaleOpened();
    ASSERT_EQ(stock(), (QStringList{"18", "4", "5"}));
    const int movesBefore = count(data::alias::stockMoves);
    CloseWatch closed(*detail);
    buttonsOf(*detail).clickButton(3);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("订单作废成功")});
    EXPECT_EQ(closed.closed, 1);
    EXPECT_EQ(stock(), (QStringList{"20", "5", "7"}));
    EXPECT_EQ(record(data::alias::orders, 1).at(22), QStringLiteral("已作废"));
    EXPECT_EQ(record(data::alias::customers, 1).mid(3, 2), (QStringList{"100", "3"}));
    ASSERT_EQ(count(data::alias::stockMoves), movesBefore + 3);
    const auto move = [](const char* colourName, const char* sizeSpec, const char* units,
                         const char* pieces, const char* stockAfter) {
        return QStringList{"",
                           colourName,
                           sizeSpec,
                           units,
                           "",
                           "",
                           pieces,
                           stockAfter,
                           slipDate,
                           clerk,
                           QStringLiteral("入库"),
                           QStringLiteral("退货入库")};
    };
    EXPECT_EQ(record(data::alias::stockMoves, movesBefore + 1), move("红", "40", "6", "2", "20"));
    EXPECT_EQ(record(data::alias::stockMoves, movesBefore + 2), move("红", "40", "6", "2", "7"));
    EXPECT_EQ(record(data::alias::stockMoves, movesBefore + 3), move("黑", "41", "1", "1", "5"));
    ASSERT_EQ(count(data::alias::receivables), 2);
    EXPECT_EQ(record(data::alias::receivables, 2),
              (QStringList{sales_tests::firstNumber, slipDate, name, phone,
                           QStringLiteral("北京鞋城"), testing_support::adminName, "", "1250", "",
                           "", "100", QStringLiteral("作废张三"), QStringLiteral("贷"), ""}));
}

// Settling credits the customer with the total (the discount only named), leaves the
// order count, and marks the order "已结算".
TEST_F(Edition14OrderDetailTest, ASettlementCreditsTheTotalAndNamesTheDiscount) {
    for (const QString& discount : {QString(), QStringLiteral("50")}) {
        SCOPED_TRACE(discount.toStdString());
        givenSoldProducts();
        enterSale();
        edit("优惠金额编辑框").setText(discount);
        save();
        window.reset();
        const int orderNo = count(data::alias::orders);
        const QString total = record(data::alias::orders, orderNo).at(5);
        const QStringList before = record(data::alias::customers, 1);
        boxes().boxes.clear();
        std::unique_ptr<QDialog> detail = openDetail(orderNo);
        buttonsOf(*detail).clickButton(7);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("结算记录成功")});
        EXPECT_EQ(record(data::alias::orders, orderNo).at(30), QStringLiteral("已结算"));
        const QStringList customer = record(data::alias::customers, 1);
        EXPECT_EQ(customer.at(3), platform::toText(before.at(3).toDouble() + total.toDouble()));
        EXPECT_EQ(customer.at(4), before.at(4));
        const QStringList row = record(data::alias::receivables, count(data::alias::receivables));
        EXPECT_EQ(row.at(7), total);
        EXPECT_EQ(row.at(10), customer.at(3));
        EXPECT_EQ(row.at(11), discount.isEmpty() ? QStringLiteral("结算张三")
                                                 : QStringLiteral("结算张三优惠50"));
    }
}

// The state is checked again inside each action: after 已结算 or 已作废 neither void
// nor settlement writes anything, and a second void is refused.
TEST_F(Edition14OrderDetailTest, VoidAndSettlementAreRefusedAfterSettledOrVoided) {
    std::unique_ptr<QDialog> first = storedSaleOpened();
    std::unique_ptr<QDialog> second = openDetail(1); // opened before the void
    detailOf(first).voidOrder();
    ASSERT_EQ(record(data::alias::orders, 1).at(22), QStringLiteral("已作废"));
    const auto afterVoid = posted();
    boxes().boxes.clear();
    detailOf(second).voidOrder();
    detailOf(second).settleOrder();
    EXPECT_TRUE(posted() == afterVoid);
    EXPECT_EQ(messages(),
              QStringList(2, QStringLiteral("该订单的当前状态不允许此操作，请重新查询")));

    writeOrderField(23, QString());
    writeOrderField(31, QStringLiteral("已结算"));
    const auto settled = posted();
    std::unique_ptr<QDialog> third = openDetail(1);
    detailOf(third).voidOrder();
    detailOf(third).settleOrder();
    EXPECT_TRUE(posted() == settled);
}

// A customer no longer found by the order's name and phone: neither void nor
// settlement writes anything, and the box says why.
TEST_F(Edition14OrderDetailTest, WithoutItsCustomerAnOrderIsNeitherVoidedNorSettled) {
    std::unique_ptr<QDialog> detail = storedSaleOpened();
    platform::selectTable(data::alias::customers);
    platform::gotoRecord(1);
    platform::PositionalValues values(7, platform::omitted);
    values.at(1) = QStringLiteral("13900000000"); // the customer's phone changed since
    ASSERT_EQ(platform::writeRecordPositional(values), 1);
    const auto before = posted();
    detailOf(detail).voidOrder();
    detailOf(detail).settleOrder();
    EXPECT_TRUE(posted() == before);
    EXPECT_EQ(
        messages(),
        QStringList(2, QStringLiteral("未找到该订单的客户（客户名称和联系电话），未作任何更改")));
}

// Every row is restocked, empty ones too: an empty row matches a product whose three
// key fields are empty, and books its (no) pieces back with a movement row.
TEST_F(Edition14OrderDetailTest, AVoidRestocksTheEmptyRowsIntoAProductOfTheEmptyKey) {
    givenOlderProductRecord({"", "", "", 1, 5});
    std::unique_ptr<QDialog> detail = storedSaleOpened();
    const int movesBefore = count(data::alias::stockMoves);
    detailOf(detail).voidOrder();
    // Rows 3 to 6 are empty: four movement rows for the product of the empty key.
    EXPECT_EQ(count(data::alias::stockMoves), movesBefore + 3 + 4);
    EXPECT_EQ(record(data::alias::products, 1).at(5), QStringLiteral("5"));
    EXPECT_EQ(record(data::alias::stockMoves, count(data::alias::stockMoves)).mid(10, 2),
              (QStringList{QStringLiteral("入库"), QStringLiteral("退货入库")}));
}

// The action follows the order the window shows, found again by its number when the
// handed-over record number no longer carries it.
TEST_F(Edition14OrderDetailTest, AStaleHandOverNumberFindsTheOrderAgainByItsNumber) {
    givenSoldProducts();
    storeSale();
    storeSale();
    std::unique_ptr<QDialog> detail = openDetail(2);
    data::program().orderDetailRecordNo = 1; // another window handed over another order
    buttonsOf(*detail).clickButton(7);
    EXPECT_EQ(record(data::alias::orders, 1).at(30), QStringLiteral("未结算"));
    EXPECT_EQ(record(data::alias::orders, 2).at(30), QStringLiteral("已结算"));
    EXPECT_EQ(record(data::alias::receivables, 3).at(0), QStringLiteral("202403050002"));
}

// The reprint: head, goods rows, total, the user printing and the stored settlement.
TEST_F(Edition14OrderDetailTest, TheReprintFillsTheSlipsCellsWithTheStoredSettlement) {
    std::unique_ptr<QDialog> detail = storedSaleOpened(QStringLiteral("已核对"));
    CloseWatch closed(*detail);
    buttonsOf(*detail).clickButton(5);
    EXPECT_EQ(closed.closed, 0);
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& p = printed.front();
    expectPrintedAsStored(p, 1);
    EXPECT_EQ(p.cellText(10, 8), QStringLiteral(" ￥：1250"));
    EXPECT_EQ(p.cellText(11, 9), clerk);
    EXPECT_EQ(p.cellText(12, 1), QStringLiteral(" 结算情况：已核对"));
}

// Every write of a void or a settlement in turn fails: nothing stays posted, the
// window stays open, and the first run not cut short posts.
TEST_F(Edition14OrderDetailTest, AFailedWriteAnywhereLeavesTheOrderAsItWas) {
    const struct {
        int button;
        int writes; // the first write not reached: products, movement rows, customer, 应收, state
    } cases[] = {
        {3, 10},
        {7, 4},
    };
    std::unique_ptr<QDialog> unused = storedSaleOpened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const auto before = posted();
        int write = 1;
        for (; write < 20; ++write) {
            SCOPED_TRACE(write);
            std::unique_ptr<QDialog> detail = openDetail(1);
            CloseWatch closed(*detail);
            boxes().boxes.clear();
            platform::failWriteAfter(write);
            buttonsOf(*detail).clickButton(c.button);
            platform::failWriteAfter(0);
            if (closed.closed == 1) {
                break;
            }
            EXPECT_TRUE(posted() == before);
            ASSERT_EQ(messages().size(), 1);
        }
        EXPECT_EQ(write, c.writes);
        // The void is posted; the settlement is tried on a fresh order.
        if (c.button == 3) {
            writeOrderField(23, QString());
        }
    }
}

} // namespace
