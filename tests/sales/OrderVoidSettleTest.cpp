// Void and settlement from the order detail: stock back in, the customer credited,
// the receivable row, the state, and nothing at all when a step fails.

#include "OrderFixture.h"
#include "data/EditionProfile.h"
#include "data/OrderRecord.h"
#include "platform/Windows.h"
#include "sales/OrderDetailWindow.h"

#include <memory>

namespace {

using namespace order_tests;

// These numbers are positions on the detail window's toolbar, as clickButton takes them; a change
// in the toolbar's buttons must be followed here.
constexpr int voidButton = 3;
constexpr int settleButton = 7;

// Sells an order, opens its detail and presses void or settle, then compares the posted tables
// field by field or as whole snapshots.
class OrderVoidSettleTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        // Products 1 and 3 share colour, model and size on purpose, so one order item touches two
        // product records. The tests refer to the products by these record numbers, 1 to 3 in the
        // sequence added.
        addProduct(QStringLiteral("黑"), QStringLiteral("皮鞋"), QStringLiteral("40"), 100);
        addProduct(QStringLiteral("白"), QStringLiteral("布鞋"), QStringLiteral("38"), 20);
        addProduct(QStringLiteral("黑"), QStringLiteral("皮鞋"), QStringLiteral("40"), 50);
    }
    // The items come to 2 * 3 * 10 = 60 and 1 * 4 * 25 = 100, which is 160 before any discount.
    static SaleOrder twoShoes(const QString& discount = {}) {
        return {
            .discount = discount,
            .items = {
                {QStringLiteral("黑"), QStringLiteral("皮鞋"), QStringLiteral("40"), 2, 3, 10},
                {QStringLiteral("白"), QStringLiteral("布鞋"), QStringLiteral("38"), 1, 4, 25}}};
    }
    std::unique_ptr<sales::OrderDetailWindow> openDetail(int recordNo) {
        // The window is created without arguments, so both the current record and
        // orderDetailRecordNo are set beforehand to point it at the order.
        platform::selectTable(data::alias::orders);
        platform::gotoRecord(recordNo);
        data::program().orderDetailRecordNo = recordNo;
        return platform::createWindow<sales::OrderDetailWindow>();
    }
    static void click(QWidget& window, int button) {
        window.findChild<platform::EventToolbar*>(QStringLiteral("工具条1"))->clickButton(button);
    }
    static QVariantList record(const QString& alias, int recordNo) {
        // The values follow the field sequence of the table layout, so the expected lists and the
        // at() and mid() positions in the tests depend on that layout.
        QVariantList values;
        for (const QString& name : data::fieldNames(*data::findTableLayout(alias))) {
            values << field(alias, recordNo, name);
        }
        return values;
    }
    // Fails each write of the action in turn: every failure leaves the tables (in
    // memory and in the files) as they were and the window open; the action then
    // goes through once no write fails. Returns the number of failed attempts.
    int failEachWriteThenPass(sales::OrderDetailWindow& window, int button) {
        CloseWatch watch(window);
        // Taken once, before the first attempt: each failed attempt must lead back to this same
        // state, so leftovers cannot build up unnoticed.
        const auto before = snapshot(postedTables());
        int failures = 0;
        // The failing write moves one further each round until the action finishes before reaching
        // it. An action of 9 writes fails in rounds 1 to 9, closes the window in round 10 and
        // gives 9. The limit of 50 ends the loop if the window never closes.
        for (int n = 1; watch.closed == 0 && n < 50; ++n) {
            platform::failWriteAfter(n);
            click(window, button);
            // The failure is switched off before anything else runs, so that it cannot hit the
            // snapshot, the reopening or the next round.
            platform::failWriteAfter(0);
            if (watch.closed == 0) {
                ++failures;
                // The first comparison sees the tables in memory, the one after reopenTables what
                // the files hold; undoing the change in memory alone would fail the second.
                EXPECT_EQ(snapshot(postedTables()), before) << "write " << n;
                reopenTables();
                EXPECT_EQ(snapshot(postedTables()), before) << "write " << n;
            }
        }
        // The loop can also end at its limit, so this tells a completed action from one that kept
        // failing.
        EXPECT_EQ(watch.closed, 1);
        return failures;
    }
};

TEST_F(OrderVoidSettleTest, VoidRestocksCreditsTheCustomerAndMarksTheOrder) {
    const SaleOrder order = twoShoes();
    const int recordNo = sell(order); // total 160
    // The user is changed after the sale, so the movement rows must name 小王, who voids the order,
    // while the receivable row keeps the order's seller.
    data::program().currentUser = QStringLiteral("小王");
    auto window = openDetail(recordNo);
    CloseWatch watch(*window);

    click(*window, voidButton);

    EXPECT_EQ(boxTexts(), QStringList({QStringLiteral("订单作废成功")}));
    EXPECT_EQ(boxes().boxes.front().flags, platform::boxPlain);
    EXPECT_EQ(boxes().boxes.front().caption, QStringLiteral("Quarn自动化系统提醒"));
    EXPECT_EQ(watch.closed, 1);
    // The tables are opened again so that the checks below read what reached the files.
    reopenTables();
    EXPECT_EQ(field(data::alias::orders, recordNo, QStringLiteral("订单状态")).toString(),
              QStringLiteral("已作废"));
    // A void changes the state field alone; the settlement stays as the sale left it.
    EXPECT_EQ(field(data::alias::orders, recordNo, QStringLiteral("结算情况")).toString(),
              QStringLiteral("未结算"));
    // All three products are back at the stock they had before the sale.
    for (const auto& [productNo, stock] : {std::pair{1, 100.0}, {2, 20.0}, {3, 50.0}}) {
        EXPECT_DOUBLE_EQ(field(data::alias::products, productNo, QStringLiteral("数量")).toDouble(),
                         stock);
    }
    // Three sale rows, then one void row per restocked product, in record order.
    ASSERT_EQ(count(data::alias::stockMoves), 6);
    const QVariant empty;
    EXPECT_EQ(record(data::alias::stockMoves, 4),
              QVariantList({"黑", "皮鞋", "40", 2.0, empty, empty, 3.0, 100.0, dayText(5), "小王",
                            "入库", "作废单入库"}));
    // The rows follow the order's items, and within an item the matching products: 1, 3, then 2.
    // So row 5 belongs to product 3 with its stock of 50, and row 6 to the white shoe.
    EXPECT_EQ(record(data::alias::stockMoves, 5).at(7), QVariant(50.0));
    EXPECT_EQ(record(data::alias::stockMoves, 6).mid(0, 8),
              QVariantList({"白", "布鞋", "38", 1.0, empty, empty, 4.0, 20.0}));

    // What a customer owes is a negative balance: the sale took it to -160 and the void's credit
    // of 160 brings it back to 0.
    EXPECT_EQ(record(data::alias::customers, 1),
              QVariantList({customerName, customerPhone, customerAddress, 0.0, 0, dayText(5)}));
    ASSERT_EQ(count(data::alias::receivables), 2);
    // Row 1 came from the sale and row 2 is the void's own. It credits 160, leaves a balance of 0
    // and is therefore marked 平.
    EXPECT_EQ(
        record(data::alias::receivables, 2),
        QVariantList({order.number(), dayText(5), customerName, customerPhone, customerAddress,
                      seller, QString(), 160.0, empty, empty, 0.0, "作废张三", "平", empty}));
}

TEST_F(OrderVoidSettleTest, AVoidRunsOnceEvenFromAWindowOpenedBefore) {
    const int recordNo = sell(twoShoes());
    // Both windows load the order while it is still valid, so the second goes on showing an order
    // that can be voided after the first has voided it.
    auto first = openDetail(recordNo);
    auto stale = openDetail(recordNo);
    click(*first, voidButton);
    const auto afterVoid = snapshot(postedTables());

    // The action must judge by the stored state and not by what the window loaded, or the stock
    // and the credit would be posted twice.
    click(*stale, voidButton);
    EXPECT_EQ(boxTexts().back(), QStringLiteral("该订单的当前状态不允许此操作，请重新查询"));
    EXPECT_EQ(snapshot(postedTables()), afterVoid);

    // Settling from the old window is refused too, as it would credit a customer whose debt the
    // void has already cancelled.
    click(*stale, settleButton);
    EXPECT_EQ(snapshot(postedTables()), afterVoid);
}

TEST_F(OrderVoidSettleTest, NothingIsPostedWhenTheCustomerIsNoLongerFound) {
    const int recordNo = sell(twoShoes());
    platform::selectTable(data::alias::customers);
    platform::gotoRecord(1);
    // Just the phone changes, the name being omitted from the write. The name still matches, which
    // shows that the look-up needs both. The call returns 1 for a successful write.
    ASSERT_EQ(platform::writeRecordPositional({platform::omitted, QStringLiteral("13999999999")}),
              1);
    // The refused void posts nothing, so the same order can serve for the settlement in the second
    // round.
    for (const int button : {voidButton, settleButton}) {
        auto window = openDetail(recordNo);
        CloseWatch watch(*window);
        const auto before = snapshot(postedTables());
        click(*window, button);
        EXPECT_EQ(boxTexts().back(),
                  QStringLiteral("未找到该订单的客户（客户名称和联系电话），未作任何更改"));
        EXPECT_EQ(snapshot(postedTables()), before);
        // The window stays open after the refusal, unlike after a completed action.
        EXPECT_EQ(watch.closed, 0);
    }
}

TEST_F(OrderVoidSettleTest, AFailedWriteInTheVoidLeavesNothingPosted) {
    const int recordNo = sell(twoShoes());
    auto window = openDetail(recordNo);
    // 3 products and their 3 movement rows, the customer, the 应收 row, the state.
    EXPECT_GE(failEachWriteThenPass(*window, voidButton), 9);
    // The attempts leave a long list of boxes. Which write failed decides the message, so both
    // error texts are looked for anywhere in the list, and success must be the last.
    const QStringList messages = boxTexts();
    EXPECT_TRUE(messages.contains(QStringLiteral("作废订单出错！")));
    EXPECT_TRUE(messages.contains(QStringLiteral("数据存储中出现错误，请重新存储")));
    EXPECT_EQ(messages.back(), QStringLiteral("订单作废成功"));
    // One restock has taken effect after all the failed attempts; a leftover from any of them
    // would push the stock above 100.
    EXPECT_EQ(field(data::alias::products, 1, QStringLiteral("数量")).toDouble(), 100.0);
}

TEST_F(OrderVoidSettleTest, SettlementCreditsTheTotalAndNamesTheDiscount) {
    struct Case {
        QString discount;
        QString summary;
    };
    // This debt keeps the final balance from being 0, so the rows below must show -10 and the mark
    // 借 instead of 平.
    sell({.serial = 9}); // another order of 10 stays owed
    for (const Case& c : {Case{QString(), QStringLiteral("结算张三")},
                          Case{QStringLiteral("50"), QStringLiteral("结算张三优惠50")}}) {
        const SaleOrder order = twoShoes(c.discount);
        const int recordNo = sell(order);
        // Read after the sale and before the settlement, so its balance already includes the new
        // order's debt.
        const QVariantList customerBefore = record(data::alias::customers, 1);
        auto window = openDetail(recordNo);
        CloseWatch watch(*window);

        click(*window, settleButton);

        EXPECT_EQ(boxTexts().back(), QStringLiteral("结算记录成功"));
        EXPECT_EQ(boxes().boxes.back().flags, platform::boxQuestion);
        EXPECT_EQ(watch.closed, 1);
        reopenTables();
        EXPECT_EQ(field(data::alias::orders, recordNo, QStringLiteral("结算情况")).toString(),
                  QStringLiteral("已结算"));
        // Position 3 is the balance. In the first round it goes from -170 to -10 by the credit of
        // 160; the two fields after it must not change.
        const double balance = customerBefore.at(3).toDouble() + order.total();
        EXPECT_EQ(record(data::alias::customers, 1),
                  QVariantList({customerName, customerPhone, customerAddress, balance,
                                customerBefore.at(4), customerBefore.at(5)}));
        const QVariant empty;
        // recordCount works on the selected table, so the receivables are selected before the last
        // row is asked for.
        platform::selectTable(data::alias::receivables);
        EXPECT_EQ(record(data::alias::receivables, platform::recordCount()),
                  QVariantList({order.number(), dayText(5), customerName, customerPhone,
                                customerAddress, seller, QString(), order.total(), empty, empty,
                                balance, c.summary, "借", empty}));
        // Each round adds an order and settles it in full, so both end with the first order's 10
        // still owed.
        EXPECT_DOUBLE_EQ(balance, -10.0);
    }
}

TEST_F(OrderVoidSettleTest, ACheckedOrderSettlesToAnEvenBalance) {
    const int recordNo = sell(twoShoes());
    // A checked order can be settled as well as an unsettled one. The field is written directly,
    // before the window loads the order.
    ASSERT_TRUE(data::writeOrderField(
        recordNo, data::currentProfile().orderLayout.settlementPosition, data::settlementChecked));
    auto window = openDetail(recordNo);
    click(*window, settleButton);
    // This is the customer's one order, so its settlement brings the balance to 0 and the mark to
    // 平.
    EXPECT_EQ(field(data::alias::receivables, 2, QStringLiteral("借或贷")).toString(),
              QStringLiteral("平"));
    EXPECT_EQ(field(data::alias::orders, recordNo, QStringLiteral("结算情况")).toString(),
              QStringLiteral("已结算"));
}

TEST_F(OrderVoidSettleTest, AFailedWriteInTheSettlementLeavesNothingPosted) {
    const int recordNo = sell(twoShoes());
    auto window = openDetail(recordNo);
    // The customer, the 应收 row, the state.
    EXPECT_GE(failEachWriteThenPass(*window, settleButton), 3);
    // The window is the same one throughout, so a failed settlement must leave it fit for another
    // try.
    EXPECT_TRUE(boxTexts().contains(QStringLiteral("结算记录失败")));
    EXPECT_EQ(boxTexts().back(), QStringLiteral("结算记录成功"));
}

} // namespace
