// The earlier-sale price answered from the index of the order items: always the
// answer of the full scan of the orders, while orders are added, rewritten, voided,
// rolled back and added around the order owner, before the index is built behind
// the login and while it is being built.

#include "data/EarlierSalePrice.h"

#include "data/OrderItemIndex.h"
#include "data/OrderRecord.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "platform/RecordDatabase.h"

#include <gtest/gtest.h>
#include <random>

namespace {

const QString cellEnd = QStringLiteral("\\");

// Orders of random items over a few pieces of text that overlap one another, so
// that keys run across cell ends, sit inside longer cells and repeat everywhere.
class EarlierSalePriceTest : public testing_support::InstallationTest {
protected:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    QString pick(const QStringList& from) { return from.at(below(int(from.size()))); }

    QString randomCell() {
        static const QStringList pieces{"红", "深红", "皮", "鞋",         "皮鞋", "4", "40",  "0",
                                        "1",  ".",    "件", "\U00020000", "a\\",  "",  "12.5"};
        QString cell;
        for (int n = below(3); n >= 0; --n) {
            cell += pick(pieces);
        }
        return cell;
    }
    // Up to eleven cells, each followed by "\": some too short to hold a price.
    QString randomItem() {
        QString item;
        for (int n = below(12); n > 0; --n) {
            item += randomCell() + cellEnd;
        }
        return item;
    }
    data::OrderRecord randomOrder() {
        data::OrderRecord order;
        order.number = 202401050000.0 + ++ordersMade_;
        order.customerName = pick(customers_);
        for (int n = below(13); n > 0; --n) {
            order.items << randomItem();
        }
        order.documentType = QStringLiteral("销售单");
        return order;
    }
    QString someStoredItem() {
        platform::selectTable(data::alias::orders);
        const int count = platform::recordCount();
        for (int tries = 0; count > 0 && tries < 20; ++tries) {
            platform::gotoRecord(1 + below(count));
            const QString item =
                platform::readField(QStringLiteral("项目%1").arg(1 + below(12))).toString();
            if (!item.isEmpty()) {
                return item;
            }
        }
        return QStringLiteral("红\\皮鞋\\40\\");
    }
    // A product key, a piece cut from a stored item (across its cell ends), a key
    // shorter than three characters or one that no order holds.
    QString randomKey() {
        switch (below(4)) {
        case 0:
            return data::earlierSaleKey(randomCell(), randomCell(), randomCell());
        case 1: {
            const QString item = someStoredItem();
            const int from = below(int(item.size()) + 1);
            return item.mid(from, below(14));
        }
        case 2:
            return QStringLiteral("红\\4\\").left(below(3));
        default:
            return QStringLiteral("无\\此\\货\\");
        }
    }

    // Every look-up answers as the scan does, the index built or not.
    void expectAnswersAsTheScan(int keys) {
        for (int n = 0; n < keys; ++n) {
            const QString key = randomKey();
            for (const std::optional<QString>& customer :
                 {std::optional<QString>(), std::optional<QString>(pick(customers_)),
                  std::optional<QString>(QStringLiteral("无人"))}) {
                for (const int itemFields : {10, 12}) {
                    const data::EarlierSaleSearch search{key, customer, itemFields};
                    ASSERT_EQ(data::findEarlierSalePrice(search),
                              data::scanEarlierSalePrice(search))
                        << "key " << key.toStdString() << " customer "
                        << customer.value_or("-").toStdString() << " items " << itemFields;
                }
            }
        }
    }

    void expectIndexAnswersAsTheScan(int keys = 60) {
        data::waitForOrderItemIndex();
        ASSERT_TRUE(data::isOrderItemIndexReady());
        expectAnswersAsTheScan(keys);
        EXPECT_TRUE(data::isOrderItemIndexReady());
    }

    void addOrders(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(data::addOrderRecord(randomOrder()));
        }
    }
    int randomOrderNo() {
        platform::selectTable(data::alias::orders);
        return 1 + below(platform::recordCount());
    }
    static int itemPosition(int item) { return 8 + item; } // 项目1 is the 9th field

    const QStringList customers_{"甲", "乙", "丙"};

private:
    std::mt19937 random_{20240305};
    int ordersMade_ = 0;
};

TEST_F(EarlierSalePriceTest, TheIndexAnswersAsTheFullScanWhateverHappensToTheOrders) {
    expectIndexAnswersAsTheScan(5); // no orders yet
    addOrders(150);
    expectIndexAnswersAsTheScan();

    // Items rewritten and orders voided by the order owner.
    for (int n = 0; n < 40; ++n) {
        ASSERT_TRUE(
            data::writeOrderField(randomOrderNo(), itemPosition(1 + below(12)), randomItem()));
        ASSERT_TRUE(data::writeOrderState(randomOrderNo(), data::OrderStateField::orderState,
                                          data::stateVoided));
    }
    addOrders(20);
    expectIndexAnswersAsTheScan();

    // Postings rolled back: left uncommitted, and failed on a later write.
    const QString onlyRolledBack = QStringLiteral("回滚\\之\\货\\1\\1\\件\\99\\");
    for (const int failingWrite : {0, 3}) {
        platform::failWriteAfter(failingWrite);
        {
            platform::Posting posting;
            data::OrderRecord order = randomOrder();
            order.items.prepend(onlyRolledBack);
            data::addOrderRecord(order);
            data::writeOrderField(randomOrderNo(), itemPosition(2), onlyRolledBack);
            data::addOrderRecord(randomOrder());
        }
        platform::failWriteAfter(0);
        EXPECT_EQ(data::findEarlierSalePrice({QStringLiteral("回滚\\之\\货\\"), {}, 12}),
                  std::nullopt);
        expectIndexAnswersAsTheScan(20);
    }

    // Orders that reach the table past the owner (a tool, an old copy) are seen too.
    platform::selectTable(data::alias::orders);
    ASSERT_EQ(platform::addRecordPositional({1.0, QStringLiteral("甲"), "", "", QVariant(), 1.0, "",
                                             "", QStringLiteral("绕\\过\\货\\1\\1\\件\\7\\")}),
              1);
    EXPECT_EQ(data::findEarlierSalePrice({QStringLiteral("绕\\过\\货\\"), {}, 12}),
              QStringLiteral("7"));
    addOrders(20);
    expectIndexAnswersAsTheScan();

    // The table opened again from its file.
    reopenTables();
    expectIndexAnswersAsTheScan(20);
}

// The build behind the login, held before it hands the index over.
class EarlierSalePriceBuildTest : public EarlierSalePriceTest {
protected:
    void SetUp() override {
        EarlierSalePriceTest::SetUp();
        addOrders(120);
        data::holdOrderItemIndexBuilds(true);
        reopenTables();
        data::buildOrderItemIndex();
    }
    void TearDown() override {
        data::holdOrderItemIndexBuilds(false);
        EarlierSalePriceTest::TearDown();
    }
    void releaseBuild() {
        data::holdOrderItemIndexBuilds(false);
        data::waitForOrderItemIndex();
        ASSERT_TRUE(data::isOrderItemIndexReady());
    }
};

TEST_F(EarlierSalePriceBuildTest, ARecallBeforeTheIndexIsReadyAnswersAsTheFullScan) {
    ASSERT_FALSE(data::isOrderItemIndexReady());
    expectAnswersAsTheScan(40);
    EXPECT_FALSE(data::isOrderItemIndexReady());
    releaseBuild();
    expectAnswersAsTheScan(40);
}

TEST_F(EarlierSalePriceBuildTest, OrdersPostedDuringTheBuildAreInTheIndex) {
    const QString key = QStringLiteral("建\\时\\货\\");
    data::OrderRecord order = randomOrder();
    order.items.prepend(key + QStringLiteral("1\\1\\件\\55\\"));
    ASSERT_TRUE(data::addOrderRecord(order));
    ASSERT_TRUE(data::writeOrderField(3, itemPosition(4), key + QStringLiteral("1\\1\\件\\44\\")));
    addOrders(5);
    releaseBuild();
    EXPECT_EQ(data::findEarlierSalePrice({key, {}, 12}), QStringLiteral("55"));
    EXPECT_EQ(data::findEarlierSalePrice({key, order.customerName, 12}), QStringLiteral("55"));
    expectIndexAnswersAsTheScan(40);
}

TEST_F(EarlierSalePriceBuildTest, APostingRolledBackDuringTheBuildLeavesACorrectIndex) {
    const QString key = QStringLiteral("回\\滚\\货\\");
    {
        platform::Posting posting;
        data::OrderRecord order = randomOrder();
        order.items.prepend(key + QStringLiteral("1\\1\\件\\66\\"));
        ASSERT_TRUE(data::addOrderRecord(order));
        ASSERT_TRUE(
            data::writeOrderField(2, itemPosition(1), key + QStringLiteral("1\\1\\件\\7\\")));
    }
    addOrders(3);
    releaseBuild();
    EXPECT_EQ(data::findEarlierSalePrice({key, {}, 12}), std::nullopt);
    expectIndexAnswersAsTheScan(40);
}

TEST_F(EarlierSalePriceBuildTest, TheEndOfTheProgramStopsAHeldBuild) {
    data::stopOrderItemIndex(); // returns although the build is held
    EXPECT_FALSE(data::isOrderItemIndexReady());
    expectAnswersAsTheScan(10);
}

TEST_F(EarlierSalePriceTest, TheNewestOrderWithThePricedItemAnswers) {
    addRecord(data::alias::orders,
              {1.0, "甲", "", "", QVariant(), 1.0, "", "", "深红\\皮鞋\\40\\1\\1\\件\\10\\"});
    addRecord(data::alias::orders,
              {2.0, "乙", "", "", QVariant(), 1.0, "", "", "红\\皮鞋\\40\\1\\1\\件\\12\\",
               "红\\皮鞋\\40\\1\\1\\件\\13\\"});
    addRecord(data::alias::orders, {3.0, "甲", "", "", QVariant(), 1.0, "", "", "", "", "", "", "",
                                    "", "", "", "", "", "红\\皮鞋\\40\\1\\1\\件\\14\\"});
    ASSERT_TRUE(data::writeOrderState(2, data::OrderStateField::orderState, data::stateVoided));
    const QString key = data::earlierSaleKey("红", "皮鞋", "40");
    const struct {
        std::optional<QString> customer;
        int itemFields;
        std::optional<QString> price;
    } cases[] = {
        {{}, 12, "14"},           // 项目11 of the newest order
        {{}, 10, "12"},           // up to 项目10: the voided order, its lowest item
        {"甲", 10, "10"},         // 深红 holds 红
        {"丙", 12, std::nullopt}, // nobody of that name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::findEarlierSalePrice({key, c.customer, c.itemFields}), c.price)
            << c.customer.value_or("-").toStdString() << " " << c.itemFields;
    }
}

} // namespace
