#include "platform/ResultGrid.h"

#include "platform/ThreadPools.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

constexpr int greyedLastColumn = greyedColumns - 1;
const QString totalCaption = QStringLiteral("合计");
// From this many rows a closed list gives the freed heap back to the system.
constexpr int longListRows = 10000;

// glibc keeps freed small blocks for the process; a long list leaves many. What
// the grid held is given back at once, what its view and window held once they are
// gone too.
void returnFreedHeap() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

void returnFreedHeapNowAndLater() {
    returnFreedHeap();
    QTimer::singleShot(0, QCoreApplication::instance(), returnFreedHeap);
}

// Characters met once each, in the order met.
class CharacterSet {
public:
    void add(QChar character) {
        if (met_.empty())
            met_.resize(0x10000);
        if (!met_[character.unicode()]) {
            met_[character.unicode()] = true;
            characters_.push_back(character);
        }
    }
    void addAll(const CharacterSet& other) {
        for (const QChar character : other.characters_)
            add(character);
    }
    bool empty() const { return characters_.empty(); }
    const std::vector<QChar>& characters() const { return characters_; }

private:
    std::vector<bool> met_; // by UTF-16 unit, made at the first character
    std::vector<QChar> characters_;
};

// Widths of cell texts in one font, cheap on long lists: each character's advance
// is measured once a session and a text is estimated as the sum of its characters;
// only the few widest estimates of a column are measured whole (kerning and shaping
// move a text's width by a pixel or so). Font metrics load their fonts anew on every
// thread, so only the GUI thread measures; threads reading a list only look up.
class TextWidths {
public:
    // The advances of the font, kept from earlier lists. Never freed: fonts must not
    // be let go after the application is gone.
    static TextWidths& of(const QFont& font) {
        static auto* const fonts = new std::map<QString, std::unique_ptr<TextWidths>>;
        std::unique_ptr<TextWidths>& widths = (*fonts)[font.key()];
        if (!widths)
            widths.reset(new TextWidths(font));
        return *widths;
    }

    // The text's estimate; none when one of its characters was never measured (they
    // are added to `unmeasured`).
    std::optional<double> estimate(QStringView text, CharacterSet& unmeasured) const {
        double width = 0;
        bool complete = true;
        for (const QChar character : text) {
            const float advance = advances_[character.unicode()];
            if (advance < 0) {
                complete = false;
                unmeasured.add(character);
            }
            width += advance;
        }
        return complete ? std::optional<double>(width) : std::nullopt;
    }
    void measure(QChar character) {
        float& known = advances_[character.unicode()];
        if (known < 0) {
            // Half a surrogate pair has no advance of its own: reckon it wide, so
            // that its text is measured whole.
            known = float(character.isSurrogate() ? metrics_.maxWidth()
                                                  : metrics_.horizontalAdvance(character));
        }
    }
    double measure(const QString& text) const { return metrics_.horizontalAdvance(text); }

private:
    static constexpr std::size_t unitCount = 0x10000; // UTF-16 units

    explicit TextWidths(const QFont& font) : metrics_(font), advances_(unitCount, -1.0F) {}

    QFontMetricsF metrics_;
    // Negative: not measured yet. Floats: the table is read for every character of a
    // long list, and only the few widest texts' widths count to the pixel.
    std::vector<float> advances_;
};

// The few distinct texts of a column with the widest estimates.
class WidestTexts {
public:
    void offer(QStringView text, double estimate) {
        if (texts_.size() == kept && estimate <= texts_.back().first)
            return;
        const auto same = [&](const auto& known) { return known.second == text; };
        if (std::any_of(texts_.cbegin(), texts_.cend(), same))
            return;
        const auto widerFirst = [](const auto& a, const auto& b) { return a.first > b.first; };
        texts_.insert(std::upper_bound(texts_.begin(), texts_.end(), std::pair{estimate, QString()},
                                       widerFirst),
                      {estimate, text.toString()});
        if (texts_.size() > kept)
            texts_.pop_back();
    }
    // Offers the texts kept by another, in its order (widest first, then as met).
    void offerAll(const WidestTexts& other) {
        for (const auto& [estimate, text] : other.texts_)
            offer(text, estimate);
    }
    // The widest text's width, measured whole only where its estimate comes near
    // `upTo` (below that the column keeps its width whatever the exact figure).
    double measuredWidth(const TextWidths& widths, double upTo) const {
        double widest = 0;
        for (const auto& [estimate, text] : texts_) {
            if (estimate * estimateSlack + estimateSlackPixels >= upTo)
                widest = std::max(widest, widths.measure(text));
        }
        return widest;
    }

private:
    static constexpr std::size_t kept = 3;
    // How far a whole text may outgrow the sum of its characters' advances: shaping
    // and kerning move it by a pixel or so, far less than this.
    static constexpr double estimateSlack = 1.1;
    static constexpr double estimateSlackPixels = 4;
    std::vector<std::pair<double, QString>> texts_; // widest estimate first
};

using ColumnsWidest = std::vector<WidestTexts>;

// What one slice of the rows found: the widest texts of each column, or, where a
// character was never measured, those characters.
struct SliceFound {
    ColumnsWidest widest;
    CharacterSet unmeasured;
};

// The widest texts of each column in rows first … last − 1.
SliceFound widestTextsOf(const ItemGridControl& grid, const TextWidths& widths, int first,
                         int last) {
    const int columns = grid.gridColumnCount();
    SliceFound found{ColumnsWidest(static_cast<std::size_t>(columns)), {}};
    grid.gridVisitCellTexts(first, last, [&](int column, QStringView text) {
        if (text.isEmpty())
            return;
        const std::optional<double> estimate = widths.estimate(text, found.unmeasured);
        if (estimate && found.unmeasured.empty())
            found.widest[static_cast<std::size_t>(column)].offer(text, *estimate);
    });
    return found;
}

// A long list is read in slices of this many cells, by this thread and by helpers
// that each take the next slice left, as they wake.
constexpr int cellsPerSlice = 1000;
constexpr int mostSlices = 256;
constexpr int slicesPerHelper = 4;

// The slices of one read, as its helpers share them. A helper that wakes after
// every slice was taken leaves at once: the read does not wait for it, and it
// touches nothing but this.
struct SliceWork {
    explicit SliceWork(int count) : slices(count) {}
    const int slices;
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
};

// The widest texts of each column of the grid, or the characters of its texts that
// were never measured. The widest texts of the slices, offered in row order, are
// those one pass over the whole list keeps.
SliceFound readSlices(const ItemGridControl& grid, const TextWidths& widths) {
    static const int helpers = std::max(1, int(std::thread::hardware_concurrency())) - 1;
    const int rows = grid.gridUsedRowCount();
    const int cells = rows * std::max(grid.gridColumnCount(), 1);
    const int slices = std::clamp(cells / cellsPerSlice, 1, mostSlices);
    std::vector<SliceFound> found(static_cast<std::size_t>(slices));
    const auto work = std::make_shared<SliceWork>(slices);
    const auto readSlicesLeft = [work, rows, &found, &grid, &widths] {
        for (int slice = work->next++; slice < work->slices; slice = work->next++) {
            found[static_cast<std::size_t>(slice)] = widestTextsOf(
                grid, widths, rows * slice / work->slices, rows * (slice + 1) / work->slices);
            if (++work->done == work->slices)
                work->done.notify_all();
        }
    };
    // Helpers only where the workers' pool has a thread free, one for every few
    // slices (waking one costs more than a slice): this thread reads whatever
    // slices they leave.
    for (int helper = 0; helper < std::min(helpers, slices / slicesPerHelper); ++helper)
        workerPool().tryStart(readSlicesLeft);
    readSlicesLeft();
    for (int done = work->done; done < slices; done = work->done)
        work->done.wait(done);
    SliceFound all = std::move(found.front());
    for (std::size_t slice = 1; slice < found.size(); ++slice) {
        all.unmeasured.addAll(found[slice].unmeasured);
        for (std::size_t column = 0; column < all.widest.size(); ++column)
            all.widest[column].offerAll(found[slice].widest[column]);
    }
    return all;
}

// Rows spread over a list whose characters are measured before it is read, so
// that a long list met early in a session is seldom read twice.
constexpr int sampledRows = 64;

void measureSampledCharacters(const ItemGridControl& grid, TextWidths& widths) {
    const int rows = grid.gridUsedRowCount();
    const int step = std::max(1, rows / sampledRows);
    for (int row = 0; row < rows; row += step) {
        for (int column = 0; column < grid.gridColumnCount(); ++column) {
            for (const QChar character : grid.gridGetCell(row, column))
                widths.measure(character);
        }
    }
}

// The widest texts of each column of the grid. Characters new to the session are
// measured on this thread and the list read again.
ColumnsWidest widestTexts(const ItemGridControl& grid, TextWidths& widths) {
    measureSampledCharacters(grid, widths);
    SliceFound found = readSlices(grid, widths);
    if (found.unmeasured.empty())
        return std::move(found.widest);
    for (const QChar character : found.unmeasured.characters())
        widths.measure(character);
    return std::move(readSlices(grid, widths).widest);
}

void growToHold(ItemGridControl& grid, int lastDataRow) {
    grid.gridSetRowCount(std::max(grid.gridRowCount(), lastDataRow + 2));
}

void writeCells(ItemGridControl& grid, int row, const ResultRow& cells) {
    for (std::size_t column = 0; column < cells.cells.size(); ++column)
        grid.gridSetCell(row, static_cast<int>(column), cells.cells[column]);
    if (cells.greyed)
        grid.gridSetBackColour(row, 0, row, greyedLastColumn, colourGrey);
}

void writeTotalRow(ItemGridControl& grid, int lastDataRow, int sumColumn) {
    grid.gridSetColumnSum(sumColumn, 1, lastDataRow, lastDataRow + 1);
    grid.gridSetCell(lastDataRow + 1, 0, totalCaption);
}

} // namespace

ResultGridControl::ResultGridControl(QWidget* parent) : ItemGridControl(parent) {
    setEditTriggers(NoEditTriggers);
    // A width set outside a bulk update, or the user's drag; the fit and a bulk
    // update's widths hold the header's signal back (columnWidthSetInBulk).
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { minimumWidths_[column] = width; });
    // A column cut off and added again starts from the default width.
    connect(model(), &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex&, int first, int) {
                minimumWidths_.erase(minimumWidths_.lower_bound(first), minimumWidths_.end());
            });
}

ResultGridControl::~ResultGridControl() {
    const bool longList = gridRowCount() >= longListRows;
    gridClear();
    gridSetRowCount(0);
    if (longList)
        returnFreedHeapNowAndLater();
}

ResultGridControl::NewList::NewList(ResultGridControl& grid) : grid_(grid) {
    grid_.startList();
    bulk_.emplace(grid_);
}

ResultGridControl::NewList::~NewList() {
    // The columns fit the texts as recalculated at the end of the bulk update.
    bulk_.reset();
    grid_.endList();
}

void ResultGridControl::columnWidthSetInBulk(int column, int pixels) {
    minimumWidths_[column] = pixels;
}

int ResultGridControl::columnMinimumWidth(int column) const {
    const auto set = minimumWidths_.find(column);
    return set != minimumWidths_.end() ? set->second : horizontalHeader()->defaultSectionSize();
}

int ResultGridControl::cellTextPadding() const {
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return 2 * textMargin + (showGrid() ? 1 : 0);
}

void ResultGridControl::startList() {
    // A cursor left on a row the new list cuts off would drag the view after it.
    if (openLists_++ == 0)
        selectionModel()->clear();
}

void ResultGridControl::endList() {
    if (--openLists_ > 0)
        return;
    fitColumnsToTexts();
    showFromTop();
}

// One pass over the cells, whatever the length of the list; only a few texts per
// column are measured whole.
void ResultGridControl::fitColumnsToTexts() {
    const int columns = gridColumnCount();
    TextWidths& widths = TextWidths::of(font());
    const ColumnsWidest widest = widestTexts(*this, widths);
    // The view's own answer to a resized column is a layout and a repaint on a
    // zero timer, after the list has been painted once: the grid would paint
    // every new list twice. The header still repaints itself; the view's
    // geometry and paint follow from showFromTop.
    const QSignalBlocker quietHeader(horizontalHeader());
    for (int column = 0; column < columns; ++column) {
        const int least = columnMinimumWidth(column);
        const int padding = cellTextPadding();
        const double textWidth =
            widest[static_cast<std::size_t>(column)].measuredWidth(widths, least - padding);
        const int needed = static_cast<int>(std::ceil(textWidth)) + padding;
        const int width = std::max(least, needed);
        if (columnWidth(column) != width)
            setColumnWidth(column, width);
    }
}

void ResultGridControl::showFromTop() {
    selectionModel()->clear();
    // The layout a changed row count asks for runs now, not on a zero timer after
    // the list was first painted (which painted it twice); the scroll ranges then
    // follow the rows, so the thumb stands where the list is shown.
    doItemsLayout();
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void addResultRow(ItemGridControl& grid, int row, const ResultRow& cells, int sumColumn) {
    growToHold(grid, row);
    writeCells(grid, row, cells);
    writeTotalRow(grid, row, sumColumn);
}

int fillResultRows(ResultGridControl& grid, std::shared_ptr<const GridRowSource> rows,
                   std::optional<int> sumColumn) {
    const ResultGridControl::NewList list(grid);
    const int lastRow = rows ? rows->rowCount() : 0;
    if (lastRow == 0)
        return 0;
    if (sumColumn)
        growToHold(grid, lastRow);
    else
        grid.gridSetRowCount(std::max(grid.gridRowCount(), lastRow + 1));
    grid.gridShowRows(1, std::move(rows));
    if (sumColumn)
        writeTotalRow(grid, lastRow, *sumColumn);
    return lastRow + 1;
}

int fillResultRows(ResultGridControl& grid, std::vector<ResultRow> rows,
                   std::optional<int> sumColumn) {
    std::size_t columns = 0;
    for (const ResultRow& row : rows)
        columns = std::max(columns, row.cells.size());
    ListColumns<ResultRow> byPosition{{},
                                      [](const ResultRow& row) { return greyWhen(row.greyed); }};
    for (std::size_t column = 0; column < columns; ++column) {
        byPosition.cells.push_back([column](const ResultRow& row) {
            return column < row.cells.size() ? row.cells[column] : QVariant();
        });
    }
    return fillResultRows(grid, std::move(rows), std::move(byPosition), sumColumn);
}

bool removeResultRow(ItemGridControl& grid, int row, int totalRow, int sumColumn) {
    if (row < 1 || row >= totalRow)
        return false;
    grid.gridDeleteRow(row);
    const int newTotalRow = totalRow - 1;
    grid.gridSetColumnSum(sumColumn, 1, newTotalRow - 1, newTotalRow);
    // The sum still aimed at the old total row while the row went away.
    grid.gridSetCell(totalRow, sumColumn, QString());
    return true;
}

} // namespace platform
