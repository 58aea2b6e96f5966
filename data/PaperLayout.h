#pragma once
// The paper a document is printed on, as the windows lay their item grid out for it.

#include <QString>

namespace data {

// One paper layout of a document (the sales slip and the order detail that shows
// it; the purchase entry and its detail).
struct PaperLayout {
    QString paperWord;  // 发票份数 / 单据份数: "三等分" / "二等分"
    QString detailTag;  // shown by the order detail: "三等份" / "二等份"
    int itemRows = 0;   // item rows 1 … itemRows
    int storedRows = 0; // grid rows stored as 项目1 …: the three-part slip keeps its total row
    int slipWindowHeight = 0;
    int slipGridHeight = 0;
    int detailWindowHeight = 0;
    int detailGridHeight = 0;
    QString templateFile;      // in <run dir>/sover
    int firstItemPrintRow = 0; // print row of item row 1 (print rows count from 1)

    int totalRow() const { return itemRows + 1; }
    int gridRowCount() const { return itemRows + 2; }
    // Print row of grid item row r.
    int printRowOfItem(int row) const { return firstItemPrintRow + row - 1; }
    // First print row after the items: the amount in words and figures.
    int printTotalRow() const { return firstItemPrintRow + itemRows; }
};

} // namespace data
