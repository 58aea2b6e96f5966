/*
 * Deletes a stored return and undoes its effect on stock and customer in one posting.
 * postReturnDelete checks the return and finds its customer; writeReturnDelete then lowers the
 * stock if the goods were restocked, reverses the customer's side and removes the record last. The
 * first failing step ends the work with its own ReturnFailure and nothing is committed;
 * returnDeleteMessage turns that value into a message.
 */
#include "edition14/ReturnPosting.h"

#include "data/CustomerRecord.h"
#include "data/EditionProfile.h"
#include "data/ProductKey.h"
#include "data/ProductRecord.h"
#include "data/RawMaterialRecord.h"
#include "data/Records.h"
#include "data/ReturnRecord.h"
#include "edition14/ReturnRows.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"
#include "postings/ReturnCustomerLegs.h"

#include <utility>

namespace edition14 {

namespace {

using returns::ReturnFailure;

// The stored item rows, as the detail shows them.
std::vector<QStringList> storedRows(const data::ReturnRecord& record) {
    std::vector<QStringList> rows;
    // The row count comes from the profile, not from the record; value() yields an empty item for
    // a row that was not stored.
    for (int row = 0; row < data::currentProfile().returns.grid.paper.itemRows; ++row) {
        rows.push_back(data::parseItemText(record.items.value(row)));
    }
    return rows;
}

// Every stored record of each line's key lowered by what the line put back
// (lower writes one record); false at the first refused write.
template <class Line, class KeyOf, class FindAll, class Lower>
bool takeBack(const std::vector<Line>& lines, KeyOf keyOf, FindAll findAll, Lower lower) {
    // No lines counts as success, so a return without products still goes on to its materials.
    if (lines.empty()) {
        return true;
    }
    std::vector<QString> keys;
    for (const Line& line : lines) {
        keys.push_back(keyOf(line));
    }
    const std::vector<std::vector<int>> found = findAll(keys);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each record of the key is lowered by the full amount, not by a share: 5 pieces with two
        // records at 20 and 8 leave 15 and 3. A key without records writes nothing and is no
        // failure.
        for (const int recordNo : found[i]) {
            if (!lower(recordNo, lines[i])) {
                return false;
            }
        }
    }
    return true;
}

// Products by their pieces, raw materials by their quantity.
bool takeBackGoods(const returns::ReturnGoods& goods) {
    using postings::MaterialLine;
    using postings::StockLine;
    return takeBack(
               goods.products,
               [](const StockLine& line) {
                   return data::itemKey(line.colour, line.name, line.sizeSpec);
               },
               data::findProductsByKeys,
               [](int recordNo, const StockLine& line) {
                   // Read again for each line, so two lines on one record add up: a stock of 10
                   // less 3, then less 2, ends at 5. A stock that cannot be read counts as a
                   // refused write.
                   const std::optional<double> stock = data::productStock(recordNo);
                   return stock && data::writeProductStock(recordNo, *stock - line.pieces);
               }) &&
           takeBack(
               goods.materials,
               [](const MaterialLine& line) {
                   return data::materialKey(line.name, line.sizeSpec, line.colour);
               },
               data::findMaterialsByKeys,
               [](int recordNo, const MaterialLine& line) {
                   const std::optional<data::RawMaterialRecord> material =
                       data::readRawMaterial(recordNo);
                   return material &&
                          data::writeMaterialQuantity(recordNo, material->quantity - line.quantity);
               });
}

// Works inside the caller's posting and commits nothing itself.
ReturnFailure writeReturnDelete(int recordNo, int customerNo, const data::ReturnRecord& record) {
    if (record.treatment == data::treatmentRestock) {
        if (!takeBackGoods(returnRowGoods(storedRows(record)))) {
            return ReturnFailure::stockWrite;
        }
    }
    // Runs for both treatments, since the customer's side is reversed whether or not goods went
    // back into stock.
    if (const ReturnFailure failure = returns::customerLegFailure(postings::postReturnReversal(
            customerNo, returns::storedReturnParty(record), record.total));
        failure != ReturnFailure::none) {
        return failure;
    }
    return data::deleteReturnRecord(recordNo) ? ReturnFailure::none : ReturnFailure::returnDelete;
}

} // namespace

ReturnFailure postReturnDelete(const returns::ReturnReference& reference) {
    platform::Posting posting;
    const std::optional<data::ReturnRecord> record = data::readReturnRecord(reference.recordNo);
    // The number must match too, so a record number that now leads to another return deletes
    // nothing.
    if (!record || !platform::isAmountEqual(record->number, reference.number)) {
        return ReturnFailure::returnMissing;
    }
    if (record->treatment != data::treatmentRestock &&
        record->treatment != data::treatmentNoRestock) {
        return ReturnFailure::notApplicable;
    }
    // Looked up before the first write; 0 means that no customer has the stored name and phone.
    const int customerNo = data::findCustomerByNameAndPhone(record->customerName, record->phone);
    if (customerNo == 0) {
        return ReturnFailure::customerMissing;
    }
    if (const ReturnFailure failure = writeReturnDelete(reference.recordNo, customerNo, *record);
        failure != ReturnFailure::none) {
        return failure; // the posting rolls back as it goes out of scope
    }
    // A failed commit is reported like a refused removal of the record.
    return posting.commit() ? ReturnFailure::none : ReturnFailure::returnDelete;
}

platform::Message returnDeleteMessage(ReturnFailure failure) {
    const platform::Message storageError = data::editionMessage(QStringLiteral("customerWrite"));
    // The failures listed here share one text, except stockWrite, so a missing return and a failed
    // customer write look the same to the user.
    const std::vector<std::pair<ReturnFailure, platform::Message>> messages{
        {ReturnFailure::returnMissing, storageError},
        {ReturnFailure::customerMissing, storageError},
        {ReturnFailure::customerWrite, storageError},
        {ReturnFailure::receivableAdd, storageError},
        {ReturnFailure::stockWrite, data::editionMessage(QStringLiteral("stockOut"))},
        {ReturnFailure::returnDelete, storageError},
    };
    return platform::messageFor(messages, failure);
}

} // namespace edition14
