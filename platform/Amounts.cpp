#include "platform/Amounts.h"

#include <algorithm>
#include <array>
#include <charconv>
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

bool isAmountInRange(double value) {
    return std::isfinite(value) && std::abs(value) <= maxAmount;
}

double roundAmount(double value, int decimals) {
    // The usual places without a call to pow (long lists round every figure).
    static constexpr std::array<double, 7> scales{1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    const double scale = decimals >= 0 && decimals < int(scales.size())
                             ? scales[std::size_t(decimals)]
                             : std::pow(10.0, decimals);
    const double scaled = std::abs(value) * scale;
    // From 2^52 on a double has no fraction left to round.
    if (!std::isfinite(scaled) || scaled >= 4503599627370496.0)
        return value;
    const double rounded = std::floor(scaled + 0.5 + amountTolerance * scale) / scale;
    return std::copysign(rounded, value);
}

namespace {

// Sign, digits and one point, checked by hand: the grid reads every cell it is
// given through here.
bool isDecimalText(QStringView text) {
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-')))
        text = text.mid(1);
    bool seenPoint = false;
    bool seenDigit = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            seenDigit = true;
        else if (c == QLatin1Char('.') && !seenPoint)
            seenPoint = true;
        else
            return false;
    }
    return seenDigit;
}

} // namespace

std::optional<double> readDecimalDigits(QStringView text) {
    if (!isDecimalText(text))
        return std::nullopt;
    // Both read a decimal correctly rounded; std::from_chars takes no plus sign.
    const QStringView digits = text.front() == QLatin1Char('+') ? text.mid(1) : text;
    std::array<char, 64> bytes;
    if (digits.size() <= qsizetype(bytes.size())) {
        std::transform(digits.begin(), digits.end(), bytes.begin(),
                       [](QChar c) { return char(c.unicode()); });
        const char* const end = bytes.data() + digits.size();
        double value = 0;
        const auto [last, error] = std::from_chars(bytes.data(), end, value);
        if (error == std::errc() && last == end)
            return value;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> parseDecimal(const QString& text, double bound) {
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    const std::optional<double> value = readDecimalDigits(trimmed);
    if (!value || !std::isfinite(*value) || std::abs(*value) > bound)
        return std::nullopt;
    return value;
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
