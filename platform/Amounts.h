#pragma once
// The one tolerance for amounts and quantities and the balance side words.

#include <QString>

namespace platform {

inline constexpr double amountTolerance = 1e-7;

bool isAmountZero(double value);
bool isAmountEqual(double a, double b);
bool isAmountPositive(double value); // above +tolerance
bool isAmountNegative(double value); // below -tolerance

// Customer rule: above 1e-7 "贷", within ±1e-7 "平", below "借".
QString customerSideWord(double balance);
// Supplier and account rule: above 1e-7 "借", within ±1e-7 "平", below "贷".
QString supplierSideWord(double balance);

} // namespace platform
