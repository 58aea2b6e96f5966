#pragma once
// Booking purchase item rows to the stock of their goods kind: raw materials to
// 原料 with 原料记录 rows, finished goods to 产品 with 库记录 rows.

#include <QString>
#include <QStringList>
#include <vector>

namespace purchasing {

enum class StockBooking { posted, stockWrite, itemAdd, movementAdd };

// One booking of item rows (eight cells each; rows whose first key part is empty
// are skipped), one quantity per row.
struct StockRows {
    QString goodsKind;
    std::vector<QStringList> rows;
    std::vector<double> quantities; // one per row
};

// Raises (in = true, creating items not yet stored) or lowers (in = false,
// skipping items not stored) every stock record with each row's key. Movement
// rows carry the reason of a purchase (revision = false) or of a modification.
// Which write failed, when one did; an unknown goods kind books nothing.
StockBooking bookPurchaseStock(const StockRows& booking, bool in, bool revision,
                               const QString& date, const QString& user);
// The quantity of an item row's 数量 cell.
double rowQuantity(const QStringList& cells);

} // namespace purchasing
