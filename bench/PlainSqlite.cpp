/*
 * Wraps the SQLite C API so that a failed open, prepare or step prints its message and exits with
 * status 1, which spares callers result checks. A path goes through openPlain to a connection, SQL
 * through prepare to a statement, and values through bind into its parameters. PlainConnection
 * builds on these and owns both its connection and the statements it hands out.
 */
#include "PlainSqlite.h"

#include "platform/RecordDatabase.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

void die(const char* what, sqlite3* db) {
    std::fprintf(stderr, "%s: %s\n", what, db ? sqlite3_errmsg(db) : "");
    std::exit(1);
}

void dieWithRecordError(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(platform::lastRecordError()));
    std::exit(1);
}

const data::TableLayout& layoutOf(const QString& alias) {
    const data::TableLayout* layout = data::findTableLayout(alias);
    if (layout == nullptr) {
        std::fprintf(stderr, "no layout for %s\n", qPrintable(alias));
        std::exit(1);
    }
    return *layout;
}

// Without the create flag a missing file fails here rather than becoming an empty database. The
// no-mutex flag means a connection must not be used by two threads at once. The caller closes the
// handle.
sqlite3* openPlain(const QString& path) {
    sqlite3* db = nullptr;
    // The same open flags and pragmas as the record database uses.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        die("open", db);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return db;
}

sqlite3_stmt* prepare(sqlite3* db, const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &statement, nullptr) != SQLITE_OK)
        die(text.constData(), db);
    return statement;
}

void execOrDie(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        die(sql, db);
}

void bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (!value.isValid()) {
        sqlite3_bind_null(statement, index);
    } else if (value.typeId() == QMetaType::Double) {
        sqlite3_bind_double(statement, index, value.toDouble());
    } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        sqlite3_bind_int64(statement, index, value.toLongLong());
    } else {
        // A valid variant holding a null QString lands here and is stored as empty text, not NULL.
        // The byte array dies with this block, so SQLite must take its own copy.
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
}

// Fields a and b give INSERT INTO main.records(deleted,"a","b") VALUES(0,?,?); since deleted is a
// literal, parameter 1 is the first field.
QString insertSql(const data::TableLayout& layout, const QString& schema) {
    QString sql = QStringLiteral("INSERT INTO %1.records(deleted").arg(schema);
    for (const auto& field : layout.fields)
        sql += QLatin1Char(',') + quoted(field.name);
    sql += QStringLiteral(") VALUES(0");
    for (size_t i = 0; i < layout.fields.size(); ++i)
        sql += QStringLiteral(",?");
    return sql + QLatin1Char(')');
}

PlainConnection::PlainConnection(const QString& folder, const QStringList& aliases)
    : db_(openPlain(folder + QLatin1Char('/') + layoutOf(aliases.front()).file +
                    QStringLiteral(".edb"))) {
    for (const QString& alias : aliases.mid(1)) {
        const QString file = layoutOf(alias).file;
        // The path can be bound, but the schema name is pasted in unquoted, so the file name must
        // be a plain SQL identifier. The alias list must not be empty, as its front names the main
        // file.
        sqlite3_stmt* attach = prepare(db_, QStringLiteral("ATTACH ? AS ") + file);
        bind(attach, 1, folder + QLatin1Char('/') + file + QStringLiteral(".edb"));
        if (sqlite3_step(attach) != SQLITE_DONE)
            die("attach", db_);
        sqlite3_finalize(attach);
        execOrDie(db_, qPrintable(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(file)));
    }
}

PlainConnection::~PlainConnection() {
    // Statements go first, because sqlite3_close refuses a connection that still has unfinalized
    // ones.
    for (sqlite3_stmt* statement : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// Prepares anew on each call, even for the same SQL, so keep the pointer for repeated runs.
sqlite3_stmt* PlainConnection::statement(const QString& sql) {
    statements_.push_back(prepare(db_, sql));
    return statements_.back();
}

void PlainConnection::run(sqlite3_stmt* statement, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        bind(statement, i + 1, values.at(i));
    // A statement that yields a row ends the program here. Bindings outlive the reset, so a
    // shorter value list would reuse older values.
    if (sqlite3_step(statement) != SQLITE_DONE)
        die("plain write", db_);
    sqlite3_reset(statement);
}

} // namespace bench
