/*
 * Reads field texts straight from a table file, in batches, over a read-only connection that lives
 * for one call. Each batch continues after the last id of the one before, and resetting the
 * statement between batches ends the read transaction, so writers get their turn. Only
 * openTableFilePath looks at the shared map of open tables; the reading itself works from a path.
 */
#include "platform/TableFileReader.h"

#include "platform/RecordDatabaseInternal.h"

#include <QDebug>

namespace platform {

using namespace detail;

namespace {

// Records per read transaction: a few milliseconds of reading.
constexpr int recordsPerRead = 4096;

class ReadConnection {
public:
    // NOMUTEX leaves out SQLite's own locking, so a connection must not be used by two threads at
    // once; here it stays local to the call that made it.
    explicit ReadConnection(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            // A failed open may still hand out a handle that has to be closed. The null left
            // behind is how readTableFileTexts recognises the failure.
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_busy_timeout(db_, busyTimeoutMs);
    }
    ~ReadConnection() { sqlite3_close_v2(db_); }
    ReadConnection(const ReadConnection&) = delete;
    ReadConnection& operator=(const ReadConnection&) = delete;
    sqlite3* get() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

bool hasPassword(sqlite3* db) {
    Statement meta(db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type='table' AND "
                                      "name='meta'"));
    if (!meta.ok() || meta.step() != SQLITE_ROW)
        return false;
    Statement password(db, QStringLiteral("SELECT 1 FROM meta WHERE key='password'"));
    // When the query cannot be prepared, the file counts as having a password and is refused.
    return !password.ok() || password.step() == SQLITE_ROW;
}

QString selectSql(const QStringList& fields) {
    QString sql = QStringLiteral("SELECT id");
    for (const QString& field : fields)
        sql += QLatin1Char(',') + quoted(field);
    // Continuing by id instead of by offset lets SQLite seek directly to the next batch, without
    // stepping over the rows already read.
    return sql + QStringLiteral(" FROM records WHERE id > ?1 ORDER BY id LIMIT ?2");
}

bool failed(const QString& path, const QString& reason) {
    qWarning().noquote() << "table file" << path << "not read:" << reason;
    return false;
}

} // namespace

QString openTableFilePath(const QString& alias) {
    const auto found = database().tables.find(alias);
    return found == database().tables.end() ? QString() : found->second->path;
}

bool readTableFileTexts(const QString& path, const QStringList& fields, int recordLimit,
                        const std::function<bool(int, const std::vector<QByteArrayView>&)>& visit,
                        const std::atomic<bool>& stop) {
    const ReadConnection connection(path);
    if (connection.get() == nullptr)
        return failed(path, QStringLiteral("cannot open"));
    if (hasPassword(connection.get()))
        return failed(path, QStringLiteral("has a password"));
    Statement select(connection.get(), selectSql(fields));
    if (!select.ok())
        return failed(path, sqliteError(connection.get()));
    std::vector<QByteArrayView> texts(size_t(fields.size()));
    qint64 lastId = 0;
    int recordNo = 0;
    while (recordNo < recordLimit) {
        // Looked at once per batch, so up to 4096 records may still be visited after stop is set;
        // visit can end the run at any record.
        if (stop.load(std::memory_order_relaxed))
            return false;
        sqlite3_stmt* statement = select.get();
        sqlite3_bind_int64(statement, 1, lastId);
        // The last batch is cut to what remains: a limit of 10000 reads 4096, 4096 and 1808
        // records.
        sqlite3_bind_int(statement, 2, std::min(recordsPerRead, recordLimit - recordNo));
        int rc = SQLITE_ERROR;
        int read = 0;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            lastId = sqlite3_column_int64(statement, 0);
            for (int field = 0; field < int(texts.size()); ++field) {
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, field + 1));
                // The length is asked for after the text, whose call settles the UTF-8 form. NULL
                // gives a null pointer and length 0, an empty view.
                texts[size_t(field)] = {text, sqlite3_column_bytes(statement, field + 1)};
            }
            ++read;
            if (!visit(++recordNo, texts)) {
                sqlite3_reset(statement);
                return false;
            }
        }
        // The read transaction ends here, between two steps of records.
        sqlite3_reset(statement);
        if (rc != SQLITE_DONE)
            return failed(path, sqliteError(connection.get()));
        if (read == 0)
            break; // past the last record
    }
    // With 5000 records and a limit of 6000 the batches give 4096, 904 and 0; the loop ends at
    // 5000 and the result is false, although visit has seen them all.
    return recordNo == recordLimit || failed(path, QStringLiteral("fewer records than expected"));
}

} // namespace platform
