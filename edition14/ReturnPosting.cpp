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
    for (int row = 0; row < data::currentProfile().returns.grid.paper.itemRows; ++row) {
        rows.push_back(data::parseItemText(record.items.value(row)));
    }
    return rows;
}

// Every product of each line's key lowered by the line's pieces; false at the first
// refused write.
bool takeBackProducts(const std::vector<postings::StockLine>& lines) {
    std::vector<QString> keys;
    for (const postings::StockLine& line : lines) {
        keys.push_back(data::itemKey(line.colour, line.name, line.sizeSpec));
    }
    const std::vector<std::vector<int>> found = data::findProductsByKeys(keys);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const int recordNo : found[i]) {
            const std::optional<double> stock = data::productStock(recordNo);
            if (!stock || !data::writeProductStock(recordNo, *stock - lines[i].pieces)) {
                return false;
            }
        }
    }
    return true;
}

// Every raw material of each line's key lowered by the line's quantity; false at
// the first refused write.
bool takeBackMaterials(const std::vector<postings::MaterialLine>& lines) {
    if (lines.empty()) {
        return true;
    }
    std::vector<QString> keys;
    for (const postings::MaterialLine& line : lines) {
        keys.push_back(data::materialKey(line.name, line.sizeSpec, line.colour));
    }
    const std::vector<std::vector<int>> found = data::findMaterialsByKeys(keys);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const int recordNo : found[i]) {
            const std::optional<data::RawMaterialRecord> material = data::readRawMaterial(recordNo);
            if (!material ||
                !data::writeMaterialQuantity(recordNo, material->quantity - lines[i].quantity)) {
                return false;
            }
        }
    }
    return true;
}

ReturnFailure writeReturnDelete(int recordNo, int customerNo, const data::ReturnRecord& record) {
    if (record.treatment == data::treatmentRestock) {
        const returns::ReturnGoods goods = returnRowGoods(storedRows(record));
        if (!takeBackProducts(goods.products) || !takeBackMaterials(goods.materials)) {
            return ReturnFailure::stockWrite;
        }
    }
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
    if (!record || !platform::isAmountEqual(record->number, reference.number)) {
        return ReturnFailure::returnMissing;
    }
    if (record->treatment != data::treatmentRestock &&
        record->treatment != data::treatmentNoRestock) {
        return ReturnFailure::notApplicable;
    }
    const int customerNo = data::findCustomerByNameAndPhone(record->customerName, record->phone);
    if (customerNo == 0) {
        return ReturnFailure::customerMissing;
    }
    if (const ReturnFailure failure = writeReturnDelete(reference.recordNo, customerNo, *record);
        failure != ReturnFailure::none) {
        return failure; // the posting rolls back as it goes out of scope
    }
    return posting.commit() ? ReturnFailure::none : ReturnFailure::returnDelete;
}

platform::Message returnDeleteMessage(ReturnFailure failure) {
    const platform::Message storageError = data::editionMessage(QStringLiteral("customerWrite"));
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
