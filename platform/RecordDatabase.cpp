#include "platform/RecordDatabaseInternal.h"
#include "platform/TextServices.h"

#include <QDebug>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The current table and record, and the reads and searches on the rows in memory.

namespace platform::detail {

QString quoted(const QString& identifier) {
    QString text = identifier;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString kindName(FieldType type) {
    switch (type) {
    case FieldType::Text:
        return QStringLiteral("text");
    case FieldType::Bool:
        return QStringLiteral("bool");
    case FieldType::Integer:
        return QStringLiteral("integer");
    case FieldType::Double:
        return QStringLiteral("double");
    }
    return {};
}

std::optional<FieldType> kindFromName(const QString& name) {
    for (FieldType type : {FieldType::Text, FieldType::Bool, FieldType::Integer, FieldType::Double})
        if (kindName(type) == name)
            return type;
    return std::nullopt;
}

QString sqlType(FieldType type) {
    switch (type) {
    case FieldType::Text:
        return QStringLiteral("TEXT");
    case FieldType::Bool:
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::Double:
        return QStringLiteral("REAL");
    }
    return {};
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void setError(const QString& text) {
    database().lastError = text;
}

void clearError() {
    QString& error = database().lastError;
    if (!error.isEmpty())
        error.clear();
}

int fail(const QString& text) {
    setError(text);
    return 0;
}

QString sqliteError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

void logFailure(const QString& text) {
    setError(text);
    qWarning().noquote() << "record database:" << text;
}

void noteUnknownField(const Table& table, const QString& name) {
    if (table.optionalFields.contains(name) || table.loggedUnknownFields.contains(name)) {
        return;
    }
    table.loggedUnknownFields.insert(name);
    qWarning().noquote() << "record database: table" << table.alias << "has no field" << name;
}

} // namespace platform::detail

namespace platform {

using namespace detail;

namespace {

// True when needle occurs in text. The texts a scan searches are short and the
// needle is the same for every record, so a search that sets itself up on each
// call (memmem, a shift table) spends most of its time doing that. Here 16
// starts are tested at once on the needle's first and last byte, and only those
// that pass are compared in full.
bool containsBytes(QByteArrayView text, QByteArrayView needle) {
    const qsizetype size = needle.size();
    if (size == 0)
        return true;
    if (size > text.size())
        return false;
    const char* const data = text.data();
    const char first = needle.front();
    const char last = needle.back();
    const qsizetype starts = text.size() - size + 1;
    const auto matchesAt = [&](qsizetype start) {
        return std::memcmp(data + start + 1, needle.data() + 1,
                           size_t(std::max<qsizetype>(size - 2, 0))) == 0;
    };
    qsizetype start = 0;
#ifdef __SSE2__
    const __m128i firstBytes = _mm_set1_epi8(first);
    const __m128i lastBytes = _mm_set1_epi8(last);
    for (; start + 16 <= starts; start += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + start));
        const __m128i tails =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + start + size - 1));
        unsigned candidates = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(heads, firstBytes), _mm_cmpeq_epi8(tails, lastBytes))));
        for (; candidates != 0; candidates &= candidates - 1)
            if (matchesAt(start + std::countr_zero(candidates)))
                return true;
    }
#endif
    for (; start < starts; ++start)
        if (data[start] == first && data[start + size - 1] == last && matchesAt(start))
            return true;
    return false;
}

// Position of a named field; -1, noted, for a name the table lacks.
int indexOf(const Table& table, const QString& name) {
    const int index = table.fieldIndex.value(name, -1);
    if (index < 0) {
        noteUnknownField(table, name);
    }
    return index;
}

// The views compare texts on their stored UTF-8, so a scan converts nothing; only
// a number or bool (never in a text field) is read as its text first.
class RowView final : public RecordView {
public:
    RowView(const Table& table, int row) : table_(table), row_(row) {}
    void setRow(int row) { row_ = row; }
    QVariant field(const QString& name) const override { return field(indexOf(table_, name)); }
    QVariant field(int index) const override {
        const Cell* cell = table_.cellOf(row_, index);
        return cell ? table_.arena.value(*cell) : QVariant();
    }
    QByteArrayView fieldUtf8(int index) const override {
        const Cell* cell = table_.cellOf(row_, index);
        return cell ? table_.arena.utf8(*cell) : QByteArrayView();
    }
    bool fieldEquals(int index, QAnyStringView text) const override {
        const Cell* cell = table_.cellOf(row_, index);
        if (cell && cell->isNumber())
            return QAnyStringView::equal(table_.arena.value(*cell).toString(), text);
        const QByteArrayView stored = cell ? table_.arena.utf8(*cell) : QByteArrayView();
        return QAnyStringView::equal(QUtf8StringView(stored.data(), stored.size()), text);
    }
    bool fieldContains(int index, QByteArrayView utf8Needle) const override {
        const Cell* cell = table_.cellOf(row_, index);
        if (cell && cell->isNumber())
            return containsBytes(table_.arena.value(*cell).toString().toUtf8(), utf8Needle);
        return containsBytes(cell ? table_.arena.utf8(*cell) : QByteArrayView(), utf8Needle);
    }

private:
    const Table& table_;
    int row_;
};

} // namespace

void selectTable(const QString& alias) {
    Database& db = database();
    auto found = db.tables.find(alias);
    db.current = found == db.tables.end() ? nullptr : found->second.get();
}

const void* currentTableMark() {
    return database().current;
}

int recordCount() {
    const Table* table = database().current;
    return table ? table->count() : 0;
}

int currentRecordNo() {
    const Table* table = database().current;
    return table ? table->current : 0;
}

void gotoRecord(int n) {
    Table* table = database().current;
    if (table)
        table->current = n >= 1 && n <= table->count() ? n : 0;
}

void gotoFirstRecord() {
    gotoRecord(1);
}

void gotoLastRecord() {
    gotoRecord(recordCount());
}

void resetRecordPointer() {
    gotoFirstRecord();
}

namespace {

// Tests the current record, then every record from it in the direction of step
// (+1 or -1); none current starts at the first end in that direction.
bool searchRecords(const Condition& condition, int step) {
    Table* table = database().current;
    if (table == nullptr || !condition)
        return false;
    const int count = table->count();
    const int start = table->current > 0 ? table->current : (step > 0 ? 1 : count);
    RowView view(*table, 0);
    for (int recordNo = start; recordNo >= 1 && recordNo <= count; recordNo += step) {
        view.setRow(recordNo - 1);
        if (condition(view)) {
            table->current = recordNo;
            return true;
        }
    }
    return false;
}

// The field of the current record of the current table; lastRecordError() tells
// a missing table or an unknown field (named by unknownName(), made only then).
// The current record's cell of the field; null (the error set) for a missing table
// or an unknown field, and for no current record.
template <typename Name> const Cell* currentCell(const Table*& table, int index, Name unknownName) {
    clearError();
    table = database().current;
    if (table == nullptr) {
        fail(QStringLiteral("no table is selected"));
        return nullptr;
    }
    if (index < 0 || index >= table->width()) {
        fail(QStringLiteral("unknown field %1 in %2").arg(unknownName(), table->alias));
        return nullptr;
    }
    if (table->current < 1)
        return nullptr;
    return &table->cell(table->current - 1, index);
}

template <typename Name> QVariant currentField(int index, Name unknownName) {
    const Table* table = nullptr;
    const Cell* cell = currentCell(table, index, unknownName);
    return cell != nullptr ? table->arena.value(*cell) : QVariant();
}

} // namespace

bool findRecord(const Condition& condition) {
    return searchRecords(condition, 1);
}

bool findRecordBackward(const Condition& condition) {
    return searchRecords(condition, -1);
}

QVariant readField(const QString& name) {
    const Table* table = database().current;
    return currentField(table ? indexOf(*table, name) : -1, [&name] { return name; });
}

int fieldIndex(const QString& name) {
    const Table* table = database().current;
    return table ? indexOf(*table, name) : -1;
}

void reportUnknownField(const QString& alias, const QString& name) {
    const auto found = database().tables.find(alias);
    if (found != database().tables.end()) {
        noteUnknownField(*found->second, name);
    }
}

QVariant readField(int index) {
    return currentField(index, [index] { return QStringLiteral("number %1").arg(index); });
}

std::optional<double> readFieldNumber(int index) {
    const Table* table = nullptr;
    const Cell* cell =
        currentCell(table, index, [index] { return QStringLiteral("number %1").arg(index); });
    if (cell == nullptr || cell->kind() == Cell::Null)
        return std::nullopt;
    if (cell->kind() == Cell::Real)
        return std::isfinite(cell->realValue()) ? cell->realValue() : 0.0;
    if (cell->kind() == Cell::Integer)
        return static_cast<double>(table->arena.integerOf(*cell));
    return toNumber(table->arena.value(*cell));
}

namespace {

// The field's text, a stored text made by makeText from its UTF-8 bytes.
template <class MakeText> QString readCellText(int index, const MakeText& makeText) {
    const Table* table = nullptr;
    const Cell* cell =
        currentCell(table, index, [index] { return QStringLiteral("number %1").arg(index); });
    if (cell == nullptr || cell->kind() == Cell::Null)
        return {};
    if (!cell->isText())
        return table->arena.value(*cell).toString();
    return makeText(table->arena.utf8(*cell));
}

} // namespace

QString readFieldText(int index) {
    return readCellText(
        index, [](QByteArrayView bytes) { return QString::fromUtf8(bytes.data(), bytes.size()); });
}

// UTF-8 bytes → the text made of them. A field whose first reads repeat little
// stops pooling: its texts are made as readFieldText makes them.
struct SharedTexts::Pool {
    static constexpr std::size_t trialReads = 256;
    static constexpr std::size_t mostKept = 4096;
    static constexpr qsizetype longestKept = 64; // bytes

    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const {
            return std::hash<std::string_view>()(bytes);
        }
    };
    std::unordered_map<std::string, QString, BytesHash, std::equal_to<>> kept;
    // The text read last: a field often repeats the record before's (a unit, a
    // colour), and comparing a few bytes costs far less than a look-up.
    std::optional<std::string> lastBytes;
    QString lastText;
    std::size_t reads = 0;
    bool pooling = true;

    QString textOf(QByteArrayView bytes) {
        if (!pooling || bytes.size() > longestKept)
            return QString::fromUtf8(bytes.data(), bytes.size());
        ++reads;
        const std::string_view key(bytes.data(), std::size_t(bytes.size()));
        if (key == lastBytes)
            return lastText;
        lastBytes = key;
        if (const auto found = kept.find(key); found != kept.end())
            return lastText = found->second;
        QString text = QString::fromUtf8(bytes.data(), bytes.size());
        if (kept.size() < mostKept)
            kept.emplace(std::string(key), text);
        if (reads == trialReads && kept.size() > trialReads / 2) {
            pooling = false;
            kept.clear();
            lastBytes.reset();
            lastText.clear();
            return text;
        }
        return lastText = text;
    }
};

SharedTexts::SharedTexts() : pool_(std::make_unique<Pool>()) {}
SharedTexts::~SharedTexts() = default;
SharedTexts::SharedTexts(SharedTexts&&) noexcept = default;
SharedTexts& SharedTexts::operator=(SharedTexts&&) noexcept = default;

QString readFieldText(int index, SharedTexts& shared) {
    return readCellText(index, [&](QByteArrayView bytes) { return shared.pool_->textOf(bytes); });
}

bool hasField(const QString& name) {
    const Table* table = database().current;
    return table && table->fieldIndex.contains(name);
}

QString lastRecordError() {
    return database().lastError;
}

bool isRecordDeleted() {
    const Table* table = database().current;
    return table && table->current >= 1 && table->deleted[size_t(table->current - 1)] != 0;
}

quint64 tableGeneration(const QString& alias) {
    const auto found = database().tables.find(alias);
    return found == database().tables.end() ? 0 : found->second->generation;
}

} // namespace platform
