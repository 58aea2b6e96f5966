#pragma once
// Controls made the one way every window makes them: named by their Chinese name
// (tests and the windows find them by it).

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace platform {

// A label with a fixed caption.
QLabel* makeNamedLabel(QWidget* parent, const QString& name, const QString& text);
// A push button that is never the default one: Enter belongs to the boxes' own key
// handlers, not to whichever button happens to be default.
QPushButton* makeNamedButton(QWidget* parent, const QString& name, const QString& text);
// An empty edit box.
QLineEdit* makeNamedEdit(QWidget* parent, const QString& name);
// A date box of a day range (启日期框, 止日期框): today, a calendar to pick from,
// the day shown as "2024年3月5日". A document's own date is a DateBox (DateBox.h).
QDateEdit* makeNamedDateBox(QWidget* parent, const QString& name);
// The day range as the query windows lay it out: "日期（启）：", the first day box,
// "日期（止）：", the last day box, in columns 0 … 3 of the row.
void addDayRangeRow(QGridLayout& layout, int row, QDateEdit* firstDayBox, QDateEdit* lastDayBox);

} // namespace platform
