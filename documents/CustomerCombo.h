#pragma once
// The customer drop-down of a document window: every customer name, the typed
// text kept.

class QComboBox;

namespace documents {

// Rebuilds the list from every 客户 姓名 in record order; the typed text stays and
// no signal of the combo fires meanwhile.
void fillCustomerNames(QComboBox& combo);

} // namespace documents
