/*
 * Keeps, for each ledger field that holds slip numbers, a sorted set of the numbers in it, and
 * answers from these sets which number is a day's highest and whether a number is taken. A set is
 * filled on first use and compared with the table's generation on every later one; a difference
 * causes a full read. addLedgerRecord avoids that read for its own additions by entering just the
 * new row. Queries may select another table and move its current record.
 */
#include "data/SlipNumberIndex.h"

#include "platform/RecordDatabase.h"

#include <QDate>
#include <cmath>
#include <deque>
#include <set>

namespace data {

namespace {

constexpr qint64 firstDay = 10000101; // eight date digits
constexpr qint64 lastDay = 99991231;

// The slip number a stored number field holds; nullopt for an empty field, a
// fraction or a number of another shape.
std::optional<qint64> slipNumberOf(const QVariant& field) {
    if (!field.isValid()) {
        return std::nullopt;
    }
    const double value = field.toDouble();
    // Checked before the cast, since converting a double that does not fit qint64 is undefined.
    // The upper limit is 99991231999.
    if (!std::isfinite(value) || value < 0 || value > double(lastDay * slipSerialBase + 999)) {
        return std::nullopt;
    }
    const auto number = static_cast<qint64>(value);
    // Converting back exposes a fraction: 20240105001.5 is cut to 20240105001, which no longer
    // equals the value.
    return double(number) == value && isSlipNumber(number) ? std::optional(number) : std::nullopt;
}

// The slip numbers of one ledger field, as the table is now.
class LedgerSlips {
public:
    explicit LedgerSlips(StoredSlipNumbers source) : source_(std::move(source)) {}

    bool isOf(const StoredSlipNumbers& source) const {
        return source.table == source_.table && source.numberField == source_.numberField &&
               source.markField == source_.markField;
    }
    const QString& table() const { return source_.table; }

    const std::set<qint64>& numbers() {
        // A generation of 0 never counts as current, because 0 also marks a set that was not read
        // yet.
        const quint64 generation = platform::tableGeneration(source_.table);
        if (generation == 0 || generation != generation_) {
            rebuild(generation);
        }
        return numbers_;
    }

    // Expects the added row to be the table's current record. It is entered only if the set was
    // current just before the addition; otherwise changes made earlier would be missed.
    void noteAdded(quint64 generationBefore) {
        if (generation_ == 0 || generationBefore != generation_) {
            return; // out of date already: read again on its next use
        }
        platform::selectTable(source_.table);
        const std::optional<qint64> number = slipNumberOf(platform::readField(numberField_));
        // Where the source names a mark field, a row counts only if that field holds a value.
        // rebuild applies the same condition, and the two must stay alike.
        if (number && (markField_ < 0 || platform::readField(markField_).isValid())) {
            numbers_.insert(*number);
        }
        // Taking over the new generation is what spares the next query a full read.
        generation_ = platform::tableGeneration(source_.table);
    }

private:
    void rebuild(quint64 generation) {
        numbers_.clear();
        // Set before the early return, so an empty table counts as read too.
        generation_ = generation;
        platform::selectTable(source_.table);
        numberField_ = platform::fieldIndex(source_.numberField);
        markField_ = source_.markField.isEmpty() ? -1 : platform::fieldIndex(source_.markField);
        if (numberField_ < 0 || platform::recordCount() == 0) {
            return;
        }
        platform::gotoFirstRecord();
        platform::findRecord([this](const platform::RecordView& row) {
            const std::optional<qint64> number = slipNumberOf(row.field(numberField_));
            if (number && (markField_ < 0 || row.field(markField_).isValid())) {
                numbers_.insert(*number);
            }
            return false; // on to the next row
        });
    }

    StoredSlipNumbers source_;
    quint64 generation_ = 0; // of the table as read; 0: not read yet
    int numberField_ = -1;
    int markField_ = -1;
    std::set<qint64> numbers_;
};

// A deque, because adding at its end leaves references to existing elements valid; ledgerOf hands
// out such references.
std::deque<LedgerSlips>& ledgers() {
    static std::deque<LedgerSlips> ledgers;
    return ledgers;
}

LedgerSlips& ledgerOf(const StoredSlipNumbers& source) {
    for (LedgerSlips& ledger : ledgers()) {
        if (ledger.isOf(source)) {
            return ledger;
        }
    }
    return ledgers().emplace_back(source);
}

} // namespace

// Example: 20240105001 splits into day 20240105 and serial 1. The sale number 202401050001 gives
// day 202401050, beyond lastDay, and is refused.
bool isSlipNumber(qint64 number) {
    const qint64 day = number / slipSerialBase;
    return day >= firstDay && day <= lastDay && number % slipSerialBase > 0 &&
           QDate::isValid(int(day / 10000), int(day / 100 % 100), int(day % 100));
}

std::optional<qint64> highestStoredSlipNumber(const SlipCounter& counter, qint64 day) {
    std::optional<qint64> highest;
    for (const StoredSlipNumbers& source : counter.storedIn) {
        const std::set<qint64>& numbers = ledgerOf(source).numbers();
        // Finds the first number past the day; the one before it is the day's highest, if it
        // belongs to that day at all. For 20240105 the limit is 20240106000. day + 1 need not be a
        // real date, as it only serves as a limit.
        const auto after = numbers.lower_bound((day + 1) * slipSerialBase);
        if (after != numbers.begin() && *std::prev(after) / slipSerialBase == day) {
            highest = std::max(highest.value_or(0), *std::prev(after));
        }
    }
    return highest;
}

bool isSlipNumberStored(const SlipCounter& counter, qint64 number) {
    for (const StoredSlipNumbers& source : counter.storedIn) {
        if (ledgerOf(source).numbers().contains(number)) {
            return true;
        }
    }
    return false;
}

int addLedgerRecord(const QString& alias, const std::vector<NamedValue>& named) {
    // Taken before the addition, which changes the generation; read afterwards, it would make
    // every set look out of date.
    const quint64 generationBefore = platform::tableGeneration(alias);
    const int recordNo = addRecordByName(alias, named);
    if (recordNo == 0) {
        return 0;
    }
    // Several sets can belong to one table, with different number or mark fields, so the search
    // does not stop at the first.
    for (LedgerSlips& ledger : ledgers()) {
        if (ledger.table() == alias) {
            ledger.noteAdded(generationBefore);
        }
    }
    return recordNo;
}

} // namespace data
