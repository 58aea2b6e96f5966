#include "platform/ItemCellPainter.h"

#include <QApplication>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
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
bool drawsWhole(const QTextLine& line, int width) {
    return line.naturalTextWidth() <= width && line.height() == std::floor(line.height());
}

QColor textColour(const QStyleOptionViewItem& item) {
    QPalette::ColorGroup group =
        item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return item.palette.color(group, QPalette::Text);
}

// The item's panel as the style fills it for an item neither selected nor focused:
// its background brush, if any, from the item's corner. (Fusion works out its frame
// colours on every call, whatever it draws.)
void fillPanel(QPainter& painter, const QStyleOptionViewItem& item) {
    if (item.backgroundBrush.style() == Qt::NoBrush)
        return;
    const QPointF origin = painter.brushOrigin();
    painter.setBrushOrigin(item.rect.topLeft());
    painter.fillRect(item.rect, item.backgroundBrush);
    painter.setBrushOrigin(origin);
}

// A text laid out for a cell of one width and text options: its glyphs, the size the
// style aligns, and whether the style would draw it whole on one line.
struct CellLine {
    QList<QGlyphRun> glyphs;
    QSize size;
    QRectF ink; // the glyphs' bounds, from the layout's corner
    bool drawsWhole = false;
};

struct CellLineKey {
    QString text;
    int width = 0;
    int alignment = 0;
    bool wraps = false;
    bool operator==(const CellLineKey&) const = default;
};

size_t qHash(const CellLineKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.width, key.alignment, key.wraps);
}

// The glyphs' own bounds (a laid-out run's bounding rectangle is its line box, which
// a glyph may overhang).
QRectF inkOf(const QGlyphRun& glyphs) {
    const QRawFont font = glyphs.rawFont();
    const QList<quint32> indexes = glyphs.glyphIndexes();
    const QList<QPointF> positions = glyphs.positions();
    QRectF ink;
    for (qsizetype glyph = 0; glyph < std::min(indexes.size(), positions.size()); ++glyph)
        ink |= font.boundingRect(indexes[glyph]).translated(positions[glyph]);
    return ink;
}

// True when the line's glyphs, drawn from `corner`, keep a pixel clear of the
// cell's edges: antialiasing touches at most the pixel a glyph's bounds end in.
bool inkStaysInside(const CellLine& line, QPoint corner, const QRect& cell) {
    return QRectF(cell).adjusted(1, 1, -1, -1).contains(line.ink.translated(corner));
}

} // namespace

struct CellTextLines::Lines {
    // A screen of a list holds a few hundred texts; long scrolls and many lists may
    // meet many more, so past this many the kept lines start afresh.
    static constexpr qsizetype mostKept = 20000;

    QFont font;
    QHash<CellLineKey, CellLine> kept;

    const CellLine& lineFor(const QStyleOptionViewItem& item, int width) {
        if (item.font != font) {
            kept.clear();
            font = item.font;
        }
        const CellLineKey key{item.text, width, int(item.displayAlignment),
                              bool(item.features & QStyleOptionViewItem::WrapText)};
        if (const auto found = kept.constFind(key); found != kept.cend())
            return *found;
        if (kept.size() >= mostKept)
            kept.clear();
        return *kept.insert(key, laidOut(item, width));
    }

    static CellLine laidOut(const QStyleOptionViewItem& item, int width) {
        QTextLayout layout(item.text, item.font);
        CellLine line;
        if (!layOutOneLine(layout, item, width))
            return line;
        const QTextLine first = layout.lineAt(0);
        line.drawsWhole = drawsWhole(first, width);
        line.glyphs = first.glyphRuns();
        for (const QGlyphRun& glyphs : std::as_const(line.glyphs))
            line.ink |= inkOf(glyphs);
        line.size = layout.boundingRect().size().toSize();
        return line;
    }
};

CellTextLines::CellTextLines() : lines_(std::make_unique<Lines>()) {}
CellTextLines::~CellTextLines() = default;

bool paintPlainCell(QPainter& painter, const QStyleOptionViewItem& item, CellTextLines& lines) {
    const QStyle& style = styleOf(item);
    if (!isPlainCell(item, style))
        return false;
    const QRect textRect = textRectOf(item, style);
    const CellLine* line =
        item.text.isEmpty() ? nullptr : &lines.lines_->lineFor(item, textRect.width());
    if (line != nullptr && !line->drawsWhole)
        return false;

    const QPoint corner =
        line != nullptr
            ? QStyle::alignedRect(item.direction, item.displayAlignment, line->size, textRect)
                  .topLeft()
            : QPoint();
    // The style clips to the cell; glyphs well inside it need no clip, and a screen
    // of cells paints faster without one (and without the painter's state saved).
    const bool clips = line != nullptr && !inkStaysInside(*line, corner, item.rect);
    if (clips) {
        painter.save();
        painter.setClipRect(item.rect);
    }
    fillPanel(painter, item);
    if (line != nullptr) {
        const QPen pen = painter.pen();
        painter.setPen(textColour(item));
        for (const QGlyphRun& glyphs : line->glyphs)
            painter.drawGlyphRun(corner, glyphs);
        painter.setPen(pen);
    }
    if (clips)
        painter.restore();
    return true;
}

} // namespace platform
