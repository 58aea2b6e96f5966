#include "platform/Amounts.h"

#include <cmath>

namespace platform {

namespace {

// The three side words in the order above / within / below the tolerance.
struct SideWords {
    const char16_t* above;
    const char16_t* within;
    const char16_t* below;
};

QString sideWord(double balance, const SideWords& words) {
    if (isAmountPositive(balance))
        return QString::fromUtf16(words.above);
    if (isAmountNegative(balance))
        return QString::fromUtf16(words.below);
    return QString::fromUtf16(words.within);
}

} // namespace

bool isAmountZero(double value) {
    return std::abs(value) <= amountTolerance;
}

bool isAmountEqual(double a, double b) {
    return isAmountZero(a - b);
}

bool isAmountPositive(double value) {
    return value > amountTolerance;
}

bool isAmountNegative(double value) {
    return value < -amountTolerance;
}

QString customerSideWord(double balance) {
    return sideWord(balance, {u"贷", u"平", u"借"});
}

QString supplierSideWord(double balance) {
    return sideWord(balance, {u"借", u"平", u"贷"});
}

} // namespace platform
