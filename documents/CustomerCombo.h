#pragma once
// The customer drop-down of a document window: every customer name, the typed
// text kept; and the SuggestionList under a customer box.

class QComboBox;
class QString;

namespace platform {
class DropOverList;
}

namespace documents {

// Rebuilds the list from every 客户 姓名 in record order; the typed text stays and
// no signal of the combo fires meanwhile.
void fillCustomerNames(QComboBox& combo);

// Drops the list with every 客户 姓名 that begins with the typed text, in record
// order, repeats kept; hides it when none does or nothing is typed.
void suggestCustomerNames(platform::DropOverList& list, const QString& typed);

} // namespace documents
