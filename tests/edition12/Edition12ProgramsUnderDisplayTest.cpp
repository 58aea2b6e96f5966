// manager-1.2 and manager-1.2b as started by a user under a virtual display: each
// opens the other's installation, logs in and shows the main window; both refuse an
// installation of edition 1.4 with a box and end.

#include "ProgramUnderDisplay.h"

namespace {

using testing_support::ProgramInstallation;
using testing_support::VirtualDisplay;

const QString admin = QStringLiteral("boss");
const QString password = QStringLiteral("pw-12345");
const QString loginTitle = QStringLiteral("Zoven管理系统鞋业1.4");
const QString mainTitle = QStringLiteral("QuarnZoven管理系统");
const QString refusalCaption = QStringLiteral("Quarn自动开发客户系统");

class Edition12ProgramsUnderDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing_support::displayToolsPresent()) {
            GTEST_SKIP() << "Xvfb or xdotool missing";
        }
        display = std::make_unique<VirtualDisplay>();
        ASSERT_TRUE(display->isRunning());
    }

    std::unique_ptr<VirtualDisplay> display;
};

TEST_F(Edition12ProgramsUnderDisplayTest, EachProgramLogsInOnTheOthersInstallation) {
    for (const auto& [program, edition] :
         {std::pair{"manager-1.2", "1.2b"}, std::pair{"manager-1.2b", "1.2"}}) {
        SCOPED_TRACE(program);
        const ProgramInstallation installation(QString::fromUtf8(edition),
                                               QString::fromUtf8(program), admin, password);
        ASSERT_TRUE(installation.isMade());
        QProcess running;
        installation.start(running, *display);
        const QString login = display->waitForWindow(loginTitle);
        ASSERT_FALSE(login.isEmpty()) << running.readAllStandardError().toStdString();
        display->typeInto(
            login, {admin, QStringLiteral("key:Return"), password, QStringLiteral("key:Return")});
        EXPECT_FALSE(display->waitForWindow(mainTitle).isEmpty());
    }
}

TEST_F(Edition12ProgramsUnderDisplayTest, BothProgramsRefuseAnInstallationOfEditionOnePointFour) {
    for (const char* program : {"manager-1.2", "manager-1.2b"}) {
        SCOPED_TRACE(program);
        const ProgramInstallation installation(QStringLiteral("1.4"), QString::fromUtf8(program),
                                               admin, password);
        ASSERT_TRUE(installation.isMade());
        QProcess running;
        installation.start(running, *display);
        const QString box = display->waitForWindow(refusalCaption);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_TRUE(display->waitForWindow(loginTitle, 0).isEmpty());
        display->typeInto(box, {QStringLiteral("key:Return")});
        ASSERT_TRUE(running.waitForFinished(15000));
        EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(display->waitForWindow(loginTitle, 0).isEmpty());
    }
}

} // namespace
