#pragma once
// The item grid of document and query windows: a table view over its own cell
// model, which holds texts and the numbers they read as (kept from a number written,
// or parsed once from a text), so that long result lists fill and sum in time linear
// in their rows and only visible cells are drawn. A result list's rows may instead
// stay with the list (gridShowRows): their cells are made only when asked for.
// Rows and columns count from 0; row 0 is the header row (an ordinary cell row, as
// the windows write their own captions into it).
//
// Cell values: gridGetCell returns the text the cell shows. For a number column that
// is the number formatted with the column's decimals (when decimals are set), or the
// number as typed; an empty cell gives the empty text. Reads and writes outside the
// grid or into a cell covered by a merge are ignored.
//
// Typing on a selected cell replaces its text; F2 or a double-click edits the text
// in place. Cells of a drop-down list column behave the same. Tab into the grid
// lands on row 1, column 0. Every cell shows its whole text as its tooltip.
//
// The header row is not editable. A user cannot type a backslash into any cell (item
// rows are stored joined by backslashes). In number columns a typed text must be a
// finite decimal within the amount bound (parseDecimal); any other typed text
// ("1a2", "1e308", "NaN", "-") is refused: the cell keeps its text and numberRefused
// tells the window. Program writes keep their text as given (numbers formatted in
// number columns). In formulas an operand that is no decimal counts as empty; in
// sums as 0.

#include "platform/TextServices.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

inline constexpr int columnKindText = 0;
inline constexpr int columnKindNumber = 2;
inline constexpr int columnKindList = 4;
inline constexpr int alignCentre = 2;
inline constexpr int alignRight = 3;
inline constexpr int colourGrey = 12632256; // 0xBBGGRR of light grey
inline constexpr int colourWhite = 16777215;

class CellTextLines;
class GridRowSource;
class ItemGridModel;

class ItemGridControl : public QTableView {
    Q_OBJECT
public:
    explicit ItemGridControl(QWidget* parent = nullptr);
    ~ItemGridControl() override;
    using QTableView::edit; // edit(index) opens the cell's editor

    // For the length of a bulk fill: no recalculation and no per-cell repaint; at its
    // end every formula and sum is recalculated once and the view redrawn (and laid
    // out once where column widths changed). One may hold another (a shared fill
    // inside a window's own): only the outer one ends it.
    class BulkUpdate {
    public:
        explicit BulkUpdate(ItemGridControl& grid);
        ~BulkUpdate();
        BulkUpdate(const BulkUpdate&) = delete;
        BulkUpdate& operator=(const BulkUpdate&) = delete;

    private:
        ItemGridControl& grid_;
        bool wasSuspended_;
        bool wasQuiet_;
    };

    // The cursor cell; during an event, the cell of that event. -1 when none.
    int gridCursorRow() const;    // 0 = header row
    int gridCursorColumn() const; // from 0
    // Ends a pending cell edit, storing what was typed (edit-ended fires for it).
    void gridCommitEdit();
    // The text shown; empty outside the grid or in a covered merged cell. Safe from
    // several threads at once while the grid does not change.
    QString gridGetCell(int row, int column) const;
    // Hands `visit` what gridGetCell gives for each cell of rows first … last − 1,
    // row by row, as a view valid during the call: a long list read without a copy
    // of every text. Safe from several threads at once while the grid does not change.
    using CellTextVisit = std::function<void(int column, QStringView text)>;
    void gridVisitCellTexts(int first, int last, const CellTextVisit& visit) const;
    // Numbers become text (with the column's decimals in a number column); texts are
    // kept as given, a number text in a number column is formatted. Formulas and sums
    // reading the cell follow at once.
    void gridSetCell(int row, int column, const QVariant& value);
    // Makes the grid fresh: empties every cell and drops backgrounds, alignments,
    // merges, column kinds, lists, decimals, formulas and sums; the row and column
    // counts and the column widths stay (callers lay the grid out again).
    void gridClear();
    void gridAppendRow(); // an empty row at the end
    // Removes the row; merges, formula ranges and total rows below it move up.
    void gridDeleteRow(int row);
    int gridRowCount() const;
    // Rows from this one on are empty (nothing written or shown since the last
    // gridClear): a visit of every cell may stop there.
    int gridUsedRowCount() const;
    int gridColumnCount() const;
    // Rows or columns cut off take their merges with them; a negative count is 0.
    void gridSetRowCount(int rows);
    void gridSetColumnCount(int columns);
    // 0 text, 2 number, 4 drop-down list (the list starts empty; cell texts stay).
    void gridSetColumnKind(int column, int kind);
    int gridColumnKind(int column) const; // 0 for a column never declared
    // Appends to the column's drop-down list (duplicates kept: callers de-duplicate).
    void gridAddListItem(int column, const QString& text);
    QStringList gridListItems(int column) const;
    void gridSetColumnWidth(int column, int pixels); // ignored for a bad column
    // 2 centre, 3 right, anything else left; over the cell range.
    void gridSetAlignment(int row1, int column1, int row2, int column2, int alignment);
    // The top-left cell holds the text; the others are covered. A range outside the
    // grid or overlapping an earlier merge is ignored.
    void gridMergeCells(int row1, int column1, int row2, int column2);
    // Decimal places shown in a number column, clamped to 0..6.
    void gridSetColumnDecimals(int column, int decimals);
    // Background colour as a 0xBBGGRR number, over the cell range.
    void gridSetBackColour(int row1, int column1, int row2, int column2, int colour);
    int gridBackColour(int row, int column) const; // -1 when none
    // Cells over the range take no typing (labels beside values); program writes
    // still reach them. gridClear makes them editable again.
    void gridSetReadOnly(int row1, int column1, int row2, int column2);
    // The cell's alignment as Qt flags; 0 when none was set (left, centred vertically).
    int gridAlignmentFlags(int row, int column) const;
    // target = left × right over rows first..last, live; empty when an operand is
    // empty, so an empty row stays empty.
    void gridSetColumnFormula(int target, int left, int right, int firstRow, int lastRow);
    // Live sum of column over rows first..last into (totalRow, column). One sum per
    // column: a new setting replaces the old.
    void gridSetColumnSum(int column, int firstRow, int lastRow, int totalRow);
    // Rows firstRow (from 1) on show the source's rows from its row 0, as far as the
    // grid has rows: each cell as gridSetCell would write the source's value into
    // an item row, with the source's colour and alignment, but made only when it is
    // drawn, read, printed or summed. A write to such a row or a change of its look
    // first writes the row's cells into the grid; so does a change of the columns'
    // count, kinds or decimals for every such row. The grid holds the source while a
    // row shows it: gridClear, a new source or the rows' removal let it go.
    void gridShowRows(int firstRow, std::shared_ptr<const GridRowSource> source);
    // Test hook: from now on gridShowRows writes the source's rows at once, cell by
    // cell (gridSetCell, gridSetBackColour, gridSetAlignment), as lists were filled
    // before they were shown on demand. Returns the setting before.
    static bool writeShownRowsAtOnce(bool atOnce);
    // Recomputes every formula and sum.
    void gridRecalculate();
    // Program writes are recalculated too; while suspended they are not (nor does
    // resuming catch up: call gridRecalculate).
    void setRecalculationSuspended(bool suspended);

    // The job title of a grid print, printed above the grid.
    void setPrintTitle(const QString& title);
    QString printTitle() const;
    // Prints the grid as it is shown (see GridPrint.h) with printReport; true when
    // it was printed.
    bool gridPrint() const;

    // Moves the cursor (as a click would, firing cell-entered), also onto a cell
    // covered by a merge (it reads empty and takes no typing). Ignored on a disabled
    // grid and outside it.
    void gridMoveCursor(int row, int column);
    // Types a text into the cell as a user would: enter, edit, commit. A backslash
    // and, in a number column, any non-number character are refused key by key.
    // Nothing happens on a disabled or display-only (NoEditTriggers) grid, outside it
    // or in the header row.
    void gridTypeCell(int row, int column, const QString& text);
    // Double-clicks the cell as a user would: cursor moves there, then the event.
    void gridDoubleClickCell(int row, int column);
    // The cell editor open at the moment, or null.
    QWidget* gridOpenEditor() const;

signals:
    // The cursor entered a cell (row, column).
    void cellEntered(int row, int column);
    // An edit of the cell ended; delivered for the edited cell even when the cursor
    // has moved on (Tab, click). gridCursorRow/Column point at it during the signal.
    void editEnded(int row, int column);
    void cellDoubleClicked(int row, int column);
    // A text typed into a number cell was no decimal within the bound; the cell kept
    // its former text.
    void numberRefused(int row, int column, const QString& typed);

protected:
    // A column's width changed by gridSetColumnWidth during a bulk update, where the
    // header's resize signal is held back (the bulk's end lays the view out once).
    virtual void columnWidthSetInBulk(int /*column*/, int /*pixels*/) {}
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class ItemGridDelegate;
    friend class ItemGridModel;
    using Cell = std::pair<int, int>; // row, column

    struct ColumnSetup {
        int kind = columnKindText;
        std::optional<int> decimals;
        QStringList listItems;
    };
    struct Formula {
        int target, left, right, firstRow, lastRow;
    };
    struct ColumnSum {
        int column, firstRow, lastRow, totalRow;
    };
    struct Merge {
        int row1, column1, row2, column2;
        bool contains(int row, int column) const;
    };
    // A text to show with the number it reads as, when that is known without
    // reading the text.
    struct CellText {
        QString text;
        std::optional<double> number;
    };

    int currentRow() const;
    int currentColumn() const;
    bool isInside(int row, int column) const;
    bool isCovered(int row, int column) const;
    void paintGridLines(const QRegion& dirty);
    bool isWritable(int row, int column) const;
    const ColumnSetup* setupOf(int column) const;
    bool isNumberColumn(int column) const;
    // What gridSetCell stores for the value, and the number the cell reads as (the
    // same, without making the text where it need not).
    CellText formatValue(int row, int column, const QVariant& value) const;
    std::optional<double> numberOfValue(int row, int column, const QVariant& value) const;
    CellText formatForCell(int row, int column, const QString& text) const;
    CellText formatNumber(int column, double value) const;
    // formatNumber's text, written into `buffer` and viewed there.
    std::string_view numberTextIn(FigureBuffer& buffer, int column, double value) const;
    bool formatsNumberTexts(int row, int column) const;
    bool hasColumnDecimals(int column) const;
    int placesOf(int column) const;
    // Stores a text as shown and recalculates what depends on the cell.
    void storeCellText(int row, int column, const CellText& cell);
    void storeTypedText(int row, int column, const QString& text);
    void writeRowsAtOnce(int firstRow, const GridRowSource& source);
    void writeComputed(int row, int column, const CellText& cell);
    std::optional<CellText> computeFormula(const Formula& formula, int row) const;
    CellText computeSum(const ColumnSum& sum) const;
    void recalculateFrom(int row, int column);
    void reformatColumn(int column);
    template <typename Change>
    void changeLook(int row1, int column1, int row2, int column2, const Change& change);
    void editorOpened(QWidget* editor, const QModelIndex& index);
    // True while an editor opens because the user typed on the cell.
    bool opensByTyping() const;
    void emitAt(Cell cell, const std::function<void()>& emitter);

    ItemGridModel* model_;
    std::unique_ptr<CellTextLines> cellLines_; // texts laid out by the grid's delegate
    std::map<int, ColumnSetup> columns_;
    std::vector<Formula> formulas_;
    std::vector<ColumnSum> sums_;
    std::vector<Merge> merges_;
    QString printTitle_;
    bool recalculationSuspended_ = false;
    int openBulkUpdates_ = 0;
    bool layoutOwed_ = false; // column widths changed in a bulk update
    std::optional<Cell> eventCell_;
    QPointer<QWidget> openEditor_;
    QPersistentModelIndex editedIndex_;
    bool editCommitted_ = false;
    QWidget* closingEditor_ = nullptr;
    EditTrigger openingTrigger_ = NoEditTriggers;
};

} // namespace platform
