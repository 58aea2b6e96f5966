#pragma once
// Plain SQLite on the table files, with the open flags and pragmas of the record
// database: the generator writes the shop's data through it and the record
// database is compared against it. Every failure ends the benchmark.

#include "data/Tables.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <sqlite3.h>
#include <vector>

namespace bench {

[[noreturn]] void die(const char* what, sqlite3* db = nullptr);
// Ends the benchmark with the record database's last error.
[[noreturn]] void dieWithRecordError(const char* what);

// The layout of a table alias of edition 2.2.
const data::TableLayout& layoutOf(const QString& alias);

sqlite3* openPlain(const QString& path);
sqlite3_stmt* prepare(sqlite3* db, const QString& sql);
void execOrDie(sqlite3* db, const char* sql);
// Binds an invalid value as NULL, doubles and integers as numbers, the rest as text.
void bind(sqlite3_stmt* statement, int index, const QVariant& value);
// INSERT of every field of a layout, in field order, into schema.records.
QString insertSql(const data::TableLayout& layout, const QString& schema = QStringLiteral("main"));

// One plain connection over the table files of the aliases in folder, for the
// plain side of a posting: the first alias's file as main, every other attached
// under its file name (cping, kujilu …), each with synchronous=FULL.
class PlainConnection {
public:
    PlainConnection(const QString& folder, const QStringList& aliases);
    ~PlainConnection();
    PlainConnection(const PlainConnection&) = delete;
    PlainConnection& operator=(const PlainConnection&) = delete;

    // A statement kept until the connection closes.
    sqlite3_stmt* statement(const QString& sql);
    // Binds values from index 1, runs the statement to its end and resets it.
    void run(sqlite3_stmt* statement, const QVariantList& values);
    void exec(const char* sql) { execOrDie(db_, sql); }

private:
    sqlite3* db_;
    std::vector<sqlite3_stmt*> statements_;
};

} // namespace bench
