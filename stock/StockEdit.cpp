/*
 * Guards the write of a corrected stock record: the figure boxes are checked together first, so
 * one bad figure leaves the whole record as it was.
 */
#include "stock/StockEdit.h"

#include "postings/EntryChecks.h"

namespace stock {

StockEditResult saveStockEditBoxes(const data::StockViewLayout& layout, int recordNo,
                                   const QString& expectedKey, const data::StockEditBoxes& boxes) {
    QStringList figures;
    for (const data::StockEditBox box : stockEditNumberBoxes) {
        figures << boxes[std::size_t(box)];
    }
    if (!postings::EntryCheck().numberTexts(figures).passed()) {
        return StockEditResult::badNumber;
    }
    // The write reports success or failure and no cause, so a changed key and a failed write both
    // come back as refused.
    return data::writeStockEditBoxes(layout, recordNo, expectedKey, boxes)
               ? StockEditResult::saved
               : StockEditResult::refused;
}

} // namespace stock
