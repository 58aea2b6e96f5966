#pragma once
// The windows of edition 1.2 by action.

namespace edition12 {

// Registers edition 1.4's windows, which run 1.2's rows, layouts and texts from the
// profile, and puts 1.2's own in place where its steps differ.
void registerEdition12Windows();

} // namespace edition12
