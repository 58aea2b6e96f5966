/*
 * Checks the arithmetic rules for amounts: reading them from text, comparing them within a
 * tolerance, limiting their size and rounding them. The tests share no state and can run in any
 * order. Most put values on both sides of a boundary, such as 1e-7 for the tolerance, because the
 * boundary itself belongs to the accepted side. The digit reader is instead compared with Qt's own
 * conversion over fixed and generated texts.
 */
#include "platform/Amounts.h"

#include <QRegularExpression>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

using namespace platform;

TEST(AmountsTest, SideWordsMirrorEachOtherAndTheToleranceIsInclusive) {
    struct Case {
        double balance;
        const char16_t* customer;
        const char16_t* supplier;
    };
    // A balance of exactly 1e-7 still counts as settled, 平 for both parties, while 1.1e-7 already
    // takes a side. Beyond the tolerance, the customer's word is the supplier's opposite.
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
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so a plain == would fail here.
    EXPECT_TRUE(isAmountEqual(0.1 + 0.2, 0.3));
    EXPECT_FALSE(isAmountEqual(10.0, 10.001));
    EXPECT_TRUE(isAmountPositive(2e-7));
    // At 1e-7 an amount is zero and therefore not positive; the sign helpers start strictly beyond
    // the tolerance.
    EXPECT_FALSE(isAmountPositive(1e-7));
    EXPECT_TRUE(isAmountNegative(-2e-7));
    EXPECT_FALSE(isAmountNegative(-1e-7));
}

TEST(AmountsTest, ParseDecimalTakesOnlyFiniteDecimalsWithinTheBound) {
    // Blank text reads as 0, while unreadable text gives no value, so callers can tell the two
    // apart. Spaces around a number are accepted, inside it they are not. Exponents are refused
    // even when the value would fit, as with 1E5, and 1000000000.01 fails by being 0.01 over the
    // bound.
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
    // The second argument replaces the default bound: 123456789012 exceeds 1e9 but lies well under
    // 1e15.
    EXPECT_EQ(parseDecimal("123456789012", 1e15), 123456789012.0);
}

// The quick reading must give the very double Qt's own reading gives, or sums and
// formatted cells would move by an ulp; any other text is no plain decimal.
TEST(AmountsTest, DecimalDigitsReadAsQtReadsThem) {
    // Besides plain and malformed forms, the list holds numbers of 60 to 82 characters, far more
    // digits than a double can represent. Empty text and a leading space are refused here,
    // although parseDecimal accepts both.
    std::vector<QString> texts = {"0",
                                  "-0",
                                  "+7",
                                  ".5",
                                  "5.",
                                  "-.25",
                                  "0.1",
                                  "0.3",
                                  "1.005",
                                  "2.675",
                                  "1e5",
                                  " 1",
                                  "1,5",
                                  "",
                                  "+",
                                  "-",
                                  ".",
                                  "1.2.3",
                                  "0x10",
                                  "１２",
                                  QString(60, '7') + ".5",
                                  QString(70, '9'),
                                  "0." + QString(80, '3')};
    std::mt19937_64 random(20240105);
    // Gives a number below 10 to the power of most, without leading zeros: digits(3) yields 0 to
    // 999.
    const auto digits = [&](int most) {
        return QString::number(random() % static_cast<std::uint64_t>(std::pow(10, most)));
    };
    for (int i = 0; i < 20000; ++i) {
        // The run of zero to two zeros supplies fractions that digits cannot begin by itself, for
        // example "-" + "42" + "." + "00" + "7" for -42.007.
        texts.push_back((random() % 2 ? "-" : "") + digits(1 + int(random() % 12)) + "." +
                        QString(int(random() % 3), '0') + digits(1 + int(random() % 9)));
    }
    const QRegularExpression plainDecimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<double> read = readDecimalDigits(text);
        if (!plainDecimal.match(text).hasMatch()) {
            EXPECT_EQ(read, std::nullopt);
            continue;
        }
        bool ok = false;
        const double byQt = text.toDouble(&ok);
        ASSERT_TRUE(ok && read.has_value());
        // Comparing bits also separates -0 from 0, which == treats as equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(byQt));
    }
}

TEST(AmountsTest, BoundIsOneInclusiveMagnitude) {
    EXPECT_TRUE(isAmountInRange(maxAmount));
    EXPECT_TRUE(isAmountInRange(-maxAmount));
    EXPECT_FALSE(isAmountInRange(maxAmount * 1.0000001));
    EXPECT_FALSE(isAmountInRange(std::numeric_limits<double>::infinity()));
    // Every ordered comparison with NaN is false, so the range check must ask whether the value is
    // inside, not whether it is outside.
    EXPECT_FALSE(isAmountInRange(std::numeric_limits<double>::quiet_NaN()));
}

TEST(AmountsTest, RoundingIsHalfAwayFromZeroAfterTheTolerance) {
    // The double nearest 1.005 lies just below it, so bare rounding would give 1.00; the tolerance
    // lifts it to the half. 1.0049 is 0.0001 short, far more than the tolerance, and stays at 1.0.
    EXPECT_DOUBLE_EQ(roundAmount(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(roundAmount(-1.005, 2), -1.01);
    EXPECT_DOUBLE_EQ(roundAmount(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(roundAmount(-2.5, 0), -3.0);
    EXPECT_DOUBLE_EQ(roundAmount(1.0049, 2), 1.0);
    EXPECT_DOUBLE_EQ(roundAmount(1e300, 2), 1e300); // too large to carry a fraction
}

} // namespace
