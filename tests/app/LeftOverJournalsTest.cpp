#include "app/TableOpening.h"
#include "data/Program.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "platform/RecordDatabase.h"
#include "tests/app/CommitMoments.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <array>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

// What a killed program leaves beside the table files, and what the next start's
// opening makes of it: every hot journal rolled back, and no journal or
// super-journal left that SQLite will never roll back.

namespace {

using app_tests::CommitMoments;
using testing_support::InstallationTest;

constexpr std::array<unsigned char, 8> journalMagic{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr int sectorSize = 512;
constexpr int pageSize = 4096;

QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A journal as SQLite first writes it: header (magic and record count zeroed) and
// the pages' old contents.
QByteArray zeroedJournal() {
    return QByteArray(sectorSize, '\0') + bigEndian(1) + QByteArray(pageSize, 'p') + bigEndian(7);
}

// A journal whose header the commit filled in: SQLite rolls it back.
QByteArray hotJournal() {
    QByteArray header(reinterpret_cast<const char*>(journalMagic.data()), journalMagic.size());
    header += bigEndian(1);
    header.resize(sectorSize, '\0');
    return header + bigEndian(1) + QByteArray(pageSize, 'p') + bigEndian(7);
}

// The record at a journal's end that names its posting's super-journal: lock-byte
// page number, name, its length, its checksum (the bytes summed as signed chars)
// and the journal magic.
QByteArray namingSuperJournal(const QString& superJournal) {
    const QByteArray name = QFile::encodeName(superJournal);
    quint32 checksum = 0;
    for (const char byte : name)
        checksum += quint32(qint32(byte));
    return bigEndian(0x40000000 / pageSize + 1) + name + bigEndian(quint32(name.size())) +
           bigEndian(checksum) +
           QByteArray(reinterpret_cast<const char*>(journalMagic.data()), journalMagic.size());
}

// A super-journal's content: the full path of each journal of the posting, each
// ended by a zero byte.
QByteArray listing(const QStringList& journals) {
    QByteArray bytes;
    for (const QString& journal : journals)
        bytes += QFile::encodeName(journal) + '\0';
    return bytes;
}

char firstByte(const QString& path) {
    QFile file(path);
    char first = 0;
    return file.open(QIODevice::ReadOnly) && file.getChar(&first) ? first : char(0);
}

class LeftOverJournalsTest : public InstallationTest {
protected:
    QString soverFolder() const { return runDirectory() + QStringLiteral("/sover"); }
    QString sover(const QString& name) const { return soverFolder() + QLatin1Char('/') + name; }
    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(sover(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Journals and super-journals in sover/, by name.
    QStringList leftOverFiles() const {
        return QDir(soverFolder())
            .entryList({QStringLiteral("*-journal"), QStringLiteral("*-mj*")}, QDir::Files,
                       QDir::Name);
    }
    std::string leftOvers() const { return leftOverFiles().join(u' ').toStdString(); }
    // Start-up as the program runs it: nothing open, nothing loaded.
    bool startUp() {
        platform::closeAllTables();
        data::resetProgram();
        boxes().boxes.clear();
        return app::openTablesAtLogin();
    }
    static int countOf(const QString& alias) {
        platform::selectTable(alias);
        return platform::recordCount();
    }
    static void postCustomerAndReceipt() {
        platform::Posting posting;
        platform::selectTable(data::alias::customers);
        ASSERT_EQ(platform::addRecordPositional({"张三", "13900000000", "北京路1号", -500.0}), 1);
        platform::selectTable(data::alias::receivables);
        ASSERT_EQ(platform::addRecordPositional({20250301001.0, "2025年3月1日", "张三"}), 1);
        ASSERT_TRUE(posting.commit());
    }
};

TEST_F(LeftOverJournalsTest, WhatSqliteWillNeverRollBackGoesAndAHotJournalOfAMovedFileStays) {
    addRecord(data::alias::customers, {"李四"});
    const QString kehuSuper = QStringLiteral("kehu.edb-mj5E6F7A8B9");
    const QString movedSuper = QStringLiteral("moved.edb-mj1234567A9");
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> files;
        QStringList staying;
    };
    const std::vector<Case> cases{
        {"a journal whose header was never filled in", {{"kehu.edb-journal", zeroedJournal()}}, {}},
        {"an empty journal", {{"shouk.edb-journal", {}}}, {}},
        {"an unopened file's journal, header never filled in",
         {{"ktdan.edb-journal", zeroedJournal()}},
         {}},
        {"a cold journal of a file that is gone", {{"gone.edb-journal", zeroedJournal()}}, {}},
        {"a super-journal none of whose journals is left",
         {{"ddan.edb-mj0A1B2C3D4", listing({sover("ddan.edb-journal")})}},
         {}},
        {"a super-journal named only by journals whose headers were never filled in",
         {{kehuSuper, listing({sover("kehu.edb-journal"), sover("shouk.edb-journal")})},
          {"kehu.edb-journal", zeroedJournal() + namingSuperJournal(sover(kehuSuper))},
          {"shouk.edb-journal", zeroedJournal() + namingSuperJournal(sover(kehuSuper))}},
         {}},
        {"a hot journal of a file moved aside keeps its super-journal",
         {{movedSuper, listing({sover("moved.edb-journal")})},
          {"moved.edb-journal", hotJournal() + namingSuperJournal(sover(movedSuper))}},
         {"moved.edb-journal", movedSuper}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, bytes] : c.files)
            put(name, bytes);

        ASSERT_TRUE(startUp());
        EXPECT_TRUE(boxes().boxes.empty());
        EXPECT_EQ(leftOvers(), c.staying.join(u' ').toStdString());
        EXPECT_EQ(countOf(data::alias::customers), 1) << "the committed rows are read";
        EXPECT_EQ(countOf(data::alias::receivables), 0);
        for (const QString& name : leftOverFiles())
            QFile::remove(sover(name));
    }
}

// The posting's files copied at the moments of its commit are what a kill at that
// moment leaves.
TEST_F(LeftOverJournalsTest, AKilledPostingOverSeveralFilesOpensWholeOrNotAtAll) {
    CommitMoments moments(soverFolder());
    reopenTables(); // through the stand-in
    addRecord(data::alias::customers, {"李四"});
    postCustomerAndReceipt();
    struct Case {
        const char* what;
        CommitMoments::Moment moment;
        bool journalsHot;
        int customers;
        int receivables;
    };
    const std::vector<Case> cases{
        {"journals written, headers not yet filled in", CommitMoments::superJournalOpening, false,
         1, 0},
        {"files written, super-journal still there", CommitMoments::superJournalGoing, true, 1, 0},
        {"super-journal gone", CommitMoments::firstJournalGoing, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(moments.copyAt(c.moment).isEmpty());
        moments.restore(c.moment);
        for (const QString journal : {"kehu.edb-journal", "shouk.edb-journal"}) {
            ASSERT_TRUE(QFile::exists(sover(journal))) << journal.toStdString();
            EXPECT_EQ(firstByte(sover(journal)) != 0, c.journalsHot) << journal.toStdString();
        }
        EXPECT_EQ(QFile::exists(sover(moments.superJournalName())),
                  c.moment == CommitMoments::superJournalGoing);

        ASSERT_TRUE(startUp());
        EXPECT_TRUE(boxes().boxes.empty());
        EXPECT_EQ(leftOvers(), "");
        EXPECT_EQ(countOf(data::alias::customers), c.customers);
        EXPECT_EQ(countOf(data::alias::receivables), c.receivables);
    }
}

// A journal is removed only under its file's write lock: another connection's live
// one is left alone, and its transaction commits as usual.
TEST_F(LeftOverJournalsTest, TheJournalOfAFileAnotherConnectionWritesStays) {
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(sover("ktdan.edb").toUtf8().constData(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; INSERT INTO records DEFAULT VALUES", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(QFile::exists(sover("ktdan.edb-journal")));

    ASSERT_TRUE(startUp());
    EXPECT_EQ(leftOvers(), "ktdan.edb-journal");

    EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    EXPECT_EQ(leftOvers(), "");
    ASSERT_TRUE(platform::openTable(sover("ktdan.edb"), QStringLiteral("退单备份")));
    EXPECT_EQ(countOf(QStringLiteral("退单备份")), 1);
}

} // namespace
