#pragma once
// Rows a grid shows without holding their cells: a list keeps what it was built
// from (the records' values it lists), and the grid asks for a cell's value only
// when the cell is drawn, read, printed or summed (ItemGridControl::gridShowRows).
// A source does not change once shown, and is read from several threads at once
// while a long list's columns are fitted. Rows and columns count from 0 here.

#include <QVariant>

namespace platform {

class GridRowSource {
public:
    GridRowSource() { ++alive(); }
    GridRowSource(const GridRowSource&) = delete;
    GridRowSource& operator=(const GridRowSource&) = delete;
    virtual ~GridRowSource() { --alive(); }
    // Sources not yet let go of, in the whole program: a closed list lets its go.
    static int sourcesAlive() { return alive(); }

    virtual int rowCount() const = 0;
    // What gridSetCell would be given for the cell: a text or a number; an invalid
    // value for an empty cell. Must give the same value every time it is asked.
    virtual QVariant value(int row, int column) const = 0;
    // The text value() gives, where the source keeps it as it is: read in place,
    // without the copy that several threads reading a shared text would contend
    // for. nullptr for any other cell.
    virtual const QString* keptText(int /*row*/, int /*column*/) const { return nullptr; }
    // Background colour as a 0xBBGGRR number; -1 for none.
    virtual int backColour(int /*row*/, int /*column*/) const { return -1; }
    // Alignment as gridSetAlignment takes it; 0 for none.
    virtual int alignment(int /*row*/, int /*column*/) const { return 0; }

private:
    static int& alive() {
        static int count = 0;
        return count;
    }
};

} // namespace platform
