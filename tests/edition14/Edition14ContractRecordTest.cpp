// The stored sales contract of edition 1.4: its 17 fields in the older layout, its
// goods lines and the number and signing date a new contract gets.

#include "data/ContractRecord.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "platform/RecordDatabase.h"

#include <QVariant>

namespace {

// Runs on a 1.4 installation because the field layout depends on the edition. The number and date
// tests below use plain TEST, since they pass only values and touch no table.
class Edition14ContractRecordTest : public testing_support::InstallationTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }
};

TEST(Edition14ContractNumberTest, TheNumberComesFromTheCountAndWrapsAfter9999) {
    // The number is the count plus one, modulo 10000, padded to four digits: 998 gives 0999, 9999
    // gives 0000 and 10000 starts again at 0001, so a number can recur.
    const std::vector<std::pair<int, QString>> cases{
        {0, "0001"}, {1, "0002"}, {998, "0999"}, {9998, "9999"}, {9999, "0000"}, {10000, "0001"},
    };
    for (const auto& [count, number] : cases) {
        EXPECT_EQ(data::nextContractNumber(count), number) << count;
    }
}

TEST(Edition14ContractNumberTest, TheSigningDatePadsMonthAndDay) {
    EXPECT_EQ(data::contractSigningDate(QDate(2024, 1, 5)), QStringLiteral("2024年01月05日"));
    EXPECT_EQ(data::contractSigningDate(QDate(2024, 12, 25)), QStringLiteral("2024年12月25日"));
}

TEST_F(Edition14ContractRecordTest, TheSeventeenFieldsAreStoredInTheirOrder) {
    data::ContractRecord contract;
    contract.partyA = QStringLiteral("甲方");
    contract.signedOn = QStringLiteral("2024年01月05日");
    contract.deliveredOn = QStringLiteral("2024-01-15");
    contract.customerName = QStringLiteral("张三");
    contract.customerAddress = QStringLiteral("北京");
    contract.customerPhone = QStringLiteral("010-1");
    contract.customerFax = QStringLiteral("010-2");
    contract.total = 123.45;
    contract.lines[0].parts = QStringList{"纸", "A4", "箱", "3", "41.15", "123.45"};
    contract.state = QStringLiteral("安排生产");
    contract.number = 1;
    EXPECT_EQ(data::contractCount(), 0);
    // The add returns the new record's number, counted from 1, which leaves 0 free to report
    // failure.
    ASSERT_EQ(data::addContractRecord(contract), 1);
    EXPECT_EQ(data::contractCount(), 1);

    platform::selectTable(data::alias::contracts);
    platform::gotoRecord(1);
    // A goods line is one field of six parts, each followed by a backslash, the last included. A
    // line left empty is therefore six backslashes, not an empty text.
    const std::vector<std::pair<int, QVariant>> fields{
        {1, "甲方"},          {2, "2024年01月05日"},
        {3, "2024-01-15"},    {4, "张三"},
        {5, "北京"},          {6, "010-1"},
        {7, "010-2"},         {10, "纸\\A4\\箱\\3\\41.15\\123.45\\"},
        {11, "\\\\\\\\\\\\"}, {15, "\\\\\\\\\\\\"},
        {16, "安排生产"},
    };
    for (const auto& [field, value] : fields) {
        // Fields are counted from 1, the record database's positions from 0.
        EXPECT_EQ(platform::readField(field - 1).toString(), value.toString()) << field;
    }
    // Position 7 is field 8, which holds 0 although the contract sets nothing for it. The total
    // follows in field 9 and the number in field 17.
    EXPECT_DOUBLE_EQ(platform::readField(7).toDouble(), 0);
    EXPECT_DOUBLE_EQ(platform::readField(8).toDouble(), 123.45);
    EXPECT_DOUBLE_EQ(platform::readField(16).toDouble(), 1);

    const std::optional<data::ContractRecord> read = data::readContract(1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->customerFax, QStringLiteral("010-2"));
    EXPECT_EQ(read->lines[0].parts, contract.lines[0].parts);
    // An empty line reads back as six empty parts, so callers can index it like a filled one.
    EXPECT_EQ(read->lines[5].parts, QStringList(6, QString()));
    EXPECT_FALSE(data::readContract(2));
}

TEST_F(Edition14ContractRecordTest, AFailedAddStoresNothing) {
    // Refuses the first write. The 0 below ends the refusal before the count is read.
    platform::failWriteAfter(1);
    EXPECT_EQ(data::addContractRecord(data::ContractRecord{}), 0);
    platform::failWriteAfter(0);
    EXPECT_EQ(data::contractCount(), 0);
}

} // namespace
