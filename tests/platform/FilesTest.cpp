/*
 * Exercises file access below a run directory that the fixture supplies. Paths may be written with
 * drive letters and backslashes; localPath turns them into real paths, and the tests then look at
 * the mapped place with Qt or the fixture's helpers, so the mapping and the file operation are
 * checked together. The other concerns are modes, which must shut out everyone but the owner,
 * failures, which must leave older data alone, and the lock that admits one program per
 * installation.
 */
#include "platform/Files.h"

#include "RunDirectoryFixture.h"
#include "platform/InstallationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;
using namespace Qt::StringLiterals;
using platform_tests::RunDirectoryTest;

class FilesTest : public RunDirectoryTest {};

TEST_F(FilesTest, RunDirectoryIsTheSetFolderWithoutTrailingSeparator) {
    EXPECT_EQ(getRunDirectory(), runDirectory());
    setRunDirectory(runDirectory() + u"/"_s);
    EXPECT_EQ(getRunDirectory(), runDirectory());
    // An empty setting does not mean an empty path: the program's own folder takes over.
    setRunDirectory(QString());
    EXPECT_EQ(getRunDirectory(), QCoreApplication::applicationDirPath());
}

TEST_F(FilesTest, LocalPathMapsDrivesIntoTheRunDirectory) {
    // In order: a plain drive path, an upper-case letter folded to lower, a trailing separator
    // dropped, a bare drive, a path already in the run directory that only gets its separators
    // turned, and an absolute path that stays as it is.
    const std::vector<std::pair<QString, QString>> cases = {
        {u"d:\\sover"_s, inRun(u"drives/d/sover"_s)},
        {u"D:\\sover\\ddan.edb"_s, inRun(u"drives/d/sover/ddan.edb"_s)},
        {u"h:\\sover\\"_s, inRun(u"drives/h/sover"_s)},
        {u"d:"_s, inRun(u"drives/d"_s)},
        {runDirectory() + u"\\sover\\ddan.edb"_s, inRun(u"sover/ddan.edb"_s)},
        {u"/var/data/sover"_s, u"/var/data/sover"_s},
    };
    for (const auto& [path, local] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(localPath(path), local);
    }
}

TEST_F(FilesTest, LocalPathUsesTheDriveFolderNamedInManagerIni) {
    const QString backupDisk = inRun(u"备份盘"_s);
    {
        // The inner scope matters: QSettings writes its pending values when destroyed, and
        // localPath must find them in the file.
        QSettings ini(installationSettingsPath(), QSettings::IniFormat);
        ini.setValue(u"drives/d"_s, backupDisk);
        // A relative folder is taken from the run directory, unlike the absolute one for d. Drive
        // e is not named, so it falls back to drives/e.
        ini.setValue(u"drives/h"_s, u"usb"_s);
    }
    EXPECT_EQ(localPath(u"d:\\sover\\ddan.edb"_s), backupDisk + u"/sover/ddan.edb"_s);
    EXPECT_EQ(localPath(u"h:\\sover"_s), inRun(u"usb/sover"_s));
    EXPECT_EQ(localPath(u"e:\\sover"_s), inRun(u"drives/e/sover"_s));
}

// Every level it makes is the owner's; a folder that was there (the run directory
// here, a home folder or /tmp elsewhere) keeps its mode unless the folder itself is
// asked to be the owner's.
TEST_F(FilesTest, CreateDirectoryMakesEveryMissingLevelTheOwnersOnly) {
    constexpr auto openFolder = std::filesystem::perms(0755);
    // Qt's hex digits stand for owner, user, group and other, so 0x7755 is mode 0755. Setting it
    // explicitly makes the test independent of the umask.
    QFile::setPermissions(runDirectory(), QFileDevice::Permissions(0x7755));
    EXPECT_FALSE(fileExists(u"d:\\sover"_s));
    ASSERT_TRUE(createDirectory(u"d:\\sover"_s));
    EXPECT_TRUE(QFileInfo(inRun(u"drives/d/sover"_s)).isDir());
    EXPECT_TRUE(createDirectory(u"d:\\sover"_s)) << "an existing folder counts as created";
    ASSERT_TRUE(QDir().mkdir(inRun(u"shared"_s)));
    QFile::setPermissions(inRun(u"shared"_s), QFileDevice::Permissions(0x7755));
    // Only a and b are missing, so only they become 0700; shared above them must stay 0755.
    ASSERT_TRUE(createDirectory(inRun(u"shared/a/b"_s)));
    // Without the second argument an existing folder is accepted with its mode untouched.
    ASSERT_TRUE(createDirectory(inRun(u"shared"_s)));
    ASSERT_TRUE(createDirectory(inRun(u"secret"_s), true));
    // Modes are read after all the calls, which also shows that a later call did not alter a level
    // made by an earlier one.
    const std::vector<std::pair<QString, std::filesystem::perms>> levels = {
        {runDirectory(), openFolder},
        {inRun(u"drives"_s), std::filesystem::perms::owner_all},
        {inRun(u"drives/d"_s), std::filesystem::perms::owner_all},
        {inRun(u"drives/d/sover"_s), std::filesystem::perms::owner_all},
        {inRun(u"shared"_s), openFolder},
        {inRun(u"shared/a"_s), std::filesystem::perms::owner_all},
        {inRun(u"shared/a/b"_s), std::filesystem::perms::owner_all},
        {inRun(u"secret"_s), std::filesystem::perms::owner_all},
    };
    for (const auto& [folder, mode] : levels) {
        EXPECT_EQ(modeOf(folder), mode) << folder.toStdString();
    }
    // The second argument tightens even a folder that exists: shared goes from 0755 to 0700.
    ASSERT_TRUE(createDirectory(inRun(u"shared"_s), true));
    EXPECT_EQ(modeOf(inRun(u"shared"_s)), std::filesystem::perms::owner_all);
}

TEST_F(FilesTest, CreateDirectoryFailsOverAFile) {
    putFile(inRun(u"plain"_s), "x");
    // Something of that name exists, but a file does not count as the folder; nor can a folder be
    // made beneath it.
    EXPECT_FALSE(createDirectory(inRun(u"plain"_s)));
    EXPECT_FALSE(createDirectory(inRun(u"plain/below"_s)));
}

TEST_F(FilesTest, CopyFileOverwritesTheTarget) {
    putFile(inRun(u"ddan.edb"_s), "new data");
    ASSERT_TRUE(createDirectory(u"d:\\sover"_s));
    putFile(inRun(u"drives/d/sover/ddan.edb"_s), "old data");

    // Both arguments use Windows separators and the target a drive letter, so copyFile has to map
    // source and target itself.
    ASSERT_TRUE(copyFile(runDirectory() + u"\\ddan.edb"_s, u"d:\\sover\\ddan.edb"_s));
    EXPECT_EQ(fileContent(inRun(u"drives/d/sover/ddan.edb"_s)), "new data");
    EXPECT_EQ(QDir(inRun(u"drives/d/sover"_s)).entryList(QDir::Files), QStringList{u"ddan.edb"_s})
        << "no temporary file is left behind";
}

TEST_F(FilesTest, FailedCopyKeepsTheOlderTarget) {
    ASSERT_TRUE(createDirectory(u"d:\\sover"_s));
    putFile(inRun(u"drives/d/sover/kehu.edb"_s), "old data");

    // The source is missing, so the target must not be emptied or removed before the copy is known
    // to work.
    EXPECT_FALSE(copyFile(inRun(u"missing.edb"_s), u"d:\\sover\\kehu.edb"_s));
    EXPECT_EQ(fileContent(inRun(u"drives/d/sover/kehu.edb"_s)), "old data");

    putFile(inRun(u"kehu.edb"_s), "data");
    EXPECT_FALSE(copyFile(inRun(u"kehu.edb"_s), u"h:\\sover\\kehu.edb"_s))
        << "a missing target folder fails";
    // The failed copy must not have created the folder on the way.
    EXPECT_FALSE(fileExists(u"h:\\sover"_s));
}

TEST_F(FilesTest, TextFilesRoundTripInUtf8) {
    const QString counter = inRun(u"收款单号.txt"_s);
    // A file that does not exist reads as empty text, not as an error.
    EXPECT_EQ(readTextFile(counter), QString());
    ASSERT_TRUE(writeTextFile(counter, u"20240105001 编号"_s));
    EXPECT_EQ(readTextFile(counter), u"20240105001 编号"_s);
    // The shorter text must replace the longer one entirely: the file holds the single byte 2,
    // with no remainder and no line end.
    ASSERT_TRUE(writeTextFile(counter, u"2"_s));
    EXPECT_EQ(fileContent(counter), "2");
    EXPECT_FALSE(writeTextFile(inRun(u"no/such/folder/n.txt"_s), u"1"_s));
}

// Each program keeps the tables in memory: a second one on the installation would
// overwrite the first one's writes.
TEST_F(FilesTest, OnlyOneHolderOfAnInstallationLockAtATime) {
    // Held by pointer so that reset() can release the lock in the middle of the test.
    auto first = std::make_unique<InstallationLock>(runDirectory());
    ASSERT_TRUE(first->isHeld());
    EXPECT_EQ(modeOf(inRun(u"manager.lock"_s)),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // This refused second lock dies at the end of the statement, and that must not release the
    // first one, as the child process below confirms.
    EXPECT_FALSE(InstallationLock(runDirectory()).isHeld()) << "a second open file";

    // Another process sees the installation in use while the lock is held.
    const auto otherProgramGetsIt = [this] {
        const pid_t child = fork();
        // The child leaves through _exit, which skips destructors and the test framework's
        // shutdown; otherwise it would clean up the parent's fixture too.
        if (child == 0)
            _exit(InstallationLock(runDirectory()).isHeld() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended by a signal counts as not having got the lock.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    EXPECT_FALSE(otherProgramGetsIt());
    first.reset();
    EXPECT_TRUE(otherProgramGetsIt());
    EXPECT_TRUE(InstallationLock(runDirectory()).isHeld());
}

TEST_F(FilesTest, CopiesTextFilesAndRestrictedFoldersAreTheOwnersOnly) {
    constexpr auto ownerFile =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    putFile(inRun(u"source"_s), "data");
    ASSERT_TRUE(copyFile(inRun(u"source"_s), inRun(u"copy"_s)));
    EXPECT_EQ(modeOf(inRun(u"copy"_s)), ownerFile);
    ASSERT_TRUE(writeTextFile(inRun(u"time.txt"_s), u"202401010001"_s));
    EXPECT_EQ(modeOf(inRun(u"time.txt"_s)), ownerFile);

    const QString folder = inRun(u"sover"_s);
    ASSERT_TRUE(QDir().mkpath(folder + u"/inner"_s));
    putFile(folder + u"/ddan.edb"_s, "x");
    putFile(folder + u"/inner/a.grd"_s, "x");
    for (const QString& path : {folder, folder + u"/inner"_s})
        QFile::setPermissions(path, QFile::Permissions(0x7755));
    // Here 0x6644 is mode 0644, readable by all, so the change made by restrictToOwner is visible.
    for (const QString& path : {folder + u"/ddan.edb"_s, folder + u"/inner/a.grd"_s})
        QFile::setPermissions(path, QFile::Permissions(0x6644));
    // One call goes down the whole tree. Folders end as 0700, since they need the execute bit to
    // be entered, and files as 0600.
    ASSERT_TRUE(restrictToOwner(folder));
    EXPECT_EQ(modeOf(folder), std::filesystem::perms::owner_all);
    EXPECT_EQ(modeOf(folder + u"/inner"_s), std::filesystem::perms::owner_all);
    EXPECT_EQ(modeOf(folder + u"/ddan.edb"_s), ownerFile);
    EXPECT_EQ(modeOf(folder + u"/inner/a.grd"_s), ownerFile);
}

} // namespace
