/*
 * Turns ledger and journal records into rows for a grid. A LedgerKind from the current profile
 * names a table, and sourceOf finds the LedgerSource for it, whose functions supply the rows and
 * the names to choose from. A row function reads the lines within a day range and joins them to a
 * ListColumns, in which one lambda makes one cell. Debtors take another path: listDebtors builds
 * finished text rows straight from the customers' balances.
 */
#include "accounts/LedgerListing.h"

#include "data/AccountBalance.h"
#include "data/CustomerRecord.h"
#include "data/DocumentDates.h"
#include "data/EditionProfile.h"
#include "data/JournalLine.h"
#include "data/LedgerEntry.h"
#include "data/SupplierRecord.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/TextServices.h"

#include <cmath>
#include <functional>

namespace accounts {

namespace {

using platform::ListColumns;
using platform::ResultRow;
using Rows = std::shared_ptr<const platform::GridRowSource>;

// An amount cell as its text shows it; an empty amount shows 0.
double amountCell(const std::optional<double>& amount) {
    return platform::shownNumber(amount.value_or(0));
}

// The customer and the supplier ledger share their columns (date, number,
// summary, debit, credit, side word, balance without its sign, discount) and are
// greyed by their state.
using PartyLedgerLine = data::LedgerEntry;

// The party ledger's columns; the discount column shows the discount, or nothing.
ListColumns<PartyLedgerLine> partyLedgerColumns(bool showsDiscount) {
    using Line = const PartyLedgerLine&;
    // The order of these lambdas is the order of the columns. kindRows reaches them by index and
    // adds the kind's alignments in the same order, so moving one here means changing the kind's
    // columns as well. The balance can drop its sign because the side word stands next to it: -120
    // shows as 120.
    ListColumns<PartyLedgerLine> columns{
        {[](Line l) -> QVariant { return l.date; },
         [](Line l) -> QVariant { return QString::number(l.number); },
         [](Line l) -> QVariant { return l.summary; },
         [](Line l) -> QVariant { return amountCell(l.debit); },
         [](Line l) -> QVariant { return amountCell(l.credit); },
         [](Line l) -> QVariant { return l.sideWord; },
         [](Line l) -> QVariant { return platform::shownNumber(std::fabs(l.balance)); }}};
    // A ledger without discounts gets an empty cell instead of a missing column, so both party
    // ledgers have eight columns and one set of positions.
    if (showsDiscount)
        columns.cells.push_back([](Line l) -> QVariant { return amountCell(l.discount); });
    else
        columns.cells.push_back([](Line) -> QVariant { return QString(); });
    return columns;
}

// The rows greyed whose state holds the kind's grey word, that word then shown in
// its column; the kind's alignments over the rows.
Rows kindRows(const data::LedgerKind& kind, std::vector<PartyLedgerLine> lines,
              ListColumns<PartyLedgerLine> columns) {
    // The word is copied so that the lambdas below own it, as they live on in the returned rows
    // after this call has ended.
    const QString greyWord = kind.greyWord;
    const auto greyed = [greyWord](const PartyLedgerLine& line) {
        // An empty grey word means that the kind greys nothing. Without the first test, every line
        // with an empty state would match it.
        return !greyWord.isEmpty() && line.state == greyWord;
    };
    // A negative column becomes a very large index in the cast and fails the test below, as does
    // one past the end. No cell is then replaced, but the rows are still greyed.
    const auto column = static_cast<std::size_t>(kind.greyWordColumn);
    if (column < columns.cells.size()) {
        // The old cell is copied into its replacement, so lines that are not greyed show what they
        // did before. With column 5, a greyed line shows the grey word where its side word would
        // stand.
        columns.cells[column] = [greyed, greyWord, shown = columns.cells[column]](
                                    const PartyLedgerLine& line) -> QVariant {
            return greyed(line) ? QVariant(greyWord) : shown.value(line);
        };
    }
    columns.rowColour = [greyed](const PartyLedgerLine& line) {
        return platform::greyWhen(greyed(line));
    };
    for (const data::LedgerColumn& shown : kind.columns)
        columns.alignments.push_back(shown.alignment);
    return platform::listedRows(std::move(lines), std::move(columns));
}

Rows receivableRows(const data::LedgerKind& kind, const data::DayRange& days, const QString& name) {
    return kindRows(kind, data::receivableEntriesWithin(days, name), partyLedgerColumns(true));
}

Rows payableRows(const data::LedgerKind& kind, const data::DayRange& days, const QString& name) {
    return kindRows(kind, data::payableEntriesWithin(days, name), partyLedgerColumns(false));
}

Rows journalRows(const data::LedgerKind& kind, const data::DayRange& days, const QString& name) {
    using Line = const data::JournalLine&;
    // Unlike the party ledgers, the journal greys no rows and its balance keeps its sign. A line
    // without a document number, such as a leg of a fund transfer, gets an empty cell there, not
    // 0.
    ListColumns<data::JournalLine> columns{
        {[](Line l) -> QVariant { return l.accountName; },
         [](Line l) -> QVariant { return l.documentDate; },
         [](Line l) -> QVariant {
             return l.documentNumber ? QString::number(*l.documentNumber) : QString();
         },
         [](Line l) -> QVariant { return l.summary; },
         [](Line l) -> QVariant { return amountCell(l.amountIn); },
         [](Line l) -> QVariant { return amountCell(l.amountOut); },
         [](Line l) -> QVariant { return l.sideWord; },
         [](Line l) -> QVariant { return platform::shownNumber(l.balance); }}};
    for (const data::LedgerColumn& shown : kind.columns)
        columns.alignments.push_back(shown.alignment);
    return platform::listedRows(data::journalLinesWithin(days, name), std::move(columns));
}

// Each listed table with its rows and the names its name list offers.
struct LedgerSource {
    // Compared with the table of a LedgerKind, and so the key by which a source is found.
    QString table;
    std::function<Rows(const data::LedgerKind&, const data::DayRange&, const QString&)> rows;
    std::function<QStringList()> names;
};

// Built at the first call and kept for the rest of the run, so the pointers sourceOf gives out
// stay valid. A further ledger table needs an entry here before any kind can list it.
const std::vector<LedgerSource>& ledgerSources() {
    static const std::vector<LedgerSource> sources{
        {data::alias::receivables, receivableRows, data::customerNames},
        {data::alias::payables, payableRows, data::supplierNames},
        {data::alias::journal, journalRows, data::accountNames}};
    return sources;
}

// A kind whose table has no entry gives nullptr, which ledgerNames turns into an empty list and
// selectLedgerRows into a null result.
const LedgerSource* sourceOf(const data::LedgerKind& kind) {
    for (const LedgerSource& source : ledgerSources()) {
        if (source.table == kind.table) {
            return &source;
        }
    }
    return nullptr;
}

} // namespace

// The result points at the profile's own entry, not at a copy; it is nullptr when no kind has the
// name.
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

std::shared_ptr<const platform::GridRowSource> selectLedgerRows(const LedgerQuery& query) {
    // The kind is tested before it is dereferenced, since a query may carry none. A null result
    // means that there is nothing to list from, which differs from a ledger without lines in the
    // range.
    const LedgerSource* source = query.kind != nullptr ? sourceOf(*query.kind) : nullptr;
    if (source == nullptr) {
        return nullptr;
    }
    return source->rows(*query.kind, data::DayRange(query.firstDay, query.lastDay), query.name);
}

std::vector<ResultRow> listDebtors() {
    std::vector<ResultRow> debtors;
    for (const data::CustomerRecord& customer : data::readAllCustomers()) {
        // A negative balance is money the customer owes, so customers at zero or above are left
        // out. The debt is listed without its sign: a balance of -350 gives 0 - (-350) = 350.
        if (platform::isAmountNegative(customer.balance)) {
            debtors.push_back({{customer.name, customer.phone, customer.address,
                                platform::toText(0 - customer.balance)},
                               false});
        }
    }
    return debtors;
}

} // namespace accounts
