#include "accounts/LedgerListing.h"

#include "data/AccountBalance.h"
#include "data/CustomerRecord.h"
#include "data/DocumentDates.h"
#include "data/EditionProfile.h"
#include "data/JournalLine.h"
#include "data/PayableRow.h"
#include "data/ReceivableRow.h"
#include "data/SupplierRecord.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/TextServices.h"

#include <cmath>
#include <functional>

namespace accounts {

namespace {

using platform::ResultRow;

// Amount cells are written as texts; an empty amount shows 0.
QString amountText(const std::optional<double>& amount) {
    return platform::toText(amount.value_or(0));
}

// The kind's grey word in its column when the row's state holds it.
void greyByState(ResultRow& row, const data::LedgerKind& kind, const QString& state) {
    row.greyed = !kind.greyWord.isEmpty() && state == kind.greyWord;
    if (row.greyed && kind.greyWordColumn < static_cast<int>(row.cells.size())) {
        row.cells[static_cast<size_t>(kind.greyWordColumn)] = kind.greyWord;
    }
}

// The two ledgers share their columns: date, number, summary, debit, credit, side
// word, balance without its sign, discount.
ResultRow partyLedgerRow(const QString& date, qint64 number, const QString& summary,
                         const std::optional<double>& debit, const std::optional<double>& credit,
                         const QString& sideWord, double balance, const QString& discount) {
    return {{date, QString::number(number), summary, amountText(debit), amountText(credit),
             sideWord, platform::toText(std::fabs(balance)), discount},
            false};
}

// One row per stored row, greyed by its state.
template <class Stored, class Cells>
std::vector<ResultRow> greyableRows(const data::LedgerKind& kind, const std::vector<Stored>& stored,
                                    const Cells& cells) {
    std::vector<ResultRow> rows;
    rows.reserve(stored.size());
    for (const Stored& one : stored) {
        rows.push_back(cells(one));
        greyByState(rows.back(), kind, one.state);
    }
    return rows;
}

std::vector<ResultRow> receivableRows(const data::LedgerKind& kind, const data::DayRange& days,
                                      const QString& name) {
    return greyableRows(
        kind, data::receivableRowsWithin(days, name), [](const data::StoredReceivableRow& stored) {
            const data::ReceivableRow& row = stored.row;
            return partyLedgerRow(row.documentDate, row.documentNumber, row.summary,
                                  row.orderAmount, row.receivedAmount, stored.sideWord, row.balance,
                                  amountText(row.discountAmount));
        });
}

std::vector<ResultRow> payableRows(const data::LedgerKind& kind, const data::DayRange& days,
                                   const QString& name) {
    return greyableRows(kind, data::payableRowsWithin(days, name),
                        [](const data::StoredPayableRow& stored) {
                            const data::PayableRow& row = stored.row;
                            return partyLedgerRow(row.documentDate, row.documentNumber, row.summary,
                                                  row.purchaseAmount, row.paidAmount, row.sideWord,
                                                  row.balance, QString());
                        });
}

std::vector<ResultRow> journalRows(const data::LedgerKind&, const data::DayRange& days,
                                   const QString& name) {
    std::vector<ResultRow> rows;
    for (const data::JournalLine& line : data::journalLinesWithin(days, name)) {
        const QString number =
            line.documentNumber ? QString::number(*line.documentNumber) : QString();
        rows.push_back(
            {{line.accountName, line.documentDate, number, line.summary, amountText(line.amountIn),
              amountText(line.amountOut), line.sideWord, platform::toText(line.balance)},
             false});
    }
    return rows;
}

// Each listed table with its rows and the names its name list offers.
struct LedgerSource {
    QString table;
    std::function<std::vector<ResultRow>(const data::LedgerKind&, const data::DayRange&,
                                         const QString&)>
        rows;
    std::function<QStringList()> names;
};

const std::vector<LedgerSource>& ledgerSources() {
    static const std::vector<LedgerSource> sources{
        {data::alias::receivables, receivableRows, data::customerNames},
        {data::alias::payables, payableRows, data::supplierNames},
        {data::alias::journal, journalRows, data::accountNames}};
    return sources;
}

const LedgerSource* sourceOf(const data::LedgerKind& kind) {
    for (const LedgerSource& source : ledgerSources()) {
        if (source.table == kind.table) {
            return &source;
        }
    }
    return nullptr;
}

} // namespace

const data::LedgerKind* findLedgerKind(const QString& name) {
    for (const data::LedgerKind& kind : data::currentProfile().accounts.ledgerKinds) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

QStringList ledgerNames(const data::LedgerKind& kind) {
    const LedgerSource* source = sourceOf(kind);
    return source != nullptr ? source->names() : QStringList();
}

std::vector<ResultRow> selectLedgerRows(const LedgerQuery& query) {
    const LedgerSource* source = query.kind != nullptr ? sourceOf(*query.kind) : nullptr;
    if (source == nullptr) {
        return {};
    }
    return source->rows(*query.kind, data::DayRange(query.firstDay, query.lastDay), query.name);
}

std::vector<ResultRow> listDebtors() {
    std::vector<ResultRow> debtors;
    for (const data::CustomerRecord& customer : data::readAllCustomers()) {
        if (platform::isAmountNegative(customer.balance)) {
            debtors.push_back({{customer.name, customer.phone, customer.address,
                                platform::toText(0 - customer.balance)},
                               false});
        }
    }
    return debtors;
}

} // namespace accounts
