/*
 * Checks the side words and the sign helpers around a tolerance of 1e-7 that itself still counts
 * as zero: 1e-7 is level, 1.1e-7 takes a side, and the supplier's word is the customer's reversed.
 */
#include "platform/Amounts.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace platform;

TEST(Amounts, SideWordsMirrorEachOtherAndTheToleranceIsInclusive) {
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

TEST(Amounts, ToleranceHelpers) {
    EXPECT_TRUE(isAmountZero(1e-7));
    EXPECT_FALSE(isAmountZero(2e-7));
    // The floating-point sum misses 0.3 by about 5.5e-17, far inside the tolerance, while 10.001
    // is off by a thousandth.
    EXPECT_TRUE(isAmountEqual(0.1 + 0.2, 0.3));
    EXPECT_FALSE(isAmountEqual(10.0, 10.001));
    EXPECT_TRUE(isAmountPositive(2e-7));
    EXPECT_FALSE(isAmountPositive(1e-7));
    EXPECT_TRUE(isAmountNegative(-2e-7));
    EXPECT_FALSE(isAmountNegative(-1e-7));
}

} // namespace
