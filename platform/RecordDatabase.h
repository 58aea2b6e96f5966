#pragma once
// The record database: table files opened under an alias, one current table for
// the whole program, positional adds and writes. Each table file is one SQLite
// database holding a table `records` (row id, deleted mark, one column per field).

#include <QAnyStringView>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

enum class FieldType { Text, Bool, Integer, Double };

struct FieldDef {
    QString name;
    FieldType type;
};

// Marker for a positional value that is left out: empty on add, unchanged on write.
struct Omitted {};
inline constexpr Omitted omitted{};

// One value of a positional add or write: a value (an invalid QVariant means empty)
// or the omitted marker.
class PositionalValue {
public:
    PositionalValue(Omitted) : isOmitted_(true) {}
    PositionalValue(const QVariant& value) : value_(value) {}
    PositionalValue(const QString& value) : value_(value) {}
    PositionalValue(const char* value) : value_(QString::fromUtf8(value)) {}
    PositionalValue(double value) : value_(value) {}
    PositionalValue(int value) : value_(value) {}
    PositionalValue(qint64 value) : value_(value) {}
    PositionalValue(bool value) : value_(value) {}
    bool isOmitted() const { return isOmitted_; }
    const QVariant& value() const { return value_; }

private:
    bool isOmitted_ = false;
    QVariant value_;
};
using PositionalValues = std::vector<PositionalValue>;

// Read-only view of one candidate record, handed to a find condition.
class RecordView {
public:
    virtual ~RecordView() = default;
    // The stored value with the field's declared type; invalid QVariant when empty
    // or when the field name is unknown.
    virtual QVariant field(const QString& name) const = 0;
    // The same by position (see fieldIndex). An index out of range reads as an
    // empty field here and below.
    virtual QVariant field(int index) const = 0;
    // The field read as text, without making a QString: the stored UTF-8 of a text;
    // empty for an empty field and for a number or bool. Valid while the
    // condition runs.
    virtual QByteArrayView fieldUtf8(int index) const = 0;
    // True when the field read as text (field(index).toString()) equals text.
    virtual bool fieldEquals(int index, QAnyStringView text) const = 0;
    // True when the field read as text contains the UTF-8 needle; an empty needle
    // is in every field.
    virtual bool fieldContains(int index, QByteArrayView utf8Needle) const = 0;
};
using Condition = std::function<bool(const RecordView&)>;

// Makes a new, empty table file with the given fields. Returns false when the file
// already exists or cannot be written. A non-empty password is stored only as a
// salted hash.
bool createTableFile(const QString& path, const std::vector<FieldDef>& fields,
                     const QString& password = {});

// Opens a table file under an alias (closing what the alias had open) and loads its
// records into memory; field names and types come from the file. False for a
// missing (never created), unreadable or damaged file, for a file whose columns are
// not exactly the layout's fields in order (names and SQLite types), and for a
// wrong or missing password on a protected table; the alias is then not open and
// the reason is written to standard error. A field name the table lacks, asked
// for by a read (by name or for its position), is logged once per table and name,
// except the optionalFields, which the layout leaves out on purpose.
bool openTable(const QString& path, const QString& alias, const QString& password,
               const std::vector<FieldDef>& layout, const QStringList& optionalFields = {});
// The same without a layout to check against, for reading any table file (a
// backup copy, a tool): its records can be read and marked, but positional adds
// and writes are refused.
bool openTable(const QString& path, const QString& alias, const QString& password = {});
// Closes every open table (end of program, and between tests).
void closeAllTables();
bool isTableOpen(const QString& alias);
// A number that moves on with every change of the table's records (adds, writes,
// marks, purges, a rollback) and differs between two opens: what was worked out
// from the records holds while it stays the same. 0 when the alias is not open.
quint64 tableGeneration(const QString& alias);

// Makes the table of the alias current. When it is not open, no table is current:
// reads give empty/0/false and writes fail without touching any table.
void selectTable(const QString& alias);
// Which table is current, told apart without its alias: a long scan whose steps
// may read other tables selects its own again only when it is no longer current.
const void* currentTableMark();
int recordCount();
// Number (from 1) of the current record of the current table; 0 when none.
int currentRecordNo();
// Positions on record n; outside 1..count leaves no current record.
void gotoRecord(int n);
void gotoFirstRecord();
void gotoLastRecord();
void resetRecordPointer();
// Tests the current record (the first one when none is current), then searches
// forward; positions on the first match. On a miss the pointer stays where it was.
// Deleted-marked records are candidates like any other.
bool findRecord(const Condition& condition);
// The same searching backward: tests the current record (the last one when none
// is current), then the ones before it.
bool findRecordBackward(const Condition& condition);
// Field of the current record with its declared type; invalid when empty, when
// there is no current record, or when the name is unknown (then
// lastRecordError() names the field).
QVariant readField(const QString& name);
// Position of the field in the current table, for the reads by position in a
// scan; -1 when the name is unknown or no table is current.
int fieldIndex(const QString& name);
// readField by position; invalid as there, and for an index out of range.
QVariant readField(int index);
// readField(index).toString() without the variant: a stored text read straight into
// the string (long lists read many).
QString readFieldText(int index);
// Texts read often and repeated (a colour, a unit, a name): a stored text already
// met is handed out again, sharing its storage, instead of made anew. Texts that
// seldom repeat are soon read as readFieldText reads them.
class SharedTexts {
public:
    SharedTexts();
    ~SharedTexts();
    SharedTexts(SharedTexts&&) noexcept;
    SharedTexts& operator=(SharedTexts&&) noexcept;

private:
    friend QString readFieldText(int index, SharedTexts& shared);
    struct Pool;
    std::unique_ptr<Pool> pool_;
};
QString readFieldText(int index, SharedTexts& shared);
// toNumber(readField(index)) without the variant for a stored number; none where
// readField(index) is invalid (an empty field among them).
std::optional<double> readFieldNumber(int index);
// True when the field is declared in the current table; a probe, never logged.
bool hasField(const QString& name);
// A write by name met a field the table of the alias lacks: logged as a read is.
void reportUnknownField(const QString& alias, const QString& name);
QString lastRecordError();

// Appends a record (omitted and missing trailing values stay empty); the new record
// becomes current. 1 on success; 0 for more values than fields, a value that does
// not fit its field (a text that is no number for a number field) or a failed write.
// Values take the field's type: "12" into a number field stores 12, an empty text
// into a number field stores empty, a fraction into an integer field is rounded.
int addRecordPositional(const PositionalValues& values);
// Overwrites the current record (omitted and missing trailing values keep what is
// stored). 1 on success, 0 as for an add or when no record is current.
int writeRecordPositional(const PositionalValues& values);
// Marks / unmarks the current record as deleted; it keeps its number. 1 on success.
int deleteRecord();
int undeleteRecord();
bool isRecordDeleted();
// Removes the marked records of the current table; later numbers move down. The
// current record stays current under its new number; when it was removed, no
// record is current.
int purgeDeletedRecords();

// All-or-nothing scope over writes to several tables: every write made while a
// Posting is alive is committed by commit(); destroying it uncommitted rolls all of
// them back, in the files and in memory (record pointers stay on their records
// where those remain, else no record is current). Once a write inside a posting
// has failed, every later write of it fails too and commit() returns false.
// Postings do not nest: one made inside another joins it, and leaving the inner
// one uncommitted makes the outer one fail. Closing the tables rolls it back.
class Posting {
public:
    Posting();
    ~Posting();
    Posting(const Posting&) = delete;
    Posting& operator=(const Posting&) = delete;
    // True when every write is stored; false (and everything rolled back) otherwise.
    bool commit();

private:
    bool active_ = true;
    bool nested_ = false; // created inside another posting, which it joins
};

// Clears what interrupted commits left in folder; call once the tables are open.
// Each journal there is first rolled back when it is hot (by SQLite, under its
// file's write lock); one SQLite will never roll back (empty, or with its header
// still zeroed) is then removed, and so is every super-journal none of whose
// journals is left. A journal stays while another connection writes its file,
// while its rollback fails, and while it is hot and its file is missing; a
// super-journal stays with it. The number of journals and super-journals gone.
int removeLeftOverJournals(const QString& folder);

// Online copy of an open or closed table file into target, through an owner-only
// temporary file renamed into place: a failed copy keeps the older target. The
// copy is one committed state of the source even while another connection posts
// to it (a commit waits at most one short copy step). Safe on a worker thread: it
// touches no open table and not lastRecordError(); a failure's reason goes to
// standard error. True on success.
bool backupTableFile(const QString& sourcePath, const QString& targetPath);
// SQLite's file change counter of a table file (header offset 24), which every
// committed change moves on; nullopt when the file has no header.
std::optional<quint32> tableFileChangeCounter(const QString& path);

// Test hook: the next write whose ordinal (from 1, counted from now) is n fails as a
// failed write to the file does. Counted are the adds, writes, marks and purges
// that get as far as the file (a table and, where needed, a record current, and
// values that fit), and the small text files written (writeTextFile). 0 switches
// it off.
void failWriteAfter(int n);
// For a write outside the tables: counts it for failWriteAfter; true when it must
// fail.
bool isInjectedWriteFailure();

} // namespace platform
