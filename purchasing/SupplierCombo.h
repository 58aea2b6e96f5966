#pragma once
// The supplier combo boxes of the purchase windows: every stored 供方名称 in record
// order, repeats kept, rebuilt on each drop-down.

class QComboBox;

namespace purchasing {

// Replaces the list with the stored names; the typed text stays.
void fillSupplierNames(QComboBox& combo);

} // namespace purchasing
