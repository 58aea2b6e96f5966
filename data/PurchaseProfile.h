#pragma once
// What the purchase windows of an edition look like: the paper layouts with
// their item rows, window and grid heights and print templates.

#include <QString>
#include <vector>

namespace data {

struct PurchasePaperLayout {
    QString paperLayout; // 发票份数 / 单据份数: "三等分" or "二等分"
    QString detailTag;   // DetailLayoutTag of a stored purchase: "三等份" or "二等份"
    int itemRows = 0;    // item rows 1 … itemRows
    int windowHeight = 0;
    int gridHeight = 0;
    QString templateFile; // in <run dir>/sover

    int totalRow() const { return itemRows + 1; }
    int gridRowCount() const { return itemRows + 2; }
    // Print row of grid item row r (print rows count from 1, below the head).
    int printRowOfItem(int row) const { return row + 3; }
    // The print row of the amount, under the items; the footers follow it.
    int printTotalRow() const { return itemRows + 4; }
};

struct PurchaseProfile {
    std::vector<PurchasePaperLayout> layouts;
    int gridColumns = 8;
};

PurchaseProfile edition22PurchaseProfile();

// The layout of a 发票份数 word, or of a DetailLayoutTag; nullptr for any other.
const PurchasePaperLayout* findPurchaseLayout(const QString& paperLayout);
const PurchasePaperLayout* findPurchaseLayoutByTag(const QString& detailTag);

} // namespace data
