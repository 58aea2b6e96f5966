// The 1.4 windows that write 产品, on a 1.2 installation whose products keep no 品名:
// each leaves records of the six written fields (and the empty 备注). The order
// void is Edition12OrderDetailTest's.

#include "edition12/Edition12Windows.h"
#include "tests/edition14/Edition14ReturnFixture.h"

namespace {

using edition14_tests::storedRecord;

class Edition12ProductWritersTest : public edition14_tests::Edition14ReturnTest {
protected:
    QString edition() const override { return QStringLiteral("1.2"); }
    void SetUp() override {
        Edition14ReturnTest::SetUp();
        platform::clearRegisteredWindows();
        edition12::registerEdition12Windows();
    }
};

TEST_F(Edition12ProductWritersTest, AReturnRestocksASixFieldProduct) {
    givenProduct("红", "皮鞋", "40", 6, 20);
    givenCustomer();
    storeReturn({{"成品", "红", "皮鞋", "40", "6", "2", "", "10"}});
    EXPECT_EQ(storedRecord(data::alias::products, 1),
              (QStringList{"红", "皮鞋", "40", "6", "双", "22", ""}));
}

} // namespace
