/*
 * Makes table files, loads them into memory and closes them again. A table file is an SQLite
 * database: `records` holds the rows, `fields` the declared kind of each field, `meta` a format
 * mark and, when there is a password, its hash. Opening first closes the table that held the
 * alias, then leaves WAL mode, reads the fields, compares them with a given layout, checks the
 * password and loads the rows. A table enters the shared map of open tables only after all these
 * steps succeed, so a refused file leaves its alias closed.
 */
#include "platform/RecordDatabaseInternal.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <sodium.h>
#include <sys/mman.h>

// Table files: making a new one, reading its schema and password, loading its rows.

namespace platform {

using namespace detail;

namespace {

// Argon2id with the interactive time cost and 16 MiB of memory: the user-table
// password is a generated installation secret, and opening 账号 must stay quick.
constexpr unsigned long long passwordOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
// The cost settings are written into each hash and read from there when it is checked, so changing
// them affects new files only; existing passwords still verify.
constexpr size_t passwordMemLimit = 16u * 1024u * 1024u;

// sodium_init() gives 0 the first time, 1 when it has already run and -1 on failure, hence >= 0.
// The static keeps the first answer, a failure too, for the life of the process.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// A stored column as a cell of the field's declared type. A stored value that
// does not fit the type (a damaged record) is kept as its text.
Cell columnCell(Table& table, sqlite3_value* value, FieldType type) {
    // The type is read before any conversion, because converting a value to text may change what
    // SQLite reports as its type.
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        // A number in a text field leaves the switch and is taken as its digits: 42 becomes "42".
        if (type == FieldType::Text)
            break;
        if (type == FieldType::Double)
            return Cell::real(double(sqlite3_value_int64(value)));
        if (type == FieldType::Bool)
            return Cell::boolean(sqlite3_value_int64(value) != 0);
        return table.arena.integer(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        if (type == FieldType::Double)
            return Cell::real(sqlite3_value_double(value));
        if (type == FieldType::Bool)
            return Cell::boolean(sqlite3_value_double(value) != 0.0);
        // A fraction in an integer field is neither rounded nor cut: 2.5 stays visible as the text
        // "2.5".
        break;
    default:
        break;
    }
    // The text call must come before the byte count: it converts the value to UTF-8, and
    // sqlite3_value_bytes then gives the length of that form.
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return table.arena.text(text, size_t(sqlite3_value_bytes(value)));
}

// A large table fills hundreds of megabytes at once: huge pages spare most of the
// page faults of loading it.
void adviseHugePages(const void* data, size_t bytes) {
    constexpr uintptr_t hugePage = uintptr_t(2) << 20;
    // The start is rounded up and the end down, so that only whole huge pages inside the buffer
    // are advised. A buffer of 10 MiB starting at 1 MiB gives the range 2 to 10 MiB.
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + hugePage - 1) & ~(hugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(hugePage - 1);
    // Ranges of up to two huge pages (4 MiB) are left alone. The result is ignored because this is
    // only a hint: the load works the same without it.
    if (end > begin + 2 * hugePage)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// A file in WAL mode would break the atomic commit of postings.
bool leaveWalMode(sqlite3* db) {
    Statement mode(db, QStringLiteral("PRAGMA journal_mode"));
    if (!mode.ok() || mode.step() != SQLITE_ROW)
        return fail(QStringLiteral("not a table file: %1").arg(sqliteError(db)));
    if (mode.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return true;
    // The statement still stands on its row and so counts as an active read; SQLite does not
    // change the journal mode until that has ended.
    sqlite3_reset(mode.get());
    if (!exec(db, "PRAGMA journal_mode=DELETE"))
        return fail(QStringLiteral("cannot leave WAL mode: %1").arg(sqliteError(db)));
    return true;
}

// The name is bound without a copy and must outlive the statement; the callers pass string
// literals.
bool hasSchemaTable(sqlite3* db, const char* name) {
    Statement check(db,
                    QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type='table' AND name=?"));
    return check.ok() && sqlite3_bind_text(check.get(), 1, name, -1, SQLITE_STATIC) == SQLITE_OK &&
           check.step() == SQLITE_ROW;
}

// Field columns (name, SQLite type) of `records`, after its id and deleted columns.
bool readColumns(sqlite3* db, std::vector<std::pair<QString, QString>>& columns) {
    // Each row of table_info describes one column, with its name at 1 and its declared type at 2.
    // Types are put in upper case because the comparisons here and in typeFromSql are exact.
    Statement info(db, QStringLiteral("PRAGMA table_info(records)"));
    if (!info.ok())
        return fail(QStringLiteral("not a table file: %1").arg(sqliteError(db)));
    int rc = SQLITE_ERROR;
    while ((rc = info.step()) == SQLITE_ROW)
        columns.emplace_back(info.text(1), info.text(2).toUpper());
    if (rc != SQLITE_DONE)
        return fail(QStringLiteral("damaged table file: %1").arg(sqliteError(db)));
    // A missing `records` table is no SQL error: table_info then simply gives no rows, and the
    // size test catches it before the first two entries are looked at.
    if (columns.size() < 2 ||
        columns[0].first.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0 ||
        columns[0].second != QLatin1String("INTEGER") ||
        columns[1].first.compare(QLatin1String("deleted"), Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("no table `records` with id and deleted columns"));
    // What remains is in file order: id, deleted, name, qty becomes name, qty.
    columns.erase(columns.begin(), columns.begin() + 2);
    return true;
}

// Declared kinds of the file's field list (bool and integer share the SQLite
// type INTEGER); empty for a file without one.
bool readDeclaredKinds(sqlite3* db, QHash<QString, FieldType>& kinds) {
    if (!hasSchemaTable(db, "fields"))
        return true;
    Statement list(db, QStringLiteral("SELECT name, kind FROM fields"));
    int rc = SQLITE_ERROR;
    while (list.ok() && (rc = list.step()) == SQLITE_ROW) {
        // An unknown kind refuses the whole file instead of falling back to the column's SQL type.
        const std::optional<FieldType> kind = kindFromName(list.text(1));
        if (!kind)
            return fail(QStringLiteral("damaged field list: kind %1").arg(list.text(1)));
        kinds.insert(list.text(0), *kind);
    }
    // rc starts as an error and only a completed read sets it to SQLITE_DONE, so a list cut short
    // by a read error is not taken for a complete one.
    if (!list.ok() || rc != SQLITE_DONE)
        return fail(QStringLiteral("damaged field list: %1").arg(sqliteError(db)));
    return true;
}

// Expects upper case, as readColumns delivers it. It cannot give Bool, which is stored as INTEGER;
// only the field list tells the two apart. Other spellings, such as INT, give no type.
std::optional<FieldType> typeFromSql(const QString& declared) {
    if (declared == QLatin1String("TEXT"))
        return FieldType::Text;
    if (declared == QLatin1String("INTEGER"))
        return FieldType::Integer;
    if (declared == QLatin1String("REAL"))
        return FieldType::Double;
    return std::nullopt;
}

// Joins the real columns with the declared kinds. The column's SQL type is the starting point and
// a kind from the field list replaces it; columns absent from the list keep the SQL type, and
// listed names without a column are ignored.
bool readFields(Table& table) {
    std::vector<std::pair<QString, QString>> columns;
    QHash<QString, FieldType> kinds;
    if (!readColumns(table.db, columns) || !readDeclaredKinds(table.db, kinds))
        return false;
    for (const auto& [name, declared] : columns) {
        std::optional<FieldType> type = typeFromSql(declared);
        if (auto found = kinds.constFind(name); found != kinds.constEnd()) {
            // A kind may refine the column's type but not contradict it: Bool on an INTEGER column
            // passes, Text on an INTEGER column refuses the file.
            if (sqlType(found.value()) != declared)
                return fail(
                    QStringLiteral("field %1 is declared %2 in the file").arg(name, declared));
            type = found.value();
        }
        if (!type)
            return fail(QStringLiteral("field %1 has the unknown type %2").arg(name, declared));
        // The index is taken before the field is appended, so it equals the field's position: 0
        // for the first. loadRows stores the cells of a row in this same order.
        table.fieldIndex.insert(name, int(table.fields.size()));
        table.fields.push_back({name, *type});
    }
    return true;
}

// The file's columns must be the layout's fields, in order and of the same
// SQLite type: positional writes put each value into the column at its position.
bool matchesLayout(const Table& table, const std::vector<FieldDef>& layout) {
    // SQL types are compared, not kinds, so a layout's Bool matches a file's Integer. The table
    // keeps the kind read from the file.
    const auto sameField = [](const FieldDef& stored, const FieldDef& expected) {
        return stored.name == expected.name && sqlType(stored.type) == sqlType(expected.type);
    };
    // The sizes must be compared first: std::equal is given no end for the layout and would run
    // past a shorter one.
    if (table.fields.size() == layout.size() &&
        std::equal(table.fields.begin(), table.fields.end(), layout.begin(), sameField))
        return true;
    QStringList stored;
    for (const FieldDef& field : table.fields)
        stored << field.name;
    return fail(QStringLiteral("columns are not the layout's fields: %1").arg(stored.join(u',')));
}

// Password: only a salted hash is stored.
bool checkPassword(sqlite3* db, const QString& password) {
    QByteArray hash;
    if (hasSchemaTable(db, "meta")) {
        Statement meta(db, QStringLiteral("SELECT value FROM meta WHERE key='password'"));
        const int rc = meta.ok() ? meta.step() : SQLITE_ERROR;
        if (rc == SQLITE_ROW)
            hash = meta.text(0).toUtf8();
        else if (rc != SQLITE_DONE)
            return fail(QStringLiteral("damaged meta table: %1").arg(sqliteError(db)));
    }
    // No `meta` table, no password row and an empty value all mean a file without a password; it
    // opens whatever password was given.
    if (hash.isEmpty())
        return true;
    const QByteArray given = password.toUtf8();
    // An empty password is refused before the costly hashing. Salt and cost come from the stored
    // string, so the verification needs nothing else from the file.
    if (given.isEmpty() || !sodiumReady() ||
        crypto_pwhash_str_verify(hash.constData(), given.constData(),
                                 static_cast<unsigned long long>(given.size())) != 0)
        return fail(QStringLiteral("wrong or missing password"));
    return true;
}

// Row ids are never reused below the last one, so max(id) bounds the count;
// some room on top spares the first adds a copy of the whole table.
void reserveRows(Table& table) {
    // An empty table gives one row with NULL, which reads as 0, so 256 rows are reserved.
    Statement top(table.db, QStringLiteral("SELECT max(id) FROM records"));
    if (top.ok() && top.step() == SQLITE_ROW) {
        // The clamp keeps a negative or huge id from turning into an absurd reservation; it limits
        // only the reservation, as the vectors can still grow. A highest id of 1000 gives 1000 +
        // 62 + 256 = 1318 rows.
        size_t rows = size_t(std::clamp<qint64>(sqlite3_column_int64(top.get(), 0), 0, 20'000'000));
        rows += rows / 16 + 256;
        table.rowIds.reserve(rows);
        table.deleted.reserve(rows);
        table.cells.reserve(rows * size_t(table.width()));
    }
    // The file size serves as the estimate for the text bytes, since the texts come out of that
    // file.
    table.arena.reserve(size_t(std::max<qint64>(QFileInfo(table.path).size(), 0)));
    // The advice belongs between reserving and filling: it helps pages that have not been touched
    // yet.
    adviseHugePages(table.cells.data(), table.cells.capacity() * sizeof(Cell));
    adviseHugePages(table.arena.data(), table.arena.capacity());
}

bool loadRows(Table& table) {
    reserveRows(table);
    // Fields are selected by name in the order of table.fields, which puts field n at result
    // column n + 2, behind id and deleted.
    QString sql = QStringLiteral("SELECT id, deleted");
    for (const FieldDef& field : table.fields)
        sql += QLatin1Char(',') + quoted(field.name);
    sql += QStringLiteral(" FROM records ORDER BY id");
    Statement select(table.db, sql);
    if (!select.ok())
        return fail(QStringLiteral("damaged table file: %1").arg(sqliteError(table.db)));
    sqlite3_stmt* statement = select.get();
    const int width = table.width();
    int rc = SQLITE_ERROR;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        table.rowIds.push_back(sqlite3_column_int64(statement, 0));
        table.deleted.push_back(sqlite3_column_int64(statement, 1) != 0 ? 1 : 0);
        // Every row adds exactly width cells, NULLs included, so the cell of row r and column c
        // lies at r * width + c. Skipping one would shift all later rows.
        for (int column = 0; column < width; ++column)
            table.cells.push_back(columnCell(table, sqlite3_column_value(statement, column + 2),
                                             table.fields[size_t(column)].type));
    }
    // An error halfway leaves the rows read so far in the table; openTableFile drops the whole
    // table in that case.
    if (rc != SQLITE_DONE)
        return fail(QStringLiteral("damaged table file: %1").arg(sqliteError(table.db)));
    return true;
}

// Reads the schema, checks it against the layout (when given) and the password,
// and loads every row. False (with lastError set) when the file is not a usable
// table file.
bool loadTable(Table& table, const QString& password, const std::vector<FieldDef>* layout) {
    if (!leaveWalMode(table.db) || !readFields(table))
        return false;
    // The layout is compared before the password, so a file of the wrong shape is refused without
    // the cost of hashing.
    if (layout != nullptr && !matchesLayout(table, *layout))
        return false;
    table.layoutChecked = layout != nullptr;
    if (!checkPassword(table.db, password) || !loadRows(table))
        return false;
    // The pages the load read are all in memory as rows now; a write reads the
    // few it needs again.
    sqlite3_db_release_memory(table.db);
    return true;
}

} // namespace

namespace detail {

// An alias that is not open is no error, which lets openTableFile call this unconditionally. The
// order matters: the posting is rolled back while its table still exists, and the current-table
// pointer is cleared before the erase, which would leave it dangling.
void closeTable(const QString& alias) {
    Database& db = database();
    auto found = db.tables.find(alias);
    if (found == db.tables.end())
        return;
    if (touchedByPosting(found->second.get()))
        rollbackPosting();
    if (db.current == found->second.get())
        db.current = nullptr;
    dropPostingConnection();
    db.tables.erase(found);
}

} // namespace detail

bool createTableFile(const QString& path, const std::vector<FieldDef>& fields,
                     const QString& password) {
    clearError();
    // exists() follows links and answers false for a link whose target is missing, so links are
    // asked for separately.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return fail(QStringLiteral("%1 already exists").arg(path));
    QStringList seen;
    for (const FieldDef& field : fields) {
        // SQLite ignores the case of column names, so "Qty" and "qty" would collide; id and
        // deleted are taken by the fixed columns.
        const QString lower = field.name.toLower();
        if (field.name.isEmpty() || lower == QLatin1String("id") ||
            lower == QLatin1String("deleted") || seen.contains(lower))
            return fail(QStringLiteral("bad field name '%1'").arg(field.name));
        seen.push_back(lower);
    }
    QByteArray hash;
    if (!password.isEmpty()) {
        const QByteArray given = password.toUtf8();
        // libsodium writes a zero-terminated string into a buffer of this fixed size; the truncate
        // below cuts the padding, so that only the text is stored.
        hash.resize(crypto_pwhash_STRBYTES);
        if (!sodiumReady() || crypto_pwhash_str(hash.data(), given.constData(),
                                                static_cast<unsigned long long>(given.size()),
                                                passwordOpsLimit, passwordMemLimit) != 0)
            return fail(QStringLiteral("cannot hash the password"));
        hash.truncate(int(qstrlen(hash.constData())));
    }
    // Claim the name first (O_EXCL), so an existing file is never touched.
    {
        // The block closes this descriptor before SQLite opens the file. Closing it later would
        // drop the POSIX locks the process holds on the file.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFile::ReadOwner | QFile::WriteOwner))
            return fail(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
    }
    sqlite3* db = nullptr;
    const QByteArray nativePath = path.toUtf8();
    // The file just made has no bytes, which SQLite accepts as an empty database.
    bool ok = sqlite3_open_v2(nativePath.constData(), &db, openFlags, nullptr) == SQLITE_OK;
    if (ok) {
        QString sql = QStringLiteral(
            "CREATE TABLE records(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL DEFAULT 0");
        for (const FieldDef& field : fields)
            sql += QLatin1Char(',') + quoted(field.name) + QLatin1Char(' ') + sqlType(field.type);
        sql += QLatin1Char(')');
        // The chain stops at the first failure. synchronous is set before BEGIN because SQLite
        // does not change it inside a transaction; everything after it is committed together or
        // not at all.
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
                // The statement must be reset before the next pass can bind new values to it.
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
    // The message is fetched before the close, as it comes from the connection. db is null when
    // SQLite could not even allocate a handle.
    if (!ok)
        setError(
            QStringLiteral("cannot create %1: %2").arg(path, db ? sqliteError(db) : QString()));
    // Needed after a failed open too, which usually still yields a handle; closing null does
    // nothing. An unfinished transaction is rolled back here, before the files are removed.
    sqlite3_close_v2(db);
    if (!ok) {
        // Only a file claimed above can get here, so removing it costs no earlier data and frees
        // the name for another try.
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
    sodium_memzero(hash.data(), size_t(hash.size()));
    return ok;
}

namespace {

// Common path of both openTable forms; a null layout means that the columns are taken as the file
// has them.
bool openTableFile(const QString& path, const QString& alias, const QString& password,
                   const std::vector<FieldDef>* layout, const QStringList& optionalFields = {}) {
    clearError();
    Database& db = database();
    // The old table goes before the new file is even looked at: when opening fails, the alias is
    // closed and does not fall back to its former table.
    closeTable(alias);
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(QStringLiteral("no table file %1").arg(path));
    auto table = std::make_unique<Table>();
    // The absolute path keeps symbolic links as they are named, the canonical one resolves them,
    // so two names of one file share the latter.
    table->path = info.absoluteFilePath();
    table->canonicalPath = info.canonicalFilePath();
    table->alias = alias;
    table->optionalFields = QSet<QString>(optionalFields.begin(), optionalFields.end());
    const QByteArray nativePath = path.toUtf8();
    const bool ready =
        sqlite3_open_v2(nativePath.constData(), &table->db, openFlags, nullptr) == SQLITE_OK &&
        sqlite3_busy_timeout(table->db, busyTimeoutMs) == SQLITE_OK &&
        exec(table->db, "PRAGMA synchronous=FULL");
    if (!ready) {
        logFailure(QStringLiteral("cannot open %1: %2").arg(path, sqliteError(table->db)));
        return false;
    }
    if (!loadTable(*table, password, layout)) {
        logFailure(QStringLiteral("table %1 (%2) refused: %3").arg(alias, path, db.lastError));
        return false;
    }
    // The table is published last, so lookups by alias do not find a half-loaded one.
    db.tables[alias] = std::move(table);
    return true;
}

} // namespace

bool openTable(const QString& path, const QString& alias, const QString& password,
               const std::vector<FieldDef>& layout, const QStringList& optionalFields) {
    return openTableFile(path, alias, password, &layout, optionalFields);
}

bool openTable(const QString& path, const QString& alias, const QString& password) {
    return openTableFile(path, alias, password, nullptr);
}

// Same order as in closeTable: the posting is undone while the tables exist, and the current
// pointer is cleared before they are destroyed.
void closeAllTables() {
    Database& db = database();
    rollbackPosting();
    dropPostingConnection();
    db.current = nullptr;
    db.tables.clear();
}

bool isTableOpen(const QString& alias) {
    return database().tables.count(alias) != 0;
}

} // namespace platform
