/*
 * Checks how the single settings record travels between its table and the settings held in
 * data::program(). Some tests write fields straight into record 1 and then load them; others save
 * through data::saveSettings and read the file back. Reopening the tables separates what was
 * really stored from what was only in memory. Field positions count from 1, and the company name
 * is kept beside the settings, not inside them.
 */
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

using platform::omitted;
using platform::PositionalValues;

class SettingsLoad : public testing_support::InstallationTest {
protected:
    // Rewrites record 1 of 设置: position (from 1) → value, the rest unchanged.
    void writeSettings(const std::vector<std::pair<int, platform::PositionalValue>>& changes) {
        // Every field starts as omitted, which leaves the stored value alone; only the listed
        // positions are overwritten.
        PositionalValues values(data::settingsFields().size(), omitted);
        for (const auto& [position, value] : changes) {
            values[position - 1] = value;
        }
        // The write goes to the current record of the selected table, so both must be set first.
        platform::selectTable(data::alias::settings);
        platform::gotoRecord(1);
        // A fatal assertion leaves only this helper. The calling test goes on, with its failure
        // recorded.
        ASSERT_EQ(platform::writeRecordPositional(values), 1);
    }
    // Returns a reference into the program state, so a call made after a reload sees the new
    // values.
    const data::Settings& settings() { return data::program().currentSettings; }
};

TEST_F(SettingsLoad, NewInstallationHoldsOneUsableRecord) {
    platform::selectTable(data::alias::settings);
    EXPECT_EQ(platform::recordCount(), 1);
    EXPECT_EQ(settings().paperLayout, data::paperThirds);
    EXPECT_EQ(settings().priceMode, data::priceFromSales);
    EXPECT_EQ(settings().productNameCaption, QStringLiteral("颜色"));
    EXPECT_EQ(settings().lowStockThreshold, QStringLiteral("10"));
    EXPECT_EQ(settings().salesPriceDecimals, 2);
    EXPECT_EQ(data::program().companyName, QStringLiteral("本公司"));
}

// Cutting toward zero turns 2.7 into 2 and -1.5 into -1, where rounding down would give -2. Stock
// levels keep their fraction: 2.5 stays 2.5.
TEST_F(SettingsLoad, DecimalsAreCutTowardZeroAndLevelsReadAsDoubles) {
    writeSettings({{23, 2.7}, {24, -1.5}, {28, 4.0}, {38, 100}, {41, 2.5}});
    reopenTables(); // what the file holds, not what memory kept
    EXPECT_EQ(settings().salesQuantityDecimals, 2);
    EXPECT_EQ(settings().salesPriceDecimals, -1);
    EXPECT_EQ(settings().purchaseAmountDecimals, 4);
    EXPECT_DOUBLE_EQ(settings().productStockHigh, 100.0);
    EXPECT_DOUBLE_EQ(settings().materialStockLow, 2.5);
}

TEST_F(SettingsLoad, TextsBoolsAndCompanyNameReplaceTheOldValues) {
    // An empty paper layout is a value like any other: it replaces the stored one and does not
    // bring back the default.
    writeSettings({{1, ""},
                   {3, true},
                   {4, true},
                   {13, QStringLiteral("鞋业销货单")},
                   {21, QStringLiteral("新鞋业公司")},
                   {35, true},
                   {37, "蓝联"}});
    data::loadSettings();
    EXPECT_EQ(settings().paperLayout, QString());
    EXPECT_TRUE(settings().showSettlement);
    EXPECT_EQ(settings().slipTitle, QStringLiteral("鞋业销货单"));
    EXPECT_TRUE(settings().allowNegativeStock);
    EXPECT_EQ(settings().purchaseFooter2, QStringLiteral("蓝联"));
    EXPECT_EQ(data::program().companyName, QStringLiteral("新鞋业公司"));
    EXPECT_FALSE(settings().pricePerCustomer); // untouched field keeps its stored value
}

TEST_F(SettingsLoad, SaveWritesEachMemberToItsFieldAndReloads) {
    // Two fields the entry below does not mention get values first, so the test can tell the one
    // that is overwritten from the one that is kept.
    writeSettings({{4, true}, {18, "白联"}});
    using S = data::Settings;
    // Each pair names a target and its new value. Most targets are pointers to members of
    // Settings; CompanyName is a tag type, because that text is not a member of Settings. Numbers
    // are given as text, as a form would hold them.
    const data::SettingsEntry entry{
        {&S::paperLayout, data::paperHalves},
        {&S::slipTitle, QStringLiteral("鞋业销货单")},
        {data::CompanyName{}, QStringLiteral("新鞋业公司")},
        {&S::salesQuantityDecimals, QStringLiteral("2.5")},
        {&S::productStockHigh, QStringLiteral("100.25")},
        {&S::allowNegativeStock, true},
        {&S::materialStockLow, QStringLiteral("")},
    };
    ASSERT_TRUE(data::saveSettings(entry));
    // Reloaded at once, decimals without their fraction.
    EXPECT_EQ(data::program().companyName, QStringLiteral("新鞋业公司"));
    // The entry said 2.5: memory holds 2 while the file keeps 2.5, as the check of field 23 below
    // shows.
    EXPECT_EQ(settings().salesQuantityDecimals, 2);

    reopenTables();
    platform::selectTable(data::alias::settings);
    platform::gotoRecord(1);
    // Takes a position from 1, as writeSettings does, and reads the field by its name from the
    // current record.
    const auto stored = [](int field) {
        return platform::readField(data::settingsFields()[std::size_t(field - 1)].name);
    };
    EXPECT_EQ(stored(1).toString(), data::paperHalves);
    EXPECT_EQ(stored(13).toString(), QStringLiteral("鞋业销货单"));
    EXPECT_EQ(stored(21).toString(), QStringLiteral("新鞋业公司"));
    EXPECT_DOUBLE_EQ(stored(23).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(stored(38).toDouble(), 100.25);
    // An empty text saved to a numeric field is stored as 0.
    EXPECT_DOUBLE_EQ(stored(41).toDouble(), 0.0);
    EXPECT_TRUE(stored(35).toBool());
    EXPECT_FALSE(stored(4).toBool()); // 合并规格 is always written false
    EXPECT_EQ(stored(18).toString(), QStringLiteral("白联")); // not in the entry: kept
    EXPECT_EQ(settings().salesQuantityDecimals, 2);
}

TEST_F(SettingsLoad, FailedSaveChangesNothingAndLogsTheReason) {
    const QString before = data::program().companyName;
    // Makes a write inside the save fail. The setting outlives the call, so it is put back to 0
    // before any check runs; otherwise later writes could fail too.
    platform::failWriteAfter(1);
    testing::internal::CaptureStderr();
    const bool saved = data::saveSettings({{data::CompanyName{}, QStringLiteral("新鞋业公司")}});
    const std::string log = testing::internal::GetCapturedStderr();
    platform::failWriteAfter(0);
    EXPECT_FALSE(saved);
    EXPECT_NE(log.find("failWriteAfter"), std::string::npos) << log;
    // Memory must not run ahead of the file. The check is repeated after reopening, to show that
    // the file kept the old name as well.
    EXPECT_EQ(data::program().companyName, before);
    reopenTables();
    EXPECT_EQ(data::program().companyName, before);
}

} // namespace
