/*
 * Books a return slip, or the voiding of a stored one, as a single database posting. Each public
 * posting function opens a platform::Posting, finds its records, lets an internal writer carry out
 * the steps and commits only when all of them succeeded. The helpers translate the results of the
 * customer and stock bookings into ReturnFailure, and the first failure ends the chain. The
 * writers open no posting of their own, so they must run inside one. The message functions turn
 * the failure into the text for the user.
 */
#include "returns/ReturnPosting.h"

#include "data/CustomerRecord.h"
#include "data/EditionProfile.h"
#include "data/ProductKey.h"
#include "data/Records.h"
#include "data/ReturnRecord.h"
#include "documents/ItemGridLayout.h"
#include "platform/Dialogs.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "postings/CustomerLeg.h"
#include "postings/EntryChecks.h"
#include "postings/ReceivableRows.h"
#include "postings/ReturnCustomerLegs.h"
#include "postings/StockLeg.h"

#include <optional>
#include <utility>

namespace returns {

namespace {

// Used by the void only; the movement for a saved return comes from the edition profile.
const postings::StockMovementKind voidedReturnStockOut{QStringLiteral("出库"),
                                                       QStringLiteral("作废退单出库")};

ReturnFailure postProducts(const std::vector<postings::StockLine>& lines,
                           const postings::StockMovementKind& kind, const QString& date,
                           const QString& user) {
    switch (postings::bookProductMovement(lines, kind, date, user)) {
    case postings::StockPostResult::posted:
        return ReturnFailure::none;
    case postings::StockPostResult::productWriteFailed:
    case postings::StockPostResult::productAddFailed: // returns never add products
        return ReturnFailure::stockWrite;
    case postings::StockPostResult::movementWriteFailed:
        return ReturnFailure::movementAdd;
    }
    // Reached only by a value outside the listed results; it counts as a failure so that the
    // posting is not committed.
    return ReturnFailure::stockWrite;
}

ReturnFailure postMaterials(const std::vector<postings::MaterialLine>& lines,
                            const postings::StockMovementKind& kind, const QString& date,
                            const QString& user) {
    // No lines means nothing to book and counts as success; goods built by itemRowGoods take this
    // way out.
    if (lines.empty()) {
        return ReturnFailure::none;
    }
    switch (postings::bookMaterialMovements(lines, {kind.direction, kind.reason}, date, user)) {
    case postings::MaterialPostResult::posted:
        return ReturnFailure::none;
    case postings::MaterialPostResult::materialWriteFailed:
    case postings::MaterialPostResult::materialAddFailed: // returns never add materials
        return ReturnFailure::stockWrite;
    case postings::MaterialPostResult::movementWriteFailed:
        return ReturnFailure::movementAdd;
    }
    return ReturnFailure::stockWrite;
}

// Materials are booked only after the products went through, so the failure returned is that of
// the first step that broke.
ReturnFailure postGoods(const ReturnGoods& goods, const postings::StockMovementKind& kind,
                        const QString& date, const QString& user) {
    const ReturnFailure failure = postProducts(goods.products, kind, date, user);
    return failure != ReturnFailure::none ? failure
                                          : postMaterials(goods.materials, kind, date, user);
}

postings::DocumentParty partyOf(const ReturnSlip& slip) {
    // The cast drops any fraction, as the party carries a whole document number.
    return {static_cast<qint64>(platform::toNumber(slip.numberText)),
            slip.date,
            slip.customerName,
            slip.phone,
            slip.address,
            slip.operatorName};
}

// Expects a customer number that was found, not 0. The customer is credited whatever the
// treatment; stock moves only for a restock. The return record is added last.
ReturnFailure writeReturnSlip(const ReturnSlip& slip, int customerNo, const QString& user) {
    ReturnFailure failure =
        customerLegFailure(postings::postReturnCredit(customerNo, partyOf(slip), slip.total));
    if (failure == ReturnFailure::none && slip.treatment == data::treatmentRestock) {
        failure =
            postGoods(slip.goods, data::currentProfile().returns.restockMovement, slip.date, user);
    }
    if (failure != ReturnFailure::none) {
        return failure;
    }
    data::ReturnRecord record;
    record.number = platform::toNumber(slip.numberText);
    record.customerName = slip.customerName;
    record.phone = slip.phone;
    record.address = slip.address;
    record.total = slip.total;
    record.date = slip.date;
    record.operatorName = slip.operatorName;
    // The stored texts come ready-made from the slip; itemRows serves the entry check in
    // postReturnSlip.
    record.items = slip.storedItems;
    record.paperLayout = slip.paperLayout;
    record.treatment = slip.treatment;
    return data::addReturnRecord(record) ? ReturnFailure::none : ReturnFailure::returnAdd;
}

// The void must know whether the goods went into stock, so it refuses a record with a treatment
// other than these two.
bool isKnownTreatment(const QString& treatment) {
    return treatment == data::treatmentRestock || treatment == data::treatmentNoRestock;
}

// Gives one entry for each row of the layout, even where the record holds fewer items;
// itemRowGoods then drops the rows without a key.
std::vector<QStringList> storedItemRows(const data::ReturnRecord& record, int itemRows) {
    std::vector<QStringList> rows;
    for (int row = 0; row < itemRows; ++row) {
        rows.push_back(data::parseItemText(record.items.value(row)));
    }
    return rows;
}

ReturnFailure writeReturnVoid(int recordNo, const data::ReturnRecord& record, const QString& user) {
    const data::PaperLayout* layout = data::storedDocumentLayout(record.paperLayout);
    // Both checks come before the first write, since the layout tells how many item rows to read
    // and the treatment whether stock moves.
    if (layout == nullptr || !isKnownTreatment(record.treatment)) {
        return ReturnFailure::notApplicable;
    }
    const int customerNo = data::findCustomerByNameAndPhone(record.customerName, record.phone);
    if (customerNo == 0) {
        return ReturnFailure::customerMissing;
    }
    ReturnFailure failure = ReturnFailure::none;
    if (record.treatment == data::treatmentRestock) {
        failure = postProducts(itemRowGoods(storedItemRows(record, layout->itemRows)).products,
                               voidedReturnStockOut, record.date, user);
    }
    // Without a restock failure is still none here, so the customer's credit is reversed in that
    // case too.
    if (failure == ReturnFailure::none) {
        failure = customerLegFailure(
            postings::postReturnReversal(customerNo, storedReturnParty(record), record.total));
    }
    if (failure != ReturnFailure::none) {
        return failure;
    }
    // The state is written after the other steps, to the record number that was located again, not
    // the one handed over.
    return data::writeReturnState(recordNo, data::returnStateVoided) ? ReturnFailure::none
                                                                     : ReturnFailure::stateWrite;
}

using MessageTable = std::vector<std::pair<ReturnFailure, platform::Message>>;

const QString reminder = QStringLiteral("Quarn自动化软件提醒");

// Stands for both the customer and the receivable step, so the user sees one text for either.
platform::Message storageError() {
    return data::editionMessage(QStringLiteral("customerWrite"));
}

platform::Message stockError() {
    return data::editionMessage(QStringLiteral("stockOut"));
}

} // namespace

// Keeps the row order and leaves materials empty. value() reads a missing cell as empty text, so
// short rows are accepted.
ReturnGoods itemRowGoods(const std::vector<QStringList>& rows) {
    ReturnGoods goods;
    for (const QStringList& cells : rows) {
        if (!data::itemKey(cells.value(0), cells.value(1), cells.value(2)).isEmpty()) {
            goods.products.push_back(postings::stockLineOf(cells));
        }
    }
    return goods;
}

ReturnFailure customerLegFailure(postings::CustomerLegResult result) {
    switch (result) {
    case postings::CustomerLegResult::posted:
        return ReturnFailure::none;
    case postings::CustomerLegResult::customerWriteFailed:
    case postings::CustomerLegResult::customerAddFailed:
        return ReturnFailure::customerWrite;
    // Leaves the switch for the shared return below, which also catches a value outside the listed
    // results.
    case postings::CustomerLegResult::receivableAddFailed:
        break;
    }
    return ReturnFailure::receivableAdd;
}

// The counterpart of partyOf for a return already stored: the reversal names the party as
// recorded, not as the customer record reads now.
postings::DocumentParty storedReturnParty(const data::ReturnRecord& record) {
    return {static_cast<qint64>(record.number),
            record.date,
            record.customerName,
            record.phone,
            record.address,
            record.operatorName};
}

ReturnFailure postReturnSlip(const ReturnSlip& slip, const QString& user) {
    // The entry is checked before the posting opens, so a bad figure or date is turned away
    // without touching the database.
    const postings::EntryFault fault = postings::EntryCheck()
                                           .numbers({slip.total})
                                           .numberCells(slip.itemRows, slip.figureColumns)
                                           .date(slip.date)
                                           .fault();
    if (fault != postings::EntryFault::none) {
        return postings::failureOf<ReturnFailure>(fault);
    }
    // The customer lookup lies inside the posting, together with the writes that depend on the
    // number it finds.
    platform::Posting posting;
    const int customerNo = data::findCustomerByNameAndPhone(slip.customerName, slip.phone);
    if (customerNo == 0) {
        return ReturnFailure::customerMissing;
    }
    if (const ReturnFailure failure = writeReturnSlip(slip, customerNo, user);
        failure != ReturnFailure::none) {
        return failure; // the posting rolls back as it goes out of scope
    }
    // A failed commit is reported like a failed record write, because in both cases nothing was
    // saved.
    return posting.commit() ? ReturnFailure::none : ReturnFailure::returnAdd;
}

ReturnFailure postReturnVoid(const ReturnReference& reference, const QString& user) {
    platform::Posting posting;
    // The record is located again by position and number together; the number read when the window
    // opened guards against acting on a different return.
    const int recordNo = data::locateReturn(reference.recordNo, reference.number);
    const std::optional<data::ReturnRecord> record = data::readReturnRecord(recordNo);
    if (!record) {
        return ReturnFailure::returnMissing;
    }
    if (record->isVoided()) {
        return ReturnFailure::alreadyVoided;
    }
    if (const ReturnFailure failure = writeReturnVoid(recordNo, *record, user);
        failure != ReturnFailure::none) {
        return failure;
    }
    return posting.commit() ? ReturnFailure::none : ReturnFailure::stateWrite;
}

platform::Message returnSaveMessage(ReturnFailure failure) {
    const platform::Message notSaved{QStringLiteral("退单数据保存失败，请重新保存"),
                                     platform::boxWarning, reminder};
    const MessageTable messages{
        {ReturnFailure::badNumber, postings::entryFaultMessage(postings::EntryFault::badNumber)},
        {ReturnFailure::badDate, postings::entryFaultMessage(postings::EntryFault::badDate)},
        {ReturnFailure::customerMissing,
         {QStringLiteral("没有姓名和联系电话都相符的客户，退单不能保存"), platform::boxWarning,
          reminder}},
        {ReturnFailure::customerWrite, storageError()},
        {ReturnFailure::receivableAdd, storageError()},
        {ReturnFailure::stockWrite, stockError()},
        {ReturnFailure::movementAdd, stockError()},
        {ReturnFailure::returnAdd, notSaved},
        {ReturnFailure::stateWrite, notSaved},
    };
    return platform::messageFor(messages, failure);
}

// notApplicable has no entry here; the detail window shows a box only when the message has text.
platform::Message returnVoidMessage(ReturnFailure failure) {
    const MessageTable messages{
        {ReturnFailure::customerMissing,
         {QStringLiteral("没有姓名和联系电话都相符的客户，退单不能作废"), platform::boxWarning,
          reminder}},
        {ReturnFailure::returnMissing,
         {QStringLiteral("找不到这张退单，不能作废"), platform::boxWarning, reminder}},
        {ReturnFailure::alreadyVoided,
         {QStringLiteral("这张退单已作废"), platform::boxWarning, reminder}},
        {ReturnFailure::customerWrite, storageError()},
        {ReturnFailure::receivableAdd, storageError()},
        {ReturnFailure::stockWrite, stockError()},
        {ReturnFailure::movementAdd, stockError()},
        {ReturnFailure::stateWrite,
         {QStringLiteral("退单作废失败，请重新作废"), platform::boxWarning, reminder}},
    };
    return platform::messageFor(messages, failure);
}

} // namespace returns
