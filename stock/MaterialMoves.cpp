/*
 * Books grid rows in stages: the rows with a key are collected, their quantities and the date are
 * checked, each key is matched to stored records, and only then is a posting opened. Every refusal
 * before that point returns with nothing begun.
 */
#include "stock/MaterialMoves.h"

#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "postings/EntryChecks.h"

namespace stock {

namespace {

// Joins the parts with the same function as firstMaterialWithKey, so a lookup and a booking agree
// on what the key is.
QString keyOf(const MaterialMoveRow& row) {
    return data::materialKey(row.name, row.sizeSpec, row.colour);
}

} // namespace

bool namesNoItem(const MaterialMoveRow& row) {
    return row.name.isEmpty() && row.sizeSpec.isEmpty() && row.colour.isEmpty();
}

QString paddedDateText(const QDate& date) {
    return QStringLiteral("%1年%2月%3日")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

MaterialMoveOutcome postMaterialMoves(const std::vector<MaterialMoveRow>& rows,
                                      const postings::MaterialMoveKind& kind, const QString& date,
                                      const QString& user) {
    // These three grow together: index i means the same row in each. used points into rows and
    // copies nothing.
    std::vector<const MaterialMoveRow*> used;
    std::vector<QString> keys;
    QStringList quantities;
    for (const MaterialMoveRow& row : rows) {
        if (!namesNoItem(row)) {
            used.push_back(&row);
            keys.push_back(keyOf(row));
            quantities << row.quantity;
        }
    }
    const postings::EntryFault fault =
        postings::EntryCheck().numberTexts(quantities).date(date).fault();
    if (fault != postings::EntryFault::none) {
        return {postings::failureOf<MaterialMoveResult>(fault), 0};
    }
    const std::vector<std::vector<int>> stored = data::findMaterialsByKeys(keys);
    std::vector<postings::MaterialLine> lines;
    for (std::size_t i = 0; i < used.size(); ++i) {
        // The first unknown row ends the search: with rows 2 and 5 unknown, row 2 is reported.
        if (stored[i].empty()) {
            return {MaterialMoveResult::unknownMaterial, used[i]->gridRow};
        }
        lines.push_back({used[i]->name, used[i]->sizeSpec, used[i]->colour, used[i]->unit,
                         platform::toNumber(used[i]->quantity)});
    }
    platform::Posting posting;
    const bool written = postings::bookMaterialMovements(lines, kind, date, user) ==
                         postings::MaterialPostResult::posted;
    // commit is tried only when every movement was posted; otherwise the posting ends uncommitted.
    return {written && posting.commit() ? MaterialMoveResult::booked
                                        : MaterialMoveResult::writeFailed,
            0};
}

std::optional<data::RawMaterialRecord>
firstMaterialWithKey(const QString& name, const QString& sizeSpec, const QString& colour) {
    // Record number 0 means no match, so it is never read.
    const int recordNo = data::findMaterialByKey(data::materialKey(name, sizeSpec, colour));
    return recordNo == 0 ? std::nullopt : data::readRawMaterial(recordNo);
}

} // namespace stock
