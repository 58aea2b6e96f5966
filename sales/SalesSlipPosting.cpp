#include "sales/SalesSlipPosting.h"

#include "data/Tables.h"
#include "platform/Dialogs.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "postings/SalesPostings.h"

#include <array>
#include <utility>

namespace sales {

namespace {

constexpr int orderItemFields = 12;
constexpr int spareDetailFields = 5; // 明细2 … 明细6

SaleFailure postCustomerLeg(const SalesSlip& slip) {
    const int found = postings::findCustomerByNameAndPhone(slip.customerName, slip.phone);
    double balance = 0 - slip.total;
    if (found > 0) {
        const auto posted = postings::postCustomerEntry(found, {-slip.total, 1, slip.date});
        if (!posted) {
            return SaleFailure::customerWrite;
        }
        balance = *posted;
    } else if (!postings::addCustomerRecord(
                   {slip.customerName, slip.phone, slip.address, balance, 1, slip.date})) {
        return SaleFailure::customerAdd;
    }
    postings::ReceivableRow row;
    row.documentNumber = static_cast<qint64>(platform::toNumber(slip.numberText));
    row.documentDate = slip.date;
    row.customerName = slip.customerName;
    row.phone = slip.phone;
    row.address = slip.address;
    row.operatorName = slip.operatorName;
    row.orderAmount = slip.total;
    row.balance = balance;
    row.summary = QStringLiteral("销售") + slip.customerName;
    return postings::appendReceivableRow(row) ? SaleFailure::none : SaleFailure::receivableAdd;
}

SaleFailure postStockLeg(const SalesSlip& slip, const QString& user) {
    std::vector<postings::StockLine> lines;
    lines.reserve(slip.itemRows.size());
    for (const QStringList& cells : slip.itemRows) {
        lines.push_back({cells.value(0), cells.value(1), cells.value(2),
                         platform::toNumber(cells.value(3)), platform::toNumber(cells.value(4))});
    }
    switch (postings::bookProductMovements(lines, postings::saleStockOut, slip.date, user)) {
    case postings::StockPostResult::posted:
        break;
    case postings::StockPostResult::productWriteFailed:
    case postings::StockPostResult::productAddFailed:
        return SaleFailure::stockWrite;
    case postings::StockPostResult::movementWriteFailed:
        return SaleFailure::movementAdd;
    }
    return SaleFailure::none;
}

bool addOrderRecord(const SalesSlip& slip) {
    const QVariant empty;
    platform::PositionalValues values{platform::toNumber(slip.numberText),
                                      slip.customerName,
                                      slip.phone,
                                      slip.address,
                                      empty,
                                      slip.total,
                                      slip.date,
                                      slip.operatorName};
    for (int i = 0; i < orderItemFields; ++i) {
        values.emplace_back(i < slip.storedItems.size() ? QVariant(slip.storedItems.at(i)) : empty);
    }
    values.insert(values.end(),
                  {slip.discountText, QStringLiteral("销售单"), empty, slip.paperLayout});
    for (int i = 0; i < spareDetailFields; ++i) {
        values.emplace_back(QString(""));
    }
    values.insert(values.end(), {QStringLiteral("未开税票"), slip.settlement});
    platform::selectTable(data::alias::orders);
    return platform::addRecordPositional(values) == 1;
}

SaleFailure writeSale(const SalesSlip& slip, const QString& user) {
    if (slip.settlement == settlementUnsettled) {
        if (const SaleFailure failure = postCustomerLeg(slip); failure != SaleFailure::none) {
            return failure;
        }
    }
    if (const SaleFailure failure = postStockLeg(slip, user); failure != SaleFailure::none) {
        return failure;
    }
    return addOrderRecord(slip) ? SaleFailure::none : SaleFailure::orderAdd;
}

} // namespace

SaleFailure postSalesSlip(const SalesSlip& slip, const QString& user) {
    platform::Posting posting;
    if (const SaleFailure failure = writeSale(slip, user); failure != SaleFailure::none) {
        return failure; // the posting rolls back as it goes out of scope
    }
    return posting.commit() ? SaleFailure::none : SaleFailure::orderAdd;
}

SaleMessage saleFailureMessage(SaleFailure failure) {
    const QString reminder = QStringLiteral("Quarn自动化软件提醒");
    static const std::array<std::pair<SaleFailure, SaleMessage>, 6> messages{{
        {SaleFailure::customerWrite,
         {QStringLiteral("数据存储中出现错误，请重新存储"), platform::boxWarning, reminder}},
        {SaleFailure::customerAdd,
         {QStringLiteral("数据添加中出现错误，请重新添加"), platform::boxWarning, reminder}},
        {SaleFailure::receivableAdd,
         {QStringLiteral("数据记录中出现错误，请重新添加"), platform::boxWarning, reminder}},
        {SaleFailure::stockWrite,
         {QStringLiteral("成品出库出错！"), platform::boxQuestion,
          QStringLiteral("Quarn自动化系统")}},
        {SaleFailure::movementAdd,
         {QStringLiteral("成品出库出错！"), platform::boxQuestion,
          QStringLiteral("Quarn自动化系统")}},
        {SaleFailure::orderAdd,
         {QStringLiteral("订单数据保存失败，请重新保存"), platform::boxWarning, reminder}},
    }};
    for (const auto& [key, message] : messages) {
        if (key == failure) {
            return message;
        }
    }
    return {};
}

} // namespace sales
