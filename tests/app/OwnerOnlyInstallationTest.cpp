/*
 * Creates an installation in a temporary folder, lets the program make its files there, and
 * compares the permission bits of each listed path with owner-only modes. The fixture changes the
 * process's umask and run directory, so both are saved first and put back afterwards. The test
 * moves through three states: fresh from setup, after a run, and after its modes were deliberately
 * loosened and a start repeated. Journal modes are collected during the posting's commit and kept
 * in the fixture for the later comparison.
 */
#include "app/StartUp.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/InstallationSettings.h"
#include "platform/RecordDatabase.h"
#include "tests/app/CommitMoments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

// Nothing of an installation is for other users: every folder the program makes
// is the owner's from its first level to its last, every file it makes too, and a
// start tightens what an older version or another tool left open.

namespace {

using app_tests::CommitMoments;
using std::filesystem::perms;

// In octal the four constants are 0700, 0600, 0755 and 0644. The open pair is built from the owner
// pair, so the two differ just in the bits for group and others.
constexpr perms ownerFolder = perms::owner_all;
constexpr perms ownerFile = perms::owner_read | perms::owner_write;
constexpr perms openFolder =
    ownerFolder | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
constexpr perms openFile = ownerFile | perms::group_read | perms::others_read;

// The mask keeps the nine read, write and execute bits and drops set-id and sticky bits. A path
// that does not exist has unknown permissions, which the mask turns into 0777, so a missing file
// fails the comparison instead of passing unnoticed.
perms modeOf(const QString& path) {
    return std::filesystem::status(path.toStdString()).permissions() & perms::all;
}

// The found mode is read while the list is being built, so a list describes the disk at that
// moment and must be written after the step it checks.
struct Mode {
    QString what;
    perms found;
    perms expected;
};

// A failure then reads like a chmod value: owner_all prints as 700, not as the decimal 448.
std::string octal(perms mode) {
    return QString::number(int(mode), 8).toStdString();
}

// Uses EXPECT rather than ASSERT, so one wrong path does not hide the others in the same list.
void expectModes(const std::vector<Mode>& modes) {
    for (const Mode& mode : modes) {
        EXPECT_EQ(octal(mode.found), octal(mode.expected)) << mode.what.toStdString();
    }
}

class OwnerOnlyInstallationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // A folder the user had, open to others as a home folder often is, under a
        // login's usual umask.
        QFile::setPermissions(home.path(), QFileDevice::Permissions(0x7755));
        // This umask is 022 and takes away just the write bits of group and others. A folder made
        // with default modes would come out as 0755 and a file as 0644, so owner-only results must
        // come from the program itself.
        previousUmask = ::umask(S_IWGRP | S_IWOTH);
        previousRunDirectory = platform::getRunDirectory();
    }
    // Tables are closed while their folder still exists, since the temporary folder is deleted
    // later, with the fixture's members. The umask belongs to the whole process and would
    // otherwise carry over into later tests.
    void TearDown() override {
        platform::closeAllTables();
        data::resetProgram();
        platform::setRunDirectory(previousRunDirectory);
        ::umask(previousUmask);
    }
    QString in(const QString& relative) const { return installation + QLatin1Char('/') + relative; }
    // The program's run, as far as it makes files: a start, a posting over two
    // files (whose journals' modes are caught at its commit), a backup and the
    // printouts' folder.
    void runTheProgram() {
        platform::setRunDirectory(installation);
        // Takes no path, so the run directory has to be set before it.
        app::keepInstallationOwnerOnly();
        {
            // The inner block ends the posting and then the watcher, in reverse order of
            // declaration, before the tables are opened again for the backup.
            CommitMoments moments(in(QStringLiteral("sover")));
            data::openAllTables(installation);
            platform::Posting posting;
            platform::selectTable(data::alias::customers);
            ASSERT_EQ(platform::addRecordPositional({"张三"}), 1);
            platform::selectTable(data::alias::receivables);
            ASSERT_EQ(platform::addRecordPositional({20250301001.0, "2025年3月1日", "张三"}), 1);
            ASSERT_TRUE(posting.commit());
            // The modes come from a snapshot taken inside the commit, because the journal files
            // may be gone once commit returns.
            const auto modes = moments.modesAt(CommitMoments::superJournalGoing);
            journalAtCommit = modes.value(QStringLiteral("kehu.edb-journal"));
            superJournalAtCommit = modes.value(moments.superJournalName());
        }
        data::openAllTables(installation);
        data::backupTables();
        // As the printing layer makes it.
        ASSERT_TRUE(platform::createDirectory(in(QStringLiteral("打印")), true));
    }

    QTemporaryDir home;
    // Initialised from home, so it must stay declared after it.
    QString installation = home.filePath(QStringLiteral("鞋店/安装"));
    mode_t previousUmask = 0;
    QString previousRunDirectory;
    // A failed ASSERT in runTheProgram returns from that helper alone and the test goes on. The
    // unknown value then prints as 177777 and cannot match 600.
    perms journalAtCommit = perms::unknown;
    perms superJournalAtCommit = perms::unknown;
};

TEST_F(OwnerOnlyInstallationTest, EveryFolderAndFileIsTheOwnersAfterSetupAndAfterAStart) {
    data::InstallationRequest request;
    request.directory = installation;
    request.adminName = QStringLiteral("店主");
    request.adminPassword = QStringLiteral("pw-1");
    QString error;
    ASSERT_TRUE(data::createInstallation(request, &error)) << error.toStdString();
    const QString shop = home.filePath(QStringLiteral("鞋店"));
    const QString backup = in(QStringLiteral("drives/d/sover"));
    const QString printouts = in(QStringLiteral("打印"));
    expectModes({
        {"the user's folder above it", modeOf(home.path()), openFolder},
        {"the first level setup made", modeOf(shop), ownerFolder},
        {"the installation folder", modeOf(installation), ownerFolder},
        {"sover/", modeOf(in("sover")), ownerFolder},
        {"a table file", modeOf(in("sover/lan.edb")), ownerFile},
        {"manager.ini", modeOf(in("manager.ini")), ownerFile},
    });

    runTheProgram();
    expectModes({
        {"drives/", modeOf(in("drives")), ownerFolder},
        {"drives/d/", modeOf(in("drives/d")), ownerFolder},
        {"drives/d/sover/", modeOf(backup), ownerFolder},
        {"a backup copy", modeOf(backup + "/lan.edb"), ownerFile},
        {"打印/", modeOf(printouts), ownerFolder},
        {"a journal at its commit", journalAtCommit, ownerFile},
        {"a super-journal at its commit", superJournalAtCommit, ownerFile},
    });

    // Left open by an older version or another tool.
    platform::closeAllTables();
    // The installation folder itself is not loosened here, just folders inside it. In Qt's value
    // the hex digits stand for owner, current user, group and others, so 0x7755 gives 0755.
    for (const QString& folder : {in("sover"), in("drives"), in("drives/d"), backup, printouts}) {
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7755));
    }
    const QString printout = printouts + "/20250301-101500-000.pdf";
    const QString superJournal = in("sover/kehu.edb-mj0A1B2C3D4");
    // Both files must exist before their modes can be changed. They stand for leftovers that this
    // run did not make.
    for (const QString& file : {printout, superJournal}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly)) << file.toStdString();
    }
    for (const QString& file :
         {in("sover/lan.edb"), in("manager.ini"), backup + "/lan.edb", printout, superJournal}) {
        QFile::setPermissions(file, QFileDevice::Permissions(0x6644));
    }
    // Shows that the loosening took effect; otherwise the checks below could pass without the
    // start changing anything.
    ASSERT_EQ(modeOf(in("manager.ini")), openFile);

    // The start has to tighten what lies inside the installation yet leave the user's folder above
    // it at 0755.
    app::keepInstallationOwnerOnly();
    expectModes({
        {"the user's folder above it", modeOf(home.path()), openFolder},
        {"the installation folder", modeOf(installation), ownerFolder},
        {"sover/", modeOf(in("sover")), ownerFolder},
        {"a table file", modeOf(in("sover/lan.edb")), ownerFile},
        {"a left-over super-journal", modeOf(superJournal), ownerFile},
        {"manager.ini", modeOf(in("manager.ini")), ownerFile},
        {"drives/", modeOf(in("drives")), ownerFolder},
        {"drives/d/", modeOf(in("drives/d")), ownerFolder},
        {"drives/d/sover/", modeOf(backup), ownerFolder},
        {"a backup copy", modeOf(backup + "/lan.edb"), ownerFile},
        {"打印/", modeOf(printouts), ownerFolder},
        {"an older printout", modeOf(printout), ownerFile},
    });
}

} // namespace
