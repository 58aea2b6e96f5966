#include "data/Records.h"

#include "platform/TextServices.h"

namespace data {

namespace {

const QString cellEnd = QStringLiteral("\\");

} // namespace

QString buildItemText(const QStringList& cells) {
    QString text;
    for (const QString& cell : cells) {
        text += cell + cellEnd;
    }
    return text;
}

QStringList parseItemText(const QString& text) {
    QStringList cells = text.split(cellEnd);
    cells.removeLast(); // what follows the last backslash is not a cell
    return cells;
}

QStringList itemCells(const QString& itemText) {
    constexpr int cellCount = 9;
    QStringList cells = platform::splitText(itemText, cellEnd, cellCount);
    while (cells.size() < cellCount) {
        cells << QString();
    }
    return cells;
}

QStringView itemCell(QStringView itemText, int index) {
    qsizetype start = 0;
    for (int cell = 0; cell < index; ++cell) {
        const qsizetype end = itemText.indexOf(cellEnd, start);
        if (end < 0)
            return {};
        start = end + 1;
    }
    const qsizetype end = itemText.indexOf(cellEnd, start);
    return itemText.mid(start, end < 0 ? -1 : end - start);
}

QString formatDocumentDate(const QDate& date) {
    return QStringLiteral("%1年%2月%3日")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

} // namespace data
