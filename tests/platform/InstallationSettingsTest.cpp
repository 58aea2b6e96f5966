/*
 * Checks the settings in manager.ini: the user table password and the folders that stand for
 * drives. The tests write through writeInstallationSettings or directly with QSettings, then read
 * back through userTablePassword and driveRoot, so both sides must agree on the file and its keys.
 * The password generator is tested apart, without a run directory.
 */
#include "platform/InstallationSettings.h"
#include "RunDirectoryFixture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {

using namespace platform;
using namespace Qt::StringLiterals;
using platform_tests::RunDirectoryTest;

class InstallationSettingsTest : public RunDirectoryTest {};

constexpr auto ownerReadWrite =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

TEST_F(InstallationSettingsTest, NothingIsSetWithoutManagerIni) {
    EXPECT_EQ(installationSettingsPath(), inRun(u"manager.ini"_s));
    EXPECT_EQ(userTablePassword(), QString());
    EXPECT_EQ(driveRoot(u"d"_s), inRun(u"drives/d"_s));
    EXPECT_EQ(driveRoot(u"D"_s), inRun(u"drives/d"_s));
}

TEST_F(InstallationSettingsTest, WrittenPasswordIsReadBackFromAnOwnerOnlyFile) {
    ASSERT_TRUE(writeInstallationSettings(u"abcdef1234"_s));
    EXPECT_EQ(userTablePassword(), u"abcdef1234"_s);
    EXPECT_EQ(modeOf(installationSettingsPath()), ownerReadWrite);
}

TEST_F(InstallationSettingsTest, RewritingKeepsTheDriveFolders) {
    {
        // Closing this scope makes QSettings write the file before the settings are rewritten.
        QSettings ini(installationSettingsPath(), QSettings::IniFormat);
        ini.setValue(u"drives/d"_s, u"/media/backup"_s);
    }
    ASSERT_TRUE(writeInstallationSettings(u"first00001"_s));
    // The second write replaces an existing password, while the drive entry must survive both.
    ASSERT_TRUE(writeInstallationSettings(u"second0002"_s));
    EXPECT_EQ(userTablePassword(), u"second0002"_s);
    EXPECT_EQ(driveRoot(u"d"_s), u"/media/backup"_s);
    EXPECT_EQ(modeOf(installationSettingsPath()), ownerReadWrite);
}

TEST_F(InstallationSettingsTest, WritingFailsWhenTheRunDirectoryIsMissing) {
    // A missing folder is reported as failure, not created.
    setRunDirectory(inRun(u"gone"_s));
    EXPECT_FALSE(writeInstallationSettings(u"abcdef1234"_s));
}

TEST(GenerateTablePasswordTest, SixLettersThenFourDigitsAndFreshEachTime) {
    static const QRegularExpression shape(u"^[a-z]{6}[0-9]{4}$"_s);
    QStringList passwords;
    for (int i = 0; i < 5; ++i) {
        passwords << generateTablePassword();
        EXPECT_TRUE(shape.match(passwords.last()).hasMatch()) << passwords.last().toStdString();
    }
    // Equal passwords would shrink the list. With 26^6 × 10^4, about 3 × 10^12, possible values, a
    // chance repeat among five is negligible.
    passwords.removeDuplicates();
    EXPECT_EQ(passwords.size(), 5);
}

} // namespace
