#pragma once
// The windows of edition 1.4 by action.

namespace edition14 {

// Registers the windows edition 1.4 opens by action: the money and ledger windows it
// shares unchanged with 2.2, and its own windows, the customer maintenance (客户维护,
// opened from the sales contract) among them. An action with no window registered
// opens nothing.
void registerEdition14Windows();

} // namespace edition14
