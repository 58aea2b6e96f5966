/*
 * Checks the copying of the table files into a backup folder, both in the foreground with
 * backupTables and in the background with startBackupAfterSave. The tests change tables, run a
 * backup and then inspect the folder or open a copy as a table of its own. A background copy has
 * to be waited for before its result can be examined. Failures and missing files must stay silent,
 * so several tests also check that no message box appeared.
 */
#include "data/TableBackup.h"

#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "platform/InstallationSettings.h"
#include "platform/RecordDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <map>
#include <sys/stat.h>

namespace {

// A changed inode shows that a copy was replaced by a new file, even when size and contents are
// the same. A file that cannot be examined gives 0, which differs from that of an existing file.
ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::stat(path.toUtf8().constData(), &status) == 0 ? status.st_ino : 0;
}

// Kept in the order in which the backup lists its files; tests that compare with a directory
// listing sort a copy.
const QStringList backupFiles{"lan.edb",     "ddan.edb",     "tdan.edb",     "ktdan.edb",
                              "cping.edb",   "kehu.edb",     "gongying.edb", "caigou.edb",
                              "tuigou.edb",  "shouk.edb",    "fuk.edb",      "kujilu.edb",
                              "yuanku.edb",  "yuanjilu.edb", "dhdan.edb",    "wruku.edb",
                              "zhangmu.edb", "zmyuer.edb",   "shezhi.edb"};

class BackupTest : public testing_support::InstallationTest {
protected:
    void TearDown() override {
        // A background copy may still be reading the tables, so it must end before the base class
        // takes the installation down.
        data::waitForBackup();
        InstallationTest::TearDown();
    }
    // Points drive d at a folder of its own, as an office points it at its backup disk.
    QString mapDriveD() {
        const QString root = runDirectory() + QStringLiteral("/backup disk");
        QSettings settings(platform::installationSettingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("drives/d"), root);
        // Writes the setting out to the file at once, so that code which opens the file separately
        // finds it.
        settings.sync();
        return root + QStringLiteral("/sover");
    }
    QString source(const QString& file) const {
        return runDirectory() + QStringLiteral("/sover/") + file;
    }
    // Sorted by name, so it can be compared only with a sorted list.
    QStringList backedUp(const QString& folder) const {
        return QDir(folder).entryList({QStringLiteral("*.edb")}, QDir::Files, QDir::Name);
    }
    // The customer names held by a copy of kehu.edb.
    QStringList customersIn(const QString& path) {
        // The copy gets an alias of its own, so it can be open beside the live customers table. It
        // stays the selected table afterwards, so a caller must select again before using another
        // one.
        const QString alias = QStringLiteral("备份客户");
        EXPECT_TRUE(platform::openTable(path, alias));
        platform::selectTable(alias);
        QStringList names;
        for (int n = 1; n <= platform::recordCount(); ++n) {
            platform::gotoRecord(n);
            names << platform::readField(QStringLiteral("姓名")).toString();
        }
        return names;
    }
};

TEST_F(BackupTest, EveryTableFileIsCopiedIntoTheMappedFolder) {
    const QString folder = mapDriveD();
    EXPECT_EQ(data::backupFolder(), folder);
    EXPECT_EQ(data::backupFileNames(), backupFiles);
    data::backupTables();

    QStringList expected = backupFiles;
    expected.sort();
    EXPECT_EQ(backedUp(folder), expected);
    // The copies hold the office's data, so neither the group nor other users may read the folder.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_TRUE(boxes().boxes.empty());
    // The tables stay open and usable.
    platform::selectTable(data::alias::customers);
    addRecord(data::alias::customers, {QStringLiteral("王五")});
}

TEST_F(BackupTest, MissingSourcesAreSkippedSilently) {
    QFile::remove(source(QStringLiteral("ktdan.edb")));
    QFile::remove(source(QStringLiteral("wruku.edb")));
    data::backupTables();
    const QStringList copied = backedUp(data::backupFolder());
    // Nineteen files less the two removed leaves 17. One missing file must not stop the files
    // after it, which is why shezhi.edb, the last in the list, is checked.
    EXPECT_EQ(copied.size(), 17);
    EXPECT_FALSE(copied.contains(QStringLiteral("ktdan.edb")));
    EXPECT_TRUE(copied.contains(QStringLiteral("shezhi.edb")));
    EXPECT_TRUE(boxes().boxes.empty());
}

// A backup replaces the previous copy and does not add to it: each customer appears once, in the
// order of entry.
TEST_F(BackupTest, ALaterBackupReplacesTheEarlierCopy) {
    addRecord(data::alias::customers, {QStringLiteral("张三")});
    data::backupTables();
    addRecord(data::alias::customers, {QStringLiteral("李四")});
    data::backupTables();
    const QString copy = data::backupFolder() + QStringLiteral("/kehu.edb");
    EXPECT_EQ(customersIn(copy), (QStringList{QStringLiteral("张三"), QStringLiteral("李四")}));
}

TEST_F(BackupTest, AnUnwritableBackupDriveFailsSilentlyAndKeepsNothingHalfWritten) {
    const QString folder = mapDriveD();
    // A file where the drive's folder should be: no folder can be made, no copy lands.
    QDir().mkpath(QFileInfo(folder).path());
    // The parent folder must exist before this file can be created; the file then occupies the
    // very path the backup needs as a folder.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    data::backupTables();
    // The obstacle is left as it was: the backup must not delete it to make room.
    EXPECT_TRUE(QFileInfo(folder).isFile());
    EXPECT_TRUE(boxes().boxes.empty());
}

TEST_F(BackupTest, TheBackupAfterASaveEndsAsAFullCopyWhileThePostingsGoOn) {
    addRecord(data::alias::customers, {QStringLiteral("张三")});
    data::startBackupAfterSave();
    // Postings made while the copy runs are stored; the next backup takes them.
    for (int i = 0; i < 20; ++i) {
        // Each round adds one customer and one supplier under a single posting and commits them
        // together, so the running copy meets changes to two tables.
        platform::Posting posting;
        platform::selectTable(data::alias::customers);
        ASSERT_EQ(platform::addRecordPositional({QStringLiteral("客户%1").arg(i)}), 1)
            << platform::lastRecordError().toStdString();
        platform::selectTable(data::alias::suppliers);
        ASSERT_EQ(platform::addRecordPositional({QStringLiteral("客户%1").arg(i)}), 1)
            << platform::lastRecordError().toStdString();
        ASSERT_TRUE(posting.commit());
    }
    // The first backup may have copied the customers before some postings were stored. This second
    // request, once waited for, has to cover all of them.
    data::startBackupAfterSave();
    data::waitForBackup();
    expectBackupHoldsEveryTable();
    // One customer from before the loop and 20 from inside it make 21.
    EXPECT_EQ(customersIn(data::backupFolder() + QStringLiteral("/kehu.edb")).size(), 21);
    EXPECT_TRUE(boxes().boxes.empty());
}

TEST_F(BackupTest, OnlyTheFilesThatChangedAreCopiedAgain) {
    data::backupTables();
    std::map<QString, ino_t> before;
    for (const QString& file : data::backupFileNames()) {
        // Remembers the identity of each copy, to tell later which ones were made anew.
        before[file] = inodeOf(data::backupFolder() + QLatin1Char('/') + file);
    }
    addRecord(data::alias::customers, {QStringLiteral("张三")});
    data::backupTables();
    for (const QString& file : data::backupFileNames()) {
        const bool recopied =
            inodeOf(data::backupFolder() + QLatin1Char('/') + file) != before[file];
        // Only the customers table was changed, so only kehu.edb may have a new inode; the other
        // copies must be the same files as before.
        EXPECT_EQ(recopied, file == QStringLiteral("kehu.edb")) << file.toStdString();
    }
    // A copy that went missing is made again, though its source did not change.
    QFile::remove(data::backupFolder() + QStringLiteral("/ddan.edb"));
    data::backupTables();
    expectBackupHoldsEveryTable();
}

TEST_F(BackupTest, TheExitBackupWaitsForARunningOne) {
    addRecord(data::alias::customers, {QStringLiteral("张三")});
    data::startBackupAfterSave();
    addRecord(data::alias::customers, {QStringLiteral("李四")});
    // Called without waiting first: the foreground backup itself has to deal with the running one,
    // and its result must include 李四, who was added after that one started.
    data::backupTables();
    expectBackupHoldsEveryTable();
    EXPECT_EQ(customersIn(data::backupFolder() + QStringLiteral("/kehu.edb")),
              (QStringList{QStringLiteral("张三"), QStringLiteral("李四")}));
}

} // namespace
