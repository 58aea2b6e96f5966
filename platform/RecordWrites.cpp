/*
 * Adds, overwrites, marks and purges records of the selected table, keeping its file and its rows
 * in memory in step. Positional values are first converted to the field types; beginWrite then
 * picks the connection and schema, one SQL statement runs there, and the rows in memory change
 * only once it has succeeded. While a posting is open, the state before the change goes into an
 * undo step. The public functions clear the last error first and return 1 on success, 0 on
 * failure.
 */
#include "platform/RecordDatabaseInternal.h"

#include <algorithm>
#include <cmath>

// Positional adds and writes, deleted marks and purges: the file first, then the
// rows in memory.

namespace platform {

using namespace detail;

namespace {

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
        // Text is matched strictly: 1, true, 0 or false, in any letter case. The text "2" is
        // refused, although the number 2 is stored as true further down.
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
            // Whole numbers are parsed as integers first, because a double is exact only up to
            // 2^53: 9007199254740993 would come back as 9007199254740992. Only text that fails
            // here goes through double, so "1e3" gives 1000 and "2.5" gives 3, halves being
            // rounded away from zero.
            const qint64 value = text.toLongLong(&ok);
            if (ok) {
                out = value;
                return true;
            }
            const double number = text.toDouble(&ok);
            // The bound lies just below the qint64 limit of about 9.22e18, so llround cannot
            // overflow. NaN and infinity are refused before they reach it.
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

// A converted value (see convertForField) as a cell; a long text goes to the arena.
Cell makeCell(Table& table, const QVariant& value) {
    // The cases match exactly the types convertForField produces. An integer must arrive as
    // qint64: a plain int has another type id and would fall into the default branch, where it
    // would be stored as text.
    if (!value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return Cell::boolean(value.toBool());
    case QMetaType::LongLong:
        return table.arena.integer(value.toLongLong());
    case QMetaType::Double:
        return Cell::real(value.toDouble());
    default: {
        const QByteArray text = value.toString().toUtf8();
        return table.arena.text(text.constData(), size_t(text.size()));
    }
    }
}

bool bindCell(const Table& table, sqlite3_stmt* statement, int index, const Cell& cell) {
    switch (cell.kind()) {
    case Cell::Null:
        return sqlite3_bind_null(statement, index) == SQLITE_OK;
    case Cell::Bool:
        return sqlite3_bind_int64(statement, index, cell.boolValue() ? 1 : 0) == SQLITE_OK;
    case Cell::Integer:
        return sqlite3_bind_int64(statement, index, table.arena.integerOf(cell)) == SQLITE_OK;
    case Cell::Real:
        return sqlite3_bind_double(statement, index, cell.realValue()) == SQLITE_OK;
    case Cell::Text: {
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes. writeRecordPositional adds
        // further texts to the arena after binding earlier ones, so a bound value must not depend
        // on the arena staying where it is.
        const QByteArrayView text = table.arena.utf8(cell);
        return sqlite3_bind_text64(statement, index, text.data(), sqlite3_uint64(text.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
    }
    }
    return false;
}

// Converts positional values into a row; omitted values are reported in `given`.
bool convertValues(const Table& table, const PositionalValues& values, std::vector<QVariant>& row,
                   std::vector<bool>& given) {
    if (!table.layoutChecked)
        return fail(QStringLiteral("%1 was opened without its layout: no positional writes")
                        .arg(table.alias));
    if (values.size() > table.fields.size())
        return fail(QStringLiteral("%1 values for the %2 fields of %3")
                        .arg(values.size())
                        .arg(table.fields.size())
                        .arg(table.alias));
    row.assign(table.fields.size(), QVariant());
    given.assign(table.fields.size(), false);
    for (size_t i = 0; i < values.size(); ++i) {
        // An omitted value and an empty one differ. Omitted leaves given[i] false, so an update
        // keeps the stored value; an invalid QVariant sets given[i] and empties the field. Fields
        // beyond the end of a shorter value list count as omitted.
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

// Converts the values and finds where the write goes; false (lastError set) when
// it must fail.
bool startPositionalWrite(Table& table, const PositionalValues& values, std::vector<QVariant>& row,
                          std::vector<bool>& given, WriteTarget& target) {
    // Conversion comes first, so a value that does not fit its field is refused before beginWrite
    // counts the write or chooses a connection.
    return convertValues(table, values, row, given) && beginWrite(table, target);
}

Table* tableWithRecord() {
    Table* table = database().current;
    if (table == nullptr) {
        fail(QStringLiteral("no table is selected"));
        return nullptr;
    }
    // The current position counts from 1, and 0 means no record. It becomes 0 when a purge removes
    // the current record, so callers rely on this check before they index the rows.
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
    // Must come before the assignment below, since the step carries the mark as it was before this
    // call.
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

// Rewrites the arena without its garbage once that is most of it. Never while a
// posting is open: its undo steps still point into the arena.
void tidyArena(Table& table) {
    if (!database().posting && table.arena.wantsCompacting())
        table.arena.compact(table.cells.data(), table.cells.size());
}

// Removes rows whose deleted mark is set from memory; the pointer follows its record.
void compactTable(Table& table) {
    const qint64 currentId = table.currentRowId();
    const size_t width = size_t(table.width());
    size_t kept = 0;
    for (size_t row = 0; row < table.rowIds.size(); ++row) {
        if (table.deleted[row] != 0) {
            table.arena.forget(table.row(int(row)), width);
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
    // The position is found again by row id, because rows above it may have gone. With ids 1, 2,
    // 3, 4, row 2 marked and id 3 current, the ids become 1, 3, 4 and current changes from 3 to 2.
    // If the current record itself was removed, indexOf gives -1 and current becomes 0.
    table.current = table.indexOf(currentId) + 1;
}

} // namespace

int addRecordPositional(const PositionalValues& values) {
    clearError();
    Table* table = database().current;
    if (table == nullptr)
        return fail(QStringLiteral("no table is selected"));
    std::vector<QVariant> row;
    std::vector<bool> given;
    WriteTarget target;
    if (!startPositionalWrite(*table, values, row, given, target))
        return 0;
    // The deleted mark is a literal 0, so parameter i + 1 belongs to field i. Omitted fields are
    // listed too and receive NULL.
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
        table->arena.forget(cells.data(), cells.size());
        return 0;
    }
    // SQLite keeps the last row id per connection, so it must be asked of the one that ran the
    // insert, which in a posting is not the table's own. The id is appended at the end; indexOf
    // uses a binary search and needs rowIds in ascending order.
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
    WriteTarget target;
    if (!startPositionalWrite(*table, values, row, given, target))
        return 0;
    const int index = table->current - 1;
    const qint64 rowId = table->rowIds[size_t(index)];
    // beginWrite has already run at this point, so a call with nothing to write still fails
    // wherever a real write would be refused.
    if (std::find(given.begin(), given.end(), true) == given.end())
        return 1; // every value omitted: nothing changes
    // Only the given fields enter the statement. For fields A, B, C with B omitted it reads SET
    // "A"=?,"C"=? WHERE id=?, so A is parameter 1, C is 2 and the row id is 3. The binding loop
    // below must skip the same fields.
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
        table->arena.forget(cells.data(), cells.size());
        return 0;
    }
    Cell* stored = table->row(index);
    // The whole row is copied before the loop below overwrites it. Without a posting there is
    // nothing to undo, so the copy is spared.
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
            // The old cell is given up before it is overwritten, because afterwards nothing here
            // would lead to its text in the arena.
            table->arena.forget(&stored[i], 1);
            stored[i] = cells[i];
        }
    }
    tidyArena(*table);
    return 1;
}

// Only the mark changes: the record keeps its place in the file and in memory until
// purgeDeletedRecords removes it.
int deleteRecord() {
    return setDeletedMark(true);
}

int undeleteRecord() {
    return setDeletedMark(false);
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
    // compactTable shifts rows and drops cells, so undoing a purge takes the complete cells, ids
    // and marks, copied before it runs.
    if (database().posting)
        logUndo({UndoStep::Kind::Purge, table, 0, table->cells, 0, table->rowIds, table->deleted});
    compactTable(*table);
    tidyArena(*table);
    return 1;
}

} // namespace platform
