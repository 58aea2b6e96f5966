#pragma once
// The detail layout of a stored order, chosen by the order's own paper layout
// (单据份数), never by the current setting.

#include "sales/SalesSlipLayout.h"

#include <QString>

namespace sales {

struct DetailLayout {
    QString tag; // "三等份" / "二等份"
    int windowHeight;
    int gridHeight;
    const SalesSlipLayout* slip; // item rows, total row, print template and rows

    int itemRows() const { return slip->itemRows; }
    int totalRow() const { return slip->totalRow(); }
};

// The layout of a stored 单据份数 ("三等分" / "二等分"); nullptr for any other word.
const DetailLayout* findDetailLayout(const QString& paperLayout);

} // namespace sales
