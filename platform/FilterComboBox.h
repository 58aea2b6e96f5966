#pragma once
// The name filter of a query window: an editable drop-down of names, compared
// exactly. Whatever the window filters by, a box the user has emptied filters
// nothing, and a list of other names never starts filtered by a name of the last.

#include "platform/DropDownComboBox.h"

#include <QStringList>

namespace platform {

class FilterComboBox : public DropDownComboBox {
    Q_OBJECT
public:
    enum class Rule {
        pickedItem, // the list item the user picked; a typed name filters nothing
        boxText,    // the text in the box, typed or picked
    };

    explicit FilterComboBox(QWidget* parent = nullptr);

    // The name to filter by under the rule; empty: filter nothing. A pick counts
    // while the box shows it: typing into the box (emptying it, too) undoes it,
    // even when the typed name is one of the list.
    QString filterText(Rule rule) const;
    // Replaces the list by the names, each with its position from 1 as item data
    // (the record number of names read in record order), and empties the box.
    void replaceNames(const QStringList& names);

private:
    void onItemActivated();

    bool typedSincePick_ = false;
};

} // namespace platform
