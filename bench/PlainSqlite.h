#pragma once
// Plain SQLite on the table files, with the open flags and pragmas of the record
// database: the generator writes the shop's data through it and the record
// database is compared against it. Every failure ends the benchmark.

#include "data/Tables.h"

#include <QString>
#include <QVariant>
#include <sqlite3.h>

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

} // namespace bench
