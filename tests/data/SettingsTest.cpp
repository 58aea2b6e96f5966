#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"

#include <gtest/gtest.h>

namespace {

using platform::omitted;
using platform::PositionalValues;

class SettingsLoad : public testing_support::InstallationTest {
protected:
    // Rewrites record 1 of 设置: position (from 1) → value, the rest unchanged.
    void writeSettings(const std::vector<std::pair<int, platform::PositionalValue>>& changes) {
        PositionalValues values(data::settingsFields().size(), omitted);
        for (const auto& [position, value] : changes) {
            values[position - 1] = value;
        }
        platform::selectTable(data::alias::settings);
        platform::gotoRecord(1);
        ASSERT_EQ(platform::writeRecordPositional(values), 1);
    }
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
    writeSettings({{1, ""},
                   {3, true},
                   {4, true},
                   {13, "鞋业销货单"},
                   {21, "新鞋业公司"},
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

} // namespace
