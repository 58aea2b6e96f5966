#pragma once
// The item grid of document and query windows, over QTableWidget. Rows and columns
// count from 0; row 0 is the header row (an ordinary cell row, as the windows
// write their own captions into it).
//
// Cell values: gridGetCell returns the text the cell shows. For a number column that
// is the number formatted with the column's decimals (when decimals are set), or the
// number as typed; an empty cell gives the empty text. Reads and writes outside the
// grid or into a cell covered by a merge are ignored.

#include <QColor>
#include <QString>
#include <QTableWidget>
#include <QVariant>

#include <optional>
#include <vector>

namespace platform {

inline constexpr int columnKindText = 0;
inline constexpr int columnKindNumber = 2;
inline constexpr int columnKindList = 4;
inline constexpr int alignCentre = 2;
inline constexpr int alignRight = 3;
inline constexpr int colourGrey = 12632256; // 0xBBGGRR of light grey
inline constexpr int colourWhite = 16777215;

class ItemGridControl : public QTableWidget {
    Q_OBJECT
public:
    explicit ItemGridControl(QWidget* parent = nullptr);

    int gridCursorRow() const;    // 0 = header row
    int gridCursorColumn() const; // from 0
    // Ends a pending cell edit, storing what was typed (edit-ended fires for it).
    void gridCommitEdit();
    QString gridGetCell(int row, int column) const;
    void gridSetCell(int row, int column, const QVariant& value);
    // Empties every cell and drops backgrounds; the row count stays.
    void gridClear();
    void gridAppendRow();
    void gridDeleteRow(int row);
    int gridRowCount() const;
    int gridColumnCount() const;
    void gridSetRowCount(int rows);
    void gridSetColumnCount(int columns);
    // 0 text, 2 number, 4 drop-down list (the list starts empty; cell texts stay).
    void gridSetColumnKind(int column, int kind);
    void gridAddListItem(int column, const QString& text);
    QStringList gridListItems(int column) const;
    void gridSetColumnWidth(int column, int pixels);
    // 2 centre, 3 right, anything else left; over the cell range.
    void gridSetAlignment(int row1, int column1, int row2, int column2, int alignment);
    void gridMergeCells(int row1, int column1, int row2, int column2);
    // Decimal places shown in a number column, clamped to 0..6.
    void gridSetColumnDecimals(int column, int decimals);
    // Background colour as a 0xBBGGRR number, over the cell range.
    void gridSetBackColour(int row1, int column1, int row2, int column2, int colour);
    int gridBackColour(int row, int column) const; // -1 when none
    // target = left × right over rows first..last, live; empty when an operand is
    // empty, so an empty row stays empty.
    void gridSetColumnFormula(int target, int left, int right, int firstRow, int lastRow);
    // Live sum of column over rows first..last into (totalRow, column). One sum per
    // column: a new setting replaces the old.
    void gridSetColumnSum(int column, int firstRow, int lastRow, int totalRow);
    void gridRecalculate();
    // Program writes are recalculated too; while suspended they are not.
    void setRecalculationSuspended(bool suspended);

    // Moves the cursor (as a click would, firing cell-entered).
    void gridMoveCursor(int row, int column);
    // Types a text into the cell as a user would: enter, edit, commit.
    void gridTypeCell(int row, int column, const QString& text);

signals:
    // The cursor entered a cell (row, column).
    void cellEntered(int row, int column);
    // An edit of the cell ended; delivered for the edited cell even when the cursor
    // has moved on (Tab, click). gridCursorRow/Column point at it during the signal.
    void editEnded(int row, int column);
    void cellDoubleClicked(int row, int column);

    // ... implementation details are private
};

} // namespace platform
