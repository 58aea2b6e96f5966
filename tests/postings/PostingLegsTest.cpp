// The shared posting steps as the reversing documents use them: stock back in with
// its movement row, a customer credited without touching the date, a receivable
// row with a received amount.

#include "data/EditionProfile.h"
#include "postings/CustomerLeg.h"
#include "postings/ReceivableRows.h"
#include "postings/StockLeg.h"
#include "sales/SalesSlipFixture.h"

namespace sales_tests {
namespace {

using PostingLegsTest = SalesSlipTest;

TEST_F(PostingLegsTest, StockComesBackInToEveryProductWithTheKey) {
    addProduct({"红", "皮", "鞋40", 6, 3});
    addProduct({"黑", "皮鞋", "40", 6, 1});
    addProduct({"红皮", "鞋", "40", 6, 4}); // the same key, split differently
    const data::StockMovementKind& voidMovement = data::currentProfile().orderLayout.voidMovement;
    EXPECT_EQ(postings::bookProductMovement({"红", "皮鞋", "40", 6, 2}, voidMovement, slipDate,
                                            QStringLiteral("李会计")),
              postings::StockPostResult::posted);
    EXPECT_EQ(record(data::alias::products, 1).at(5), "5");
    EXPECT_EQ(record(data::alias::products, 2).at(5), "1");
    EXPECT_EQ(record(data::alias::products, 3).at(5), "6");
    ASSERT_EQ(count(data::alias::stockMoves), 2);
    EXPECT_EQ(record(data::alias::stockMoves, 2),
              (QStringList{"红", "皮鞋", "40", "6", "", "", "2", "6", slipDate,
                           QStringLiteral("李会计"), "入库", "作废单入库"}));

    // A key nobody has changes nothing.
    EXPECT_EQ(
        postings::bookProductMovement({"蓝", "", "", 0, 1}, postings::saleStockOut, slipDate, ""),
        postings::StockPostResult::posted);
    EXPECT_EQ(count(data::alias::stockMoves), 2);
}

// Several lines found in one pass still post line by line: a product on two lines
// is lowered twice, each time from the stock the line before left.
TEST_F(PostingLegsTest, LinesSharingAKeyAreBookedInTurn) {
    addProduct({"红", "皮鞋", "40", 6, 10});
    addProduct({"黑", "皮鞋", "40", 6, 5});
    addProduct({"红皮", "鞋40", "", 6, 20});
    EXPECT_EQ(
        postings::bookProductMovement(
            {{"红", "皮鞋", "40", 6, 2}, {"黑", "皮鞋", "40", 6, 1}, {"红", "皮鞋", "40", 6, 3}},
            postings::saleStockOut, slipDate, ""),
        postings::StockPostResult::posted);
    EXPECT_EQ(record(data::alias::products, 1).at(5), "5");
    EXPECT_EQ(record(data::alias::products, 2).at(5), "4");
    EXPECT_EQ(record(data::alias::products, 3).at(5), "15");
    const QStringList stockAfterEachRow = {"8", "18", "4", "5", "15"};
    ASSERT_EQ(count(data::alias::stockMoves), stockAfterEachRow.size());
    for (int i = 0; i < stockAfterEachRow.size(); ++i) {
        EXPECT_EQ(record(data::alias::stockMoves, i + 1).at(7), stockAfterEachRow.at(i)) << i;
    }
}

TEST_F(PostingLegsTest, ACustomerIsFoundByNameAndPhoneAndCreditedByTheChange) {
    addCustomer("张三", "1", "甲", -500, 4);
    addCustomer("张三", "2", "乙", -500, 4);
    const int found = data::findCustomerByNameAndPhone("张三", "2");
    ASSERT_EQ(found, 2);
    EXPECT_EQ(data::findCustomerByNameAndPhone("张三", "3"), 0);
    const auto balance = postings::postCustomerChange(found, {500, -1, std::nullopt});
    ASSERT_TRUE(balance.has_value());
    EXPECT_DOUBLE_EQ(*balance, 0);
    EXPECT_EQ(record(data::alias::customers, 2),
              (QStringList{"张三", "2", "乙", "0", "3", QStringLiteral("2024年1月02日")}));
    EXPECT_EQ(postings::postCustomerChange(9, {1, std::nullopt, std::nullopt}), std::nullopt);

    data::ReceivableRow row;
    row.documentNumber = 202403050001;
    row.customerName = "张三";
    row.receivedAmount = 500;
    row.balance = *balance;
    row.summary = "作废张三";
    ASSERT_TRUE(postings::postReceivableRow(row));
    const QStringList stored = record(data::alias::receivables, 1);
    EXPECT_EQ(stored.at(0), firstNumber);
    EXPECT_EQ(stored.mid(7, 6), (QStringList{"500", "", "", "0", "作废张三", "平"}));
}

} // namespace
} // namespace sales_tests
