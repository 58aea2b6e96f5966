#pragma once
// Controls made the one way every window makes them: named by their Chinese name
// (tests and the windows find them by it).

#include <QDateEdit>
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
// A day box of a query range: today, a calendar to pick from, shown as 2024年5月1日.
QDateEdit* makeNamedDateBox(QWidget* parent, const QString& name);

} // namespace platform
