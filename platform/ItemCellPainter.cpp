#include "platform/ItemCellPainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

const QStyle& styleOf(const QStyleOptionViewItem& item) {
    return item.widget != nullptr ? *item.widget->style() : *QApplication::style();
}

bool breaksLines(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar(0x9c); // 0x9c: alternative texts
}

bool isPlainCell(const QStyleOptionViewItem& item, const QStyle& style) {
    const QStyleOptionViewItem::ViewItemFeatures extras =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    const QStyle::State marked =
        QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    // Fusion itself: a style sheet or a proxy over it may draw items otherwise.
    return std::strcmp(style.metaObject()->className(), "QFusionStyle") == 0 &&
           (item.features & extras) == 0 && (item.state & marked) == 0 &&
           item.showDecorationSelected && item.direction == Qt::LeftToRight &&
           item.decorationPosition == QStyleOptionViewItem::Left &&
           std::none_of(item.text.cbegin(), item.text.cend(), breaksLines);
}

// The text's rectangle: the cell's, less the focus frame's margin on either side.
QRect textRectOf(const QStyleOptionViewItem& item, const QStyle& style) {
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    return item.rect.adjusted(margin, 0, -margin, 0);
}

// Lays the text out as the style does; false when it takes more than one line.
bool layOutOneLine(QTextLayout& layout, const QStyleOptionViewItem& item, int width) {
    QTextOption textOption;
    const bool wraps = item.features & QStyleOptionViewItem::WrapText;
    textOption.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
    textOption.setTextDirection(item.direction);
    textOption.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    return oneLine;
}

// A line the style would draw whole: it fits the rectangle. And its height is a
// whole number of pixels, so that centring it by its height rounded up, rounded or
// cut (as Qt's versions of the style do) puts it on the same row of pixels.
bool drawsWhole(const QTextLine& line, const QRect& textRect) {
    return line.naturalTextWidth() <= textRect.width() &&
           line.height() == std::floor(line.height());
}

void drawLine(QPainter& painter, const QTextLayout& layout, const QStyleOptionViewItem& item,
              const QRect& textRect) {
    const QRect layoutRect = QStyle::alignedRect(item.direction, item.displayAlignment,
                                                 layout.boundingRect().size().toSize(), textRect);
    layout.lineAt(0).draw(&painter, layoutRect.topLeft());
}

QColor textColour(const QStyleOptionViewItem& item) {
    QPalette::ColorGroup group =
        item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return item.palette.color(group, QPalette::Text);
}

} // namespace

bool paintPlainCell(QPainter& painter, const QStyleOptionViewItem& item) {
    const QStyle& style = styleOf(item);
    if (!isPlainCell(item, style))
        return false;
    const QRect textRect = textRectOf(item, style);
    QTextLayout layout(item.text, item.font);
    if (!item.text.isEmpty() &&
        (!layOutOneLine(layout, item, textRect.width()) || !drawsWhole(layout.lineAt(0), textRect)))
        return false;

    painter.save();
    painter.setClipRect(item.rect);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &item, &painter, item.widget);
    if (!item.text.isEmpty()) {
        painter.setPen(textColour(item));
        drawLine(painter, layout, item, textRect);
    }
    painter.restore();
    return true;
}

} // namespace platform
