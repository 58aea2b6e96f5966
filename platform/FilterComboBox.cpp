#include "platform/FilterComboBox.h"

#include <QLineEdit>

namespace platform {

FilterComboBox::FilterComboBox(QWidget* parent) : DropDownComboBox(parent) {
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr); // names compare exactly: no completion may change the text
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typedSincePick_ = true; });
    connect(this, &QComboBox::activated, this, [this] { onItemActivated(); });
}

// The box also reports the item whose name the user typed, when the typing ends;
// the typed text is then still the user's own, whereas a pick from the list or by
// the arrow keys writes the item's text into the box.
void FilterComboBox::onItemActivated() {
    if (!lineEdit()->isModified())
        typedSincePick_ = false;
}

QString FilterComboBox::filterText(Rule rule) const {
    const QString shown = currentText();
    if (rule == Rule::boxText || shown.isEmpty())
        return shown;
    const bool picked =
        !typedSincePick_ && currentIndex() >= 0 && itemText(currentIndex()) == shown;
    return picked ? shown : QString();
}

void FilterComboBox::replaceNames(const QStringList& names) {
    clear();
    for (int position = 1; position <= names.size(); ++position)
        addItem(names.at(position - 1), position);
    // The first item added became the current one; the new list filters nothing yet.
    setCurrentIndex(-1);
    setEditText(QString());
    typedSincePick_ = false;
}

} // namespace platform
