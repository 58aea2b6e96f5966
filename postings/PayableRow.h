#pragma once
// Appending one 应付 row: the side word always follows the balance by the
// supplier rule ("借" above 1e-7, "平" within ±1e-7, "贷" below).

#include "data/PayableRow.h"

namespace postings {

// Sets the row's side word from its balance and appends it; false when the add
// failed.
bool appendPayableRow(data::PayableRow row);

// The side word of a supplier balance.
QString payableSideWord(double balance);

} // namespace postings
