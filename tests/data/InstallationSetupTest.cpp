/*
 * Creates installations in temporary folders, first by calling data::createInstallation and then
 * by running the manager-setup program, and checks what ends up on disk. Both fixtures start from
 * the same target folder, template folder and valid administrator; a test changes one part of
 * that, installs, then looks at the files, their permissions or the tables opened from them. Open
 * tables, the run directory and the edition profile are shared by the whole process, so they are
 * closed or put back after use. Where a refusal has to leave nothing behind, the test looks for a
 * missing sover folder.
 */
#include "data/EditionProfile.h"
#include "data/Installation.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/InstallationSettings.h"
#include "platform/Password.h"
#include "platform/RecordDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString owner = QStringLiteral("店主");
// Mixes Chinese and ASCII characters, so the tool tests pass only if the UTF-8 bytes they send are
// read back as the same text.
const QString ownerPassword = QStringLiteral("皮鞋-2024");

// Each test gets its own pair of empty folders, so none sees tables or templates left by another.
class NewInstallation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(templates.isValid());
        ASSERT_TRUE(platform::writeTextFile(templates.filePath("销货单.grd"), "{}"));
        ASSERT_TRUE(platform::writeTextFile(templates.filePath("readme.txt"), "not a template"));
    }
    // Runs before the QTemporaryDir members are destroyed, so the table files are closed by the
    // time their folder is removed.
    void TearDown() override { platform::closeAllTables(); }

    // A request that succeeds as it stands. Tests that expect a refusal change a copy, so the
    // changed field is the only reason for it. The edition is left at its default.
    data::InstallationRequest request() const {
        data::InstallationRequest made;
        made.directory = folder.path();
        made.adminName = owner;
        made.adminPassword = ownerPassword;
        made.templateSourceDirectory = templates.path();
        return made;
    }
    // The reason for a refusal goes to the error member, which keeps its text between calls unless
    // a test clears it.
    bool install(const data::InstallationRequest& made) {
        return data::createInstallation(made, &error);
    }
    QString sover(const QString& file) const { return folder.filePath("sover/" + file); }

    QTemporaryDir folder;
    QTemporaryDir templates;
    QString error;
};

// The fixture offers one .grd file and one .txt file; only the .grd file may be copied.
TEST_F(NewInstallation, MakesEveryTableFileTheTemplatesAndManagerIni) {
    ASSERT_TRUE(install(request())) << error.toStdString();
    for (const QString& file : data::backupFileNames()) {
        EXPECT_TRUE(QFile::exists(sover(file))) << file.toStdString();
    }
    EXPECT_TRUE(QFile::exists(sover("销货单.grd")));
    EXPECT_FALSE(QFile::exists(sover("readme.txt")));
    EXPECT_TRUE(QFile::exists(folder.filePath("manager.ini")));
}

TEST_F(NewInstallation, AdministratorAccountOpensOnlyWithTheInstallationsPassword) {
    ASSERT_TRUE(install(request())) << error.toStdString();
    const QString path = sover("lan.edb");
    EXPECT_FALSE(platform::openTable(path, data::alias::users));
    // This wrong password has ten characters, the same length as the real one checked below, so
    // length alone cannot be what refuses it.
    EXPECT_FALSE(platform::openTable(path, data::alias::users, QStringLiteral("abcdef1234")));

    // Succeeds where the two direct calls failed, because no password has to be given here; the
    // one in use can then be read from userTablePassword.
    data::openAllTables(folder.path());
    const QString tablePassword = platform::userTablePassword();
    EXPECT_EQ(tablePassword.size(), 10);
    QFile userFile(path);
    ASSERT_TRUE(userFile.open(QIODevice::ReadOnly));
    // Searches the raw bytes of the file, since a password stored in clear would not show up
    // through the table functions.
    EXPECT_FALSE(userFile.readAll().contains(tablePassword.toUtf8())); // kept only hashed
    ASSERT_TRUE(platform::isTableOpen(data::alias::users));
    platform::selectTable(data::alias::users);
    ASSERT_EQ(platform::recordCount(), 1);
    platform::gotoRecord(1);
    EXPECT_EQ(platform::readField("用户名").toString(), owner);
    EXPECT_EQ(platform::readField("权限").toString(), QStringLiteral("管理员"));
    const QString stored = platform::readField("密码").toString();
    EXPECT_TRUE(platform::isStoredPasswordHash(stored));
    EXPECT_TRUE(platform::checkPassword(ownerPassword, stored));
    // Differs from the right password in the last digit only, so a comparison that stops early
    // would be noticed.
    EXPECT_FALSE(platform::checkPassword(QStringLiteral("皮鞋-2025"), stored));
}

TEST_F(NewInstallation, EveryTableOpensAndOnlySettingsHoldsARecord) {
    ASSERT_TRUE(install(request())) << error.toStdString();
    data::openAllTables(folder.path());
    for (const data::TableLayout& table : data::edition22Tables()) {
        ASSERT_TRUE(platform::isTableOpen(table.alias)) << table.alias.toStdString();
        platform::selectTable(table.alias);
        // Tables with a password count as seeded too: the user table starts with the
        // administrator's record. Any other table must open with no records.
        const bool seeded = table.alias == data::alias::settings || table.withPassword;
        EXPECT_EQ(platform::recordCount(), seeded ? 1 : 0) << table.alias.toStdString();
    }
}

TEST_F(NewInstallation, RefusesAFolderThatHoldsTableFiles) {
    ASSERT_TRUE(install(request())) << error.toStdString();
    // Taken before the second attempt, to show that a refused request with another administrator
    // leaves the settings file as it was.
    const QString iniBefore = platform::readTextFile(folder.filePath("manager.ini"));
    data::InstallationRequest again = request();
    again.adminName = QStringLiteral("别人");
    EXPECT_FALSE(install(again));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(platform::readTextFile(folder.filePath("manager.ini")), iniBefore);
}

// Every case spoils one field of a valid request. Even the sover folder must not appear, so the
// whole request has to be checked before anything is created.
TEST_F(NewInstallation, RefusesIncompleteRequestsWithoutTouchingTheFolder) {
    struct Case {
        const char* what;
        std::function<void(data::InstallationRequest&)> spoil;
    };
    const Case cases[]{
        {"empty password", [](auto& r) { r.adminPassword.clear(); }},
        {"no administrator", [](auto& r) { r.adminName.clear(); }},
        {"name with a space", [](auto& r) { r.adminName = QStringLiteral("店 主"); }},
        {"edition 1.4", [](auto& r) { r.edition = QStringLiteral("1.4"); }},
        {"missing templates", [](auto& r) { r.templateSourceDirectory += "/nowhere"; }}};
    for (const Case& c : cases) {
        data::InstallationRequest made = request();
        c.spoil(made);
        // Without this, the message of the previous case would satisfy the check for a non-empty
        // error.
        error.clear();
        EXPECT_FALSE(install(made)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_FALSE(QFile::exists(folder.filePath("sover"))) << c.what;
    }
}

// Keeps all permission bits, including set-id and sticky, so an extra bit fails the comparison. A
// missing path yields every bit set, which matches neither constant below.
std::filesystem::perms modeOf(const QString& path) {
    return std::filesystem::status(path.toStdString()).permissions() & std::filesystem::perms::all;
}

constexpr auto ownerFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
// Folders need the execute bit as well, or the owner could not reach the files inside: 0700 here
// against 0600 for files.
constexpr auto ownerFolder = std::filesystem::perms::owner_all;

// lan.edb holds the password hashes: nothing of the installation's data is for others.
TEST_F(NewInstallation, ItsDataIsTheOwnersOnlyAndAStartTightensAnOlderOne) {
    ASSERT_TRUE(install(request())) << error.toStdString();
    EXPECT_EQ(modeOf(folder.filePath("sover")), ownerFolder);
    const QStringList files = QDir(folder.filePath("sover")).entryList(QDir::Files);
    // An empty list would let the loop below pass without checking a single file.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        EXPECT_EQ(modeOf(sover(file)), ownerFile) << file.toStdString();
    }

    // An installation made before: readable by everyone.
    QFile::setPermissions(folder.filePath("sover"), QFile::Permissions(0x7755));
    // In Qt's hexadecimal flags this is read and write for the owner, read only for group and
    // others, so the call below has something to take away.
    QFile::setPermissions(sover("lan.edb"), QFile::Permissions(0x6644));
    // The backup folder lies outside sover, so tightening sover alone would not be enough to pass.
    const QString backup = folder.filePath("drives/d/sover");
    ASSERT_TRUE(QDir().mkpath(backup));
    QFile::setPermissions(backup, QFile::Permissions(0x7755));
    ASSERT_TRUE(QFile::copy(sover("lan.edb"), backup + "/lan.edb"));
    QFile::setPermissions(backup + "/lan.edb", QFile::Permissions(0x6644));

    // restrictInstallationToOwner takes no folder and works from the run directory, so that is
    // pointed at this installation for the call and then restored.
    const QString previous = platform::getRunDirectory();
    platform::setRunDirectory(folder.path());
    EXPECT_TRUE(data::restrictInstallationToOwner());
    platform::setRunDirectory(previous);
    EXPECT_EQ(modeOf(folder.filePath("sover")), ownerFolder);
    EXPECT_EQ(modeOf(sover("lan.edb")), ownerFile);
    EXPECT_EQ(modeOf(backup), ownerFolder);
    EXPECT_EQ(modeOf(backup + "/lan.edb"), ownerFile);
}

// The lock is held by this same process and still has to block the installation. It is released
// when running goes out of scope.
TEST_F(NewInstallation, RefusesAnInstallationInUse) {
    const platform::InstallationLock running(folder.path());
    ASSERT_TRUE(running.isHeld());
    EXPECT_FALSE(install(request()));
    EXPECT_TRUE(error.contains(QStringLiteral("in use"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath("sover")));
}

// An edition keeps its own layout of a template under the shared name in
// templates/<edition>/; another edition's folder is not its business.
TEST_F(NewInstallation, TheEditionsOwnTemplatesGoOverTheSharedOnes) {
    // Three situations: 销货单 exists in both places and the edition's text must win, 对账单 exists only
    // in the edition's folder and must be added, 欠款单 belongs to another edition and must stay out.
    ASSERT_TRUE(QDir(templates.path()).mkpath("2.2"));
    ASSERT_TRUE(QDir(templates.path()).mkpath("1.4"));
    ASSERT_TRUE(platform::writeTextFile(templates.filePath("2.2/销货单.grd"), "{\"own\": 1}"));
    ASSERT_TRUE(platform::writeTextFile(templates.filePath("2.2/对账单.grd"), "{\"own\": 2}"));
    ASSERT_TRUE(platform::writeTextFile(templates.filePath("1.4/欠款单.grd"), "{\"other\": 1}"));
    ASSERT_TRUE(install(request())) << error.toStdString();
    EXPECT_EQ(platform::readTextFile(sover("销货单.grd")), QStringLiteral("{\"own\": 1}"));
    EXPECT_EQ(platform::readTextFile(sover("对账单.grd")), QStringLiteral("{\"own\": 2}"));
    EXPECT_FALSE(QFile::exists(sover("欠款单.grd")));
    // The edition's templates are copied straight into sover, not as a subfolder.
    EXPECT_FALSE(QFile::exists(sover("2.2")));
}

// The real tool, as scripts call it: password on standard input.
class SetupTool : public NewInstallation {
protected:
    void SetUp() override {
        NewInstallation::SetUp();
        // Found relative to the test program, so it depends on the layout of the build tree;
        // without the tool these tests are skipped, not failed.
        tool = QCoreApplication::applicationDirPath() + "/../tools/manager-setup";
        if (!QFile::exists(tool)) {
            GTEST_SKIP() << "manager-setup not built";
        }
    }
    // Returns the exit code and leaves the standard error text of this run in output, replacing
    // that of the run before.
    int run(const QStringList& arguments, const QByteArray& input) {
        QProcess process;
        process.start(tool, arguments);
        process.write(input);
        // Ends the standard input, so a tool that reads to the end does not wait for more until
        // the timeout.
        process.closeWriteChannel();
        process.waitForFinished(60000);
        output = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }
    QStringList arguments(const QString& edition) const {
        return {"--edition", edition, "--dir", folder.path(), "--admin", owner};
    }
    QString tool;
    QString output;
};

TEST_F(SetupTool, MakesAnInstallationFromStandardInputAndRefusesASecond) {
    ASSERT_EQ(run(arguments("2.2"), ownerPassword.toUtf8() + "\n"), 0) << output.toStdString();
    EXPECT_TRUE(QFile::exists(sover("shezhi.edb")));
    data::openAllTables(folder.path());
    platform::selectTable(data::alias::users);
    platform::gotoRecord(1);
    EXPECT_TRUE(platform::checkPassword(ownerPassword, platform::readField("密码").toString()));

    // The folder is already in use as an installation, so a complete command line still ends with
    // exit code 1 and a message.
    EXPECT_EQ(run(arguments("2.2"), "other\n"), 1);
    EXPECT_FALSE(output.isEmpty());
}

// An edition without 设置: its own tables, no settings record, the edition recorded.
TEST_F(SetupTool, MakesAnInstallationOfEditionOnePointFour) {
    ASSERT_EQ(run(arguments("1.4"), ownerPassword.toUtf8() + "\n"), 0) << output.toStdString();
    EXPECT_FALSE(QFile::exists(sover("shezhi.edb")));
    EXPECT_TRUE(QFile::exists(sover("dhdan.edb")));
    const QSettings ini(folder.filePath("manager.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("installation/edition").toString(), QStringLiteral("1.4"));
    // Tables are opened by the layouts of the current profile, so it has to be switched to 1.4
    // before openAllTables and switched back once they are closed.
    const data::EditionProfile& previous = data::currentProfile();
    data::useEditionProfile(data::edition14Profile());
    data::openAllTables(folder.path());
    for (const data::TableLayout& table : data::openedTables()) {
        EXPECT_TRUE(platform::isTableOpen(table.alias)) << table.alias.toStdString();
    }
    platform::selectTable(data::alias::users);
    ASSERT_EQ(platform::recordCount(), 1);
    platform::gotoRecord(1);
    EXPECT_TRUE(platform::checkPassword(ownerPassword, platform::readField("密码").toString()));
    EXPECT_EQ(platform::readField("权限").toString(), QStringLiteral("管理员"));
    platform::closeAllTables();
    data::useEditionProfile(previous);
}

// manager-1.2b is 1.2's program under another name: both words make one
// installation of 1.2, with 1.2's tables and its own slip form.
TEST_F(SetupTool, MakesOneInstallationOfEditionOnePointTwoForBothItsWords) {
    const QString ownForm = platform::readTextFile(QStringLiteral(MANAGER_TEMPLATE_DIR) +
                                                   QStringLiteral("/1.2/订单打印.grd"));
    // If the form could not be read, two empty texts might compare as equal below and prove
    // nothing.
    ASSERT_FALSE(ownForm.isEmpty());
    const data::EditionProfile& previous = data::currentProfile();
    for (const char* word : {"1.2", "1.2b"}) {
        SCOPED_TRACE(word);
        // A fresh folder for each word, because a second installation in the same folder would be
        // refused.
        const QTemporaryDir made;
        ASSERT_TRUE(made.isValid());
        ASSERT_EQ(run({"--edition", word, "--dir", made.path(), "--admin", owner},
                      ownerPassword.toUtf8() + "\n"),
                  0)
            << output.toStdString();
        const QSettings ini(made.filePath("manager.ini"), QSettings::IniFormat);
        // The second word is not recorded as given: 1.2b also ends up as 1.2 in manager.ini.
        EXPECT_EQ(ini.value("installation/edition").toString(), QStringLiteral("1.2"));
        EXPECT_EQ(platform::readTextFile(made.filePath("sover/订单打印.grd")), ownForm);
        EXPECT_FALSE(QFile::exists(made.filePath("sover/shezhi.edb")));
        // Every file opens in 1.2's layouts (a column too many is refused).
        data::useEditionProfile(data::edition12Profile());
        data::openAllTables(made.path());
        for (const data::TableLayout& table : data::openedTables()) {
            EXPECT_TRUE(platform::isTableOpen(table.alias)) << table.alias.toStdString();
        }
        // The next round opens the same aliases from another folder, and this round's folder is
        // removed at the end of the loop body.
        platform::closeAllTables();
    }
    data::useEditionProfile(previous);
}

// Two kinds of failure are told apart: an unknown edition or a missing --admin is a bad command
// line and gives 2, while an empty password line gives 1.
TEST_F(SetupTool, RefusesOtherEditionsEmptyPasswordsAndBadOptions) {
    EXPECT_EQ(run(arguments("3.0"), "pw\n"), 2);
    EXPECT_EQ(run({"--edition", "2.2", "--dir", folder.path()}, "pw\n"), 2);
    EXPECT_EQ(run(arguments("2.2"), "\n"), 1);
    EXPECT_FALSE(QFile::exists(folder.filePath("sover")));
}

TEST_F(SetupTool, RefusesAnInstallationARunningProgramHolds) {
    const platform::InstallationLock running(folder.path());
    ASSERT_TRUE(running.isHeld());
    EXPECT_EQ(run(arguments("2.2"), ownerPassword.toUtf8() + "\n"), 1);
    EXPECT_TRUE(output.contains(QStringLiteral("in use"))) << output.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath("sover")));
}

TEST_F(SetupTool, ReadsThePasswordFile) {
    const QString file = templates.filePath("password.txt");
    // The Windows line ending must not become part of the password; a leftover carriage return
    // would make the check at the end fail.
    ASSERT_TRUE(platform::writeTextFile(file, ownerPassword + "\r\n"));
    // Standard input is empty here, so the password can only have come from the file.
    ASSERT_EQ(run(arguments("2.2") << "--password-file" << file, {}), 0) << output.toStdString();
    data::openAllTables(folder.path());
    platform::selectTable(data::alias::users);
    platform::gotoRecord(1);
    EXPECT_TRUE(platform::checkPassword(ownerPassword, platform::readField("密码").toString()));
}

} // namespace
