#pragma once
// Inside the record database: the in-memory tables, the posting state and the
// helpers its parts share (table files, row store, writes, postings, copies).
//
// How the files are used:
// - Each open table has its own connection and keeps all its rows in memory, so
//   reads and scans never run SQL. A row is a run of 8-byte cells
//   (RecordDatabaseCells.h); texts stay in UTF-8, in the cell or in one arena per
//   table, and become QStrings only when read, which keeps opening close to the
//   cost of a plain SELECT and the memory small.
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

#include "platform/RecordDatabase.h"
#include "platform/RecordDatabaseCells.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace platform::detail {

constexpr int busyTimeoutMs = 1000;
// Every connection is used by the program's one thread of record work only, so
// SQLite's per-call connection mutex is not needed.
constexpr int openFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;

// A name quoted for SQL ("..." with inner quotes doubled).
QString quoted(const QString& identifier);
// The kind of a field as the file's field list names it, and back.
QString kindName(FieldType type);
std::optional<FieldType> kindFromName(const QString& name);
// The SQLite column type of a field kind.
QString sqlType(FieldType type);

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

// Runs SQL without results; true on success.
bool exec(sqlite3* db, const char* sql);

// A number no table generation has had before.
inline quint64 nextTableGeneration() {
    static quint64 last = 0;
    return ++last;
}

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
    CellArena arena;
    int current = 0;
    // Moves on with every change of the rows in memory (and differs between opens).
    quint64 generation = nextTableGeneration();
    // Opened against its layout: only then may values be written by position.
    bool layoutChecked = false;
    // Names the layout leaves out on purpose (fields of other editions): asked
    // for, they read as empty without a log line.
    QSet<QString> optionalFields;
    // Names asked for that the table lacks and that have been logged once.
    mutable QSet<QString> loggedUnknownFields;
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
    QVariant value(int row, int column) const { return arena.value(cell(row, column)); }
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

// The connection postings write through. It stays open between postings with the
// files it has attached, and its statements prepared, so a posting does not open,
// attach and prepare again; it is dropped whenever a table is closed, so that it
// never holds a file the program has let go of.
struct PostingConnection {
    sqlite3* db = nullptr;
    QHash<QString, QString> schemas; // canonical file path → schema name
    int schemasMade = 0;             // names schemas uniquely
    StatementCache statements;

    ~PostingConnection() { close(); }
    void close() {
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

struct PostingState {
    QSet<QString> joined; // canonical paths of the files this posting writes
    std::vector<UndoStep> undo;
    bool failed = false;
};

struct Database {
    std::map<QString, std::unique_ptr<Table>> tables;
    Table* current = nullptr;
    QString lastError;
    int failCountdown = 0;
    std::unique_ptr<PostingState> posting;
    PostingConnection postingConnection;
};

// Inline: every read of a field asks for it.
inline Database& database() {
    static Database instance;
    return instance;
}
void setError(const QString& text);
void clearError();
// Sets the error and returns 0, the result of a failed record operation.
int fail(const QString& text);
QString sqliteError(sqlite3* db);
// Sets the error and writes it to standard error: a write, commit or copy that
// failed on the file, whose reason the user never sees.
void logFailure(const QString& text);
// A field name the table lacks: logged once per table and name, unless the table
// leaves that name out on purpose.
void noteUnknownField(const Table& table, const QString& name);

// Where a write goes: the table's own connection, or the posting connection.
struct WriteTarget {
    sqlite3* db = nullptr;
    QString schema;
    StatementCache* statements = nullptr;
    const Table* table = nullptr; // named in failure reasons
};

// Posting side (Posting.cpp).
// Checks that a write may go ahead and finds where it goes. Counts the write for
// failWriteAfter. False (lastError set) when it must fail.
bool beginWrite(Table& table, WriteTarget& target);
sqlite3_stmt* prepareWrite(const WriteTarget& target, const QString& sql);
// Runs a prepared write statement; on failure marks the posting failed.
bool runWrite(const WriteTarget& target, sqlite3_stmt* statement);
// Records how to undo a change while a posting is open.
void logUndo(UndoStep step);
// Rolls the open posting back in the files and in memory; nothing when none is open.
void rollbackPosting();
bool touchedByPosting(const Table* table);
// Closes the postings' connection (a table is closed: it must not keep the file).
void dropPostingConnection();

// Table files (TableFile.cpp).
void closeTable(const QString& alias);

} // namespace platform::detail
