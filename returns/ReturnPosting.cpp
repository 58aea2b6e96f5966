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
#include "postings/StockLeg.h"

#include <optional>
#include <utility>

namespace returns {

namespace {

const postings::StockMovementKind returnStockIn{QStringLiteral("入库"),
                                                QStringLiteral("退单单入库")};
const postings::StockMovementKind voidedReturnStockOut{QStringLiteral("出库"),
                                                       QStringLiteral("作废退单出库")};

// The stock lines of item rows; a row whose three key cells are empty is no goods.
std::vector<postings::StockLine> stockLines(const std::vector<QStringList>& rows) {
    std::vector<postings::StockLine> lines;
    for (const QStringList& cells : rows) {
        if (data::itemKey(cells.value(0), cells.value(1), cells.value(2)).isEmpty()) {
            continue;
        }
        lines.push_back(postings::stockLineOf(cells));
    }
    return lines;
}

ReturnFailure postStock(const std::vector<QStringList>& rows,
                        const postings::StockMovementKind& kind, const QString& date,
                        const QString& user) {
    switch (postings::bookProductMovement(stockLines(rows), kind, date, user)) {
    case postings::StockPostResult::posted:
        return ReturnFailure::none;
    case postings::StockPostResult::productWriteFailed:
    case postings::StockPostResult::productAddFailed: // returns never add products
        return ReturnFailure::stockWrite;
    case postings::StockPostResult::movementWriteFailed:
        return ReturnFailure::movementAdd;
    }
    return ReturnFailure::stockWrite;
}

// The customer's balance and count changed by the document, and the 应收 row that
// records it (the row's amount, summary and head given).
ReturnFailure postCustomer(int customerNo, const postings::CustomerChange& change,
                           const data::ReceivableRow& row) {
    postings::CustomerLeg leg;
    leg.customerRecordNo = customerNo;
    leg.change = change;
    leg.receivable = row;
    switch (postings::postCustomerEntry(leg)) {
    case postings::CustomerLegResult::posted:
        return ReturnFailure::none;
    case postings::CustomerLegResult::customerWriteFailed:
    case postings::CustomerLegResult::customerAddFailed:
        return ReturnFailure::customerWrite;
    case postings::CustomerLegResult::receivableAddFailed:
        break;
    }
    return ReturnFailure::receivableAdd;
}

ReturnFailure writeReturnSlip(const ReturnSlip& slip, int customerNo, const QString& user) {
    data::ReceivableRow row = postings::receivableRowFor(
        {static_cast<qint64>(platform::toNumber(slip.numberText)), slip.date, slip.customerName,
         slip.phone, slip.address, slip.operatorName},
        QStringLiteral("退货") + slip.customerName);
    row.orderAmount = slip.total;
    ReturnFailure failure = postCustomer(customerNo, {slip.total, 1, slip.date}, row);
    if (failure == ReturnFailure::none && slip.treatment == data::treatmentRestock) {
        failure = postStock(slip.itemRows, returnStockIn, slip.date, user);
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
    record.items = slip.storedItems;
    record.paperLayout = slip.paperLayout;
    record.treatment = slip.treatment;
    return data::addReturnRecord(record) ? ReturnFailure::none : ReturnFailure::returnAdd;
}

bool isKnownTreatment(const QString& treatment) {
    return treatment == data::treatmentRestock || treatment == data::treatmentNoRestock;
}

std::vector<QStringList> storedItemRows(const data::ReturnRecord& record, int itemRows) {
    std::vector<QStringList> rows;
    for (int row = 0; row < itemRows; ++row) {
        rows.push_back(data::parseItemText(record.items.value(row)));
    }
    return rows;
}

ReturnFailure writeReturnVoid(int recordNo, const data::ReturnRecord& record, const QString& user) {
    const data::PaperLayout* layout = data::storedDocumentLayout(record.paperLayout);
    if (layout == nullptr || !isKnownTreatment(record.treatment)) {
        return ReturnFailure::notApplicable;
    }
    const int customerNo = data::findCustomerByNameAndPhone(record.customerName, record.phone);
    if (customerNo == 0) {
        return ReturnFailure::customerMissing;
    }
    ReturnFailure failure = ReturnFailure::none;
    if (record.treatment == data::treatmentRestock) {
        failure = postStock(storedItemRows(record, layout->itemRows), voidedReturnStockOut,
                            record.date, user);
    }
    if (failure == ReturnFailure::none) {
        data::ReceivableRow row = postings::receivableRowFor(
            {static_cast<qint64>(record.number), record.date, record.customerName, record.phone,
             record.address, record.operatorName},
            QStringLiteral("作废退单") + record.customerName);
        row.receivedAmount = record.total;
        failure = postCustomer(customerNo, {-record.total, -1, std::nullopt}, row);
    }
    if (failure != ReturnFailure::none) {
        return failure;
    }
    return data::writeReturnState(recordNo, data::returnStateVoided) ? ReturnFailure::none
                                                                     : ReturnFailure::stateWrite;
}

using MessageTable = std::vector<std::pair<ReturnFailure, platform::Message>>;

const QString reminder = QStringLiteral("Quarn自动化软件提醒");

platform::Message storageError() {
    return data::editionMessage(QStringLiteral("customerWrite"));
}

platform::Message stockError() {
    return data::editionMessage(QStringLiteral("stockOut"));
}

} // namespace

ReturnFailure postReturnSlip(const ReturnSlip& slip, const QString& user) {
    const postings::EntryFault fault = postings::EntryCheck()
                                           .numbers({slip.total})
                                           .numberCells(slip.itemRows, documents::figureColumns)
                                           .date(slip.date)
                                           .fault();
    if (fault != postings::EntryFault::none) {
        return postings::failureOf<ReturnFailure>(fault);
    }
    platform::Posting posting;
    const int customerNo = data::findCustomerByNameAndPhone(slip.customerName, slip.phone);
    if (customerNo == 0) {
        return ReturnFailure::customerMissing;
    }
    if (const ReturnFailure failure = writeReturnSlip(slip, customerNo, user);
        failure != ReturnFailure::none) {
        return failure; // the posting rolls back as it goes out of scope
    }
    return posting.commit() ? ReturnFailure::none : ReturnFailure::returnAdd;
}

ReturnFailure postReturnVoid(const ReturnReference& reference, const QString& user) {
    platform::Posting posting;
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
