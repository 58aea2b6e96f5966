/*
 * Converts item rows to and from a single text in which a backslash closes each cell, and formats
 * document dates. Because the mark closes cells and does not merely separate them, a trailing
 * empty piece after a split is no cell.
 */
#include "data/Records.h"

#include "platform/TextServices.h"

#include <algorithm>

namespace data {

namespace {

const QString cellEnd = QStringLiteral("\\");
constexpr QChar cellEndCharacter = u'\\';

} // namespace

// The cells "a" and "b" become "a\b\"; no cells give an empty text. A backslash inside a cell
// would read back as a cell end.
QString buildItemText(const QStringList& cells) {
    QString text;
    for (const QString& cell : cells) {
        text += cell + cellEnd;
    }
    return text;
}

QStringList parseItemText(const QString& text) {
    // "a\b\" splits into "a", "b" and an empty piece, which is removed. An empty text splits into
    // one empty piece, so it gives no cells.
    QStringList cells = text.split(cellEnd);
    cells.removeLast(); // what follows the last backslash is not a cell
    return cells;
}

QStringList itemCells(const QString& itemText) {
    constexpr int cellCount = 9;
    QStringList cells = platform::splitText(itemText, cellEnd, cellCount);
    // Pads to nine, so callers can index 0 to 8 without checking the size.
    while (cells.size() < cellCount) {
        cells << QString();
    }
    return cells;
}

// Cells are a few characters long: a plain walk beats a search per cell.
QStringView itemCell(QStringView itemText, int index) {
    const QChar* const end = itemText.end();
    const QChar* start = itemText.begin();
    for (int cell = 0; cell < index; ++cell) {
        start = std::find(start, end, cellEndCharacter);
        if (start == end)
            return {};
        ++start;
    }
    return {start, std::find(start, end, cellEndCharacter)};
}

QString formatDocumentDate(const QDate& date) {
    // The day is padded to two digits with zeros and the month is not. An invalid date gives
    // 0年0月00日.
    return QStringLiteral("%1年%2月%3日")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

} // namespace data
