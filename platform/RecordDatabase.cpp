#include "platform/RecordDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

// How the files are used:
// - Each open table has its own connection and keeps all its rows in memory, so
//   reads and scans never run SQL. A row is a run of 16-byte cells; texts stay in
//   UTF-8 in one arena per table and become QStrings only when read, which keeps
//   opening close to the cost of a plain SELECT and the memory small.
// - Every write outside a posting is one autocommit statement on the table's
//   connection (rollback journal, synchronous=FULL): once it reports success the
//   change is on disk.
// - A posting uses one extra connection whose main database is the first table
//   file it writes; every further file it writes is attached to it, inside one
//   transaction. SQLite commits a transaction over several rollback-journal files
//   (main database a real file, no WAL) through a super-journal, so after a crash
//   either every file holds the posting or none does. SQLite attaches at most ten
//   files besides the main one; a posting writes far fewer tables than that.
// - The in-memory rows follow every successful write; a posting logs how to undo
//   each change so that a rollback restores memory as it restores the files.

namespace platform {

namespace {

constexpr int busyTimeoutMs = 1000;
// Every connection is used by the program's one thread of record work only, so
// SQLite's per-call connection mutex is not needed.
constexpr int openFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
// Argon2id with the interactive time cost and 16 MiB of memory: the user-table
// password is a generated installation secret, and opening 账号 must stay quick.
constexpr unsigned long long passwordOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t passwordMemLimit = 16u * 1024u * 1024u;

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

// Owns one prepared statement.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement_, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(statement_);
            statement_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    int step() { return sqlite3_step(statement_); }
    QString text(int column) const {
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
            sqlite3_column_bytes(statement_, column));
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Prepared statements of one connection, kept by their SQL text.
class StatementCache {
public:
    ~StatementCache() { clear(); }
    sqlite3_stmt* get(sqlite3* db, const QString& sql) {
        auto found = statements_.constFind(sql);
        if (found != statements_.constEnd())
            return found.value();
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                               &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            return nullptr;
        }
        statements_.insert(sql, statement);
        return statement;
    }
    void clear() {
        for (sqlite3_stmt* statement : std::as_const(statements_))
            sqlite3_finalize(statement);
        statements_.clear();
    }

private:
    QHash<QString, sqlite3_stmt*> statements_;
};

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// One stored value: empty, a bool, an integer, a double, or a text in the arena.
struct Cell {
    enum Kind : quint8 { Null, Bool, Integer, Real, Text };
    Kind kind = Null;
    quint32 size = 0; // text bytes
    union {
        qint64 integer = 0;
        double real;
        quint64 offset; // of the text in the arena
    };
};
static_assert(sizeof(Cell) == 16);

struct Table {
    QString path;
    QString canonicalPath;
    QString alias;
    sqlite3* db = nullptr;
    std::vector<FieldDef> fields;
    QHash<QString, int> fieldIndex;
    // Row i (record i + 1): rowIds[i], deleted[i], cells[i * width .. + width).
    std::vector<qint64> rowIds;
    std::vector<char> deleted;
    std::vector<Cell> cells;
    // UTF-8 texts of the cells. Append-only while a posting may still undo; a text
    // replaced by a write stays behind as garbage until the arena is compacted.
    std::string arena;
    size_t garbage = 0;
    int current = 0;
    StatementCache statements;

    ~Table() {
        statements.clear();
        sqlite3_close_v2(db);
    }
    int width() const { return int(fields.size()); }
    int count() const { return int(rowIds.size()); }
    const Cell& cell(int row, int column) const {
        return cells[size_t(row) * size_t(width()) + size_t(column)];
    }
    Cell* row(int index) { return cells.data() + size_t(index) * size_t(width()); }
    Cell text(const char* bytes, size_t size) {
        Cell cell;
        cell.kind = Cell::Text;
        cell.size = quint32(size);
        cell.offset = arena.size();
        arena.append(bytes, size);
        return cell;
    }
    // The cell as the caller sees it (the field's declared type, or a text).
    QVariant value(const Cell& cell) const {
        switch (cell.kind) {
        case Cell::Null:
            return {};
        case Cell::Bool:
            return QVariant(cell.integer != 0);
        case Cell::Integer:
            return QVariant(cell.integer);
        case Cell::Real:
            return QVariant(cell.real);
        case Cell::Text:
            return QVariant(QString::fromUtf8(arena.data() + cell.offset, qsizetype(cell.size)));
        }
        return {};
    }
    QVariant value(int row, int column) const { return value(cell(row, column)); }
    QByteArrayView utf8(const Cell& cell) const {
        return {arena.data() + cell.offset, qsizetype(cell.size)};
    }
    // Cell of a field given by position; nullptr for a position out of range.
    const Cell* cellOf(int row, int column) const {
        return column >= 0 && column < width() ? &cell(row, column) : nullptr;
    }
    // Index of the row with this id; -1 when there is none.
    int indexOf(qint64 rowId) const {
        auto found = std::lower_bound(rowIds.begin(), rowIds.end(), rowId);
        return found != rowIds.end() && *found == rowId ? int(found - rowIds.begin()) : -1;
    }
    qint64 currentRowId() const { return current > 0 ? rowIds[size_t(current - 1)] : -1; }
};

// How to undo one change of a table's in-memory rows.
struct UndoStep {
    enum class Kind { Add, Write, Mark, Purge } kind;
    Table* table;
    qint64 rowId = 0;
    std::vector<Cell> cells;        // Write: the row before; Purge: all rows before
    char deletedBefore = 0;         // Mark
    std::vector<qint64> rowIds;     // Purge: the whole table before
    std::vector<char> deletedMarks; // Purge
};

struct PostingState {
    sqlite3* db = nullptr;
    QHash<QString, QString> schemas; // canonical file path → schema name
    StatementCache statements;
    std::vector<UndoStep> undo;
    bool failed = false;

    ~PostingState() { closeConnection(); }
    void closeConnection() {
        statements.clear();
        if (db != nullptr) {
            if (sqlite3_get_autocommit(db) == 0)
                exec(db, "ROLLBACK");
            sqlite3_close_v2(db);
            db = nullptr;
        }
        schemas.clear();
    }
};

struct Database {
    std::map<QString, std::unique_ptr<Table>> tables;
    Table* current = nullptr;
    QString lastError;
    int failCountdown = 0;
    std::unique_ptr<PostingState> posting;
};

Database& database() {
    static Database instance;
    return instance;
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

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// A stored column as a cell of the field's declared type. A stored value that
// does not fit the type (a damaged record) is kept as its text.
Cell columnCell(Table& table, sqlite3_value* value, FieldType type) {
    Cell cell;
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return cell;
    case SQLITE_INTEGER:
        if (type == FieldType::Text)
            break;
        cell.integer = sqlite3_value_int64(value);
        if (type == FieldType::Double) {
            cell.kind = Cell::Real;
            cell.real = double(cell.integer);
        } else {
            cell.kind = type == FieldType::Bool ? Cell::Bool : Cell::Integer;
        }
        return cell;
    case SQLITE_FLOAT:
        if (type == FieldType::Double) {
            cell.kind = Cell::Real;
            cell.real = sqlite3_value_double(value);
            return cell;
        }
        if (type == FieldType::Bool) {
            cell.kind = Cell::Bool;
            cell.integer = sqlite3_value_double(value) != 0.0 ? 1 : 0;
            return cell;
        }
        break;
    default:
        break;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return table.text(text, size_t(sqlite3_value_bytes(value)));
}

bool isTextType(int typeId) {
    return typeId == QMetaType::QString || typeId == QMetaType::QByteArray ||
           typeId == QMetaType::QChar;
}

// Converts a value for a field of the given type (an invalid QVariant is empty).
// False when it cannot be: a text that is not a number for a number field.
bool convertForField(const QVariant& in, FieldType type, QVariant& out) {
    out = QVariant();
    if (!in.isValid())
        return true;
    const int id = in.typeId();
    if (type == FieldType::Text) {
        out = in.toString();
        return true;
    }
    if (isTextType(id)) {
        const QString text = in.toString().trimmed();
        if (text.isEmpty())
            return true; // an empty text leaves a number field empty
        bool ok = false;
        switch (type) {
        case FieldType::Bool: {
            const QString lower = text.toLower();
            if (lower == QLatin1String("1") || lower == QLatin1String("true"))
                out = true;
            else if (lower == QLatin1String("0") || lower == QLatin1String("false"))
                out = false;
            else
                return false;
            return true;
        }
        case FieldType::Integer: {
            const qint64 value = text.toLongLong(&ok);
            if (ok) {
                out = value;
                return true;
            }
            const double number = text.toDouble(&ok);
            if (!ok || !std::isfinite(number) || std::fabs(number) >= 9.2e18)
                return false;
            out = qint64(std::llround(number));
            return true;
        }
        case FieldType::Double: {
            const double value = text.toDouble(&ok);
            if (!ok || !std::isfinite(value))
                return false;
            out = value;
            return true;
        }
        case FieldType::Text:
            break;
        }
        return false;
    }
    bool ok = false;
    switch (type) {
    case FieldType::Bool:
        if (id == QMetaType::Bool) {
            out = in.toBool();
            return true;
        }
        out = in.toDouble(&ok) != 0.0;
        return ok;
    case FieldType::Integer: {
        if (id == QMetaType::Double || id == QMetaType::Float) {
            const double number = in.toDouble();
            if (!std::isfinite(number) || std::fabs(number) >= 9.2e18)
                return false;
            out = qint64(std::llround(number));
            return true;
        }
        const qint64 value = in.toLongLong(&ok);
        if (ok)
            out = value;
        return ok;
    }
    case FieldType::Double: {
        const double value = in.toDouble(&ok);
        if (ok && std::isfinite(value))
            out = value;
        return ok && std::isfinite(value);
    }
    case FieldType::Text:
        break;
    }
    return false;
}

// A converted value (see convertForField) as a cell; a text goes to the arena.
Cell makeCell(Table& table, const QVariant& value) {
    Cell cell;
    if (!value.isValid())
        return cell;
    switch (value.typeId()) {
    case QMetaType::Bool:
        cell.kind = Cell::Bool;
        cell.integer = value.toBool() ? 1 : 0;
        return cell;
    case QMetaType::LongLong:
        cell.kind = Cell::Integer;
        cell.integer = value.toLongLong();
        return cell;
    case QMetaType::Double:
        cell.kind = Cell::Real;
        cell.real = value.toDouble();
        return cell;
    default: {
        const QByteArray text = value.toString().toUtf8();
        return table.text(text.constData(), size_t(text.size()));
    }
    }
}

bool bindCell(const Table& table, sqlite3_stmt* statement, int index, const Cell& cell) {
    switch (cell.kind) {
    case Cell::Null:
        return sqlite3_bind_null(statement, index) == SQLITE_OK;
    case Cell::Bool:
    case Cell::Integer:
        return sqlite3_bind_int64(statement, index, cell.integer) == SQLITE_OK;
    case Cell::Real:
        return sqlite3_bind_double(statement, index, cell.real) == SQLITE_OK;
    case Cell::Text:
        return sqlite3_bind_text64(statement, index, table.arena.data() + cell.offset, cell.size,
                                   SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
    }
    return false;
}

// A Horspool search for one UTF-8 needle, prepared once: a scan asks for the
// same needle in every record, and the texts searched are short, so a search
// that sets itself up on each call (memmem) spends most of its time doing that.
class NeedleSearch {
public:
    // Makes the search look for needle, keeping the prepared one when it is equal.
    void prepare(QByteArrayView needle) {
        if (needle == QByteArrayView(needle_))
            return;
        needle_ = needle.toByteArray();
        const qsizetype last = needle_.size() - 1;
        shift_.fill(needle_.size());
        for (qsizetype i = 0; i < last; ++i)
            shift_[uchar(needle_[i])] = last - i;
    }
    bool foundIn(QByteArrayView text) const {
        const qsizetype size = needle_.size();
        if (size == 0)
            return true;
        const char* const needle = needle_.constData();
        const char* const data = text.data();
        for (qsizetype end = size - 1; end < text.size(); end += shift_[uchar(data[end])]) {
            if (data[end] == needle[size - 1] &&
                std::memcmp(data + end - (size - 1), needle, size_t(size - 1)) == 0)
                return true;
        }
        return false;
    }

private:
    QByteArray needle_;
    std::array<qsizetype, 256> shift_{};
};

// The views compare texts on their stored UTF-8, so a scan converts nothing; only
// a number or bool (never in a text field) is read as its text first.
class RowView final : public RecordView {
public:
    RowView(const Table& table, int row) : table_(table), row_(row) {}
    void setRow(int row) { row_ = row; }
    QVariant field(const QString& name) const override {
        return field(table_.fieldIndex.value(name, -1));
    }
    QVariant field(int index) const override {
        const Cell* cell = table_.cellOf(row_, index);
        return cell ? table_.value(*cell) : QVariant();
    }
    QByteArrayView fieldUtf8(int index) const override {
        const Cell* cell = table_.cellOf(row_, index);
        return cell && cell->kind == Cell::Text ? table_.utf8(*cell) : QByteArrayView();
    }
    bool fieldEquals(int index, QAnyStringView text) const override {
        if (holdsNumber(index))
            return QAnyStringView::equal(field(index).toString(), text);
        const QByteArrayView stored = fieldUtf8(index);
        return QAnyStringView::equal(QUtf8StringView(stored.data(), stored.size()), text);
    }
    bool fieldContains(int index, QByteArrayView utf8Needle) const override {
        search_.prepare(utf8Needle);
        if (holdsNumber(index))
            return search_.foundIn(field(index).toString().toUtf8());
        return search_.foundIn(fieldUtf8(index));
    }

private:
    bool holdsNumber(int index) const {
        const Cell* cell = table_.cellOf(row_, index);
        return cell && cell->kind != Cell::Text && cell->kind != Cell::Null;
    }

    const Table& table_;
    int row_;
    mutable NeedleSearch search_;
};

void rollbackPosting();

// A large table fills hundreds of megabytes at once: huge pages spare most of the
// page faults of loading it.
void adviseHugePages(const void* data, size_t bytes) {
    constexpr uintptr_t hugePage = uintptr_t(2) << 20;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + hugePage - 1) & ~(hugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(hugePage - 1);
    if (end > begin + 2 * hugePage)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// Reads the schema, checks the password and loads every row. False (with
// lastError set) when the file is not a usable table file.
bool loadTable(Table& table, const QString& password) {
    sqlite3* db = table.db;
    // A file in WAL mode would break the atomic commit of postings.
    {
        Statement mode(db, QStringLiteral("PRAGMA journal_mode"));
        if (!mode.ok() || mode.step() != SQLITE_ROW)
            return fail(QStringLiteral("not a table file: %1").arg(sqliteError(db)));
        if (mode.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0) {
            sqlite3_reset(mode.get());
            if (!exec(db, "PRAGMA journal_mode=DELETE"))
                return fail(QStringLiteral("cannot leave WAL mode: %1").arg(sqliteError(db)));
        }
    }
    // Field names and SQLite types from the schema.
    std::vector<std::pair<QString, QString>> columns;
    {
        Statement info(db, QStringLiteral("PRAGMA table_info(records)"));
        if (!info.ok())
            return fail(QStringLiteral("not a table file: %1").arg(sqliteError(db)));
        int rc = SQLITE_ERROR;
        while ((rc = info.step()) == SQLITE_ROW)
            columns.emplace_back(info.text(1), info.text(2).toUpper());
        if (rc != SQLITE_DONE)
            return fail(QStringLiteral("damaged table file: %1").arg(sqliteError(db)));
    }
    if (columns.size() < 2 ||
        columns[0].first.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0 ||
        columns[0].second != QLatin1String("INTEGER") ||
        columns[1].first.compare(QLatin1String("deleted"), Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("no table `records` with id and deleted columns"));

    auto hasSchemaTable = [db](const char* name) {
        Statement check(
            db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type='table' AND name=?"));
        return check.ok() &&
               sqlite3_bind_text(check.get(), 1, name, -1, SQLITE_STATIC) == SQLITE_OK &&
               check.step() == SQLITE_ROW;
    };

    // Declared kinds (bool and integer share the SQLite type INTEGER).
    QHash<QString, FieldType> kinds;
    if (hasSchemaTable("fields")) {
        Statement list(db, QStringLiteral("SELECT name, kind FROM fields"));
        int rc = SQLITE_ERROR;
        while (list.ok() && (rc = list.step()) == SQLITE_ROW) {
            const std::optional<FieldType> kind = kindFromName(list.text(1));
            if (!kind)
                return fail(QStringLiteral("damaged field list: kind %1").arg(list.text(1)));
            kinds.insert(list.text(0), *kind);
        }
        if (!list.ok() || rc != SQLITE_DONE)
            return fail(QStringLiteral("damaged field list: %1").arg(sqliteError(db)));
    }
    for (size_t i = 2; i < columns.size(); ++i) {
        const auto& [name, declared] = columns[i];
        FieldType type;
        if (auto found = kinds.constFind(name); found != kinds.constEnd()) {
            type = found.value();
            if (sqlType(type) != declared)
                return fail(
                    QStringLiteral("field %1 is declared %2 in the file").arg(name, declared));
        } else if (declared == QLatin1String("TEXT")) {
            type = FieldType::Text;
        } else if (declared == QLatin1String("INTEGER")) {
            type = FieldType::Integer;
        } else if (declared == QLatin1String("REAL")) {
            type = FieldType::Double;
        } else {
            return fail(QStringLiteral("field %1 has the unknown type %2").arg(name, declared));
        }
        table.fieldIndex.insert(name, int(table.fields.size()));
        table.fields.push_back({name, type});
    }

    // Password: only a salted hash is stored.
    QByteArray hash;
    if (hasSchemaTable("meta")) {
        Statement meta(db, QStringLiteral("SELECT value FROM meta WHERE key='password'"));
        const int rc = meta.ok() ? meta.step() : SQLITE_ERROR;
        if (rc == SQLITE_ROW)
            hash = meta.text(0).toUtf8();
        else if (rc != SQLITE_DONE)
            return fail(QStringLiteral("damaged meta table: %1").arg(sqliteError(db)));
    }
    if (!hash.isEmpty()) {
        const QByteArray given = password.toUtf8();
        if (given.isEmpty() || !sodiumReady() ||
            crypto_pwhash_str_verify(hash.constData(), given.constData(),
                                     static_cast<unsigned long long>(given.size())) != 0)
            return fail(QStringLiteral("wrong or missing password"));
    }

    // Rows.
    // Row ids are never reused below the last one, so max(id) bounds the count;
    // some room on top spares the first adds a copy of the whole table.
    {
        Statement top(db, QStringLiteral("SELECT max(id) FROM records"));
        if (top.ok() && top.step() == SQLITE_ROW) {
            size_t rows =
                size_t(std::clamp<qint64>(sqlite3_column_int64(top.get(), 0), 0, 20'000'000));
            rows += rows / 16 + 256;
            table.rowIds.reserve(rows);
            table.deleted.reserve(rows);
            table.cells.reserve(rows * size_t(table.width()));
        }
        table.arena.reserve(size_t(std::max<qint64>(QFileInfo(table.path).size(), 0)));
        adviseHugePages(table.cells.data(), table.cells.capacity() * sizeof(Cell));
        adviseHugePages(table.arena.data(), table.arena.capacity());
    }
    QString sql = QStringLiteral("SELECT id, deleted");
    for (const FieldDef& field : table.fields)
        sql += QLatin1Char(',') + quoted(field.name);
    sql += QStringLiteral(" FROM records ORDER BY id");
    Statement select(db, sql);
    if (!select.ok())
        return fail(QStringLiteral("damaged table file: %1").arg(sqliteError(db)));
    sqlite3_stmt* statement = select.get();
    const int width = table.width();
    int rc = SQLITE_ERROR;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        table.rowIds.push_back(sqlite3_column_int64(statement, 0));
        table.deleted.push_back(sqlite3_column_int64(statement, 1) != 0 ? 1 : 0);
        for (int column = 0; column < width; ++column)
            table.cells.push_back(columnCell(table, sqlite3_column_value(statement, column + 2),
                                             table.fields[size_t(column)].type));
    }
    if (rc != SQLITE_DONE)
        return fail(QStringLiteral("damaged table file: %1").arg(sqliteError(db)));
    return true;
}

// Where a write goes: the table's own connection, or the posting connection.
struct WriteTarget {
    sqlite3* db = nullptr;
    QString schema;
    StatementCache* statements = nullptr;
};

bool postingTarget(Table& table, WriteTarget& target) {
    PostingState& posting = *database().posting;
    auto found = posting.schemas.constFind(table.canonicalPath);
    if (found == posting.schemas.constEnd()) {
        if (posting.db == nullptr) {
            const QByteArray path = table.path.toUtf8();
            if (sqlite3_open_v2(path.constData(), &posting.db, openFlags, nullptr) != SQLITE_OK) {
                setError(QStringLiteral("posting: cannot open %1: %2")
                             .arg(table.path, sqliteError(posting.db)));
                sqlite3_close_v2(posting.db);
                posting.db = nullptr;
                return false;
            }
            sqlite3_busy_timeout(posting.db, busyTimeoutMs);
            if (!exec(posting.db, "PRAGMA synchronous=FULL") || !exec(posting.db, "BEGIN")) {
                setError(QStringLiteral("posting: %1").arg(sqliteError(posting.db)));
                posting.closeConnection();
                return false;
            }
            found = posting.schemas.insert(table.canonicalPath, QStringLiteral("main"));
        } else {
            const QString schema = QStringLiteral("p%1").arg(posting.schemas.size());
            Statement attach(posting.db, QStringLiteral("ATTACH ? AS ") + schema);
            const QByteArray path = table.path.toUtf8();
            if (attach.ok())
                sqlite3_bind_text(attach.get(), 1, path.constData(), int(path.size()),
                                  SQLITE_TRANSIENT);
            if (!attach.ok() || attach.step() != SQLITE_DONE) {
                setError(QStringLiteral("posting: cannot attach %1: %2")
                             .arg(table.path, sqliteError(posting.db)));
                return false;
            }
            // An attached file gets the built-in synchronous level, which cannot be
            // changed inside the transaction: insist that it is FULL or stricter.
            Statement level(posting.db, QStringLiteral("PRAGMA %1.synchronous").arg(schema));
            if (!level.ok() || level.step() != SQLITE_ROW ||
                sqlite3_column_int(level.get(), 0) < 2) {
                setError(QStringLiteral("posting: %1 would not be written with synchronous=FULL")
                             .arg(table.path));
                return false;
            }
            found = posting.schemas.insert(table.canonicalPath, schema);
        }
    }
    target = {posting.db, found.value(), &posting.statements};
    return true;
}

// Checks that a write may go ahead and finds where it goes. Counts the write for
// failWriteAfter. False (lastError set) when it must fail.
bool beginWrite(Table& table, WriteTarget& target) {
    Database& db = database();
    if (db.posting && db.posting->failed)
        return fail(QStringLiteral("an earlier write of this posting failed"));
    bool injected = false;
    if (db.failCountdown > 0 && --db.failCountdown == 0)
        injected = true;
    if (injected) {
        if (db.posting)
            db.posting->failed = true;
        return fail(QStringLiteral("write failure injected by failWriteAfter"));
    }
    if (!db.posting) {
        target = {table.db, QStringLiteral("main"), &table.statements};
        return true;
    }
    if (!postingTarget(table, target)) {
        db.posting->failed = true;
        return false;
    }
    return true;
}

// Runs a prepared write statement; on failure marks the posting failed.
bool runWrite(const WriteTarget& target, sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE)
        return true;
    setError(QStringLiteral("write failed: %1").arg(sqliteError(target.db)));
    if (database().posting)
        database().posting->failed = true;
    return false;
}

sqlite3_stmt* prepareWrite(const WriteTarget& target, const QString& sql) {
    sqlite3_stmt* statement = target.statements->get(target.db, sql);
    if (statement == nullptr) {
        setError(QStringLiteral("cannot prepare a write: %1").arg(sqliteError(target.db)));
        if (database().posting)
            database().posting->failed = true;
    }
    return statement;
}

void logUndo(UndoStep step) {
    if (database().posting)
        database().posting->undo.push_back(std::move(step));
}

// Converts positional values into a row; omitted values are reported in `given`.
bool convertValues(const Table& table, const PositionalValues& values, std::vector<QVariant>& row,
                   std::vector<bool>& given) {
    if (values.size() > table.fields.size())
        return fail(QStringLiteral("%1 values for the %2 fields of %3")
                        .arg(values.size())
                        .arg(table.fields.size())
                        .arg(table.alias));
    row.assign(table.fields.size(), QVariant());
    given.assign(table.fields.size(), false);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].isOmitted())
            continue;
        if (!convertForField(values[i].value(), table.fields[i].type, row[i]))
            return fail(QStringLiteral("field %1: the value %2 is not a %3")
                            .arg(table.fields[i].name, values[i].value().toString(),
                                 kindName(table.fields[i].type)));
        given[i] = true;
    }
    return true;
}

Table* tableWithRecord() {
    Table* table = database().current;
    if (table == nullptr) {
        fail(QStringLiteral("no table is selected"));
        return nullptr;
    }
    if (table->current < 1 || table->current > table->count()) {
        fail(QStringLiteral("no current record in %1").arg(table->alias));
        return nullptr;
    }
    return table;
}

int setDeletedMark(bool deleted) {
    clearError();
    Table* table = tableWithRecord();
    if (table == nullptr)
        return 0;
    WriteTarget target;
    if (!beginWrite(*table, target))
        return 0;
    sqlite3_stmt* statement = prepareWrite(
        target,
        QStringLiteral("UPDATE %1.records SET deleted=? WHERE id=?").arg(quoted(target.schema)));
    const int row = table->current - 1;
    if (statement == nullptr)
        return 0;
    sqlite3_bind_int(statement, 1, deleted ? 1 : 0);
    sqlite3_bind_int64(statement, 2, table->rowIds[size_t(row)]);
    if (!runWrite(target, statement))
        return 0;
    logUndo({UndoStep::Kind::Mark,
             table,
             table->rowIds[size_t(row)],
             {},
             table->deleted[size_t(row)],
             {},
             {}});
    table->deleted[size_t(row)] = deleted ? 1 : 0;
    return 1;
}

// Counts the texts of cells that are no longer (or never became) stored.
void forgetTexts(Table& table, const Cell* cells, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (cells[i].kind == Cell::Text)
            table.garbage += cells[i].size;
}

// Rewrites the arena without its garbage once that is most of it. Never while a
// posting is open: its undo steps still point into the arena.
void tidyArena(Table& table) {
    if (database().posting || table.garbage < (16u << 20) || table.garbage * 2 < table.arena.size())
        return;
    std::string arena;
    arena.reserve(table.arena.size() - std::min(table.garbage, table.arena.size()));
    for (Cell& cell : table.cells) {
        if (cell.kind != Cell::Text)
            continue;
        const size_t offset = arena.size();
        arena.append(table.arena, cell.offset, cell.size);
        cell.offset = offset;
    }
    table.arena.swap(arena);
    table.garbage = 0;
}

// Removes rows whose deleted mark is set from memory; the pointer follows its record.
void compactTable(Table& table) {
    const qint64 currentId = table.currentRowId();
    const size_t width = size_t(table.width());
    size_t kept = 0;
    for (size_t row = 0; row < table.rowIds.size(); ++row) {
        if (table.deleted[row] != 0) {
            forgetTexts(table, table.row(int(row)), width);
            continue;
        }
        if (kept != row) {
            table.rowIds[kept] = table.rowIds[row];
            table.deleted[kept] = 0;
            std::move(table.cells.begin() + std::ptrdiff_t(row * width),
                      table.cells.begin() + std::ptrdiff_t((row + 1) * width),
                      table.cells.begin() + std::ptrdiff_t(kept * width));
        }
        ++kept;
    }
    table.rowIds.resize(kept);
    table.deleted.resize(kept);
    table.cells.resize(kept * width);
    table.current = table.indexOf(currentId) + 1;
}

void rollbackPosting() {
    Database& db = database();
    if (!db.posting)
        return;
    std::unique_ptr<PostingState> posting = std::move(db.posting);
    posting->closeConnection(); // rolls the files back
    // Each touched table's pointer stays on its record when that record remains.
    QHash<Table*, qint64> pointers;
    for (const UndoStep& step : posting->undo)
        if (!pointers.contains(step.table))
            pointers.insert(step.table, step.table->currentRowId());
    for (auto step = posting->undo.rbegin(); step != posting->undo.rend(); ++step) {
        Table& table = *step->table;
        switch (step->kind) {
        case UndoStep::Kind::Add:
            table.rowIds.pop_back();
            table.deleted.pop_back();
            table.cells.resize(table.cells.size() - size_t(table.width()));
            break;
        case UndoStep::Kind::Write: {
            const int row = table.indexOf(step->rowId);
            if (row >= 0)
                std::move(step->cells.begin(), step->cells.end(),
                          table.cells.begin() +
                              std::ptrdiff_t(size_t(row) * size_t(table.width())));
            break;
        }
        case UndoStep::Kind::Mark: {
            const int row = table.indexOf(step->rowId);
            if (row >= 0)
                table.deleted[size_t(row)] = step->deletedBefore;
            break;
        }
        case UndoStep::Kind::Purge:
            table.rowIds = std::move(step->rowIds);
            table.deleted = std::move(step->deletedMarks);
            table.cells = std::move(step->cells);
            break;
        }
    }
    for (auto it = pointers.constBegin(); it != pointers.constEnd(); ++it)
        it.key()->current = it.key()->indexOf(it.value()) + 1;
}

bool touchedByPosting(const Table* table) {
    const Database& db = database();
    if (!db.posting)
        return false;
    if (db.posting->schemas.contains(table->canonicalPath))
        return true;
    return std::any_of(db.posting->undo.begin(), db.posting->undo.end(),
                       [table](const UndoStep& step) { return step.table == table; });
}

void closeTable(const QString& alias) {
    Database& db = database();
    auto found = db.tables.find(alias);
    if (found == db.tables.end())
        return;
    if (touchedByPosting(found->second.get()))
        rollbackPosting();
    if (db.current == found->second.get())
        db.current = nullptr;
    db.tables.erase(found);
}

} // namespace

bool createTableFile(const QString& path, const std::vector<FieldDef>& fields,
                     const QString& password) {
    clearError();
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return fail(QStringLiteral("%1 already exists").arg(path));
    QStringList seen;
    for (const FieldDef& field : fields) {
        const QString lower = field.name.toLower();
        if (field.name.isEmpty() || lower == QLatin1String("id") ||
            lower == QLatin1String("deleted") || seen.contains(lower))
            return fail(QStringLiteral("bad field name '%1'").arg(field.name));
        seen.push_back(lower);
    }
    QByteArray hash;
    if (!password.isEmpty()) {
        const QByteArray given = password.toUtf8();
        hash.resize(crypto_pwhash_STRBYTES);
        if (!sodiumReady() || crypto_pwhash_str(hash.data(), given.constData(),
                                                static_cast<unsigned long long>(given.size()),
                                                passwordOpsLimit, passwordMemLimit) != 0)
            return fail(QStringLiteral("cannot hash the password"));
        hash.truncate(int(qstrlen(hash.constData())));
    }
    // Claim the name first (O_EXCL), so an existing file is never touched.
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return fail(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
    }
    sqlite3* db = nullptr;
    const QByteArray nativePath = path.toUtf8();
    bool ok = sqlite3_open_v2(nativePath.constData(), &db, openFlags, nullptr) == SQLITE_OK;
    if (ok) {
        QString sql = QStringLiteral(
            "CREATE TABLE records(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL DEFAULT 0");
        for (const FieldDef& field : fields)
            sql += QLatin1Char(',') + quoted(field.name) + QLatin1Char(' ') + sqlType(field.type);
        sql += QLatin1Char(')');
        ok = exec(db, "PRAGMA synchronous=FULL") && exec(db, "BEGIN") &&
             exec(db, sql.toUtf8().constData()) &&
             exec(db, "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)") &&
             exec(db, "CREATE TABLE fields(position INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                      "kind TEXT NOT NULL)") &&
             exec(db, "INSERT INTO meta(key, value) VALUES('format', '1')");
        if (ok) {
            Statement add(
                db, QStringLiteral("INSERT INTO fields(position, name, kind) VALUES(?, ?, ?)"));
            ok = add.ok();
            for (size_t i = 0; ok && i < fields.size(); ++i) {
                const QByteArray name = fields[i].name.toUtf8();
                const QByteArray kind = kindName(fields[i].type).toUtf8();
                sqlite3_bind_int64(add.get(), 1, qint64(i + 1));
                sqlite3_bind_text(add.get(), 2, name.constData(), int(name.size()),
                                  SQLITE_TRANSIENT);
                sqlite3_bind_text(add.get(), 3, kind.constData(), int(kind.size()),
                                  SQLITE_TRANSIENT);
                ok = add.step() == SQLITE_DONE;
                sqlite3_reset(add.get());
            }
        }
        if (ok && !hash.isEmpty()) {
            Statement add(db, QStringLiteral("INSERT INTO meta(key, value) VALUES('password', ?)"));
            ok = add.ok() &&
                 sqlite3_bind_text(add.get(), 1, hash.constData(), int(hash.size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK &&
                 add.step() == SQLITE_DONE;
        }
        ok = ok && exec(db, "COMMIT");
    }
    if (!ok)
        setError(
            QStringLiteral("cannot create %1: %2").arg(path, db ? sqliteError(db) : QString()));
    sqlite3_close_v2(db);
    if (!ok) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
    sodium_memzero(hash.data(), size_t(hash.size()));
    return ok;
}

bool openTable(const QString& path, const QString& alias, const QString& password) {
    clearError();
    Database& db = database();
    closeTable(alias);
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(QStringLiteral("no table file %1").arg(path));
    auto table = std::make_unique<Table>();
    table->path = info.absoluteFilePath();
    table->canonicalPath = info.canonicalFilePath();
    table->alias = alias;
    const QByteArray nativePath = path.toUtf8();
    if (sqlite3_open_v2(nativePath.constData(), &table->db, openFlags, nullptr) != SQLITE_OK)
        return fail(QStringLiteral("cannot open %1: %2").arg(path, sqliteError(table->db)));
    sqlite3_busy_timeout(table->db, busyTimeoutMs);
    if (!exec(table->db, "PRAGMA synchronous=FULL"))
        return fail(QStringLiteral("cannot open %1: %2").arg(path, sqliteError(table->db)));
    if (!loadTable(*table, password)) {
        setError(QStringLiteral("%1: %2").arg(path, db.lastError));
        return false;
    }
    db.tables[alias] = std::move(table);
    return true;
}

void closeAllTables() {
    Database& db = database();
    rollbackPosting();
    db.current = nullptr;
    db.tables.clear();
}

bool isTableOpen(const QString& alias) {
    return database().tables.count(alias) != 0;
}

void selectTable(const QString& alias) {
    Database& db = database();
    auto found = db.tables.find(alias);
    db.current = found == db.tables.end() ? nullptr : found->second.get();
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
template <typename Name> QVariant currentField(int index, Name unknownName) {
    clearError();
    const Table* table = database().current;
    if (table == nullptr) {
        fail(QStringLiteral("no table is selected"));
        return {};
    }
    if (index < 0 || index >= table->width()) {
        fail(QStringLiteral("unknown field %1 in %2").arg(unknownName(), table->alias));
        return {};
    }
    if (table->current < 1)
        return {};
    return table->value(table->current - 1, index);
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
    return currentField(table ? table->fieldIndex.value(name, -1) : -1, [&name] { return name; });
}

int fieldIndex(const QString& name) {
    const Table* table = database().current;
    return table ? table->fieldIndex.value(name, -1) : -1;
}

QVariant readField(int index) {
    return currentField(index, [index] { return QStringLiteral("number %1").arg(index); });
}

bool hasField(const QString& name) {
    const Table* table = database().current;
    return table && table->fieldIndex.contains(name);
}

QString lastRecordError() {
    return database().lastError;
}

int addRecordPositional(const PositionalValues& values) {
    clearError();
    Table* table = database().current;
    if (table == nullptr)
        return fail(QStringLiteral("no table is selected"));
    std::vector<QVariant> row;
    std::vector<bool> given;
    if (!convertValues(*table, values, row, given))
        return 0;
    WriteTarget target;
    if (!beginWrite(*table, target))
        return 0;
    QString sql = QStringLiteral("INSERT INTO %1.records(deleted").arg(quoted(target.schema));
    for (const FieldDef& field : table->fields)
        sql += QLatin1Char(',') + quoted(field.name);
    sql += QStringLiteral(") VALUES(0");
    for (size_t i = 0; i < table->fields.size(); ++i)
        sql += QStringLiteral(",?");
    sql += QLatin1Char(')');
    sqlite3_stmt* statement = prepareWrite(target, sql);
    if (statement == nullptr)
        return 0;
    std::vector<Cell> cells;
    cells.reserve(row.size());
    for (const QVariant& value : row)
        cells.push_back(makeCell(*table, value));
    for (size_t i = 0; i < cells.size(); ++i)
        bindCell(*table, statement, int(i + 1), cells[i]);
    if (!runWrite(target, statement)) {
        forgetTexts(*table, cells.data(), cells.size());
        return 0;
    }
    const qint64 rowId = sqlite3_last_insert_rowid(target.db);
    table->rowIds.push_back(rowId);
    table->deleted.push_back(0);
    table->cells.insert(table->cells.end(), cells.begin(), cells.end());
    table->current = table->count();
    logUndo({UndoStep::Kind::Add, table, rowId, {}, 0, {}, {}});
    return 1;
}

int writeRecordPositional(const PositionalValues& values) {
    clearError();
    Table* table = tableWithRecord();
    if (table == nullptr)
        return 0;
    std::vector<QVariant> row;
    std::vector<bool> given;
    if (!convertValues(*table, values, row, given))
        return 0;
    WriteTarget target;
    if (!beginWrite(*table, target))
        return 0;
    const int index = table->current - 1;
    const qint64 rowId = table->rowIds[size_t(index)];
    if (std::find(given.begin(), given.end(), true) == given.end())
        return 1; // every value omitted: nothing changes
    QString sql = QStringLiteral("UPDATE %1.records SET ").arg(quoted(target.schema));
    bool first = true;
    for (size_t i = 0; i < given.size(); ++i) {
        if (!given[i])
            continue;
        if (!first)
            sql += QLatin1Char(',');
        sql += quoted(table->fields[i].name) + QStringLiteral("=?");
        first = false;
    }
    sql += QStringLiteral(" WHERE id=?");
    sqlite3_stmt* statement = prepareWrite(target, sql);
    if (statement == nullptr)
        return 0;
    std::vector<Cell> cells(given.size());
    int parameter = 1;
    for (size_t i = 0; i < given.size(); ++i) {
        if (given[i]) {
            cells[i] = makeCell(*table, row[i]);
            bindCell(*table, statement, parameter++, cells[i]);
        }
    }
    sqlite3_bind_int64(statement, parameter, rowId);
    if (!runWrite(target, statement)) {
        forgetTexts(*table, cells.data(), cells.size());
        return 0;
    }
    Cell* stored = table->row(index);
    if (database().posting)
        logUndo({UndoStep::Kind::Write,
                 table,
                 rowId,
                 std::vector<Cell>(stored, stored + table->width()),
                 0,
                 {},
                 {}});
    for (size_t i = 0; i < given.size(); ++i) {
        if (given[i]) {
            forgetTexts(*table, &stored[i], 1);
            stored[i] = cells[i];
        }
    }
    tidyArena(*table);
    return 1;
}

int deleteRecord() {
    return setDeletedMark(true);
}

int undeleteRecord() {
    return setDeletedMark(false);
}

bool isRecordDeleted() {
    const Table* table = database().current;
    return table && table->current >= 1 && table->deleted[size_t(table->current - 1)] != 0;
}

int purgeDeletedRecords() {
    clearError();
    Table* table = database().current;
    if (table == nullptr)
        return fail(QStringLiteral("no table is selected"));
    WriteTarget target;
    if (!beginWrite(*table, target))
        return 0;
    sqlite3_stmt* statement = prepareWrite(
        target,
        QStringLiteral("DELETE FROM %1.records WHERE deleted<>0").arg(quoted(target.schema)));
    if (statement == nullptr || !runWrite(target, statement))
        return 0;
    if (std::find(table->deleted.begin(), table->deleted.end(), 1) == table->deleted.end())
        return 1;
    if (database().posting)
        logUndo({UndoStep::Kind::Purge, table, 0, table->cells, 0, table->rowIds, table->deleted});
    compactTable(*table);
    tidyArena(*table);
    return 1;
}

Posting::Posting() {
    Database& db = database();
    if (db.posting) {
        // Postings do not nest: an inner one joins the outer posting, and leaving it
        // uncommitted makes the outer one fail.
        nested_ = true;
        return;
    }
    db.posting = std::make_unique<PostingState>();
}

Posting::~Posting() {
    if (nested_) {
        if (active_ && database().posting)
            database().posting->failed = true;
        return;
    }
    if (active_)
        rollbackPosting();
}

bool Posting::commit() {
    Database& db = database();
    if (nested_) {
        active_ = false;
        return db.posting && !db.posting->failed;
    }
    if (!active_)
        return false;
    active_ = false;
    if (!db.posting)
        return false; // rolled back already (the tables were closed)
    PostingState& posting = *db.posting;
    if (posting.failed) {
        rollbackPosting();
        return false;
    }
    if (posting.db != nullptr && !exec(posting.db, "COMMIT")) {
        setError(QStringLiteral("posting: commit failed: %1").arg(sqliteError(posting.db)));
        rollbackPosting();
        return false;
    }
    db.posting.reset();
    return true;
}

bool backupTableFile(const QString& sourcePath, const QString& targetPath) {
    clearError();
    if (!QFileInfo(sourcePath).isFile())
        return fail(QStringLiteral("no table file %1").arg(sourcePath));
    const QFileInfo targetInfo(targetPath);
    const QDir folder = targetInfo.absoluteDir();
    if (!folder.exists())
        return fail(QStringLiteral("no folder %1").arg(folder.path()));
    QString temporaryPath;
    {
        QTemporaryFile temporary(
            folder.filePath(QStringLiteral(".%1.XXXXXX").arg(targetInfo.fileName())));
        temporary.setAutoRemove(false);
        if (!temporary.open())
            return fail(QStringLiteral("cannot write in %1").arg(folder.path()));
        temporaryPath = temporary.fileName();
    }
    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    const QByteArray sourceName = sourcePath.toUtf8();
    const QByteArray copyName = temporaryPath.toUtf8();
    bool ok = sqlite3_open_v2(sourceName.constData(), &source, openFlags, nullptr) == SQLITE_OK &&
              sqlite3_open_v2(copyName.constData(), &copy, openFlags, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_busy_timeout(source, busyTimeoutMs);
        exec(copy, "PRAGMA synchronous=FULL");
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        ok = backup != nullptr;
        if (ok) {
            const int rc = sqlite3_backup_step(backup, -1);
            ok = sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
        }
        if (!ok)
            setError(QStringLiteral("backup of %1 failed: %2").arg(sourcePath, sqliteError(copy)));
    } else {
        setError(QStringLiteral("backup of %1: cannot open the files").arg(sourcePath));
    }
    ok = sqlite3_close(copy) == SQLITE_OK && ok;
    sqlite3_close_v2(source);
    const QByteArray targetName = targetPath.toUtf8();
    if (ok && std::rename(copyName.constData(), targetName.constData()) != 0) {
        setError(QStringLiteral("cannot replace %1").arg(targetPath));
        ok = false;
    }
    if (!ok) {
        QFile::remove(temporaryPath);
        QFile::remove(temporaryPath + QStringLiteral("-journal"));
        return false;
    }
    // Make the rename itself durable.
    const int folderHandle = ::open(QFile::encodeName(folder.absolutePath()).constData(), O_RDONLY);
    if (folderHandle >= 0) {
        ::fsync(folderHandle);
        ::close(folderHandle);
    }
    return true;
}

void failWriteAfter(int n) {
    database().failCountdown = std::max(n, 0);
}

} // namespace platform
