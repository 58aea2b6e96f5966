/*
 * Books stock movements on the first record found for each row's key. The rows that name an item
 * are gathered with their keys and quantities, checked, and looked up together; only then does a
 * posting open and each matched row go to the product or the material booking. Grid row numbers
 * travel along, so the outcome tells the window which rows were stored and which found no record.
 */
#include "edition14/FirstMatchMoves.h"

#include "data/NamedProductKey.h"
#include "data/RawMaterialRecord.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "postings/EntryChecks.h"
#include "postings/MaterialStockLeg.h"
#include "postings/StockLeg.h"

namespace edition14 {

namespace {

// A row to book and the first record of its key.
struct MatchedRow {
    // Points into the caller's rows, so it is valid only while that vector lives unchanged.
    const stock::MaterialMoveRow* row = nullptr;
    int recordNo = 0;
};

QString keyOf(const stock::MaterialMoveRow& row, data::StockGoods goods) {
    return goods == data::StockGoods::products
               ? data::namedProductKey(row.name, row.sizeSpec)
               : data::materialKey(row.name, row.sizeSpec, row.colour);
}

// Has to choose by the same goods as keyOf, or keys built for one table would be searched in the
// other.
std::vector<std::vector<int>> recordsOfKeys(const std::vector<QString>& keys,
                                            data::StockGoods goods) {
    return goods == data::StockGoods::products ? data::findProductsByNameAndSpec(keys)
                                               : data::findMaterialsByKeys(keys);
}

bool bookRow(const MatchedRow& matched, const FirstMatchMove& move, const QString& date,
             const QString& user) {
    const stock::MaterialMoveRow& row = *matched.row;
    const QString reason = move.remarkFromRow ? row.remark : move.movement.reason;
    const double quantity = platform::toNumber(row.quantity);
    if (move.goods == data::StockGoods::products) {
        return postings::bookFirstProductMovement(matched.recordNo,
                                                  {row.name, row.sizeSpec, row.unit, quantity},
                                                  {move.movement.direction, reason}, date,
                                                  user) == postings::StockPostResult::posted;
    }
    return postings::bookFirstMaterialMovement(
               matched.recordNo, {row.name, row.sizeSpec, row.colour, row.unit, quantity},
               {move.movement.direction, reason}, date,
               user) == postings::MaterialPostResult::posted;
}

} // namespace

FirstMatchOutcome postFirstMatchMoves(const std::vector<stock::MaterialMoveRow>& rows,
                                      const FirstMatchMove& move, const QString& date,
                                      const QString& user) {
    // These three grow together, so index i means the same row in each and, after the lookup, in
    // stored.
    std::vector<const stock::MaterialMoveRow*> used;
    std::vector<QString> keys;
    QStringList quantities;
    for (const stock::MaterialMoveRow& row : rows) {
        if (!stock::namesNoItem(row)) {
            used.push_back(&row);
            keys.push_back(keyOf(row, move.goods));
            quantities << row.quantity;
        }
    }
    const postings::EntryFault fault =
        postings::EntryCheck().numberTexts(quantities).date(date).fault();
    if (fault != postings::EntryFault::none) {
        return {postings::failureOf<stock::MaterialMoveResult>(fault), {}, {}};
    }
    const std::vector<std::vector<int>> stored = recordsOfKeys(keys, move.goods);
    FirstMatchOutcome outcome;
    std::vector<MatchedRow> matched;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (stored[i].empty()) {
            outcome.unknownRows.push_back(used[i]->gridRow);
        } else {
            // With records 4 and 9 under one key, only 4 is kept. Two rows of the same key both
            // get record 4 and are booked one after the other.
            matched.push_back({used[i], stored[i].front()});
            outcome.bookedRows.push_back(used[i]->gridRow);
        }
    }
    // Without a match no posting is opened; the result keeps its default, booked, and unknownRows
    // lists what was not found.
    if (matched.empty()) {
        return outcome;
    }
    platform::Posting posting;
    for (const MatchedRow& row : matched) {
        // Returning before the commit drops the posting and with it the rows already written, so
        // both row lists go back empty.
        if (!bookRow(row, move, date, user)) {
            return {stock::MaterialMoveResult::writeFailed, {}, {}};
        }
    }
    if (!posting.commit()) {
        return {stock::MaterialMoveResult::writeFailed, {}, {}};
    }
    return outcome;
}

} // namespace edition14
