// The record database: table files, the current table and record, positional
// writes, postings over several files and the backup copy.

#include "platform/RecordDatabase.h"

#include "platform/TextServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <thread>

using namespace platform;

namespace {

// The order is part of the meaning: positional writes fill the fields from the left, so {"张三",
// "123", 5, 2, true} sets name, phone, balance, order count and settled. In the file, id and
// deleted come before them, which makes field 0 the third column of a row.
const std::vector<FieldDef> customerFields = {
    {QStringLiteral("姓名"), FieldType::Text},
    {QStringLiteral("联系电话"), FieldType::Text},
    {QStringLiteral("账款数额"), FieldType::Double},
    {QStringLiteral("订单数量"), FieldType::Integer},
    {QStringLiteral("已结清"), FieldType::Bool},
};

const QString name = QStringLiteral("姓名");
const QString phone = QStringLiteral("联系电话");
const QString balance = QStringLiteral("账款数额");
const QString orderCount = QStringLiteral("订单数量");
const QString settled = QStringLiteral("已结清");

// The wanted text is captured by value, so the condition stays valid after the caller's temporary
// string is gone. An empty field reads as an empty text here.
Condition nameIs(const QString& wanted) {
    return [wanted](const RecordView& record) { return record.field(name).toString() == wanted; };
}

// The rows of a table file as plain SQLite sees them: one text per row, "id|deleted|…".
QStringList rowsOnDisk(const QString& path) {
    QStringList rows;
    sqlite3* db = nullptr;
    // A separate read-only connection sees only what has been committed, so comparing its rows
    // shows whether a write or a rollback really reached the file. Read-only mode also keeps a
    // missing file from being created.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it must be closed
        // all the same.
        sqlite3_close(db);
        return {QStringLiteral("<cannot open>")};
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM records ORDER BY id", -1, &statement, nullptr);
    // If the table cannot be queried, the statement stays null and the result is an empty list,
    // the same as for a table without rows.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        QStringList cells;
        // The word NULL marks an empty field and sets it apart from an empty text, which gives an
        // empty cell. A REAL column keeps its decimal point, so 2 stored as a double appears as
        // 2.0 while the integer 2 appears as 2.
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            cells << (sqlite3_column_type(statement, i) == SQLITE_NULL
                          ? QStringLiteral("NULL")
                          : QString::fromUtf8(
                                reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
        rows << cells.join(QLatin1Char('|'));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Gives a test its own temporary folder and the helpers to fill and reread table files. The open
// tables, the current table and the failure hook belong to the whole process and not to the
// fixture, so tests would disturb one another without the cleanup in TearDown.
class RecordDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(directory_.isValid()); }
    void TearDown() override {
        // Runs before the temporary folder is removed with the fixture, so no table is still open
        // on a file there.
        closeAllTables();
        // A hook that was armed but has not fired would otherwise fail a write of the next test.
        failWriteAfter(0);
    }

    QString path(const QString& file) const { return directory_.filePath(file); }

    // Creates `file` with the customer fields and the given names, opens it under alias.
    void makeTable(const QString& file, const QString& alias, const QStringList& names = {}) {
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on with
        // whatever was set up so far.
        ASSERT_TRUE(createTableFile(path(file), customerFields));
        // Passing the layout is what permits positional writes; a table opened without it can be
        // read but refuses them.
        ASSERT_TRUE(openTable(path(file), alias, {}, customerFields));
        // The new table stays current after the call, with the pointer on the last name added, or
        // on no record when there are no names. Several tests start from that position.
        selectTable(alias);
        for (const QString& each : names)
            ASSERT_EQ(addRecordPositional({each}), 1);
    }

    // Reads by moving the pointer, so it leaves this table current and its pointer on the last
    // record. In an empty table no record is visited and the pointer stays as it was. Records
    // marked as deleted are listed too.
    QStringList namesInTable(const QString& alias) {
        selectTable(alias);
        QStringList names;
        for (int n = 1; n <= recordCount(); ++n) {
            gotoRecord(n);
            names << readField(name).toString();
        }
        return names;
    }

    // Closes everything and reads the table back from its file.
    QStringList namesInFile(const QString& file) {
        // Closing first means the names can only come from the file and not from memory. It also
        // closes the caller's tables, so a test that goes on afterwards has to open them again,
        // with the layout if it wants to add records.
        closeAllTables();
        const QString alias = QStringLiteral("reread");
        EXPECT_TRUE(openTable(path(file), alias));
        QStringList names = namesInTable(alias);
        closeAllTables();
        return names;
    }

    QTemporaryDir directory_;
};

// --- Opening ----------------------------------------------------------------

TEST_F(RecordDatabaseTest, CreatedFileHasOneColumnPerFieldWithItsSqliteType) {
    ASSERT_TRUE(createTableFile(path("kehu.edb"), customerFields));
    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(path("kehu.edb").toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    sqlite3_stmt* info = nullptr;
    // In the result of table_info, column 1 is the column's name and column 2 its declared type.
    sqlite3_prepare_v2(db, "PRAGMA table_info(records)", -1, &info, nullptr);
    QStringList columns;
    while (sqlite3_step(info) == SQLITE_ROW)
        columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 1))) +
                       QLatin1Char(' ') +
                       QString::fromUtf8(
                           reinterpret_cast<const char*>(sqlite3_column_text(info, 2)));
    sqlite3_finalize(info);
    sqlite3_close(db);
    // Integer and Bool fields both become INTEGER columns, so the SQLite type alone cannot tell
    // them apart.
    EXPECT_EQ(columns, QStringList({"id INTEGER", "deleted INTEGER", "姓名 TEXT", "联系电话 TEXT",
                                    "账款数额 REAL", "订单数量 INTEGER", "已结清 INTEGER"}));
}

TEST_F(RecordDatabaseTest, CreateRefusesAnExistingFileAndBadFieldLists) {
    ASSERT_TRUE(createTableFile(path("a.edb"), customerFields));
    EXPECT_FALSE(createTableFile(path("a.edb"), customerFields));
    // The refused lists are a name used twice, a name that collides with the table's own deleted
    // column, and an empty name. The check for b.edb at the end shows that a refused list leaves
    // no file behind.
    EXPECT_FALSE(createTableFile(path("b.edb"), {{"x", FieldType::Text}, {"x", FieldType::Text}}));
    EXPECT_FALSE(createTableFile(path("c.edb"), {{"deleted", FieldType::Text}}));
    EXPECT_FALSE(createTableFile(path("d.edb"), {{"", FieldType::Text}}));
    EXPECT_FALSE(createTableFile(path("no-such-folder/e.edb"), customerFields));
    EXPECT_FALSE(QFile::exists(path("b.edb")));
}

TEST_F(RecordDatabaseTest, FieldNamesAndTypesComeBackFromTheFile) {
    makeTable("kehu.edb", "客户");
    for (const FieldDef& field : customerFields)
        EXPECT_TRUE(hasField(field.name)) << field.name.toStdString();
    EXPECT_FALSE(hasField(QStringLiteral("传真")));
    ASSERT_EQ(addRecordPositional({"张三", "123", 5, 2, true}), 1);
    closeAllTables();
    // Opened without a layout, so names and types have to come from the file. The settled field
    // still reads as a bool, although its column is INTEGER like the order count's; the file
    // therefore carries more than the SQLite types.
    ASSERT_TRUE(openTable(path("kehu.edb"), "客户"));
    selectTable("客户");
    gotoFirstRecord();
    EXPECT_EQ(readField(name).typeId(), QMetaType::QString);
    // The record was added with the int 5 here and the int 2 in the order count; they come back as
    // double and 64-bit integer because the field's type decides, not the type of the value given.
    EXPECT_EQ(readField(balance).typeId(), QMetaType::Double);
    EXPECT_EQ(readField(orderCount).typeId(), QMetaType::LongLong);
    EXPECT_EQ(readField(settled).typeId(), QMetaType::Bool);
}

// readFieldText and readFieldNumber are what the long lists read through: they must
// give what readField(index).toString() and toNumber(readField(index)) give for
// every kind of cell (short texts kept in the cell, long ones in the arena, texts
// of numbers, empty cells), and fail as readField does.
TEST_F(RecordDatabaseTest, AFieldReadAsTextOrNumberIsTheFieldsValueAsSuch) {
    makeTable("kehu.edb", "客户");
    // Six characters repeated 40 times make 240, far too long for a cell that keeps short texts
    // itself.
    const QString longText = QStringLiteral("很长的地址：").repeated(40);
    const std::vector<PositionalValues> records{
        {"张三", "123", 5.25, 2, true},        {longText, "", -0.1, qint64(1) << 40, false},
        {"", QVariant(), 1e15, 0, QVariant()}, {"ab\\cd/ef", "0123456789012345678", 0.0, -7, true},
        {" 12.5 ", "-3", -1e-9, 0, false},
    };
    for (const PositionalValues& values : records)
        ASSERT_EQ(addRecordPositional(values), 1);
    // One set of shared texts for each field, handed in again for every record, so that later
    // records can meet texts read before.
    std::vector<SharedTexts> shared(customerFields.size());
    // Twice over: the second pass finds every text already met.
    for (int recordNo = 1; recordNo <= 2 * recordCount(); ++recordNo) {
        // Counts through the records twice: with five records, number 6 becomes (6 - 1) % 5 + 1 =
        // 1.
        gotoRecord((recordNo - 1) % recordCount() + 1);
        for (int index = 0; index < int(customerFields.size()); ++index) {
            SCOPED_TRACE(
                QStringLiteral("record %1, field %2").arg(recordNo).arg(index).toStdString());
            const QVariant value = readField(index);
            EXPECT_EQ(readFieldText(index), value.toString());
            EXPECT_EQ(readFieldText(index, shared[std::size_t(index)]), value.toString());
            const std::optional<double> number = readFieldNumber(index);
            // Whether there is a number depends on the field being filled, not on its text being
            // numeric: 张三 yields a number, the one toNumber gives for it, while an empty field
            // yields none.
            EXPECT_EQ(number.has_value(), value.isValid());
            EXPECT_EQ(number.value_or(0.0), toNumber(value));
            EXPECT_TRUE(lastRecordError().isEmpty());
        }
    }
    // The index equals the number of fields, so it is the first one out of range; -1 below covers
    // the other side.
    EXPECT_TRUE(readFieldText(int(customerFields.size())).isEmpty());
    EXPECT_FALSE(lastRecordError().isEmpty()) << "an unknown field is reported";
    EXPECT_FALSE(readFieldNumber(-1).has_value());
    EXPECT_FALSE(lastRecordError().isEmpty()) << "an unknown field is reported";
}

// A long list reads a field's repeated texts once and shares them; a field whose
// texts seldom repeat reads them as they are, all the way through.
TEST_F(RecordDatabaseTest, RepeatedTextsReadThroughSharedTextsShareTheirStorage) {
    makeTable("kehu.edb", "客户");
    // Names are all different and units alternate between two texts, which gives one field that
    // never repeats and one that nearly always does.
    constexpr int records = 600;
    for (int i = 0; i < records; ++i)
        ASSERT_EQ(addRecordPositional({QStringLiteral("客户%1").arg(i),
                                       i % 2 == 0 ? QStringLiteral("双") : QStringLiteral("件"),
                                       0.0, 0, false}),
                  1);
    SharedTexts names;
    SharedTexts units;
    QString firstUnit;
    for (int recordNo = 1; recordNo <= records; ++recordNo) {
        gotoRecord(recordNo);
        const QString name = readFieldText(0, names);
        const QString unit = readFieldText(1, units);
        ASSERT_EQ(name, QStringLiteral("客户%1").arg(recordNo - 1));
        ASSERT_EQ(unit, recordNo % 2 == 1 ? QStringLiteral("双") : QStringLiteral("件"));
        if (recordNo == 1) {
            firstUnit = unit;
        } else if (recordNo % 2 == 1) {
            // Compares addresses and not contents: equal pointers mean the two strings share one
            // buffer. Holding firstUnit keeps that buffer alive, so its address cannot be reused
            // by a later string. Odd record numbers carry 双, because record n was added with i = n
            // - 1.
            EXPECT_EQ(unit.constData(), firstUnit.constData()) << "record " << recordNo;
        }
    }
}

// One way of preparing a file and whether it should open. The maker gets the path and may leave it
// empty; the password is the one given when opening, not the one the file was created with.
struct OpenCase {
    const char* what;
    std::function<void(const QString& file)> make;
    QString password;
    bool opens;
};

TEST_F(RecordDatabaseTest, OpenSucceedsOnlyForAReadableTableWithItsPassword) {
    const auto plainTable = [](const QString& file) {
        ASSERT_TRUE(createTableFile(file, customerFields));
    };
    const auto protectedTable = [](const QString& file) {
        ASSERT_TRUE(createTableFile(file, customerFields, QStringLiteral("s3cret-口令")));
    };
    // Returns a maker that owns a copy of the bytes, so it can run long after this call.
    const auto writeBytes = [](const QByteArray& bytes) {
        return [bytes](const QString& file) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
    };
    // A valid SQLite file that lacks the records table, so the refusal must come from looking at
    // the content and not from SQLite failing to open it.
    const auto otherDatabase = [](const QString& file) {
        sqlite3* db = nullptr;
        sqlite3_open(file.toUtf8().constData(), &db);
        sqlite3_exec(db, "CREATE TABLE other(x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    const auto truncatedTable = [plainTable](const QString& file) {
        plainTable(file);
        QFile::resize(file, 1000); // the header says more pages than there are
    };
    // The missing file has to stay first: the check after the loop looks for t0.edb, the name the
    // first case gets. An empty file is worth its own case because SQLite itself accepts one as an
    // empty database. A password given for a table without one is ignored.
    const std::vector<OpenCase> cases = {
        {"missing file", [](const QString&) {}, {}, false},
        {"folder", [](const QString& file) { QDir().mkpath(file); }, {}, false},
        {"garbage", writeBytes(QByteArray(4096, 'x')), {}, false},
        {"empty file", writeBytes({}), {}, false},
        {"database without records", otherDatabase, {}, false},
        {"truncated file", truncatedTable, {}, false},
        {"plain table", plainTable, {}, true},
        {"plain table, password given", plainTable, QStringLiteral("anything"), true},
        {"protected, right password", protectedTable, QStringLiteral("s3cret-口令"), true},
        {"protected, wrong password", protectedTable, QStringLiteral("s3cret"), false},
        {"protected, no password", protectedTable, {}, false},
    };
    int i = 0;
    for (const OpenCase& c : cases) {
        const QString file = path(QStringLiteral("t%1.edb").arg(i++));
        c.make(file);
        EXPECT_EQ(openTable(file, "表", c.password), c.opens) << c.what;
        EXPECT_EQ(isTableOpen("表"), c.opens) << c.what;
        if (!c.opens) {
            EXPECT_FALSE(lastRecordError().isEmpty()) << c.what;
        }
        // All cases use the same alias, so it is freed before the next one; otherwise isTableOpen
        // could report the table of an earlier case.
        closeAllTables();
    }
    EXPECT_FALSE(QFile::exists(path("t0.edb"))) << "open never creates a file";
}

TEST_F(RecordDatabaseTest, PasswordIsStoredOnlyAsASaltedHash) {
    // Holds ASCII and Chinese characters, and the search below is on its UTF-8 bytes, the form in
    // which a plain copy would be found in the file.
    const QByteArray password = "hunter2-口令";
    ASSERT_TRUE(createTableFile(path("a.edb"), customerFields, QString::fromUtf8(password)));
    ASSERT_TRUE(createTableFile(path("b.edb"), customerFields, QString::fromUtf8(password)));
    QFile a(path("a.edb")), b(path("b.edb"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray bytesA = a.readAll(), bytesB = b.readAll();
    EXPECT_FALSE(bytesA.contains(password));
    EXPECT_TRUE(bytesA.contains("$argon2id$"));
    // Cuts out at most 90 bytes from the start of the hash, so that the comparison is about the
    // hashes and not about other bytes in which two files may differ.
    const auto hashOf = [](const QByteArray& bytes) {
        const qsizetype start = bytes.indexOf("$argon2id$");
        return bytes.mid(start, 90);
    };
    EXPECT_NE(hashOf(bytesA), hashOf(bytesB)) << "each file has its own salt";
}

TEST_F(RecordDatabaseTest, AFileWhoseColumnsAreNotTheLayoutIsRefused) {
    makeTable("a.edb", "表", {"甲"});
    closeAllTables();
    // The three layouts differ from the file in one way each: the phone field is missing, name and
    // phone change places, or the balance is a text. The swapped fields are both texts, so only
    // their names can reveal that the order is wrong.
    std::vector<FieldDef> shorter = customerFields;
    shorter.erase(shorter.begin() + 1);
    std::vector<FieldDef> swapped = customerFields;
    std::swap(swapped[0], swapped[1]);
    std::vector<FieldDef> retyped = customerFields;
    retyped[2].type = FieldType::Text;
    for (const auto& layout : {shorter, swapped, retyped}) {
        EXPECT_FALSE(openTable(path("a.edb"), "表", {}, layout));
        // A refused layout leaves the alias unopened, so a caller cannot go on by accident with
        // fields in the wrong positions.
        EXPECT_FALSE(isTableOpen("表"));
        EXPECT_FALSE(lastRecordError().isEmpty());
    }
    // Bool and integer share their SQLite type.
    std::vector<FieldDef> counted = customerFields;
    // Giving the settled field as an integer is accepted, since the comparison with the file is
    // made on column types.
    counted[4].type = FieldType::Integer;
    EXPECT_TRUE(openTable(path("a.edb"), "表", {}, counted));
}

TEST_F(RecordDatabaseTest, ATableOpenedWithoutItsLayoutTakesNoPositionalWrites) {
    makeTable("a.edb", "表", {"甲"});
    const QStringList before = rowsOnDisk(path("a.edb"));
    // Opens the alias a second time, now without the layout. Reading by name goes on working, but
    // a positional add or write returns 0, as nothing vouches for which value belongs to which
    // field.
    ASSERT_TRUE(openTable(path("a.edb"), "表"));
    selectTable("表");
    EXPECT_EQ(addRecordPositional({"乙"}), 0);
    gotoRecord(1);
    EXPECT_EQ(writeRecordPositional({"丙"}), 0);
    EXPECT_EQ(readField(name).toString(), QStringLiteral("甲"));
    EXPECT_EQ(rowsOnDisk(path("a.edb")), before);
}

TEST_F(RecordDatabaseTest, ReopeningAnAliasReplacesItsTable) {
    makeTable("a.edb", "表", {"甲"});
    makeTable("b.edb", "另", {"乙", "丙"});
    // The same file is now open under two aliases; 表 no longer shows its earlier record 甲.
    ASSERT_TRUE(openTable(path("b.edb"), "表"));
    EXPECT_EQ(namesInTable("表"), QStringList({"乙", "丙"}));
    // A failed open also gives up the table the alias had before, so after a false result the
    // alias must not be used as if the old table were still there.
    EXPECT_FALSE(openTable(path("missing.edb"), "表"));
    EXPECT_FALSE(isTableOpen("表"));
}

// --- Current table and record pointer ----------------------------------------

TEST_F(RecordDatabaseTest, EachTableKeepsItsRecordPointerAcrossSelects) {
    makeTable("a.edb", "甲表", {"a1", "a2", "a3"});
    makeTable("b.edb", "乙表", {"b1", "b2"});
    // The pointer belongs to the table and not to the selection: moving it in one table and
    // selecting another leaves 甲表 on record 2.
    selectTable("甲表");
    gotoRecord(2);
    selectTable("乙表");
    gotoRecord(1);
    EXPECT_EQ(readField(name).toString(), "b1");
    selectTable("甲表");
    EXPECT_EQ(currentRecordNo(), 2);
    EXPECT_EQ(readField(name).toString(), "a2");
    selectTable("乙表");
    EXPECT_EQ(currentRecordNo(), 1);
}

TEST_F(RecordDatabaseTest, SelectingAnUnopenedAliasLeavesNoTableCurrent) {
    makeTable("a.edb", "甲表", {"a1", "a2"});
    // Set to the second record, so that the end of the test can tell a kept pointer from one put
    // back to the first.
    gotoRecord(2);
    const QStringList before = rowsOnDisk(path("a.edb"));

    // With no table current, calls answer with 0, false or an invalid value and do not fall back
    // on the table selected before. The file comparison at the end shows that the add, write,
    // delete and purge calls did not reach 甲表.
    selectTable("未打开");
    EXPECT_EQ(recordCount(), 0);
    EXPECT_EQ(currentRecordNo(), 0);
    EXPECT_FALSE(findRecord([](const RecordView&) { return true; }));
    EXPECT_FALSE(readField(name).isValid());
    EXPECT_FALSE(hasField(name));
    EXPECT_FALSE(isRecordDeleted());
    gotoRecord(1);
    gotoLastRecord();
    EXPECT_EQ(addRecordPositional({"x"}), 0);
    EXPECT_EQ(writeRecordPositional({"x"}), 0);
    EXPECT_EQ(deleteRecord(), 0);
    EXPECT_EQ(undeleteRecord(), 0);
    EXPECT_EQ(purgeDeletedRecords(), 0);
    // The reason for the zeros is available here; the return values alone do not tell a missing
    // table from other failures.
    EXPECT_FALSE(lastRecordError().isEmpty());

    selectTable("甲表");
    EXPECT_EQ(recordCount(), 2);
    // The two goto calls made while no table was current have not moved this pointer.
    EXPECT_EQ(currentRecordNo(), 2);
    EXPECT_EQ(readField(name).toString(), "a2");
    EXPECT_EQ(rowsOnDisk(path("a.edb")), before);
}

TEST_F(RecordDatabaseTest, GotoOutsideTheRecordsLeavesNoCurrentRecord) {
    makeTable("a.edb", "甲表", {"a1", "a2", "a3"});
    // Zero and -1 lie before the first of three records, 4 is just past the last and 1000 far past
    // it. The pointer is set to 2 each time first, so that a goto that did nothing would show.
    for (int n : {0, -1, 4, 1000}) {
        gotoRecord(2);
        gotoRecord(n);
        EXPECT_EQ(currentRecordNo(), 0) << n;
        EXPECT_FALSE(readField(name).isValid()) << n;
        EXPECT_EQ(writeRecordPositional({"x"}), 0) << n;
        EXPECT_EQ(deleteRecord(), 0) << n;
    }
    gotoLastRecord();
    EXPECT_EQ(currentRecordNo(), 3);
    gotoFirstRecord();
    EXPECT_EQ(currentRecordNo(), 1);
    gotoRecord(3);
    resetRecordPointer();
    EXPECT_EQ(currentRecordNo(), 1);

    // In a table without records, first and last have nowhere to go, and the record number is 0
    // after either call.
    makeTable("empty.edb", "空表");
    gotoFirstRecord();
    EXPECT_EQ(currentRecordNo(), 0);
    gotoLastRecord();
    EXPECT_EQ(currentRecordNo(), 0);
}

// --- Finding ----------------------------------------------------------------

TEST_F(RecordDatabaseTest, FindTestsTheCurrentRecordFirstThenSearchesForward) {
    makeTable("a.edb", "甲表", {"张", "李", "王", "李", "赵"});
    // The pointer is at 5 after the names were added, so it has to be moved before a forward
    // search can find earlier records. To reach the next match, a caller must step past the
    // present one, since a find from record 2 stays on 2.
    gotoRecord(2);
    EXPECT_TRUE(findRecord(nameIs("李")));
    EXPECT_EQ(currentRecordNo(), 2) << "the current record itself matches";
    gotoRecord(3);
    EXPECT_TRUE(findRecord(nameIs("李")));
    EXPECT_EQ(currentRecordNo(), 4);
    EXPECT_FALSE(findRecord(nameIs("张"))) << "searches forward only";
    EXPECT_EQ(currentRecordNo(), 4) << "a miss keeps the pointer";
    EXPECT_FALSE(findRecord(nameIs("无此人")));
    EXPECT_EQ(currentRecordNo(), 4);
}

TEST_F(RecordDatabaseTest, FindWithoutACurrentRecordStartsAtTheFirst) {
    makeTable("a.edb", "甲表", {"张", "李"});
    gotoRecord(0);
    EXPECT_TRUE(findRecord(nameIs("张")));
    EXPECT_EQ(currentRecordNo(), 1);
    gotoRecord(99);
    EXPECT_FALSE(findRecord(nameIs("无此人")));
    // A miss keeps the state of having no current record too; the search's start at the first
    // record leaves no trace in the pointer.
    EXPECT_EQ(currentRecordNo(), 0);
}

TEST_F(RecordDatabaseTest, ConditionSeesTypedFieldsAndEmptyForUnknownNames) {
    makeTable("a.edb", "甲表");
    ASSERT_EQ(addRecordPositional({"张", "1", 10.5, 3}), 1);
    ASSERT_EQ(addRecordPositional({"李", "2", -4, 7, true}), 1);
    gotoFirstRecord();
    // The first record fails at the balance, 10.5, and the second passes with -4, 7 and true. A
    // name that is no field gives an invalid value inside a condition, so the search goes on and
    // does not stop with an error.
    EXPECT_TRUE(findRecord([](const RecordView& r) {
        return r.field(balance).toDouble() < 0 && r.field(orderCount).toLongLong() == 7 &&
               r.field(settled).toBool() && !r.field(QStringLiteral("无此字段")).isValid();
    }));
    EXPECT_EQ(currentRecordNo(), 2);
}

TEST_F(RecordDatabaseTest, FindBackwardTestsTheCurrentRecordFirstThenSearchesTowardTheFirst) {
    makeTable("a.edb", "甲表", {"张", "李", "王", "李", "赵"});
    // With no current record the search begins at 5, which is 赵, and stops at 4. From record 3
    // further down it goes to 2 and passes over the match at 4.
    gotoRecord(0);
    EXPECT_TRUE(findRecordBackward(nameIs("李")));
    EXPECT_EQ(currentRecordNo(), 4) << "none current starts at the last";
    EXPECT_TRUE(findRecordBackward(nameIs("李")));
    EXPECT_EQ(currentRecordNo(), 4) << "the current record itself matches";
    gotoRecord(3);
    EXPECT_TRUE(findRecordBackward(nameIs("李")));
    EXPECT_EQ(currentRecordNo(), 2);
    EXPECT_FALSE(findRecordBackward(nameIs("赵"))) << "searches backward only";
    EXPECT_EQ(currentRecordNo(), 2) << "a miss keeps the pointer";
}

// The reads by position a scan uses give what the reads by name give.
TEST_F(RecordDatabaseTest, FieldsReadByPositionMatchTheReadsByName) {
    makeTable("a.edb", "甲表");
    ASSERT_EQ(addRecordPositional({"红皮鞋", "", 10.5, 3, true}), 1);
    // Positions count from 0 and an unknown name gives -1. A scan can look them up once and then
    // read records by number without a search by name in each.
    const int nameField = fieldIndex(name);
    const int phoneField = fieldIndex(phone);
    const int balanceField = fieldIndex(balance);
    const int countField = fieldIndex(orderCount);
    EXPECT_EQ(fieldIndex(QStringLiteral("无此字段")), -1);
    EXPECT_EQ(readField(balanceField), QVariant(10.5));
    EXPECT_FALSE(readField(99).isValid());
    // The error of the failed read stays until the next call replaces it; the good read that
    // follows clears it.
    EXPECT_FALSE(lastRecordError().isEmpty());
    EXPECT_EQ(readField(nameField), QVariant(QStringLiteral("红皮鞋")));
    EXPECT_TRUE(lastRecordError().isEmpty());

    // The table has one record, so a find succeeds exactly when the condition holds for it.
    // Negative expectations are therefore written with a negation inside the condition.
    const struct {
        const char* what;
        std::function<bool(const RecordView&)> holds;
    } cases[] = {
        {"typed value", [&](const RecordView& r) { return r.field(countField) == QVariant(3LL); }},
        {"stored UTF-8", [&](const RecordView& r) { return r.fieldUtf8(nameField) == "红皮鞋"; }},
        {"no UTF-8 for a number",
         [&](const RecordView& r) { return r.fieldUtf8(balanceField).isEmpty(); }},
        {"equal text",
         [&](const RecordView& r) { return r.fieldEquals(nameField, QStringLiteral("红皮鞋")); }},
        {"not a prefix",
         [&](const RecordView& r) { return !r.fieldEquals(nameField, QStringLiteral("红皮")); }},
        {"empty equals empty",
         [&](const RecordView& r) { return r.fieldEquals(phoneField, QString()); }},
        {"number as its text",
         [&](const RecordView& r) { return r.fieldEquals(balanceField, QStringLiteral("10.5")); }},
        {"contains inside", [&](const RecordView& r) { return r.fieldContains(nameField, "皮"); }},
        {"contains all", [&](const RecordView& r) { return r.fieldContains(nameField, "红皮鞋"); }},
        {"longer needle",
         [&](const RecordView& r) { return !r.fieldContains(nameField, "红皮鞋子"); }},
        {"empty needle", [&](const RecordView& r) { return r.fieldContains(phoneField, ""); }},
        {"in a number", [&](const RecordView& r) { return r.fieldContains(balanceField, ".5"); }},
        {"out of range is empty",
         [&](const RecordView& r) {
             // Positions out of range behave like an empty field here: equal to an empty text and
             // containing no filled one.
             return !r.field(-1).isValid() && r.fieldEquals(99, QString()) &&
                    !r.fieldContains(-1, "红");
         }},
    };
    for (const auto& c : cases) {
        gotoFirstRecord();
        EXPECT_TRUE(findRecord(c.holds)) << c.what;
    }
}

// The search a scan runs in every record, against QByteArray::contains on texts
// of every length around the width the search tests at once, with needles that
// begin or end at every position.
TEST_F(RecordDatabaseTest, FieldContainsFindsWhatAPlainSearchFinds) {
    makeTable("a.edb", "甲表");
    // Mixes letters of one byte with 皮 and 鞋, which take three bytes in UTF-8, so matches begin at
    // varied byte positions and a text of 40 letters can reach 120 bytes. So few letters make
    // short needles turn up often.
    const QStringList letters = {"a", "b", "\\", "皮", "鞋"};
    // The fixed seed gives the same texts and needles in every run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto randomText = [&](int letterCount) {
        QString text;
        for (int i = 0; i < letterCount; ++i)
            text += letters[int(random() % letters.size())];
        return text;
    };
    QList<QByteArray> texts;
    // 41 lengths with three texts each give 123 records, and the empty ones are among them. The
    // texts are kept as bytes beside the table, for the comparison later.
    for (int length = 0; length <= 40; ++length) {
        for (int copy = 0; copy < 3; ++copy) {
            texts << randomText(length).toUtf8();
            ASSERT_EQ(addRecordPositional({QString::fromUtf8(texts.back())}), 1);
        }
    }
    const int nameField = fieldIndex(name);
    for (int length = 1; length <= 6; ++length) {
        for (int needleCount = 0; needleCount < 20; ++needleCount) {
            const QByteArray needle = randomText(length).toUtf8();
            int found = 0;
            gotoFirstRecord();
            // The condition always returns false, so the search never stops early and visits every
            // record from the first on; the counting happens as a side effect. It must start at
            // record 1, or records before the pointer would be left out of the count.
            findRecord([&](const RecordView& record) {
                found += record.fieldContains(nameField, needle) ? 1 : 0;
                return false;
            });
            const int expected =
                int(std::count_if(texts.begin(), texts.end(),
                                  [&](const QByteArray& t) { return t.contains(needle); }));
            EXPECT_EQ(found, expected) << needle.constData();
        }
    }
}

// --- Reading and types -------------------------------------------------------

struct TypeCase {
    // Names the case in failure messages. Its value is added to a record of its own and has to
    // read back as expected, first from memory and then from the file.
    const char* what;
    int position; // 1-based field position in customerFields
    PositionalValue value;
    QVariant expected; // invalid: the field is empty
};

TEST_F(RecordDatabaseTest, ValuesAreStoredWithTheFieldsDeclaredType) {
    // An empty text is a value of its own in a text field but means no value in a number field.
    // The long entries come in pairs around a limit: six and seven bytes, 4094 and 4095 bytes, and
    // 48-bit integers, whose largest is 2^47 - 1 and whose smallest is -2^47.
    const std::vector<TypeCase> cases = {
        {"text", 1, QStringLiteral("张三"), QStringLiteral("张三")},
        {"number into text", 2, 12.5, QStringLiteral("12.5")},
        {"integer into text", 2, 42, QStringLiteral("42")},
        {"empty text stays an empty text", 2, QString(""), QStringLiteral("")},
        {"invalid is empty", 1, QVariant(), QVariant()},
        {"double", 3, 3.25, 3.25},
        {"text into REAL", 3, QStringLiteral("12"), 12.0},
        {"padded text into REAL", 3, QStringLiteral(" -7.5 "), -7.5},
        {"int into REAL", 3, 5, 5.0},
        {"empty text into REAL", 3, QString(""), QVariant()},
        {"integer", 4, qint64(1) << 40, qint64(1) << 40},
        {"int into INTEGER", 4, 9, qint64(9)},
        {"text into INTEGER", 4, QStringLiteral("17"), qint64(17)},
        {"whole double into INTEGER", 4, 3.0, qint64(3)},
        {"empty text into INTEGER", 4, QString(""), QVariant()},
        {"bool", 5, true, true},
        {"false", 5, false, false},
        {"number into bool", 5, 0, false},
        {"text into bool", 5, QStringLiteral("1"), true},
        // Where a value stops fitting in the record's own cell.
        {"six bytes", 2, QStringLiteral("电话"), QStringLiteral("电话")},
        {"seven bytes", 2, QStringLiteral("电话1"), QStringLiteral("电话1")},
        {"text with a zero character", 2, QString(QChar(0)), QString(QChar(0))},
        {"zero character inside", 2, QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
         QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
        {"4094 bytes", 2, QString(4094, u'x'), QString(4094, u'x')},
        {"4095 bytes", 2, QString(4095, u'y'), QString(4095, u'y')},
        {"long text", 2, QString(70000, u'长'), QString(70000, u'长')},
        {"largest 48-bit integer", 4, (qint64(1) << 47) - 1, (qint64(1) << 47) - 1},
        {"smallest 48-bit integer", 4, -(qint64(1) << 47), -(qint64(1) << 47)},
        {"wider integer", 4, qint64(1) << 47, qint64(1) << 47},
        {"wide negative integer", 4, -(qint64(1) << 47) - 1, -(qint64(1) << 47) - 1},
        {"largest integer", 4, std::numeric_limits<qint64>::max(),
         std::numeric_limits<qint64>::max()},
        {"smallest integer", 4, std::numeric_limits<qint64>::min(),
         std::numeric_limits<qint64>::min()},
        {"negative zero", 3, -0.0, -0.0},
        {"largest double", 3, std::numeric_limits<double>::max(),
         std::numeric_limits<double>::max()},
    };
    makeTable("a.edb", "甲表");
    for (const TypeCase& c : cases) {
        // Fills the places before the tested field with omitted ones: position 3 gives {omitted,
        // omitted, value}. Fields after it are simply not listed.
        PositionalValues values(size_t(c.position), PositionalValue(omitted));
        values.back() = c.value;
        ASSERT_EQ(addRecordPositional(values), 1) << c.what;
        const QVariant read = readField(customerFields[size_t(c.position - 1)].name);
        EXPECT_EQ(read, c.expected) << c.what;
        // Checked apart from the value, so that an empty text cannot pass for an empty field.
        EXPECT_EQ(read.isValid(), c.expected.isValid()) << c.what;
        if (c.expected.isValid()) {
            // QVariant compares numbers of different types by value, so 3 as an int equals 3 as a
            // 64-bit integer; the type needs a check of its own.
            EXPECT_EQ(read.typeId(), c.expected.typeId()) << c.what;
        }
    }
    // The same values come back from the file.
    closeAllTables();
    ASSERT_TRUE(openTable(path("a.edb"), "甲表"));
    selectTable("甲表");
    // Each case added one record in turn, so case i is record i + 1. This holds only while the
    // table starts empty and no case adds a second record.
    for (size_t i = 0; i < cases.size(); ++i) {
        gotoRecord(int(i + 1));
        const QVariant read = readField(customerFields[size_t(cases[i].position - 1)].name);
        EXPECT_EQ(read, cases[i].expected) << cases[i].what;
        EXPECT_EQ(read.isValid(), cases[i].expected.isValid()) << cases[i].what;
        if (cases[i].expected.isValid()) {
            EXPECT_EQ(read.typeId(), cases[i].expected.typeId()) << cases[i].what;
        }
    }
}

TEST_F(RecordDatabaseTest, ATextThatIsNoNumberIsRefusedForANumberField) {
    makeTable("a.edb", "甲表", {"张"});
    gotoFirstRecord();
    // Refused as a whole and not stored as 0 or as an empty field. The error names the field, so a
    // caller can tell the user which entry is wrong.
    EXPECT_EQ(writeRecordPositional({omitted, omitted, QStringLiteral("十二")}), 0);
    EXPECT_TRUE(lastRecordError().contains(balance));
    EXPECT_EQ(addRecordPositional({"李", omitted, omitted, QStringLiteral("x")}), 0);
    EXPECT_EQ(addRecordPositional({"李", omitted, omitted, omitted, QStringLiteral("也许")}), 0);
    EXPECT_EQ(recordCount(), 1);
    // The name 李 was a good value in both adds but is not stored either: one bad value stops the
    // whole record.
    EXPECT_EQ(rowsOnDisk(path("a.edb")), QStringList({"1|0|张|NULL|NULL|NULL|NULL"}));
}

TEST_F(RecordDatabaseTest, UnknownFieldIsReportedToTheCaller) {
    makeTable("a.edb", "甲表", {"张"});
    gotoFirstRecord();
    // An invalid value alone could also mean an empty field; the error text is what tells the two
    // apart.
    const QVariant value = readField(QStringLiteral("传真"));
    EXPECT_FALSE(value.isValid());
    EXPECT_TRUE(lastRecordError().contains(QStringLiteral("传真")));
    EXPECT_EQ(readField(name).toString(), "张");
    EXPECT_TRUE(lastRecordError().isEmpty()) << "a good read clears the error";
}

TEST_F(RecordDatabaseTest, ValuesAreBoundNeverSplicedIntoSql) {
    makeTable("a.edb", "甲表");
    // Pasted into a statement, this text would end the string and the value list and then drop the
    // table. It is added, written doubled, and read back from the file to show that both the text
    // and the table are intact.
    const QString hostile = QStringLiteral("x'); DROP TABLE records; --\"");
    ASSERT_EQ(addRecordPositional({hostile, hostile}), 1);
    ASSERT_EQ(writeRecordPositional({omitted, hostile + hostile}), 1);
    EXPECT_EQ(namesInFile("a.edb"), QStringList({hostile}));
}

// --- Positional adds and writes ---------------------------------------------

TEST_F(RecordDatabaseTest, OmittedAndMissingValuesStayEmptyOnAdd) {
    makeTable("a.edb", "甲表");
    // Three values for five fields: the phone is skipped on purpose, and the last two fields are
    // not listed. On an add both come out as NULL.
    ASSERT_EQ(addRecordPositional({"张", omitted, 5.5}), 1);
    EXPECT_EQ(currentRecordNo(), 1) << "the new record becomes current";
    EXPECT_EQ(readField(name).toString(), "张");
    EXPECT_FALSE(readField(phone).isValid());
    EXPECT_EQ(readField(balance).toDouble(), 5.5);
    EXPECT_FALSE(readField(orderCount).isValid());
    EXPECT_FALSE(readField(settled).isValid());
    // An empty list is a valid add and makes a record with all fields empty; it becomes record 2.
    ASSERT_EQ(addRecordPositional({}), 1);
    EXPECT_EQ(currentRecordNo(), 2);
    EXPECT_EQ(rowsOnDisk(path("a.edb")),
              QStringList({"1|0|张|NULL|5.5|NULL|NULL", "2|0|NULL|NULL|NULL|NULL|NULL"}));
}

TEST_F(RecordDatabaseTest, OmittedAndMissingValuesKeepTheStoredValueOnWrite) {
    makeTable("a.edb", "甲表");
    ASSERT_EQ(addRecordPositional({"张", "111", 1.0, 1, false}), 1);
    ASSERT_EQ(addRecordPositional({"李", "222", 2.0, 2, false}), 1);
    gotoFirstRecord();
    ASSERT_EQ(writeRecordPositional({omitted, omitted, omitted, 9}), 1);
    ASSERT_EQ(writeRecordPositional({omitted, "999"}), 1);
    // On a write, omitted and an invalid value mean different things: the first leaves the stored
    // value alone, the second clears it. The three writes together turn 111, 1.0, 1 into 999,
    // NULL, 9.
    ASSERT_EQ(writeRecordPositional({omitted, omitted, QVariant()}), 1)
        << "an invalid value empties";
    EXPECT_EQ(currentRecordNo(), 1);
    EXPECT_EQ(rowsOnDisk(path("a.edb")),
              QStringList({"1|0|张|999|NULL|9|0", "2|0|李|222|2.0|2|0"}));
    EXPECT_EQ(readField(orderCount).toLongLong(), 9);
    EXPECT_FALSE(readField(balance).isValid());
}

TEST_F(RecordDatabaseTest, MoreValuesThanFieldsFail) {
    makeTable("a.edb", "甲表", {"张"});
    gotoFirstRecord();
    // Six values for five fields. The surplus is not cut off; the call returns 0 and neither
    // memory nor file changes, even for the five values that would fit.
    const PositionalValues tooMany = {"a", "b", 1, 2, true, "extra"};
    EXPECT_EQ(addRecordPositional(tooMany), 0);
    EXPECT_EQ(writeRecordPositional(tooMany), 0);
    EXPECT_EQ(recordCount(), 1);
    EXPECT_EQ(readField(name).toString(), "张");
    EXPECT_EQ(rowsOnDisk(path("a.edb")), QStringList({"1|0|张|NULL|NULL|NULL|NULL"}));
}

TEST_F(RecordDatabaseTest, EveryReportedWriteIsInTheFileAtOnce) {
    makeTable("a.edb", "甲表", {"张"});
    gotoFirstRecord();
    ASSERT_EQ(writeRecordPositional({omitted, "5"}), 1);
    // Plain SQLite sees it while the table is still open.
    EXPECT_EQ(rowsOnDisk(path("a.edb")), QStringList({"1|0|张|5|NULL|NULL|NULL"}));
}

// --- Deleting and purging ----------------------------------------------------

TEST_F(RecordDatabaseTest, DeletedRecordsKeepTheirNumbersUntilPurged) {
    makeTable("a.edb", "甲表", {"r1", "r2", "r3", "r4", "r5"});
    // Deleting only sets a mark. Records keep counting toward recordCount and are still listed and
    // found, so a caller that wants live records has to ask isRecordDeleted.
    gotoRecord(2);
    ASSERT_EQ(deleteRecord(), 1);
    gotoRecord(4);
    ASSERT_EQ(deleteRecord(), 1);
    EXPECT_TRUE(isRecordDeleted());
    EXPECT_EQ(recordCount(), 5);
    EXPECT_EQ(namesInTable("甲表"), QStringList({"r1", "r2", "r3", "r4", "r5"}));
    gotoRecord(2);
    EXPECT_TRUE(isRecordDeleted());
    EXPECT_TRUE(findRecord(nameIs("r2"))) << "a marked record is still found";
    gotoRecord(5);
    // The 1 reports success and is not the number removed: two records, r2 and r4, go here.
    ASSERT_EQ(purgeDeletedRecords(), 1);
    EXPECT_EQ(recordCount(), 3);
    // The pointer was on record 5; with two records before it gone, the same record is now number
    // 3. It is checked before namesInTable is called, which moves the pointer.
    EXPECT_EQ(currentRecordNo(), 3) << "the pointer stays on its record, renumbered";
    EXPECT_EQ(readField(name).toString(), "r5");
    EXPECT_EQ(namesInTable("甲表"), QStringList({"r1", "r3", "r5"}));
    EXPECT_EQ(namesInFile("a.edb"), QStringList({"r1", "r3", "r5"}));
}

TEST_F(RecordDatabaseTest, UndeleteRemovesTheMarkAndPurgeOfAPointedRecordLeavesNone) {
    makeTable("a.edb", "甲表", {"r1", "r2", "r3"});
    gotoRecord(1);
    ASSERT_EQ(deleteRecord(), 1);
    // Undeleting must happen before a purge, which keeps r1 here and takes only r2.
    ASSERT_EQ(undeleteRecord(), 1);
    EXPECT_FALSE(isRecordDeleted());
    gotoRecord(2);
    ASSERT_EQ(deleteRecord(), 1);
    ASSERT_EQ(purgeDeletedRecords(), 1);
    // The purged record was the current one, so the pointer ends on none and does not slide to r3,
    // which took its number.
    EXPECT_EQ(currentRecordNo(), 0);
    EXPECT_EQ(namesInFile("a.edb"), QStringList({"r1", "r3"}));
    // The reread closed all tables, and the add that follows needs the layout.
    ASSERT_TRUE(openTable(path("a.edb"), "甲表", {}, customerFields));
    selectTable("甲表");
    ASSERT_EQ(addRecordPositional({"r4"}), 1);
    EXPECT_EQ(namesInTable("甲表"), QStringList({"r1", "r3", "r4"})) << "adds go after the last";
}

TEST_F(RecordDatabaseTest, DeletedMarkSurvivesReopening) {
    makeTable("a.edb", "甲表", {"r1", "r2"});
    gotoRecord(2);
    ASSERT_EQ(deleteRecord(), 1);
    closeAllTables();
    ASSERT_TRUE(openTable(path("a.edb"), "甲表"));
    selectTable("甲表");
    EXPECT_EQ(recordCount(), 2);
    gotoRecord(2);
    EXPECT_TRUE(isRecordDeleted());
    gotoRecord(1);
    EXPECT_FALSE(isRecordDeleted());
}

// --- Postings ---------------------------------------------------------------

class PostingTest : public RecordDatabaseTest {
protected:
    // Leaves the pointers on 李 in 客户, on the only record in 应收 and on none in the empty 订单; tests
    // of rollback rely on these positions. The files are recorded last, so that before_ holds the
    // state just ahead of a posting.
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        makeTable("kehu.edb", "客户", {"张", "李"});
        makeTable("shouk.edb", "应收", {"旧应收"});
        makeTable("ddan.edb", "订单");
        before_ = {rowsOnDisk(path("kehu.edb")), rowsOnDisk(path("shouk.edb")),
                   rowsOnDisk(path("ddan.edb"))};
    }

    // One posting's writes over three files; returns how many reported success.
    int postThreeWrites() {
        // A write returns 1 or 0, so the sum is the number that succeeded. All three are tried
        // even if one fails, which shows how a failed posting treats later writes. 订单 is the
        // current table afterwards.
        int succeeded = 0;
        selectTable("客户");
        gotoFirstRecord();
        if (findRecord(nameIs("李")))
            succeeded += writeRecordPositional({omitted, omitted, -100.0, 1});
        selectTable("应收");
        succeeded += addRecordPositional({"李", "应收行"});
        selectTable("订单");
        succeeded += addRecordPositional({"李", "订单行"});
        return succeeded;
    }

    // Same order of files as before_, so the two can be compared directly.
    std::vector<QStringList> filesNow() {
        return {rowsOnDisk(path("kehu.edb")), rowsOnDisk(path("shouk.edb")),
                rowsOnDisk(path("ddan.edb"))};
    }

    // Checks memory alone; callers compare the files themselves. Besides the names it looks at
    // balance and order count of 李, because that write changed an existing record and leaves no
    // trace in the list of names. It moves the pointers of 客户 and 应收.
    void expectMemoryAsBefore() {
        EXPECT_EQ(namesInTable("客户"), QStringList({"张", "李"}));
        selectTable("客户");
        gotoRecord(2);
        EXPECT_FALSE(readField(balance).isValid());
        EXPECT_FALSE(readField(orderCount).isValid());
        EXPECT_EQ(namesInTable("应收"), QStringList({"旧应收"}));
        EXPECT_EQ(namesInTable("订单"), QStringList());
    }

    std::vector<QStringList> before_;
};

TEST_F(PostingTest, CommitStoresEveryWriteInEveryFile) {
    {
        // The inner scope ends the posting before the files are reread, which closes the tables.
        Posting posting;
        ASSERT_EQ(postThreeWrites(), 3);
        EXPECT_TRUE(posting.commit());
    }
    EXPECT_EQ(namesInFile("kehu.edb"), QStringList({"张", "李"}));
    EXPECT_EQ(namesInFile("shouk.edb"), QStringList({"旧应收", "李"}));
    EXPECT_EQ(namesInFile("ddan.edb"), QStringList({"李"}));
    EXPECT_EQ(rowsOnDisk(path("kehu.edb"))[1], "2|0|李|NULL|-100.0|1|NULL");
}

TEST_F(PostingTest, CommittedPostingShowsInMemoryAndLaterWritesWork) {
    {
        Posting posting;
        ASSERT_EQ(postThreeWrites(), 3);
        ASSERT_TRUE(posting.commit());
    }
    selectTable("订单");
    EXPECT_EQ(recordCount(), 1);
    // The added record stays current after the commit, and the add below is an ordinary write
    // outside any posting.
    EXPECT_EQ(currentRecordNo(), 1);
    ASSERT_EQ(addRecordPositional({"王"}), 1);
    EXPECT_EQ(namesInFile("ddan.edb"), QStringList({"李", "王"}));
}

TEST_F(PostingTest, PostingDestroyedWithoutCommitRollsBackFilesAndMemory) {
    {
        // Never committed, so the end of the scope undoes the three writes, in the files and in
        // memory.
        Posting posting;
        ASSERT_EQ(postThreeWrites(), 3);
        selectTable("客户");
        EXPECT_EQ(readField(balance).toDouble(), -100.0) << "inside the posting the write is seen";
    }
    expectMemoryAsBefore();
    selectTable("客户");
    gotoRecord(2);
    EXPECT_EQ(readField(name).toString(), "李");
    selectTable("订单");
    // The check above visited no record of the empty 订单, so this is the pointer as the rollback
    // left it.
    EXPECT_EQ(currentRecordNo(), 0) << "the rolled-back record is no longer current";
    EXPECT_EQ(filesNow(), before_);
}

TEST_F(PostingTest, RecordPointersStayOnTheirRecordsAfterRollback) {
    selectTable("应收");
    gotoRecord(1);
    {
        Posting posting;
        // Adding to 应收 moves its pointer to the new record 2; it is set back to 1, a record that
        // outlives the rollback and so must still be current after it.
        ASSERT_EQ(postThreeWrites(), 3);
        selectTable("应收");
        gotoRecord(1);
    }
    selectTable("应收");
    EXPECT_EQ(currentRecordNo(), 1);
    EXPECT_EQ(readField(name).toString(), "旧应收");
    selectTable("客户");
    EXPECT_EQ(currentRecordNo(), 2);
}

TEST_F(PostingTest, AnInjectedFailureAtAnyStepRollsEverythingBack) {
    for (int step = 1; step <= 3; ++step) {
        // The hook makes the write with this number fail. With step 2 the first write succeeds,
        // the second is the injected failure and the third fails because the posting has failed,
        // so one success is reported.
        failWriteAfter(step);
        {
            Posting posting;
            EXPECT_EQ(postThreeWrites(), step - 1) << "step " << step << ": later writes fail too";
            // Refused even though some writes succeeded; committing those would leave the three
            // files at odds with one another.
            EXPECT_FALSE(posting.commit()) << "step " << step;
        }
        expectMemoryAsBefore();
        EXPECT_EQ(filesNow(), before_) << "step " << step;
    }
    // The hook fired once: the next posting goes through.
    Posting posting;
    EXPECT_EQ(postThreeWrites(), 3);
    EXPECT_TRUE(posting.commit());
}

TEST_F(PostingTest, WritesAfterAFailedWriteOfThePostingFailToo) {
    // The hook hits only the first add. The second would work by itself and fails because the
    // posting is already lost.
    failWriteAfter(1);
    Posting posting;
    selectTable("应收");
    EXPECT_EQ(addRecordPositional({"a"}), 0);
    EXPECT_EQ(addRecordPositional({"b"}), 0);
    EXPECT_FALSE(posting.commit());
    EXPECT_EQ(filesNow(), before_);
}

TEST_F(PostingTest, FailedCommitRollsBackFilesAndMemory) {
    // Another reader holding the receivables file keeps the commit from locking it.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path("shouk.edb").toUtf8().constData(), &reader), SQLITE_OK);
    // BEGIN alone takes no lock; the SELECT starts a read that the open transaction keeps until
    // the COMMIT further down.
    sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM records;", nullptr, nullptr, nullptr);
    {
        Posting posting;
        ASSERT_EQ(postThreeWrites(), 3);
        // All three writes had succeeded, so callers cannot take good writes as proof of a good
        // posting; the result of the commit must be checked too. The other two files are not
        // locked and still come back unchanged.
        EXPECT_FALSE(posting.commit());
        EXPECT_FALSE(lastRecordError().isEmpty());
    }
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    expectMemoryAsBefore();
    EXPECT_EQ(filesNow(), before_);
}

TEST_F(PostingTest, PurgeAndMarksInsideARolledBackPostingComeBack) {
    selectTable("客户");
    gotoRecord(1);
    ASSERT_EQ(deleteRecord(), 1);
    // Recorded again, because the mark on record 1 was written before the posting and must survive
    // its rollback.
    before_ = filesNow();
    {
        Posting posting;
        selectTable("客户");
        gotoRecord(2);
        ASSERT_EQ(deleteRecord(), 1);
        // Record 1 was marked earlier and record 2 just now, so the purge empties the table. The
        // rollback has to bring both records back and only the first one with its mark.
        ASSERT_EQ(purgeDeletedRecords(), 1);
        EXPECT_EQ(recordCount(), 0);
    }
    selectTable("客户");
    EXPECT_EQ(recordCount(), 2);
    gotoRecord(1);
    EXPECT_TRUE(isRecordDeleted());
    gotoRecord(2);
    EXPECT_FALSE(isRecordDeleted());
    EXPECT_EQ(filesNow(), before_);
}

// Texts and wide integers held outside the cells: replaced ones are dropped from
// memory once they are most of it, and a rollback brings back the ones it undoes.
TEST_F(RecordDatabaseTest, LongValuesSurviveTidyingAndRollback) {
    makeTable("a.edb", "甲表");
    const QString kept = QString(5000, u'留');
    // Three times 2^60 needs more than 48 bits, so this integer is held outside its cell like the
    // long text.
    const qint64 wide = qint64(3) << 60;
    ASSERT_EQ(addRecordPositional({"甲", kept, 1.5, wide, true}), 1);
    ASSERT_EQ(addRecordPositional({"乙"}), 1);
    const auto expectFirstRecordKept = [&](const char* when) {
        gotoRecord(1);
        EXPECT_EQ(readField(name).toString(), "甲") << when;
        EXPECT_EQ(readField(phone).toString(), kept) << when;
        EXPECT_EQ(readField(orderCount).toLongLong(), wide) << when;
        EXPECT_EQ(readField(settled).toBool(), true) << when;
    };
    // Some 21 MB of replaced texts.
    constexpr int textSize = 3 << 20;
    gotoRecord(2);
    // Writes the letters a to h in turn into the same field. Each round makes the text before it
    // useless, seven in all, and only h remains.
    for (int round = 0; round < 8; ++round)
        ASSERT_EQ(writeRecordPositional({omitted, QString(textSize, QChar(u'a' + round))}), 1);
    expectFirstRecordKept("after tidying");
    gotoRecord(2);
    EXPECT_EQ(readField(phone).toString(), QString(textSize, u'h'));

    {
        Posting posting;
        gotoRecord(1);
        // Replaces a long text and a wide integer with others that do not fit in a cell either, so
        // the rollback has to restore the old values themselves and not just the cells.
        ASSERT_EQ(writeRecordPositional({"丙", QString(6000, u'换'), omitted, qint64(-1) << 62}),
                  1);
        gotoRecord(2);
        ASSERT_EQ(writeRecordPositional({omitted, QString(textSize, u'z')}), 1);
    }
    expectFirstRecordKept("after the rollback");
    gotoRecord(2);
    EXPECT_EQ(readField(phone).toString(), QString(textSize, u'h'));
    closeAllTables();
    ASSERT_TRUE(openTable(path("a.edb"), "甲表", {}, customerFields));
    selectTable("甲表");
    expectFirstRecordKept("read back from the file");
}

TEST_F(PostingTest, PostingWithoutWritesCommits) {
    Posting posting;
    // Nothing written counts as success, so a caller need not treat an empty posting as a special
    // case.
    EXPECT_TRUE(posting.commit());
    EXPECT_FALSE(posting.commit()) << "a posting commits once";
}

TEST_F(PostingTest, ANestedPostingJoinsTheOuterOne) {
    {
        Posting outer;
        {
            Posting inner;
            selectTable("订单");
            ASSERT_EQ(addRecordPositional({"内"}), 1);
            // Succeeds but settles nothing yet; the outer commit stores the record.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(namesInTable("订单"), QStringList({"内"}));
    {
        Posting outer;
        {
            Posting inner;
            selectTable("订单");
            ASSERT_EQ(addRecordPositional({"弃"}), 1);
        } // left uncommitted
        // The inner posting ended without a commit, which dooms the outer one as well, although no
        // write failed. An early return from an inner step therefore cannot end in half a posting.
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(namesInFile("ddan.edb"), QStringList({"内"}));
}

TEST_F(PostingTest, ClosingTheTablesRollsAPostingBack) {
    Posting posting;
    ASSERT_EQ(postThreeWrites(), 3);
    // Closes the files while the posting is still alive. Its writes are undone at this point, and
    // the later commit returns false and stores nothing.
    closeAllTables();
    EXPECT_FALSE(posting.commit());
    EXPECT_EQ(filesNow(), before_);
}

TEST_F(PostingTest, PostingsOverMoreFilesThanSQLiteAttachesAtOnceAllCommit) {
    // Fourteen more tables: the postings' connection keeps files attached between
    // postings and must make room for the files of a later posting.
    QStringList aliases;
    for (int i = 0; i < 14; ++i) {
        const QString alias = QStringLiteral("表%1").arg(i);
        makeTable(QStringLiteral("t%1.edb").arg(i), alias);
        aliases << alias;
    }
    // An early return destroys the posting without a commit, so a failed add rolls back the tables
    // already written.
    const auto post = [](const QStringList& into, const QString& value) {
        Posting posting;
        for (const QString& alias : into) {
            selectTable(alias);
            if (addRecordPositional({value}) != 1)
                return false;
        }
        return posting.commit();
    };
    // Pairs table i with table i + 5, wrapping at 14, so each table is written twice. Table 0 gets
    // p0 and then p9, as 9 + 5 = 14 wraps to 0; table 13 gets p8 and p13.
    for (int i = 0; i < 14; ++i)
        ASSERT_TRUE(post({aliases[i], aliases[(i + 5) % 14]}, QStringLiteral("p%1").arg(i))) << i;
    // Eleven files in one posting are one more than the ten databases SQLite attaches by default.
    // The first group is tables 0 to 10 and the next is 3 to 13, so three files have to give way
    // to three others.
    ASSERT_TRUE(post(aliases.mid(0, 11), QStringLiteral("eleven")));
    ASSERT_TRUE(post(aliases.mid(3, 11), QStringLiteral("eleven again")));
    EXPECT_EQ(namesInFile("t0.edb"), QStringList({"p0", "p9", "eleven"}));
    EXPECT_EQ(namesInFile("t13.edb"), QStringList({"p8", "p13", "eleven again"}));
}

TEST_F(PostingTest, APostingAfterATableIsReopenedWritesTheFileNowOpen) {
    {
        Posting posting;
        ASSERT_EQ(postThreeWrites(), 3);
        ASSERT_TRUE(posting.commit());
    }
    // The file is replaced while it is closed, as a restore from the backup does.
    closeAllTables();
    ASSERT_TRUE(QFile::remove(path("ddan.edb")));
    ASSERT_TRUE(createTableFile(path("ddan.edb"), customerFields));
    // The new file has the path of the removed one. A connection that still held the old file
    // would write 新订单 where nobody reads it, and the reread below would not find it.
    ASSERT_TRUE(openTable(path("ddan.edb"), "订单", {}, customerFields));
    ASSERT_TRUE(openTable(path("shouk.edb"), "应收", {}, customerFields));
    {
        Posting posting;
        selectTable("应收");
        ASSERT_EQ(addRecordPositional({"新应收"}), 1);
        selectTable("订单");
        ASSERT_EQ(addRecordPositional({"新订单"}), 1);
        ASSERT_TRUE(posting.commit());
    }
    // The 李 from the first posting went with the removed file, while 应收 kept its file and shows
    // all three records.
    EXPECT_EQ(namesInFile("ddan.edb"), QStringList({"新订单"}));
    EXPECT_EQ(namesInFile("shouk.edb"), QStringList({"旧应收", "李", "新应收"}));
}

TEST_F(PostingTest, TheGenerationMovesWithEveryChangeOfTheRecordsAndOnlyThen) {
    const quint64 opened = tableGeneration("订单");
    // Zero is kept for an alias that is not open, so an open table's generation is distinct from
    // it.
    EXPECT_NE(opened, 0u);
    EXPECT_EQ(tableGeneration("未开"), 0u);
    namesInTable("订单");
    selectTable("订单");
    findRecordBackward([](const RecordView&) { return false; });
    EXPECT_EQ(tableGeneration("订单"), opened) << "reads change nothing";
    quint64 afterAdd = 0;
    {
        Posting posting;
        postThreeWrites();
        afterAdd = tableGeneration("订单");
        EXPECT_NE(afterAdd, opened);
    }
    // A rollback gives a new number and does not return to the old one, although the records are
    // as they were. Anything remembered under the number seen inside the posting is thus
    // recognised as outdated.
    EXPECT_NE(tableGeneration("订单"), afterAdd) << "the rollback changed the records back";
    EXPECT_NE(tableGeneration("订单"), opened);
    const quint64 beforeWrite = tableGeneration("订单");
    selectTable("订单");
    ASSERT_EQ(addRecordPositional({"王"}), 1);
    const quint64 afterWrite = tableGeneration("订单");
    EXPECT_NE(afterWrite, beforeWrite);
    EXPECT_EQ(tableGeneration("应收"), tableGeneration("应收"));
    // Even the same file, unchanged, gets another number when opened again.
    ASSERT_TRUE(openTable(path("ddan.edb"), "订单", {}, customerFields));
    EXPECT_NE(tableGeneration("订单"), afterWrite) << "a table opened again";
}

TEST_F(RecordDatabaseTest, InjectedFailureOutsideAPostingFailsThatWriteOnly) {
    makeTable("a.edb", "甲表", {"r1"});
    // The count starts at the next write: r2 is the first and succeeds, r3 is the second and
    // fails. The hook is then spent, and without a posting around the writes r4 is not affected.
    failWriteAfter(2);
    EXPECT_EQ(addRecordPositional({"r2"}), 1);
    EXPECT_EQ(addRecordPositional({"r3"}), 0);
    EXPECT_FALSE(lastRecordError().isEmpty());
    EXPECT_EQ(currentRecordNo(), 2) << "a failed add leaves the pointer";
    EXPECT_EQ(addRecordPositional({"r4"}), 1);
    EXPECT_EQ(namesInFile("a.edb"), QStringList({"r1", "r2", "r4"}));
}

TEST_F(RecordDatabaseTest, FailWriteAfterZeroSwitchesTheHookOff) {
    makeTable("a.edb", "甲表");
    failWriteAfter(1);
    // Disarms the hook before a write could set it off; TearDown depends on this.
    failWriteAfter(0);
    EXPECT_EQ(addRecordPositional({"r1"}), 1);
}

// --- Backup -----------------------------------------------------------------

TEST_F(RecordDatabaseTest, BackupCopiesAnOpenTableIntoPlace) {
    makeTable("a.edb", "甲表", {"r1", "r2"});
    ASSERT_TRUE(QDir().mkpath(path("backup")));
    // The table is open while it is copied. The later add makes this first copy outdated, so the
    // second backup has to replace it.
    ASSERT_TRUE(backupTableFile(path("a.edb"), path("backup/a.edb")));
    ASSERT_EQ(addRecordPositional({"r3"}), 1);
    ASSERT_TRUE(backupTableFile(path("a.edb"), path("backup/a.edb")))
        << "overwrites the older copy";
    EXPECT_EQ(rowsOnDisk(path("backup/a.edb")), rowsOnDisk(path("a.edb")));
    // Hidden files are listed too, so a leftover whose name begins with a dot would show.
    EXPECT_EQ(QDir(path("backup")).entryList(QDir::Files | QDir::Hidden), QStringList({"a.edb"}))
        << "no temporary file is left";
}

// A posting that holds the file past the busy timeout only delays the copy.
TEST_F(RecordDatabaseTest, BackupWaitsForAWriterThatHoldsTheFileAWhile) {
    makeTable("a.edb", "甲表", {"r1", "r2"});
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path("a.edb").toUtf8().constData(), &writer), SQLITE_OK);
    // An exclusive transaction keeps other connections from reading the file, so the backup cannot
    // start copying until it ends.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock has to be released from another thread, since the backup call blocks this one for
    // about 1.5 seconds.
    std::thread release([writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
    });
    const bool copied = backupTableFile(path("a.edb"), path("copy.edb"));
    // Joined before the connection is closed, because the thread still uses it, and before the
    // result is checked: a thread destroyed unjoined ends the program.
    release.join();
    sqlite3_close(writer);
    EXPECT_TRUE(copied);
    EXPECT_EQ(rowsOnDisk(path("copy.edb")), rowsOnDisk(path("a.edb")));
}

TEST_F(RecordDatabaseTest, BackupOfAProtectedTableKeepsItsPassword) {
    ASSERT_TRUE(createTableFile(path("zh.edb"), customerFields, QStringLiteral("pw")));
    ASSERT_TRUE(backupTableFile(path("zh.edb"), path("copy.edb")));
    // The copy asks for the password as the source does; without it the open fails.
    EXPECT_FALSE(openTable(path("copy.edb"), "副本"));
    EXPECT_TRUE(openTable(path("copy.edb"), "副本", QStringLiteral("pw")));
}

TEST_F(RecordDatabaseTest, FailedBackupKeepsTheOlderTarget) {
    makeTable("a.edb", "甲表", {"r1"});
    ASSERT_TRUE(backupTableFile(path("a.edb"), path("copy.edb")));
    const QStringList older = rowsOnDisk(path("copy.edb"));
    QFile garbage(path("garbage.edb"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    // Closing writes the buffered bytes out, so the backup finds the full 4096 bytes.
    garbage.close();
    // Three ways to fail: a source that is no database, a source that does not exist and a target
    // folder that does not exist. The older copy must outlast all of them, so it may be replaced
    // only once a new one is complete.
    EXPECT_FALSE(backupTableFile(path("garbage.edb"), path("copy.edb")));
    EXPECT_FALSE(backupTableFile(path("missing.edb"), path("copy.edb")));
    EXPECT_FALSE(backupTableFile(path("a.edb"), path("no-folder/copy.edb")));
    EXPECT_EQ(rowsOnDisk(path("copy.edb")), older);
    EXPECT_FALSE(QFile::exists(path("missing.edb")));
    // Lists the whole folder to show that the failed attempts left no partial copy and did not
    // create the missing source.
    EXPECT_EQ(QDir(directory_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"a.edb", "copy.edb", "garbage.edb"}));
}

} // namespace
