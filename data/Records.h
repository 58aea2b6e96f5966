#pragma once
// Record helpers shared by every document: item texts and document dates.

#include <QDate>
#include <QString>
#include <QStringList>

namespace data {

// One item row kept in one text field: every cell followed by a backslash.
QString buildItemText(const QStringList& cells);
// The cells of a stored item text (the part after the last backslash dropped).
QStringList parseItemText(const QString& text);

// The nine cells of a stored item (parts 1 to 9); missing parts are empty texts, the
// cost part after the ninth backslash is dropped.
QStringList itemCells(const QString& itemText);
// One cell of a stored item text (from 0) as itemCells gives it, without splitting
// the others off: empty when the text has fewer cells.
QStringView itemCell(QStringView itemText, int index);

// DocumentDate text: month unpadded, day in two digits: "2024年1月05日", "2024年11月30日".
QString formatDocumentDate(const QDate& date);

} // namespace data
