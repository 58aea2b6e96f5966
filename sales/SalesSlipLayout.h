#pragma once
// The two paper layouts of a sales slip: item rows, total row, window geometry
// and the print template with its rows.

#include <QString>

namespace sales {

struct SalesSlipLayout {
    QString paperLayout; // 发票份数: "三等分" / "二等分"
    int itemRows;        // item rows 1 … itemRows
    int storedRows;      // grid rows stored as 项目1 …: the three-part slip keeps its total row
    int windowHeight;
    int gridHeight;
    QString templateFile; // in <run dir>/sover

    int totalRow() const { return itemRows + 1; }
    int gridRowCount() const { return itemRows + 2; }
    // Print row of grid item row r (print rows count from 1, below the head).
    int printRowOfItem(int row) const { return row + 3; }
    // First print row after the items: the amount in words and figures.
    int printTotalRow() const { return totalRow() + 3; }
};

// The layout of the 发票份数 word; nullptr for any other word (then the slip
// window lays out nothing, prints nothing and saves nothing).
const SalesSlipLayout* findSalesSlipLayout(const QString& paperLayout);

} // namespace sales
