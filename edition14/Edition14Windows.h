#pragma once
// The windows of edition 1.4 by action.

namespace edition14 {

// Registers the windows edition 1.4 opens by action: the money and ledger windows it
// shares unchanged with 2.2, its own users window, sales slip, order query and order
// detail, its customer maintenance (客户维护, opened from the sales contract), and
// its purchase entry with 2.2's purchase list and detail. An action with no window
// registered opens nothing.
void registerEdition14Windows();

} // namespace edition14
