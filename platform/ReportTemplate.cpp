/*
 * Reads a JSON report template into a ReportLayout or says why it cannot. Page and font come
 * first, then the column and row sizes, which fix the grid, and last the ranges, which write
 * looks, texts and merges into that grid. Ranges apply in file order, so a later one overrides
 * what an earlier one set for the same cell. The readers throw at the first bad value, and the
 * entry function turns that into an error text and an empty result, so a half-read layout does not
 * get out.
 */
#include "platform/ReportTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <utility>

namespace platform {
namespace {

// Limits that keep a damaged file from asking for absurd amounts of memory.
constexpr int maximumColumns = 100;
// Together with maximumColumns this caps the grid at 2000 * 100 = 200000 cells.
constexpr int maximumRows = 2000;
// Font sizes pass through positiveNumber too, so this is also their upper limit, in points.
constexpr double maximumMillimetres = 2000;

// Thrown by the readers below and caught in parseReportTemplate, which puts the reason into its
// error text.
struct Malformed {
    QString reason;
};

struct NamedAlignment {
    const char* name;
    int alignment;
};

// Templates name only the horizontal side, so each entry adds vertical centring. None of the
// values is 0, which in a cell style means that no alignment was set.
constexpr std::array<NamedAlignment, 3> alignments{{
    {"left", Qt::AlignLeft | Qt::AlignVCenter},
    {"center", Qt::AlignHCenter | Qt::AlignVCenter},
    {"right", Qt::AlignRight | Qt::AlignVCenter},
}};

// Refuses a missing key as well as a wrong type, so whatever is read through here unconditionally
// is mandatory. 2000 still passes, 0 does not.
double positiveNumber(const QJsonValue& value, const QString& what) {
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number <= 0 || number > maximumMillimetres)
        throw Malformed{what + QStringLiteral(" must be a positive number")};
    return number;
}

std::vector<double> sizeList(const QJsonValue& value, const QString& what, int maximum) {
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.isEmpty() || array.size() > maximum)
        throw Malformed{what + QStringLiteral(" must be a non-empty list of sizes")};
    std::vector<double> sizes;
    // One bad size refuses the whole list; skipping it would shift the numbers of all columns or
    // rows after it.
    for (const QJsonValue& size : array)
        sizes.push_back(positiveNumber(size, what));
    return sizes;
}

void readPage(const QJsonObject& page, ReportLayout& layout) {
    layout.pageWidth =
        positiveNumber(page.value(QStringLiteral("width")), QStringLiteral("page width"));
    layout.pageHeight =
        positiveNumber(page.value(QStringLiteral("height")), QStringLiteral("page height"));
    // Margins are optional: a missing or empty list, or a value that is not a list, leaves the
    // layout's zeros.
    const QJsonArray margins = page.value(QStringLiteral("margins")).toArray();
    if (margins.isEmpty())
        return;
    if (margins.size() != 4)
        throw Malformed{QStringLiteral("page margins must be four numbers")};
    // The order in the file is left, top, right, bottom.
    std::array<double*, 4> targets{&layout.marginLeft, &layout.marginTop, &layout.marginRight,
                                   &layout.marginBottom};
    for (int i = 0; i < 4; ++i) {
        // Unlike the sizes, a margin may be 0, so positiveNumber does not fit here.
        const double margin = margins.at(i).toDouble(-1);
        if (!margins.at(i).isDouble() || margin < 0)
            throw Malformed{QStringLiteral("page margins must not be negative")};
        *targets[static_cast<std::size_t>(i)] = margin;
    }
    // Equality is refused too: 105 + 105 on a page 210 wide would leave nothing to print on. This
    // also bounds the margins from above, as the loop checks only their sign.
    if (layout.marginLeft + layout.marginRight >= layout.pageWidth ||
        layout.marginTop + layout.marginBottom >= layout.pageHeight)
        throw Malformed{QStringLiteral("page margins leave no room")};
}

// The font object may be missing: the family then stays empty and the size keeps the layout's
// default of 9 points.
void readFont(const QJsonObject& font, ReportLayout& layout) {
    layout.fontFamily = font.value(QStringLiteral("family")).toString();
    if (font.contains(QStringLiteral("size")))
        layout.fontSize =
            positiveNumber(font.value(QStringLiteral("size")), QStringLiteral("font size"));
}

int rangeNumber(const QJsonObject& object, const QString& key, int fallback) {
    const QJsonValue value = object.value(key);
    // The fallback serves a missing key only; a key with a null or a text is refused below.
    if (value.isUndefined())
        return fallback;
    const double number = value.toDouble(-1);
    // The cast drops the fraction, so 2.5 becomes 2, differs from the number and is refused.
    if (!value.isDouble() || number < 1 || number != static_cast<int>(number))
        throw Malformed{QStringLiteral("range %1 must be a whole number from 1").arg(key)};
    return static_cast<int>(number);
}

ReportRange readRange(const QJsonObject& object, const ReportLayout& layout) {
    // A fallback of 0 makes row and column mandatory, since the check below refuses anything under
    // 1; rows and columns default to a single cell.
    const ReportRange range{rangeNumber(object, QStringLiteral("row"), 0),
                            rangeNumber(object, QStringLiteral("column"), 0),
                            rangeNumber(object, QStringLiteral("rows"), 1),
                            rangeNumber(object, QStringLiteral("columns"), 1)};
    const auto rowCount = static_cast<int>(layout.rowHeights.size());
    const auto columnCount = static_cast<int>(layout.columnWidths.size());
    // The last row is row + rows - 1: a range from row 3 with 2 rows covers rows 3 and 4 and needs
    // a grid of at least 4. Later code indexes the cells without further checks and relies on
    // this.
    if (range.row < 1 || range.column < 1 || range.row + range.rows - 1 > rowCount ||
        range.column + range.columns - 1 > columnCount)
        throw Malformed{QStringLiteral("range at row %1, column %2 lies off the grid")
                            .arg(range.row)
                            .arg(range.column)};
    return range;
}

int readAlignment(const QJsonValue& value) {
    // Names must match exactly, so "Center" is refused, and so is a value that is not a string.
    const QString name = value.toString();
    for (const NamedAlignment& entry : alignments)
        if (name == QLatin1String(entry.name))
            return entry.alignment;
    throw Malformed{QStringLiteral("unknown alignment \"%1\"").arg(name)};
}

unsigned bordersOf(const QString& kind, const ReportRange& range, int row, int column) {
    if (kind == QLatin1String("grid"))
        return ReportCellStyle::All;
    if (kind == QLatin1String("none"))
        return 0;
    if (kind != QLatin1String("outline"))
        throw Malformed{QStringLiteral("unknown border \"%1\"").arg(kind)};
    // Each cell gets just the sides that lie on the range's edge. For rows 2 to 3 and columns 1 to
    // 3, cell (2, 1) gets Left and Top, 1 + 2 = 3, and cell (2, 2) only Top. A single cell gets
    // all four.
    unsigned borders = 0;
    if (column == range.column)
        borders |= ReportCellStyle::Left;
    if (row == range.row)
        borders |= ReportCellStyle::Top;
    if (column == range.column + range.columns - 1)
        borders |= ReportCellStyle::Right;
    if (row == range.row + range.rows - 1)
        borders |= ReportCellStyle::Bottom;
    return borders;
}

// Only keys that are present change the style, so a later range can make cells bold and leave
// their borders alone. The range is passed along because an outline depends on where the cell lies
// in it.
void styleCell(ReportCellStyle& style, const QJsonObject& object, const ReportRange& range, int row,
               int column) {
    if (object.contains(QStringLiteral("align")))
        style.alignment = readAlignment(object.value(QStringLiteral("align")));
    if (object.contains(QStringLiteral("size")))
        style.fontSize =
            positiveNumber(object.value(QStringLiteral("size")), QStringLiteral("font size"));
    if (object.contains(QStringLiteral("bold")))
        style.bold = object.value(QStringLiteral("bold")).toBool();
    if (object.contains(QStringLiteral("wrap")))
        style.wrap = object.value(QStringLiteral("wrap")).toBool();
    // The border replaces the earlier ones instead of adding to them; "none" therefore clears what
    // a previous range drew.
    if (object.contains(QStringLiteral("border")))
        style.borders =
            bordersOf(object.value(QStringLiteral("border")).toString(), range, row, column);
}

void applyRange(const QJsonObject& object, ReportLayout& layout) {
    const ReportRange range = readRange(object, layout);
    for (int row = range.row; row < range.row + range.rows; ++row)
        for (int column = range.column; column < range.column + range.columns; ++column)
            styleCell(
                layout
                    .cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)]
                    .style,
                object, range, row, column);
    // Looks go to every cell of the range, the text only to its top left one, which is also the
    // cell that is drawn when the range is merged.
    if (object.contains(QStringLiteral("text")))
        layout
            .cells[static_cast<std::size_t>(range.row - 1)]
                  [static_cast<std::size_t>(range.column - 1)]
            .text = object.value(QStringLiteral("text")).toString();
    // A merge of one cell is not recorded, since a cell outside all merges already counts as a
    // range of its own.
    if (object.value(QStringLiteral("merge")).toBool() && (range.rows > 1 || range.columns > 1))
        layout.merges.push_back(range);
}

ReportLayout readLayout(const QJsonObject& root) {
    ReportLayout layout;
    readPage(root.value(QStringLiteral("page")).toObject(), layout);
    readFont(root.value(QStringLiteral("font")).toObject(), layout);
    layout.columnWidths =
        sizeList(root.value(QStringLiteral("columns")), QStringLiteral("columns"), maximumColumns);
    layout.rowHeights =
        sizeList(root.value(QStringLiteral("rows")), QStringLiteral("rows"), maximumRows);
    // The grid must exist at full size before the ranges are read: readRange checks against the
    // sizes and applyRange writes into the cells by index.
    layout.cells.assign(layout.rowHeights.size(),
                        std::vector<ReportCell>(layout.columnWidths.size()));
    const QJsonValue ranges = root.value(QStringLiteral("ranges"));
    // A template without ranges is valid and gives an empty grid; a null or any other value that
    // is not a list is refused.
    if (!ranges.isUndefined() && !ranges.isArray())
        throw Malformed{QStringLiteral("ranges must be a list")};
    for (const QJsonValue& range : ranges.toArray()) {
        if (!range.isObject())
            throw Malformed{QStringLiteral("every range must be an object")};
        applyRange(range.toObject(), layout);
    }
    return layout;
}

} // namespace

// error may be null when the caller does not want the reason; on success it is left untouched.
std::optional<ReportLayout> parseReportTemplate(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Valid JSON with a list at the top is refused as well, with a message of its own, as there is
    // no parse offset to report.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError
                         ? QStringLiteral("not JSON: %1 at offset %2")
                               .arg(parseError.errorString())
                               .arg(parseError.offset)
                         : QStringLiteral("not a template: the JSON is not an object");
        return std::nullopt;
    }
    try {
        return readLayout(document.object());
    } catch (const Malformed& malformed) {
        if (error)
            *error = QStringLiteral("malformed template: %1").arg(malformed.reason);
        return std::nullopt;
    }
}

} // namespace platform
