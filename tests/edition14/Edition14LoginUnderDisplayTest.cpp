// The built manager-1.4 itself on a fresh 1.4 installation under a virtual display
// (Xvfb): its login window shows, a login typed with xdotool opens its main window.
// Skipped where Xvfb, xdotool or the built program is missing.

#include "data/EditionProfile.h"
#include "data/Installation.h"
#include "fixture/ProgramUnderDisplay.h"

#include <QTemporaryDir>

namespace {

const QString adminName = QStringLiteral("boss");
const QString adminPassword = QStringLiteral("secret-1");
const QString program = QStringLiteral("manager-1.4");

// Makes a 1.4 installation in folder with the code of manager-setup, the current
// edition restored afterwards.
bool makeInstallation(const QString& folder, QString* error) {
    const data::EditionProfile& previous = data::currentProfile();
    data::useEditionProfile(data::edition14Profile());
    data::InstallationRequest request;
    request.edition = QStringLiteral("1.4");
    request.directory = folder;
    request.adminName = adminName;
    request.adminPassword = adminPassword;
    request.templateSourceDirectory = QStringLiteral(MANAGER_TEMPLATE_DIR);
    const bool made = data::createInstallation(request, error);
    data::useEditionProfile(previous);
    return made;
}

class Edition14LoginUnderDisplayTest : public testing_support::ProgramUnderDisplayTest {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(testing_support::builtProgram(program))) {
            GTEST_SKIP() << "manager-1.4 is not built";
        }
        ProgramUnderDisplayTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
    }

    QTemporaryDir folder_;
};

TEST_F(Edition14LoginUnderDisplayTest, ShowsTheLoginAndAfterItTheMainWindow) {
    QString error;
    ASSERT_TRUE(makeInstallation(folder_.path(), &error)) << error.toStdString();
    ASSERT_TRUE(testing_support::placeProgram(folder_.path(), program));
    ASSERT_TRUE(startProgram(folder_.path(), program));

    const QString login = waitForWindow(QStringLiteral("Zoven管理系统鞋业1.4"));
    ASSERT_FALSE(login.isEmpty()) << "no login window";
    logIn(login, adminName, adminPassword);

    EXPECT_FALSE(waitForWindow(QStringLiteral("QuarnZoven管理系统")).isEmpty())
        << "no main window after the login";
}

} // namespace
