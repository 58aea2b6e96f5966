#pragma once

class QPainter;
class QStyleOptionViewItem;

namespace platform {

// Paints a grid cell of one line of plain text exactly as the Fusion style paints a
// view item, with one text layout where the style makes two (one to size the text,
// one to draw it). Returns false, painting nothing, for any other cell: under another
// style, with a check box or icon, selected, focused or edited, right to left, or
// with a text that takes more than one line or is cut short (elided); the caller then
// lets the style paint it.
bool paintPlainCell(QPainter& painter, const QStyleOptionViewItem& item);

} // namespace platform
