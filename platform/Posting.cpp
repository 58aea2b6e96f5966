#include "platform/RecordDatabaseInternal.h"

#include <QStringList>
#include <algorithm>

// Postings: the one connection that writes several table files in one
// transaction, the undo log that restores memory on a rollback.

namespace platform {

using namespace detail;

namespace {

// Opens the postings' connection on the first file a posting writes.
bool openPostingConnection(PostingConnection& link, const Table& table) {
    const QByteArray path = table.path.toUtf8();
    if (sqlite3_open_v2(path.constData(), &link.db, openFlags, nullptr) != SQLITE_OK ||
        !exec(link.db, "PRAGMA synchronous=FULL")) {
        logFailure(QStringLiteral("posting: cannot open %1 (%2): %3")
                       .arg(table.alias, table.path, sqliteError(link.db)));
        link.close();
        return false;
    }
    sqlite3_busy_timeout(link.db, busyTimeoutMs);
    link.schemas.insert(table.canonicalPath, QStringLiteral("main"));
    return true;
}

// Makes room for one more attached file: SQLite attaches only so many. A file the
// open posting has not touched holds no transaction and may go even now.
bool makeRoomToAttach(PostingConnection& link, const QSet<QString>& joined) {
    if (link.schemas.size() - 1 < sqlite3_limit(link.db, SQLITE_LIMIT_ATTACHED, -1))
        return true;
    for (auto it = link.schemas.begin(); it != link.schemas.end(); ++it) {
        if (it.value() == QLatin1String("main") || joined.contains(it.key()))
            continue;
        if (!exec(link.db, QStringLiteral("DETACH %1").arg(it.value()).toUtf8().constData()))
            return false;
        link.statements.clear(); // some named the detached file
        link.schemas.erase(it);
        return true;
    }
    return false;
}

// Attaches a further file to the postings' connection.
bool attachToPosting(PostingConnection& link, const QSet<QString>& joined, const Table& table) {
    const QString schema = QStringLiteral("p%1").arg(++link.schemasMade);
    bool attached = makeRoomToAttach(link, joined);
    if (attached) {
        Statement attach(link.db, QStringLiteral("ATTACH ? AS ") + schema);
        const QByteArray path = table.path.toUtf8();
        if (attach.ok())
            sqlite3_bind_text(attach.get(), 1, path.constData(), int(path.size()),
                              SQLITE_TRANSIENT);
        attached = attach.ok() && attach.step() == SQLITE_DONE;
    }
    if (!attached) {
        logFailure(QStringLiteral("posting: cannot attach %1 (%2): %3")
                       .arg(table.alias, table.path, sqliteError(link.db)));
        return false;
    }
    // An attached file gets the built-in synchronous level, which cannot be
    // changed inside the transaction: insist that it is FULL or stricter.
    Statement level(link.db, QStringLiteral("PRAGMA %1.synchronous").arg(schema));
    if (!level.ok() || level.step() != SQLITE_ROW || sqlite3_column_int(level.get(), 0) < 2) {
        logFailure(QStringLiteral("posting: %1 (%2) would not be written with synchronous=FULL")
                       .arg(table.alias, table.path));
        return false;
    }
    link.schemas.insert(table.canonicalPath, schema);
    return true;
}

// The file joins the posting: on the connection (opened or attached when needed),
// inside the posting's one transaction.
bool joinPosting(PostingState& posting, const Table& table) {
    PostingConnection& link = database().postingConnection;
    // A posting's first file is the connection's main one: then every other file
    // it writes may be attached, as many as SQLite attaches.
    if (posting.joined.isEmpty() &&
        link.schemas.value(table.canonicalPath) != QLatin1String("main"))
        link.close();
    if (!link.schemas.contains(table.canonicalPath)) {
        const bool ready = link.db == nullptr ? openPostingConnection(link, table)
                                              : attachToPosting(link, posting.joined, table);
        if (!ready)
            return false;
    }
    if (posting.joined.isEmpty() && !exec(link.db, "BEGIN")) {
        logFailure(QStringLiteral("posting: cannot begin on %1 (%2): %3")
                       .arg(table.alias, table.path, sqliteError(link.db)));
        link.close();
        return false;
    }
    posting.joined.insert(table.canonicalPath);
    return true;
}

bool postingTarget(Table& table, WriteTarget& target) {
    PostingState& posting = *database().posting;
    if (!posting.joined.contains(table.canonicalPath) && !joinPosting(posting, table))
        return false;
    PostingConnection& link = database().postingConnection;
    target = {link.db, link.schemas.value(table.canonicalPath), &link.statements, &table};
    return true;
}

// Ends the posting's transaction on the connection. A connection that cannot roll
// back is closed, which rolls back.
void rollBackConnection(const PostingState& posting) {
    PostingConnection& link = database().postingConnection;
    if (posting.joined.isEmpty() || link.db == nullptr)
        return;
    if (sqlite3_get_autocommit(link.db) == 0 && !exec(link.db, "ROLLBACK"))
        link.close();
}

} // namespace

namespace detail {

// Checks that a write may go ahead and finds where it goes. Counts the write for
// failWriteAfter. False (lastError set) when it must fail.
bool beginWrite(Table& table, WriteTarget& target) {
    Database& db = database();
    table.generation = nextTableGeneration(); // the rows are about to change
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
        target = {table.db, QStringLiteral("main"), &table.statements, &table};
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
    logFailure(QStringLiteral("write to %1 (%2) failed: %3")
                   .arg(target.table->alias, target.table->path, sqliteError(target.db)));
    if (database().posting)
        database().posting->failed = true;
    return false;
}

sqlite3_stmt* prepareWrite(const WriteTarget& target, const QString& sql) {
    sqlite3_stmt* statement = target.statements->get(target.db, sql);
    if (statement == nullptr) {
        logFailure(QStringLiteral("cannot prepare a write to %1 (%2): %3")
                       .arg(target.table->alias, target.table->path, sqliteError(target.db)));
        if (database().posting)
            database().posting->failed = true;
    }
    return statement;
}

void logUndo(UndoStep step) {
    if (database().posting)
        database().posting->undo.push_back(std::move(step));
}

void rollbackPosting() {
    Database& db = database();
    if (!db.posting)
        return;
    std::unique_ptr<PostingState> posting = std::move(db.posting);
    rollBackConnection(*posting); // the files first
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
    for (auto it = pointers.constBegin(); it != pointers.constEnd(); ++it) {
        it.key()->current = it.key()->indexOf(it.value()) + 1;
        it.key()->generation = nextTableGeneration();
    }
}

void dropPostingConnection() {
    database().postingConnection.close();
}

bool touchedByPosting(const Table* table) {
    const Database& db = database();
    if (!db.posting)
        return false;
    if (db.posting->joined.contains(table->canonicalPath))
        return true;
    return std::any_of(db.posting->undo.begin(), db.posting->undo.end(),
                       [table](const UndoStep& step) { return step.table == table; });
}

} // namespace detail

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

namespace {

QString postingFiles(const PostingState& posting) {
    QStringList files = posting.joined.values();
    files.sort();
    return files.join(QStringLiteral(", "));
}

} // namespace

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
    sqlite3* link = db.postingConnection.db;
    if (!posting.joined.isEmpty() && !exec(link, "COMMIT")) {
        logFailure(QStringLiteral("posting: commit over %1 failed: %2")
                       .arg(postingFiles(posting), sqliteError(link)));
        rollbackPosting();
        return false;
    }
    db.posting.reset();
    return true;
}

void failWriteAfter(int n) {
    database().failCountdown = std::max(n, 0);
}

bool isInjectedWriteFailure() {
    Database& db = database();
    return db.failCountdown > 0 && --db.failCountdown == 0;
}

} // namespace platform
