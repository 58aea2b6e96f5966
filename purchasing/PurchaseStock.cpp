/*
 * Routes item rows to the raw material or product stock leg by goods kind and translates the leg's
 * result into the shared StockBooking. The in flag sets whether missing items are created and, for
 * a revision, the direction; the revision flag selects the reason on the movement rows. No posting
 * is opened here, so callers must hold one for the writes to succeed or fail together.
 */
#include "purchasing/PurchaseStock.h"

#include "data/PurchaseRecord.h"
#include "platform/TextServices.h"
#include "postings/MaterialStockLeg.h"
#include "postings/StockLeg.h"
#include "purchasing/PurchaseGrid.h"

namespace purchasing {

namespace {

// The booked rows as lines of a stock leg: both legs take the three key parts,
// the unit and the quantity in this order.
template <class Line> std::vector<Line> linesOf(const StockRows& booking) {
    // rows and quantities are read with the same index, so quantities must be at least as long as
    // rows. purchaseKeyParts must yield three parts because at() needs the index to exist, while
    // value() gives an empty unit for a short row.
    std::vector<Line> lines;
    for (size_t i = 0; i < booking.rows.size(); ++i) {
        const QStringList& c = booking.rows[i];
        const QStringList key = purchaseKeyParts(booking.goodsKind, c);
        if (!key.at(0).isEmpty()) {
            lines.push_back(
                {key.at(0), key.at(1), key.at(2), c.value(unitColumn), booking.quantities[i]});
        }
    }
    return lines;
}

StockBooking bookMaterials(const StockRows& booking, bool in, bool revision, const QString& date,
                           const QString& user) {
    const auto lines = linesOf<postings::MaterialLine>(booking);
    // For a first purchase the kind does not depend on in, so revision = false belongs with in =
    // true; a revision picks its in or out kind.
    const postings::MaterialMoveKind& kind =
        !revision ? postings::purchaseMaterialIn
                  : (in ? postings::revisedMaterialIn : postings::revisedMaterialOut);
    switch (postings::bookMaterialMovements(lines, kind, date, user,
                                            in ? postings::MissingMaterial::create
                                               : postings::MissingMaterial::skip)) {
    case postings::MaterialPostResult::posted:
        return StockBooking::posted;
    case postings::MaterialPostResult::materialWriteFailed:
        return StockBooking::stockWrite;
    case postings::MaterialPostResult::materialAddFailed:
        return StockBooking::itemAdd;
    case postings::MaterialPostResult::movementWriteFailed:
        return StockBooking::movementAdd;
    }
    return StockBooking::posted;
}

StockBooking bookProducts(const StockRows& booking, bool in, bool revision, const QString& date,
                          const QString& user) {
    const auto lines = linesOf<postings::PurchasedProductLine>(booking);
    const postings::StockMovementKind& kind =
        !revision ? postings::purchaseStockIn
                  : (in ? postings::revisedStockIn : postings::revisedStockOut);
    // Missing products are skipped on the way out, so that lowering stock does not create an item.
    switch (postings::bookProductMovement(lines, kind, date, user,
                                          in ? postings::MissingProduct::create
                                             : postings::MissingProduct::skip)) {
    case postings::StockPostResult::posted:
        return StockBooking::posted;
    case postings::StockPostResult::productWriteFailed:
        return StockBooking::stockWrite;
    case postings::StockPostResult::productAddFailed:
        return StockBooking::itemAdd;
    case postings::StockPostResult::movementWriteFailed:
        return StockBooking::movementAdd;
    }
    return StockBooking::posted;
}

} // namespace

// A row without the quantity cell passes an empty text to toNumber.
double rowQuantity(const QStringList& cells) {
    return platform::toNumber(cells.value(quantityColumn));
}

StockBooking bookPurchaseStock(const StockRows& booking, bool in, bool revision,
                               const QString& date, const QString& user) {
    if (booking.goodsKind == data::goodsMaterial) {
        return bookMaterials(booking, in, revision, date, user);
    }
    if (booking.goodsKind == data::goodsProduct) {
        return bookProducts(booking, in, revision, date, user);
    }
    // An unknown goods kind counts as posted, so the caller goes on with its remaining writes.
    return StockBooking::posted;
}

} // namespace purchasing
