#pragma once

#include <memory>

class QPainter;
class QStyleOptionViewItem;

namespace platform {

// The cell texts paintPlainCell has laid out, by text, width and text options: a
// list repeats its texts (units, names, dates, words), and so does the next list of
// the same grid; laying a text out is most of what a cell's paint costs. Kept for
// the grid's life, up to a bound.
class CellTextLines {
public:
    CellTextLines();
    ~CellTextLines();
    CellTextLines(const CellTextLines&) = delete;
    CellTextLines& operator=(const CellTextLines&) = delete;

private:
    friend bool paintPlainCell(QPainter&, const QStyleOptionViewItem&, CellTextLines&);
    struct Lines;
    std::unique_ptr<Lines> lines_;
};

// Paints a grid cell of one line of plain text exactly as the Fusion style paints a
// view item, with one text layout where the style makes two (one to size the text,
// one to draw it), kept in `lines` for the same text in another cell. Returns false,
// painting nothing, for any other cell: under another style, with a check box or
// icon, selected, focused or edited, right to left, or with a text that takes more
// than one line or is cut short (elided); the caller then lets the style paint it.
bool paintPlainCell(QPainter& painter, const QStyleOptionViewItem& item, CellTextLines& lines);

} // namespace platform
