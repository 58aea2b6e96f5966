#include "platform/Amounts.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace {

using namespace platform;

TEST(AmountsTest, SideWordsMirrorEachOtherAndTheToleranceIsInclusive) {
    struct Case {
        double balance;
        const char16_t* customer;
        const char16_t* supplier;
    };
    const std::vector<Case> cases = {
        {5.0, u"贷", u"借"},   {1.1e-7, u"贷", u"借"},  {1e-7, u"平", u"平"}, {0.0, u"平", u"平"},
        {-1e-7, u"平", u"平"}, {-1.1e-7, u"借", u"贷"}, {-5.0, u"借", u"贷"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(customerSideWord(c.balance), QString::fromUtf16(c.customer));
        EXPECT_EQ(supplierSideWord(c.balance), QString::fromUtf16(c.supplier));
    }
}

TEST(AmountsTest, ToleranceHelpers) {
    EXPECT_TRUE(isAmountZero(1e-7));
    EXPECT_FALSE(isAmountZero(2e-7));
    EXPECT_TRUE(isAmountEqual(0.1 + 0.2, 0.3));
    EXPECT_FALSE(isAmountEqual(10.0, 10.001));
    EXPECT_TRUE(isAmountPositive(2e-7));
    EXPECT_FALSE(isAmountPositive(1e-7));
    EXPECT_TRUE(isAmountNegative(-2e-7));
    EXPECT_FALSE(isAmountNegative(-1e-7));
}

TEST(AmountsTest, ParseDecimalTakesOnlyFiniteDecimalsWithinTheBound) {
    const std::vector<std::pair<QString, std::optional<double>>> cases = {
        {"", 0.0},
        {"   ", 0.0},
        {"12", 12.0},
        {" -3.5 ", -3.5},
        {"+2", 2.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1000000000", 1e9},
        {"-1000000000", -1e9},
        {"abc", std::nullopt},
        {"NaN", std::nullopt},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"1e308", std::nullopt},
        {"-1e308", std::nullopt},
        {"1E5", std::nullopt},
        {"0x10", std::nullopt},
        {"1,000", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1 2", std::nullopt},
        {"１２", std::nullopt},
        {"12abc", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1000000000.01", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(parseDecimal(text), value);
    }
    EXPECT_EQ(parseDecimal("1e5"), std::nullopt);
    EXPECT_EQ(parseDecimal("123456789012", 1e15), 123456789012.0);
}

TEST(AmountsTest, BoundIsOneInclusiveMagnitude) {
    EXPECT_TRUE(isAmountInRange(maxAmount));
    EXPECT_TRUE(isAmountInRange(-maxAmount));
    EXPECT_FALSE(isAmountInRange(maxAmount * 1.0000001));
    EXPECT_FALSE(isAmountInRange(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isAmountInRange(std::numeric_limits<double>::quiet_NaN()));
}

TEST(AmountsTest, RoundingIsHalfAwayFromZeroAfterTheTolerance) {
    EXPECT_DOUBLE_EQ(roundAmount(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(roundAmount(-1.005, 2), -1.01);
    EXPECT_DOUBLE_EQ(roundAmount(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(roundAmount(-2.5, 0), -3.0);
    EXPECT_DOUBLE_EQ(roundAmount(1.0049, 2), 1.0);
    EXPECT_DOUBLE_EQ(roundAmount(1e300, 2), 1e300); // too large to carry a fraction
}

} // namespace
