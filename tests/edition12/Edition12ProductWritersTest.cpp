// The 1.4 windows that write 产品, on a 1.2 installation whose products keep no 品名:
// each leaves records of the six written fields and the empty 备注. The order void
// is checked in Edition12OrderDetailTest, the stock edit in Edition12StockViewTest.

#include "edition12/Edition12Windows.h"
#include "tests/edition14/Edition14PurchaseTestSupport.h"
#include "tests/edition14/Edition14ReturnFixture.h"

namespace {

using testing_support::givenOlderProductRecord;
using testing_support::storedCount;
using testing_support::storedRecord;

// A purchase of finished goods on 1.2.
class Edition12ProductWritersTest : public edition14_purchase_tests::Edition14PurchaseWindows {
protected:
    QString edition() const override { return QStringLiteral("1.2"); }
    void SetUp() override {
        Edition14PurchaseWindows::SetUp();
        platform::clearRegisteredWindows();
        edition12::registerEdition12Windows();
    }
};

TEST_F(Edition12ProductWritersTest, APurchaseOfANewFinishedGoodMakesASixFieldProduct) {
    testing_support::givenRecord(data::alias::products, {"深红", "皮鞋", "40", 2.0, "双", 3.0});
    startPurchase(data::goodsProduct, QStringLiteral("新厂"));
    typeRow(1, {"深红", "皮鞋", "40", "", "5", "20"});
    typeRow(2, {"红", "布鞋", "41", "箱", "2", "10"});
    save();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_EQ(storedRecord(data::alias::products, 1),
              (QStringList{"深红", "皮鞋", "40", "2", "双", "8", ""}));
    ASSERT_EQ(storedCount(data::alias::products), 2);
    EXPECT_EQ(storedRecord(data::alias::products, 2),
              (QStringList{"红", "布鞋", "41", "", "箱", "2", ""}));
}

// A restocking return on 1.2.
class Edition12ProductWritersReturnTest : public edition14_tests::Edition14ReturnTest {
protected:
    QString edition() const override { return QStringLiteral("1.2"); }
    void SetUp() override {
        Edition14ReturnTest::SetUp();
        platform::clearRegisteredWindows();
        edition12::registerEdition12Windows();
    }
};

TEST_F(Edition12ProductWritersReturnTest, AReturnRestocksASixFieldProduct) {
    givenOlderProductRecord({"红", "皮鞋", "40", 6, 20});
    givenCustomer();
    storeReturn({{"成品", "红", "皮鞋", "40", "6", "2", "", "10"}});
    EXPECT_EQ(storedRecord(data::alias::products, 1),
              (QStringList{"红", "皮鞋", "40", "6", "双", "22", ""}));
}

} // namespace
