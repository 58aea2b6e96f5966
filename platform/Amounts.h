#pragma once
// The one tolerance for amounts and quantities, the one bound on them, the one
// rounding rule for showing them and the balance side words.

#include <QString>
#include <optional>

namespace platform {

inline constexpr double amountTolerance = 1e-7;
// The largest amount or quantity (by magnitude) a window takes: printed figures and
// money words are sized for it, and a larger one is refused where it is entered.
inline constexpr double maxAmount = 1e9;

bool isAmountZero(double value);
bool isAmountEqual(double a, double b);
bool isAmountPositive(double value); // above +tolerance
bool isAmountNegative(double value); // below -tolerance
// True for a finite value whose magnitude is at most maxAmount.
bool isAmountInRange(double value);

// The value rounded to `decimals` places half away from zero, a value within the
// tolerance below a half counting as the half (1.005, stored as 1.00499…, gives
// 1.01). Values too large to carry a fraction come back unchanged.
double roundAmount(double value, int decimals);

// A typed number: optional blanks around an optional sign, digits and at most one
// decimal point (".5" and "5." included). Empty or blank text is 0. Letters,
// exponents, "nan", "inf", a lone sign or point and magnitudes beyond the bound
// (maxAmount unless given) give nullopt.
std::optional<double> parseDecimal(const QString& text, double bound = maxAmount);
// A text of that form without blanks ([sign] digits [. digits]) read as
// QString::toDouble reads it, at a fraction of its cost (long lists read many);
// nullopt for any other text.
std::optional<double> readDecimalDigits(QStringView text);

// Customer rule: above 1e-7 "贷", within ±1e-7 "平", below "借".
QString customerSideWord(double balance);
// Supplier and account rule: above 1e-7 "借", within ±1e-7 "平", below "贷".
QString supplierSideWord(double balance);

} // namespace platform
