#include "platform/ItemGridControl.h"

#include "platform/Amounts.h"
#include "platform/GridPrint.h"
#include "platform/GridRowSource.h"
#include "platform/ItemCellPainter.h"
#include "platform/TextServices.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QValidator>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

namespace platform {

namespace {

constexpr int maxDecimals = 6;
const QChar itemSeparator = QLatin1Char('\\');

// The number a cell holds for formulas and sums: a decimal of any size (a computed
// cell may pass the bound on entries); none for an empty cell or another text.
std::optional<double> parseNumber(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return parseDecimal(text, std::numeric_limits<double>::max());
}

bool isNumberValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

QColor colourFromNumber(int colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

Qt::Alignment alignmentFromCode(int code) {
    if (code == alignCentre)
        return Qt::AlignCenter;
    if (code == alignRight)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Refuses a backslash while the user types. Number cells take any keys: a text that
// is no number is refused whole when the edit ends, so that dropping a key can
// never turn "1e308" into 1308.
class CellInputValidator : public QValidator {
public:
    explicit CellInputValidator(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int& /*position*/) const override {
        return input.contains(itemSeparator) ? Invalid : Acceptable;
    }
};

QLineEdit* lineEditOf(QWidget* editor) {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}

// Keeps the cursor of grid events on the given cell for as long as it lives.
class CursorOverride {
public:
    CursorOverride(std::optional<std::pair<int, int>>& slot, std::pair<int, int> cell)
        : slot_(slot), previous_(slot) {
        slot_ = cell;
    }
    ~CursorOverride() { slot_ = previous_; }
    CursorOverride(const CursorOverride&) = delete;
    CursorOverride& operator=(const CursorOverride&) = delete;

private:
    std::optional<std::pair<int, int>>& slot_;
    std::optional<std::pair<int, int>> previous_;
};

} // namespace

// The cells of a grid: the text shown, the number it reads as (kept so that sums
// and formulas never parse text again), and the look. Only what the view asks for
// is turned into display data. A row nothing was written to holds no cells; a row
// shown from a row source holds only its place in the source, and its cells are
// made (one row at a time, kept until another row is asked for) when asked for.
class ItemGridModel : public QAbstractTableModel {
public:
    struct CellData {
        QString text;
        // The number the text reads as: kept when the cell was written from a number,
        // otherwise worked out the first time a sum or formula asks, so that cells
        // nothing adds up are never parsed and none is parsed twice.
        enum class Parsed : unsigned char { NotYet, Number, NoNumber };
        mutable Parsed parsed = Parsed::NotYet;
        mutable double number = 0;
        int background = -1;         // 0xBBGGRR; -1 none
        std::uint16_t alignment = 0; // Qt flags; 0 none
        bool readOnly = false;
    };

    explicit ItemGridModel(ItemGridControl& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columns_;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const CellData& cell = at(index.row(), index.column());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return cell.text;
        case Qt::ToolTipRole:
            // Columns keep their widths, so a long text is cut: the tip shows it whole.
            return cell.text.isEmpty() ? QVariant() : QVariant(cell.text);
        case Qt::BackgroundRole:
            return cell.background < 0 ? QVariant()
                                       : QVariant(QBrush(colourFromNumber(cell.background)));
        case Qt::TextAlignmentRole:
            return cell.alignment == 0 ? QVariant() : QVariant(cell.alignment);
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        return at(index.row(), index.column()).readOnly ? flags : flags | Qt::ItemIsEditable;
    }

    // Valid until the next call or change.
    const CellData& at(int row, int column) const {
        const std::vector<CellData>& cells = rows_[static_cast<std::size_t>(row)];
        if (!cells.empty())
            return cells[static_cast<std::size_t>(column)];
        if (sourceRowOf(row) < 0)
            return emptyCell();
        return shownRow(row)[static_cast<std::size_t>(column)];
    }

    // The text the cell shows, made without keeping anything: safe from several
    // threads at once while the grid does not change.
    QString textAt(int row, int column) const {
        const std::vector<CellData>& cells = rows_[static_cast<std::size_t>(row)];
        if (!cells.empty())
            return cells[static_cast<std::size_t>(column)].text;
        const int sourceRow = sourceRowOf(row);
        if (sourceRow < 0)
            return {};
        return grid_.formatValue(itemRow, column, source_->value(sourceRow, column)).text;
    }

    // textAt's text, handed over without a copy where the cell or the source holds it;
    // `keptAsGiven`: a text of the column shows as given (formatsNumberTexts is false).
    void visitText(int row, int column, bool keptAsGiven,
                   const ItemGridControl::CellTextVisit& visit) const {
        const std::vector<CellData>& cells = rows_[static_cast<std::size_t>(row)];
        if (!cells.empty()) {
            visit(column, cells[static_cast<std::size_t>(column)].text);
            return;
        }
        const int sourceRow = sourceRowOf(row);
        if (sourceRow < 0) {
            visit(column, {});
            return;
        }
        if (const QString* text = source_->keptText(sourceRow, column); text && keptAsGiven) {
            visit(column, *text);
            return;
        }
        const QVariant value = source_->value(sourceRow, column);
        if (value.typeId() == QMetaType::QString && keptAsGiven)
            visit(column, *static_cast<const QString*>(value.constData()));
        else if (isNumberValue(value))
            visitNumberText(column, value.toDouble(), visit);
        else
            visit(column, grid_.formatValue(itemRow, column, value).text);
    }

    // A figure's text, made on the stack: a list's figures are many.
    void visitNumberText(int column, double value,
                         const ItemGridControl::CellTextVisit& visit) const {
        FigureBuffer figure;
        const std::string_view latin1 = grid_.numberTextIn(figure, column, value);
        std::array<char16_t, std::tuple_size_v<FigureBuffer>> text;
        std::copy(latin1.begin(), latin1.end(), text.begin());
        visit(column, QStringView(text.data(), qsizetype(latin1.size())));
    }

    std::optional<double> numberAt(int row, int column) const {
        if (rows_[static_cast<std::size_t>(row)].empty()) {
            const int sourceRow = sourceRowOf(row);
            if (sourceRow < 0)
                return std::nullopt;
            return grid_.numberOfValue(itemRow, column, source_->value(sourceRow, column));
        }
        const CellData& cell = at(row, column);
        if (cell.parsed == CellData::Parsed::NotYet) {
            const std::optional<double> number = parseNumber(cell.text);
            cell.parsed = number ? CellData::Parsed::Number : CellData::Parsed::NoNumber;
            cell.number = number.value_or(0.0);
        }
        if (cell.parsed == CellData::Parsed::NoNumber)
            return std::nullopt;
        return cell.number;
    }

    // A number given is the one the text reads as; without one it is parsed when asked.
    void setText(int row, int column, const QString& text,
                 std::optional<double> number = std::nullopt) {
        CellData& cell = cellAt(row, column);
        cell.text = text;
        cell.parsed = number ? CellData::Parsed::Number : CellData::Parsed::NotYet;
        cell.number = number.value_or(0.0);
        changed(row, column);
    }

    void setLook(int row, int column, const std::function<void(CellData&)>& change) {
        change(cellAt(row, column));
        changed(row, column);
    }

    void setRowCount(int count) {
        const int current = rowCount();
        forgetShownRow();
        if (count > current) {
            beginInsertRows({}, current, count - 1);
            rows_.resize(static_cast<std::size_t>(count));
            sourceRows_.resize(static_cast<std::size_t>(count), noSourceRow);
            endInsertRows();
        } else if (count < current) {
            beginRemoveRows({}, count, current - 1);
            for (int row = count; row < current; ++row)
                unbind(row);
            rows_.resize(static_cast<std::size_t>(count));
            sourceRows_.resize(static_cast<std::size_t>(count));
            usedRows_ = std::min(usedRows_, count);
            // A long list cut back to a short one hands its row storage back.
            if (rows_.capacity() > 2 * rows_.size()) {
                rows_.shrink_to_fit();
                sourceRows_.shrink_to_fit();
            }
            endRemoveRows();
        }
        letSourceGoWhenUnused();
    }

    void setColumnCount(int count) {
        if (count == columns_)
            return;
        writeSourceRows();
        if (count > columns_) {
            beginInsertColumns({}, columns_, count - 1);
            resizeRows(count);
            endInsertColumns();
        } else {
            beginRemoveColumns({}, count, columns_ - 1);
            resizeRows(count);
            endRemoveColumns();
        }
    }

    void removeRowAt(int row) {
        forgetShownRow();
        beginRemoveRows({}, row, row);
        unbind(row);
        rows_.erase(rows_.begin() + row);
        sourceRows_.erase(sourceRows_.begin() + row);
        if (row < usedRows_)
            --usedRows_;
        endRemoveRows();
        letSourceGoWhenUnused();
    }

    void clearCells() {
        forgetShownRow();
        const auto used = static_cast<std::ptrdiff_t>(usedRows_);
        std::for_each(rows_.begin(), rows_.begin() + used,
                      [](std::vector<CellData>& row) { std::vector<CellData>().swap(row); });
        std::fill(sourceRows_.begin(), sourceRows_.begin() + used, noSourceRow);
        usedRows_ = 0;
        boundRows_ = 0;
        source_.reset();
        refreshAll();
    }

    void showRows(int firstRow, std::shared_ptr<const GridRowSource> source) {
        if (source_ != source)
            writeSourceRows();
        forgetShownRow();
        source_ = std::move(source);
        const int first = std::max(firstRow, 1);
        const int last = std::min(rowCount(), firstRow + source_->rowCount()) - 1;
        for (int row = first; row <= last; ++row) {
            std::vector<CellData>().swap(rows_[static_cast<std::size_t>(row)]);
            if (sourceRowOf(row) < 0)
                ++boundRows_;
            sourceRows_[static_cast<std::size_t>(row)] = row - firstRow;
        }
        usedRows_ = std::max(usedRows_, last + 1);
        letSourceGoWhenUnused();
        if (!quiet_ && first <= last && columns_ > 0)
            emit dataChanged(index(first, 0), index(last, columns_ - 1));
    }

    // Writes the cells of every row shown from the source into the grid: the
    // columns are about to change, and the cells must change as written ones do.
    void writeSourceRows() {
        for (int row = 0; boundRows_ > 0 && row < usedRows_; ++row)
            writeRow(row);
    }

    // Rows from this one on hold nothing: no cell, look or source row.
    int usedRowCount() const { return usedRows_; }

    // While quiet, changes are not announced one by one; leaving it announces all.
    void setQuiet(bool quiet) {
        quiet_ = quiet;
        if (!quiet)
            refreshAll();
    }
    bool isQuiet() const { return quiet_; }

private:
    static constexpr int noSourceRow = -1;
    // Cells of the source's rows are made as those of an item row (not the header).
    static constexpr int itemRow = 1;

    static const CellData& emptyCell() {
        static const CellData empty;
        return empty;
    }
    int sourceRowOf(int row) const { return sourceRows_[static_cast<std::size_t>(row)]; }

    CellData& cellAt(int row, int column) {
        writeRow(row);
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    // Gives the row cells of its own: empty ones, or those its source shows.
    void writeRow(int row) {
        std::vector<CellData>& cells = rows_[static_cast<std::size_t>(row)];
        if (!cells.empty() || columns_ == 0)
            return;
        if (sourceRowOf(row) >= 0) {
            cells = shownRow(row);
            forgetShownRow();
            unbind(row);
            letSourceGoWhenUnused();
        } else {
            cells.resize(static_cast<std::size_t>(columns_));
        }
        usedRows_ = std::max(usedRows_, row + 1);
    }
    const std::vector<CellData>& shownRow(int row) const {
        if (shownRow_ != row) {
            const int sourceRow = sourceRowOf(row);
            shownCells_.resize(static_cast<std::size_t>(columns_));
            for (int column = 0; column < columns_; ++column)
                shownCells_[static_cast<std::size_t>(column)] = sourceCell(sourceRow, column);
            shownRow_ = row;
        }
        return shownCells_;
    }
    CellData sourceCell(int sourceRow, int column) const {
        const ItemGridControl::CellText shown =
            grid_.formatValue(itemRow, column, source_->value(sourceRow, column));
        CellData cell;
        cell.text = shown.text;
        cell.parsed = shown.number ? CellData::Parsed::Number : CellData::Parsed::NotYet;
        cell.number = shown.number.value_or(0.0);
        cell.background = source_->backColour(sourceRow, column);
        const int alignment = source_->alignment(sourceRow, column);
        cell.alignment =
            alignment == 0 ? 0 : static_cast<std::uint16_t>(alignmentFromCode(alignment));
        return cell;
    }
    void forgetShownRow() { shownRow_ = noSourceRow; }
    void unbind(int row) {
        if (sourceRowOf(row) >= 0) {
            sourceRows_[static_cast<std::size_t>(row)] = noSourceRow;
            --boundRows_;
        }
    }
    void letSourceGoWhenUnused() {
        if (boundRows_ == 0)
            source_.reset();
    }
    void resizeRows(int count) {
        columns_ = count;
        forgetShownRow();
        for (auto& row : rows_) {
            if (!row.empty())
                row.resize(static_cast<std::size_t>(count));
        }
    }
    void changed(int row, int column) {
        if (quiet_)
            return;
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell);
    }
    void refreshAll() {
        if (!rows_.empty() && columns_ > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columns_ - 1));
    }

    const ItemGridControl& grid_;
    std::vector<std::vector<CellData>> rows_; // empty: no cell written (or from the source)
    std::vector<int> sourceRows_;             // the source's row a row shows; -1 none
    std::shared_ptr<const GridRowSource> source_;
    int boundRows_ = 0; // rows showing the source
    // Rows past a grown list's end are many and empty: what visits every row stops
    // here.
    int usedRows_ = 0;
    mutable int shownRow_ = noSourceRow;
    mutable std::vector<CellData> shownCells_;
    int columns_ = 0;
    bool quiet_ = false;
};

// Offers a line edit, or an editable combo box with the column's list, and hands the
// typed text back to the grid.
class ItemGridDelegate : public QStyledItemDelegate {
public:
    explicit ItemGridDelegate(ItemGridControl& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    // A list shows hundreds of plain text cells at once: those are painted with one
    // text layout instead of the style's two, any other cell by the style.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        if (paintPlainCell(*painter, item, *grid_.cellLines_))
            return;
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                          const QModelIndex& index) const override {
        // The header row holds captions; a covered cell has no text of its own.
        if (index.row() == 0 || !grid_.isWritable(index.row(), index.column()))
            return nullptr;
        QWidget* editor = grid_.gridColumnKind(index.column()) == columnKindList
                              ? makeListEditor(parent, index.column())
                              : makeLineEditor(parent);
        grid_.editorOpened(editor, index);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Typing on a selected cell replaces its text, as in a spreadsheet.
        const QString text =
            grid_.opensByTyping() ? QString() : grid_.gridGetCell(index.row(), index.column());
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
            combo->setEditText(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(text);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                      const QModelIndex& index) const override {
        if (const QLineEdit* line = lineEditOf(editor))
            grid_.storeTypedText(index.row(), index.column(), line->text());
    }

private:
    QWidget* makeLineEditor(QWidget* parent) const {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        line->setValidator(new CellInputValidator(line));
        return line;
    }

    QWidget* makeListEditor(QWidget* parent, int column) const {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Item keys compare exactly: no case-blind completion may change what was typed.
        combo->setCompleter(nullptr);
        combo->addItems(grid_.gridListItems(column));
        combo->setValidator(new CellInputValidator(combo));
        return combo;
    }

    ItemGridControl& grid_;
};

bool ItemGridControl::Merge::contains(int row, int column) const {
    return row >= row1 && row <= row2 && column >= column1 && column <= column2;
}

namespace {
constexpr int compactRowHeight = 23;
} // namespace

ItemGridControl::ItemGridControl(QWidget* parent)
    : QTableView(parent), model_(new ItemGridModel(*this)),
      cellLines_(std::make_unique<CellTextLines>()) {
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The windows size their grids for compact rows (14 rows in 331 pixels), so the
    // total row stays in sight without scrolling.
    verticalHeader()->setMinimumSectionSize(compactRowHeight);
    verticalHeader()->setDefaultSectionSize(compactRowHeight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new ItemGridDelegate(*this));
    // The grid draws its lines itself (paintEvent); the view keeps their room.
    setGridStyle(Qt::NoPen);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const int row = index.row();
        const int column = index.column();
        emitAt({row, column}, [&] { emit ItemGridControl::cellDoubleClicked(row, column); });
    });
}

ItemGridControl::~ItemGridControl() = default;

ItemGridControl::BulkUpdate::BulkUpdate(ItemGridControl& grid)
    : grid_(grid), wasSuspended_(grid.recalculationSuspended_), wasQuiet_(grid.model_->isQuiet()) {
    ++grid_.openBulkUpdates_;
    grid_.recalculationSuspended_ = true;
    grid_.model_->setQuiet(true);
}

ItemGridControl::BulkUpdate::~BulkUpdate() {
    grid_.recalculationSuspended_ = wasSuspended_;
    grid_.gridRecalculate();
    grid_.model_->setQuiet(wasQuiet_);
    if (--grid_.openBulkUpdates_ == 0 && grid_.layoutOwed_) {
        grid_.layoutOwed_ = false;
        grid_.doItemsLayout();
    }
}

// --- cursor and events ---

int ItemGridControl::currentRow() const {
    return currentIndex().row();
}

int ItemGridControl::currentColumn() const {
    return currentIndex().column();
}

int ItemGridControl::gridCursorRow() const {
    return eventCell_ ? eventCell_->first : currentRow();
}

int ItemGridControl::gridCursorColumn() const {
    return eventCell_ ? eventCell_->second : currentColumn();
}

void ItemGridControl::emitAt(Cell cell, const std::function<void()>& emitter) {
    const CursorOverride cursor(eventCell_, cell);
    emitter();
}

void ItemGridControl::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base commits an edit still open in the previous cell, so its edit-ended event
    // comes before the new cell's cell-entered event.
    QTableView::currentChanged(current, previous);
    if (current.isValid()) {
        const int row = current.row();
        const int column = current.column();
        emitAt({row, column}, [&] { emit cellEntered(row, column); });
    }
}

bool ItemGridControl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const QPointer<QWidget> before = openEditor_;
    openingTrigger_ = trigger;
    const bool editing = QTableView::edit(index, trigger, event);
    openingTrigger_ = NoEditTriggers;
    // F2 and a double-click edit the text in place: the caret after its end, nothing
    // selected, so that a key adds to the text.
    const bool inPlace = trigger == EditKeyPressed || trigger == DoubleClicked;
    if (QLineEdit* line = lineEditOf(openEditor_);
        editing && inPlace && line != nullptr && openEditor_ != before) {
        line->deselect();
        line->end(false);
    }
    return editing;
}

bool ItemGridControl::opensByTyping() const {
    return openingTrigger_ == AnyKeyPressed;
}

void ItemGridControl::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (showGrid() && gridStyle() == Qt::NoPen)
        paintGridLines(event->region());
}

// The view's grid lines, where the view draws them, as filled one-pixel rectangles:
// the view strokes each line, and a vertical line as one span per pixel row, a fifth
// of a list's paint.
void ItemGridControl::paintGridLines(const QRegion& dirty) {
    const QHeaderView& rows = *verticalHeader();
    const QHeaderView& columns = *horizontalHeader();
    if (rows.count() == 0 || columns.count() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor colour = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool leftAndTopLines =
        style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this) != 0;
    QRegion clip = dirty;
    for (const Merge& merge : merges_)
        clip -= visualRect(model_->index(merge.row1, merge.column1));
    QPainter painter(viewport());
    painter.setClipRegion(clip);
    const bool leftToRight = isLeftToRight();
    const int lastY = rows.length() - rows.offset() - 1;
    const int lastX = columns.length() - columns.offset() - (leftToRight ? 1 : 0);
    for (QRect area : dirty) {
        area.setBottom(std::min(area.bottom(), lastY));
        if (leftToRight)
            area.setRight(std::min(area.right(), lastX));
        else
            area.setLeft(std::max(area.left(), viewport()->width() - lastX));
        if (!area.isValid())
            continue;
        int top = rows.visualIndexAt(area.top());
        int bottom = rows.visualIndexAt(area.bottom());
        if (bottom == -1)
            bottom = rows.count() - 1;
        if (top == -1 || top > bottom)
            continue;
        while (bottom > top && rows.isSectionHidden(rows.logicalIndex(bottom)))
            --bottom;
        for (int visual = top; visual <= bottom; ++visual) {
            const int row = rows.logicalIndex(visual);
            if (!rows.isSectionHidden(row))
                painter.fillRect(QRect(area.left(), rowViewportPosition(row) + rowHeight(row) - 1,
                                       area.width(), 1),
                                 colour);
        }
        int left = columns.visualIndexAt(leftToRight ? area.left() : area.right());
        int right = columns.visualIndexAt(leftToRight ? area.right() : area.left());
        if (left == -1)
            left = 0;
        if (right == -1)
            right = columns.count() - 1;
        for (int visual = left; visual <= right; ++visual) {
            const int column = columns.logicalIndex(visual);
            if (columns.isSectionHidden(column))
                continue;
            const int x =
                columnViewportPosition(column) + (leftToRight ? columnWidth(column) - 1 : 0);
            painter.fillRect(QRect(x, area.top(), 1, area.height()), colour);
        }
        // A style may ask for the top and left lines a hidden header would have drawn;
        // a few, stroked as the view strokes them.
        if (!leftAndTopLines)
            continue;
        const QPen pen = painter.pen();
        painter.setPen(QPen(colour, 1));
        const int firstRow = rows.logicalIndex(top);
        const int rowY = rowViewportPosition(firstRow);
        if (columns.isHidden() && !rows.isSectionHidden(firstRow) && rowY == area.top())
            painter.drawLine(area.left(), rowY, area.right(), rowY);
        const int firstColumn = columns.logicalIndex(left);
        const int columnX =
            columnViewportPosition(firstColumn) + (leftToRight ? 0 : columnWidth(left) - 1);
        const bool atEdge = columnX == (leftToRight ? area.left() : area.right());
        if (rows.isHidden() && !columns.isSectionHidden(firstColumn) && atEdge)
            painter.drawLine(columnX, area.top(), columnX, area.bottom());
        painter.setPen(pen);
    }
}

void ItemGridControl::focusInEvent(QFocusEvent* event) {
    // Tab enters the grid on its first item row: row 0 holds the captions.
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab && isInside(1, 0)) {
        setCurrentIndex(model_->index(1, 0));
    }
    QTableView::focusInEvent(event);
}

void ItemGridControl::editorOpened(QWidget* editor, const QModelIndex& index) {
    openEditor_ = editor;
    editedIndex_ = index;
    editCommitted_ = false;
}

void ItemGridControl::commitData(QWidget* editor) {
    if (editor == closingEditor_)
        return;
    QTableView::commitData(editor);
    if (editor == openEditor_)
        editCommitted_ = true;
}

void ItemGridControl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // A handler of edit-ended may show a box; the editor losing focus to it must not
    // commit or close a second time.
    if (editor == closingEditor_)
        return;
    if (editor == openEditor_) {
        openEditor_ = nullptr;
        if (editCommitted_ && editedIndex_.isValid()) {
            editCommitted_ = false;
            closingEditor_ = editor;
            const int row = editedIndex_.row();
            const int column = editedIndex_.column();
            emitAt({row, column}, [&] { emit editEnded(row, column); });
            closingEditor_ = nullptr;
        }
    }
    QTableView::closeEditor(editor, hint);
}

void ItemGridControl::gridCommitEdit() {
    QWidget* editor = openEditor_;
    if (editor == nullptr || editor == closingEditor_)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QWidget* ItemGridControl::gridOpenEditor() const {
    return openEditor_;
}

void ItemGridControl::gridMoveCursor(int row, int column) {
    if (!isEnabled() || !isInside(row, column))
        return;
    setCurrentIndex(model_->index(row, column));
}

void ItemGridControl::gridTypeCell(int row, int column, const QString& text) {
    // A display-only grid (no edit triggers) takes no typing, as for a user.
    if (!isEnabled() || !isInside(row, column) || editTriggers() == NoEditTriggers)
        return;
    gridMoveCursor(row, column);
    edit(currentIndex());
    QLineEdit* line = lineEditOf(openEditor_);
    if (line == nullptr)
        return;
    line->clear();
    // Key by key, so the editor's validator refuses what a user could not type.
    for (const char32_t character : text.toUcs4())
        line->insert(QString::fromUcs4(&character, 1));
    gridCommitEdit();
}

void ItemGridControl::setPrintTitle(const QString& title) {
    printTitle_ = title;
}

QString ItemGridControl::printTitle() const {
    return printTitle_;
}

bool ItemGridControl::gridPrint() const {
    return printReport(gridPrintSource(*this, printTitle_));
}

void ItemGridControl::gridDoubleClickCell(int row, int column) {
    if (!isEnabled() || !isInside(row, column))
        return;
    gridMoveCursor(row, column);
    const int cursorRow = currentRow();
    const int cursorColumn = currentColumn();
    emitAt({cursorRow, cursorColumn},
           [&] { emit ItemGridControl::cellDoubleClicked(cursorRow, cursorColumn); });
}

// --- cells ---

bool ItemGridControl::isInside(int row, int column) const {
    return row >= 0 && column >= 0 && row < model_->rowCount() && column < model_->columnCount();
}

bool ItemGridControl::isCovered(int row, int column) const {
    return std::any_of(merges_.cbegin(), merges_.cend(), [&](const Merge& merge) {
        return merge.contains(row, column) && !(row == merge.row1 && column == merge.column1);
    });
}

bool ItemGridControl::isWritable(int row, int column) const {
    return isInside(row, column) && !isCovered(row, column);
}

QString ItemGridControl::gridGetCell(int row, int column) const {
    if (!isWritable(row, column))
        return {};
    return model_->textAt(row, column);
}

void ItemGridControl::gridVisitCellTexts(int first, int last, const CellTextVisit& visit) const {
    const int columns = model_->columnCount();
    // As on an item row: rows shown from a source are item rows.
    constexpr int anItemRow = 1;
    std::vector<char> keptAsGiven(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column)
        keptAsGiven[static_cast<std::size_t>(column)] = !formatsNumberTexts(anItemRow, column);
    const bool merged = !merges_.empty();
    for (int row = std::max(first, 0); row < std::min(last, model_->rowCount()); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (merged && isCovered(row, column))
                visit(column, {});
            else
                model_->visitText(row, column, keptAsGiven[static_cast<std::size_t>(column)],
                                  visit);
        }
    }
}

void ItemGridControl::gridSetCell(int row, int column, const QVariant& value) {
    if (!isWritable(row, column))
        return;
    storeCellText(row, column, formatValue(row, column, value));
}

namespace {
bool& rowsWrittenAtOnce() {
    static bool atOnce = false;
    return atOnce;
}
} // namespace

void ItemGridControl::gridShowRows(int firstRow, std::shared_ptr<const GridRowSource> source) {
    if (!source)
        return;
    if (rowsWrittenAtOnce())
        writeRowsAtOnce(firstRow, *source);
    else
        model_->showRows(firstRow, std::move(source));
}

bool ItemGridControl::writeShownRowsAtOnce(bool atOnce) {
    return std::exchange(rowsWrittenAtOnce(), atOnce);
}

void ItemGridControl::writeRowsAtOnce(int firstRow, const GridRowSource& source) {
    const BulkUpdate bulk(*this);
    const int lastRow = std::min(gridRowCount(), firstRow + source.rowCount()) - 1;
    for (int row = std::max(firstRow, 1); row <= lastRow; ++row) {
        const int sourceRow = row - firstRow;
        for (int column = 0; column < gridColumnCount(); ++column) {
            gridSetCell(row, column, source.value(sourceRow, column));
            if (const int colour = source.backColour(sourceRow, column); colour >= 0)
                gridSetBackColour(row, column, row, column, colour);
            if (const int alignment = source.alignment(sourceRow, column))
                gridSetAlignment(row, column, row, column, alignment);
        }
    }
}

// A number is formatted once, by the column; only a text is read as a number.
ItemGridControl::CellText ItemGridControl::formatValue(int row, int column,
                                                       const QVariant& value) const {
    return isNumberValue(value) ? formatNumber(column, value.toDouble())
                                : formatForCell(row, column, value.toString());
}

// The number formatValue keeps, or the one its text reads as, without making a
// text that need not be made: the sums of long lists read every row.
std::optional<double> ItemGridControl::numberOfValue(int row, int column,
                                                     const QVariant& value) const {
    const bool isNumber = isNumberValue(value);
    if (!isNumber && !formatsNumberTexts(row, column))
        return parseNumber(value.toString()); // kept as given
    const std::optional<double> number =
        isNumber ? std::optional<double>(value.toDouble()) : parseNumber(value.toString());
    if (!number)
        return std::nullopt; // a text that is no number, kept as given
    if (isAmountInRange(*number))
        return roundAmount(*number, placesOf(column)) + 0.0;
    return parseNumber(formatNumber(column, *number).text);
}

void ItemGridControl::storeCellText(int row, int column, const CellText& cell) {
    model_->setText(row, column, cell.text, cell.number);
    recalculateFrom(row, column);
}

void ItemGridControl::storeTypedText(int row, int column, const QString& typed) {
    QString text = typed;
    text.remove(itemSeparator);
    if (isNumberColumn(column) && row > 0) {
        if (!parseDecimal(text)) {
            emitAt({row, column}, [&] { emit numberRefused(row, column, typed); });
            return;
        }
        // Blanks alone empty the cell rather than writing 0.
        if (text.trimmed().isEmpty())
            text.clear();
    }
    storeCellText(row, column, formatForCell(row, column, text));
}

const ItemGridControl::ColumnSetup* ItemGridControl::setupOf(int column) const {
    const auto found = columns_.find(column);
    return found != columns_.end() ? &found->second : nullptr;
}

bool ItemGridControl::isNumberColumn(int column) const {
    return gridColumnKind(column) == columnKindNumber;
}

// The text rounds the value to its decimals by roundAmount. Within the amount bound
// that rounding has at most 15 digits, so the text shows it exactly and reads back
// as the very same double: sums and formulas get the number without parsing the
// text, and add up to what they would from the text. Beyond the bound the text is
// parsed when asked.
ItemGridControl::CellText ItemGridControl::formatNumber(int column, double value) const {
    FigureBuffer buffer;
    const std::string_view figure = numberTextIn(buffer, column, value);
    QString text = QString::fromLatin1(figure.data(), qsizetype(figure.size()));
    if (!isAmountInRange(value))
        return {std::move(text), std::nullopt};
    // + 0.0 turns a rounded -0 into the 0 its text "0" reads as.
    return {std::move(text), roundAmount(value, placesOf(column)) + 0.0};
}

std::string_view ItemGridControl::numberTextIn(FigureBuffer& buffer, int column,
                                               double value) const {
    return hasColumnDecimals(column) ? figureIn(buffer, value, placesOf(column))
                                     : figureIn(buffer, value);
}

bool ItemGridControl::hasColumnDecimals(int column) const {
    const ColumnSetup* setup = setupOf(column);
    return setup != nullptr && setup->kind == columnKindNumber && setup->decimals.has_value();
}

// The decimals of a number column that has them; a number elsewhere keeps up to six.
int ItemGridControl::placesOf(int column) const {
    return hasColumnDecimals(column) ? *setupOf(column)->decimals : maxDecimals;
}

// Number cells of item rows show the column's decimals; header captions and texts
// that are no number stay as written (and are parsed only when a sum asks).
bool ItemGridControl::formatsNumberTexts(int row, int column) const {
    return row != 0 && isNumberColumn(column) && setupOf(column)->decimals;
}

ItemGridControl::CellText ItemGridControl::formatForCell(int row, int column,
                                                         const QString& text) const {
    if (!formatsNumberTexts(row, column))
        return {text, std::nullopt};
    const std::optional<double> value = parseNumber(text);
    if (!value)
        return {text, std::nullopt};
    return formatNumber(column, *value);
}

void ItemGridControl::gridClear() {
    gridCommitEdit();
    model_->clearCells();
    clearSpans();
    merges_.clear();
    columns_.clear();
    formulas_.clear();
    sums_.clear();
}

// --- rows and columns ---

void ItemGridControl::gridAppendRow() {
    model_->setRowCount(model_->rowCount() + 1);
}

void ItemGridControl::gridDeleteRow(int row) {
    if (row < 0 || row >= model_->rowCount())
        return;
    gridCommitEdit();
    model_->removeRowAt(row);
    // Merges, formula ranges and total rows below the deleted row move up with it.
    const auto moveUp = [row](int& boundary, bool isEnd) {
        if (boundary > row || (isEnd && boundary == row))
            --boundary;
    };
    for (Merge& merge : merges_) {
        moveUp(merge.row1, false);
        moveUp(merge.row2, true);
    }
    std::erase_if(merges_, [](const Merge& merge) {
        return merge.row2 < merge.row1 ||
               (merge.row1 == merge.row2 && merge.column1 == merge.column2);
    });
    for (Formula& formula : formulas_) {
        moveUp(formula.firstRow, false);
        moveUp(formula.lastRow, true);
    }
    for (ColumnSum& sum : sums_) {
        moveUp(sum.firstRow, false);
        moveUp(sum.lastRow, true);
        moveUp(sum.totalRow, false);
    }
    gridRecalculate();
}

int ItemGridControl::gridRowCount() const {
    return model_->rowCount();
}

int ItemGridControl::gridUsedRowCount() const {
    return model_->usedRowCount();
}

int ItemGridControl::gridColumnCount() const {
    return model_->columnCount();
}

void ItemGridControl::gridSetRowCount(int rows) {
    const int count = std::max(rows, 0);
    if (count < model_->rowCount())
        gridCommitEdit();
    model_->setRowCount(count);
    std::erase_if(merges_, [count](const Merge& merge) { return merge.row2 >= count; });
}

void ItemGridControl::gridSetColumnCount(int columns) {
    const int count = std::max(columns, 0);
    if (count < model_->columnCount())
        gridCommitEdit();
    model_->setColumnCount(count);
    std::erase_if(merges_, [count](const Merge& merge) { return merge.column2 >= count; });
}

// --- columns: kinds, lists, widths, decimals ---

void ItemGridControl::gridSetColumnKind(int column, int kind) {
    if (column < 0)
        return;
    const int newKind = kind == columnKindNumber || kind == columnKindList ? kind : columnKindText;
    if (newKind != gridColumnKind(column))
        model_->writeSourceRows(); // their cells change as written ones do
    ColumnSetup& setup = columns_[column];
    setup.kind = newKind;
    setup.listItems.clear();
    reformatColumn(column);
}

int ItemGridControl::gridColumnKind(int column) const {
    const ColumnSetup* setup = setupOf(column);
    return setup != nullptr ? setup->kind : columnKindText;
}

void ItemGridControl::gridAddListItem(int column, const QString& text) {
    if (column >= 0)
        columns_[column].listItems.append(text);
}

QStringList ItemGridControl::gridListItems(int column) const {
    const ColumnSetup* setup = setupOf(column);
    return setup != nullptr ? setup->listItems : QStringList();
}

void ItemGridControl::gridSetColumnWidth(int column, int pixels) {
    if (column < 0 || column >= model_->columnCount() || pixels < 0)
        return;
    if (openBulkUpdates_ == 0) {
        setColumnWidth(column, pixels);
        return;
    }
    // The view answers the header's resize signal with a layout and a repaint on a
    // zero timer, after the bulk's own repaint: the grid would be painted twice.
    const int before = columnWidth(column);
    {
        const QSignalBlocker quietHeader(horizontalHeader());
        setColumnWidth(column, pixels);
    }
    if (columnWidth(column) != before) {
        layoutOwed_ = true;
        columnWidthSetInBulk(column, columnWidth(column));
    }
}

void ItemGridControl::gridSetColumnDecimals(int column, int decimals) {
    if (column < 0)
        return;
    const int places = std::clamp(decimals, 0, maxDecimals);
    const ColumnSetup* setup = setupOf(column);
    if (setup == nullptr || setup->decimals != places)
        model_->writeSourceRows(); // their cells change as written ones do
    columns_[column].decimals = places;
    reformatColumn(column);
}

void ItemGridControl::reformatColumn(int column) {
    if (!isNumberColumn(column) || column >= model_->columnCount())
        return;
    for (int row = 1; row < model_->rowCount(); ++row) {
        if (!isWritable(row, column))
            continue;
        const QString& shown = model_->at(row, column).text;
        const CellText formatted = formatForCell(row, column, shown);
        if (formatted.text != shown)
            storeCellText(row, column, formatted);
    }
}

// --- cell ranges: alignment, merges, colours ---

template <typename Change>
void ItemGridControl::changeLook(int row1, int column1, int row2, int column2,
                                 const Change& change) {
    const int lastRow = std::min(row2, model_->rowCount() - 1);
    const int lastColumn = std::min(column2, model_->columnCount() - 1);
    for (int row = std::max(row1, 0); row <= lastRow; ++row) {
        for (int column = std::max(column1, 0); column <= lastColumn; ++column)
            model_->setLook(row, column, change);
    }
}

void ItemGridControl::gridSetAlignment(int row1, int column1, int row2, int column2,
                                       int alignment) {
    const auto flags = static_cast<std::uint16_t>(alignmentFromCode(alignment));
    changeLook(row1, column1, row2, column2, [flags](auto& cell) { cell.alignment = flags; });
}

void ItemGridControl::gridSetReadOnly(int row1, int column1, int row2, int column2) {
    changeLook(row1, column1, row2, column2, [](auto& cell) { cell.readOnly = true; });
}

void ItemGridControl::gridMergeCells(int row1, int column1, int row2, int column2) {
    const Merge merge{row1, column1, row2, column2};
    const bool valid = isInside(row1, column1) && isInside(row2, column2) && row1 <= row2 &&
                       column1 <= column2 && (row1 != row2 || column1 != column2);
    if (!valid)
        return;
    const bool overlaps = std::any_of(merges_.cbegin(), merges_.cend(), [&](const Merge& other) {
        return other.row1 <= row2 && row1 <= other.row2 && other.column1 <= column2 &&
               column1 <= other.column2;
    });
    if (overlaps)
        return; // the same range merged again, or a clash: the first merge stands
    merges_.push_back(merge);
    setSpan(row1, column1, row2 - row1 + 1, column2 - column1 + 1);
}

void ItemGridControl::gridSetBackColour(int row1, int column1, int row2, int column2, int colour) {
    changeLook(row1, column1, row2, column2, [colour](auto& cell) { cell.background = colour; });
}

int ItemGridControl::gridBackColour(int row, int column) const {
    return isInside(row, column) ? model_->at(row, column).background : -1;
}

int ItemGridControl::gridAlignmentFlags(int row, int column) const {
    return isInside(row, column) ? model_->at(row, column).alignment : 0;
}

// --- formulas and sums ---

void ItemGridControl::gridSetColumnFormula(int target, int left, int right, int firstRow,
                                           int lastRow) {
    if (target < 0 || left < 0 || right < 0)
        return;
    std::erase_if(formulas_, [target](const Formula& formula) { return formula.target == target; });
    formulas_.push_back({target, left, right, firstRow, lastRow});
    gridRecalculate();
}

void ItemGridControl::gridSetColumnSum(int column, int firstRow, int lastRow, int totalRow) {
    if (column < 0)
        return;
    std::erase_if(sums_, [column](const ColumnSum& sum) { return sum.column == column; });
    sums_.push_back({column, firstRow, lastRow, totalRow});
    gridRecalculate();
}

void ItemGridControl::setRecalculationSuspended(bool suspended) {
    recalculationSuspended_ = suspended;
}

std::optional<ItemGridControl::CellText> ItemGridControl::computeFormula(const Formula& formula,
                                                                         int row) const {
    if (!isWritable(row, formula.target))
        return std::nullopt;
    const auto operand = [&](int column) -> std::optional<double> {
        if (!isWritable(row, column))
            return std::nullopt;
        return model_->numberAt(row, column);
    };
    const auto left = operand(formula.left);
    const auto right = operand(formula.right);
    if (!left || !right)
        return CellText{}; // an empty operand keeps an empty row empty
    return formatNumber(formula.target, *left * *right);
}

// Adds the numbers kept with the cells: a cell written from a number is never
// parsed, one written as text at most once.
ItemGridControl::CellText ItemGridControl::computeSum(const ColumnSum& sum) const {
    double total = 0.0;
    const int last = std::min(sum.lastRow, model_->rowCount() - 1);
    for (int row = std::max(sum.firstRow, 0); row <= last; ++row) {
        if (row != sum.totalRow && isWritable(row, sum.column))
            total += model_->numberAt(row, sum.column).value_or(0.0);
    }
    return formatNumber(sum.column, total);
}

void ItemGridControl::writeComputed(int row, int column, const CellText& cell) {
    if (!isWritable(row, column) || model_->at(row, column).text == cell.text)
        return;
    model_->setText(row, column, cell.text, cell.number);
}

// Follows the change of one cell through the formulas and sums that read it; each
// cell is recomputed at most once, so formulas that read each other cannot loop.
void ItemGridControl::recalculateFrom(int row, int column) {
    if (recalculationSuspended_)
        return;
    std::vector<Cell> pending{{row, column}};
    std::set<Cell> done{{row, column}};
    const auto follow = [&](Cell cell, const CellText& text) {
        if (!done.insert(cell).second)
            return;
        writeComputed(cell.first, cell.second, text);
        pending.push_back(cell);
    };
    while (!pending.empty()) {
        const auto [changedRow, changedColumn] = pending.back();
        pending.pop_back();
        for (const Formula& formula : formulas_) {
            const bool reads = formula.left == changedColumn || formula.right == changedColumn;
            if (!reads || changedRow < formula.firstRow || changedRow > formula.lastRow)
                continue;
            if (const auto value = computeFormula(formula, changedRow))
                follow({changedRow, formula.target}, *value);
        }
        for (const ColumnSum& sum : sums_) {
            const bool reads = sum.column == changedColumn && changedRow != sum.totalRow &&
                               changedRow >= sum.firstRow && changedRow <= sum.lastRow;
            if (reads)
                follow({sum.totalRow, sum.column}, computeSum(sum));
        }
    }
}

void ItemGridControl::gridRecalculate() {
    if (recalculationSuspended_)
        return;
    // One pass per formula settles chains declared in any order.
    for (std::size_t pass = 0; pass < formulas_.size(); ++pass) {
        for (const Formula& formula : formulas_) {
            const int last = std::min(formula.lastRow, model_->rowCount() - 1);
            for (int row = std::max(formula.firstRow, 0); row <= last; ++row) {
                if (const auto value = computeFormula(formula, row))
                    writeComputed(row, formula.target, *value);
            }
        }
    }
    for (const ColumnSum& sum : sums_)
        writeComputed(sum.totalRow, sum.column, computeSum(sum));
}

} // namespace platform
