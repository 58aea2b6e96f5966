/*
 * Small factories that create a control under a given parent, which owns it by Qt's rules, and set
 * its object name, plus a helper that lays out a day range.
 */
#include "platform/Controls.h"

#include "platform/TextServices.h"

namespace platform {

QLabel* makeNamedLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* makeNamedButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Inside a dialog Qt makes push buttons auto-default, so this has to be switched off
    // explicitly.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeNamedEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QDateEdit* makeNamedDateBox(QWidget* parent, const QString& name) {
    // The day is read once, at creation; a box left open past midnight keeps it.
    auto* box = new QDateEdit(currentDateTime().date(), parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    return box;
}

void addDayRangeRow(QGridLayout& layout, int row, QDateEdit* firstDayBox, QDateEdit* lastDayBox) {
    // This is null until the layout is set on a widget, so install the layout first.
    QWidget* const owner = layout.parentWidget();
    layout.addWidget(new QLabel(QStringLiteral("日期（启）："), owner), row, 0);
    layout.addWidget(firstDayBox, row, 1);
    layout.addWidget(new QLabel(QStringLiteral("日期（止）："), owner), row, 2);
    layout.addWidget(lastDayBox, row, 3);
}

} // namespace platform
