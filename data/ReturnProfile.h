#pragma once
// The facts of the return documents that an edition fixes: where a return's parts
// sit in 退单, the two paper layouts with their grid, window and print geometry,
// and the sizes of the return windows.

#include <QString>
#include <vector>

namespace data {

// One paper layout of a return: the slip, the stored record and the detail.
struct ReturnPaperLayout {
    QString paperLayout; // 发票份数 / 单据份数: "三等分" / "二等分"
    QString detailTag;   // the detail window's tag: "三等份" / "二等份"
    int itemRows = 0;    // item rows 1 … itemRows
    int storedRows = 0;  // grid rows stored as 项目1 …: the three-part slip keeps its total row
    int windowHeight = 0; // slip and detail window
    int gridHeight = 0;
    QString templateFile; // the sales template in <run dir>/sover

    int totalRow() const { return itemRows + 1; }
    int gridRowCount() const { return itemRows + 2; }
};

struct ReturnProfile {
    int itemFieldCount = 0;        // 项目1 … 项目n
    int spareDetailFields = 0;     // 明细2 … written as empty texts
    int statePosition = 0;         // 订单状态, from 1
    int priceRecallItemFields = 0; // items the return grid's earlier-price look-up reads
    QString slipWindowTitle;
    QString detailWindowTitle;
    QString queryWindowTitle;
    int slipFormHeight = 0;   // the return slip before a layout sizes it
    int detailFormHeight = 0; // the detail of a return with an unknown layout
    int formGridHeight = 0;
    int queryGridRows = 0; // a query starts with this many rows (header included)
    std::vector<ReturnPaperLayout> layouts;

    // The layout of a 发票份数 / 单据份数 word; nullptr for any other word.
    const ReturnPaperLayout* findLayout(const QString& paperLayout) const;
};

ReturnProfile edition22ReturnProfile();

} // namespace data
